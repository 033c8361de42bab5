// Rendering of the registries as text.
#include "registry_text.h"

namespace soap_test {

namespace {

// Lists the set options in the order of their bits, separated by commas. Bits 1 and 5, a value of
// 34, give ioDocument,ioHasNamespace.
std::string Options(soap::TIntfInvokeOptions options) {
    // A name's position is its option's ordinal, so this order must follow the enumeration.
    static const char* const names[] = {
        "ioDefault",      "ioDocument",        "ioLiteral",     "ioHasDefaultSOAPAction", "ioHasReturnParamNames",
        "ioHasNamespace", "ioIsAppServerSOAP", "ioHasUDDIInfo", "ioHasAllSOAPActions",    "ioSOAP12"};
    std::string text;
    // Goes through all 16 bits although there are ten names. A stray bit from 10 up appears as a
    // question mark, and the table is not read past its end.
    for (unsigned i = 0; i < 16; ++i)
        if (options.Bits() >> i & 1u) text += (text.empty() ? "" : ",") + std::string(i < 10 ? names[i] : "?");
    return text;
}

} // namespace

// Entries come in the registry's own order, so the text also shows the order of registration. A
// registry without entries gives an empty text.
std::string InterfacesText(const soap::TInvokableClassRegistry& registry) {
    std::string text;
    for (const soap::InterfaceMapItem& item : registry.Interfaces()) {
        text += item.Name + " unit=" + item.UnitName + " ns=" + item.Namespace + " enc=" + item.WSDLEncoding +
                " doc=" + item.Documentation + " ext=" + item.ExtName + " action=" + item.SOAPAction +
                " options=" + Options(item.InvokeOptions) + "\n";
        for (const soap::MethodMapItem& method : item.Methods) {
            text += "  " + method.Name + " ext=" + method.ExtName + " ret=" + method.ReturnName +
                    " flags=" + std::to_string(method.XMLOptions) + "\n";
            for (const soap::ParameterMapItem& param : method.Parameters)
                text += "    " + param.Name + " ext=" + param.ExtName + " ns=" + param.Namespace +
                        " flags=" + std::to_string(param.XMLOptions) + "\n";
        }
    }
    return text;
}

std::string TypesText(const soap::TRemotableTypeRegistry& registry) {
    std::string text;
    for (const soap::TRemRegEntry& e : registry.Entries()) {
        // A missing class is written as a dash, which keeps the first four columns in place, while
        // the marks after them appear only when they apply.
        text += e.URI + "|" + e.Name + "|" + e.ExtName + "|" + (e.ClassType ? std::string(e.ClassType->name) : "-") +
                (e.IsScalar ? "|scalar" : "") +
                (e.MultiRefOpt == soap::TObjMultiOptions::ocMultiRef ? "|multiref" : "");
        for (const soap::ExtNameMapItem& p : e.PropNameMap)
            text += "|" + p.Name + "=" + p.ExtName;
        text += "\n";
    }
    return text;
}

} // namespace soap_test
