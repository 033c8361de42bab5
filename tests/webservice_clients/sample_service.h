// A small service described as data for the run time's tests: a contract holding every kind of element, a
// nested contract with its array, an enumeration, an element form and two interfaces.
#pragma once

#include "webservice_clients/runtime/description_check.h"
#include "webservice_clients/runtime/type_info.h"

#include <string_view>

namespace sample {

inline constexpr std::string_view kUnit = "Amostra";

extern const soap::EnumerationType Cor;
// Parte: Nome string (opt), Peso decimal (nil), Quando dateTime (nil).
extern const soap::RemotableClass Parte;
extern const soap::ArrayType ArrayOfParte;
extern const soap::ArrayType ArrayOfstring;
// Todo: every kind of element, in this order: Codigo int, Nome string (opt), Ativo boolean, Longo long,
// Curto short, Octeto unsignedByte, Real double, Cor (opt), Livre anyType (opt), Peso decimal (opt),
// Quando dateTime (nil), Principal Parte (opt), Partes ArrayOfParte (opt; items "Parte"), Nomes
// ArrayOfstring (opt; items "string"), Reserva Parte (opt), Documento XML document (ref).
extern const soap::RemotableClass Todo;
extern const soap::RemotableClass TodoElement;
// The type class under another client name than its XSD name ("Todo").
extern const soap::RemotableClass Todo2;
// Buscar (codigo int) returns Todo; Gravar (todo Todo) returns nothing.
extern const soap::InterfaceType IAmostra;
// Never registered.
extern const soap::InterfaceType IOutra;

extern const soap::ServiceDescription Description;

} // namespace sample
