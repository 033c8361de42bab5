// The five boleto forms: Banco do Brasil, Bradesco, Credinosp, Real and the Pirokan firm's own.
#pragma once

#include "document_printing/boletos/boleto_layout.h"

namespace document_printing {

const BoletoLayout& BancoDoBrasilBoleto();
const BoletoLayout& BradescoBoleto();
const BoletoLayout& CredinospBoleto();
const BoletoLayout& RealBoleto();
const BoletoLayout& PirokanBoleto();

} // namespace document_printing
