// The web-service clients' load with the plug-in's load and their unload with its unload.
#include "frame/load_error.h"
#include "webservice_clients/service_modules.h"

#include <exception>

namespace soap {

namespace {

// A failure of the load is kept as the library's load error, raised by the first export the host calls.
struct PluginLifetime {
    PluginLifetime() {
        try {
            LoadServiceModules();
        } catch (...) {
            frame::KeepLoadError(std::current_exception());
        }
    }
    ~PluginLifetime() { UnloadServiceModules(); }
};

const PluginLifetime lifetime;

} // namespace

} // namespace soap
