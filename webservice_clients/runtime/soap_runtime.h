// The SOAP run time of the library: its two registries, created when the library loads, before any service
// module registers, and destroyed when it unloads.
#pragma once

#include "webservice_clients/runtime/invokable_registry.h"
#include "webservice_clients/runtime/type_registry.h"

namespace soap {

// The registries; raise Exception while the run time is not initialized.
TInvokableClassRegistry& InvRegistry();
TRemotableTypeRegistry& RemClassRegistry();

// Initializations and finalizations nest as a module's do: the first initialization creates both registries
// and registers the XML Schema simple types; the finalization that matches it destroys the registries with
// all their entries.
void InitializeRuntime();
void FinalizeRuntime() noexcept;

} // namespace soap
