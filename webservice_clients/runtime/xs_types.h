// The simple types of the XML Schema namespace, which the run time registers before any service module.
#pragma once

#include "webservice_clients/runtime/type_info.h"

#include <string_view>

namespace soap {

class TRemotableTypeRegistry;

inline constexpr std::string_view kXMLSchemaNamespace = "http://www.w3.org/2001/XMLSchema";

namespace xs {
extern const TypeInfo String;
extern const TypeInfo Int;
extern const TypeInfo Long;
extern const TypeInfo Short;
extern const TypeInfo UnsignedByte;
extern const TypeInfo Boolean;
extern const TypeInfo Double;
extern const TypeInfo AnyType;
// Scalar classes: a value is an owned TXSDecimal or TXSDateTime object.
extern const RemotableClass Decimal;
extern const RemotableClass DateTime;
} // namespace xs

// An element that refers to a schema element: an XML document held through a shared reference.
extern const TypeInfo XMLDocumentType;

// Registers string, int, long, short, unsignedByte, boolean, double and anyType as plain types and
// TXSDecimal as "decimal" and TXSDateTime as "dateTime" as scalar classes, all in the XML Schema namespace.
void RegisterXSTypes(TRemotableTypeRegistry& registry);

} // namespace soap
