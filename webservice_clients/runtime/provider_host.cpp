// Reading and checking of provider hosts.
#include "webservice_clients/runtime/provider_host.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/settings.h"
#include "platform/rtl/text.h"

#include <cctype>

namespace soap {

namespace {

bool IsHost(std::string_view host) {
    const size_t colon = host.find(':');
    // Without a colon the position is npos, and substr then yields the whole text as the name.
    const std::string_view name = host.substr(0, colon);
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    if (colon == std::string_view::npos) return true;
    const std::string_view port = host.substr(colon + 1);
    int64_t number;
    return port.size() <= 5 && rtl::ParseDigits(port, number);
}

} // namespace

std::string ProviderHost(const rtl::Settings& settings, std::string_view setting, std::string_view placeholder,
                         std::string_view provider) {
    // The placeholder goes through the same check as a configured value, so an unsuitable one
    // raises too. The value is returned as it stands, port included.
    const std::string host = settings.Value(setting, placeholder);
    if (!IsHost(host))
        throw rtl::Exception("The setting \"" + std::string(setting) + "\" holds \"" + host +
                             "\", which is no host name: give the " + std::string(provider) +
                             " provider's host, such as services.example.com or services.example.com:8080");
    return host;
}

} // namespace soap
