// Creation and destruction of the library's registries.
#include "webservice_clients/runtime/soap_runtime.h"

#include "platform/rtl/exceptions.h"
#include "webservice_clients/runtime/xs_types.h"

#include <memory>

namespace soap {

namespace {

struct Registries {
    TInvokableClassRegistry interfaces;
    TRemotableTypeRegistry types;
};

// Function-local, so that its first use (at load) and not the order of files decides when it exists.
std::unique_ptr<Registries>& Current() {
    static std::unique_ptr<Registries> registries;
    return registries;
}

// Below 0 while initialized, as a module's counter.
int counter = 0;

Registries& Existing() {
    if (!Current()) throw rtl::Exception("The SOAP registries do not exist: the web-service clients are not loaded");
    return *Current();
}

} // namespace

TInvokableClassRegistry& InvRegistry() { return Existing().interfaces; }

TRemotableTypeRegistry& RemClassRegistry() { return Existing().types; }

void InitializeRuntime() {
    if (counter-- != 0) return;
    auto registries = std::make_unique<Registries>();
    RegisterXSTypes(registries->types);
    Current() = std::move(registries);
}

void FinalizeRuntime() noexcept {
    if (++counter == 0) Current().reset();
}

} // namespace soap
