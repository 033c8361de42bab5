// The library's load and unload of its web-service clients: the SOAP run time first, then every service
// module in the fixed order; at unload the reverse.
#pragma once

#include <span>

namespace soap {

class ServiceModule;

// The service modules in their order of initialization.
std::span<ServiceModule* const> ServiceModules();

// Initializes the SOAP run time (the registries with the XML Schema types), then each service module in
// order. Runs when the plug-in loads. Loads and unloads nest: a further load changes nothing, and each is
// matched by one unload. An exception of a module (such as an unreadable settings file) leaves the call; the
// modules after it stay uninitialized.
void LoadServiceModules();
// Finalizes the modules in reverse order (removing nothing), then the run time, whose last finalization
// destroys the registries. Runs when the plug-in unloads; raises nothing.
void UnloadServiceModules() noexcept;

} // namespace soap
