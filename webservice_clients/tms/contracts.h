// The contracts of the transport-management data model, each defined once, and the groups that list them
// with their namespaces and the services that carry them.
#pragma once

#include "webservice_clients/runtime/type_info.h"
#include "webservice_clients/tms/data_model.h"

namespace tms {

// Freight, tax and accounting.
extern const soap::RemotableClass Componente;
extern const soap::RemotableClass ComponenteAdicional;
extern const soap::RemotableClass FreteRota;
extern const soap::RemotableClass FreteValor;
extern const soap::RemotableClass CentroResultado2;
extern const soap::RemotableClass Justificativa;
extern const soap::RemotableClass PlanoDeConta;
extern const soap::RemotableClass ICMS;
extern const soap::RemotableClass ISS;
extern const soap::RemotableClass CentroResultado1;
extern const soap::RemotableClass ContaContabil;
extern const TypeGroup kFreightTaxAccountingTypes;

// Places.
extern const soap::RemotableClass Endereco;
extern const soap::RemotableClass EnderecoDadosComplementares;
extern const soap::RemotableClass Pais;
extern const soap::RemotableClass Regiao;
extern const TypeGroup kPlacesTypes;

// Root value objects.
extern const soap::RemotableClass Cliente;
extern const soap::RemotableClass Empresa1;
extern const soap::RemotableClass Filial1;
extern const soap::RemotableClass Localidade;
extern const soap::RemotableClass Motorista1;
extern const TypeGroup kRootValueObjectsTypes;

// Parties.
extern const soap::RemotableClass Banco;
extern const soap::RemotableClass Certificado;
extern const soap::RemotableClass DadosBancarios;
extern const soap::RemotableClass Empresa2;
extern const soap::RemotableClass GrupoPessoa;
extern const soap::RemotableClass Pessoa;
extern const TypeGroup kPartiesTypes;

// Fleet.
extern const soap::RemotableClass Equipamento;
extern const soap::RemotableClass Marca;
extern const soap::RemotableClass Modelo;
extern const soap::RemotableClass Proprietario;
extern const soap::RemotableClass SegmentoVeiculo;
extern const soap::RemotableClass TecnologiaRastreador;
extern const soap::RemotableClass TipoComunicacaoRastreador;
extern const soap::RemotableClass Veiculo1;
extern const soap::RemotableClass Fronteira;
extern const soap::RemotableClass SubareaCliente;
extern const TypeGroup kFleetTypes;

} // namespace tms
