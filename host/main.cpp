// The host program: loads the plug-in and runs the job named on its command line.
#include "platform/rtl/dynamic_library.h"
#include "platform/rtl/exceptions.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: valmo-host [--db FILE] [--answers FILE] [--settings FILE] JOB [ARGS...]\n"
    "jobs:\n"
    "  demo    loads the plug-in and checks the installation\n";

std::string PluginPath() {
    if (const char* dir = std::getenv("VALMO_PLUGIN_DIR")) return std::string(dir) + "/libvalmo_banco.so";
    return std::string(VALMO_PLUGIN_DIR) + "/libvalmo_banco.so";
}

int RunDemo() {
    rtl::DynamicLibrary plugin(PluginPath());
    std::cout << "plug-in loaded: " << plugin.Path() << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help") {
        std::cout << kUsage;
        return args.empty() ? 2 : 0;
    }
    try {
        if (args[0] == "demo") return RunDemo();
        std::cerr << "[error] unknown job: " << args[0] << "\n" << kUsage;
        return 2;
    } catch (const rtl::Exception& e) {
        std::cerr << "[error] " << e.Message() << "\n";
        return 2;
    }
}
