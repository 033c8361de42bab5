// The XML Schema simple types and their registration.
#include "webservice_clients/runtime/xs_types.h"

#include "webservice_clients/runtime/type_registry.h"

namespace soap {

namespace xs {
// Defines the descriptions of the built-in simple types and enters them in a registry under the
// XML Schema namespace. The extern declarations in the header give these constants external
// linkage, so that other files refer to the same addresses, by which types are identified.
constexpr TypeInfo String{TypeKind::String, {}, "string"};
constexpr TypeInfo Int{TypeKind::Int, {}, "int"};
constexpr TypeInfo Long{TypeKind::Long, {}, "long"};
constexpr TypeInfo Short{TypeKind::Short, {}, "short"};
constexpr TypeInfo UnsignedByte{TypeKind::UnsignedByte, {}, "unsignedByte"};
constexpr TypeInfo Boolean{TypeKind::Boolean, {}, "boolean"};
constexpr TypeInfo Double{TypeKind::Double, {}, "double"};
constexpr TypeInfo AnyType{TypeKind::AnyType, {}, "anyType"};
constexpr RemotableClass Decimal{TypeKind::Decimal, "TXSDecimal"};
constexpr RemotableClass DateTime{TypeKind::DateTime, "TXSDateTime"};
} // namespace xs

constexpr TypeInfo XMLDocumentType{TypeKind::Document, {}, "IXMLDocument"};

// The namespace is passed explicitly because these types name no declaring module, and the default
// URI would be a bare "urn:".
void RegisterXSTypes(TRemotableTypeRegistry& registry) {
    for (const TypeInfo* type :
         {&xs::String, &xs::Int, &xs::Long, &xs::Short, &xs::UnsignedByte, &xs::Boolean, &xs::Double, &xs::AnyType})
        registry.RegisterXSInfo(*type, kXMLSchemaNamespace, type->name);
    // The name is given because the client name is TXSDecimal; ClassToURI then answers "decimal".
    registry.RegisterXSClass(xs::Decimal, kXMLSchemaNamespace, "decimal", {}, true);
    registry.RegisterXSClass(xs::DateTime, kXMLSchemaNamespace, "dateTime", {}, true);
}

} // namespace soap
