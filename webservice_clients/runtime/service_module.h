// A service module: its initialization counter and the registrations its initialization runs once, and the
// generic registration of a service's types from their descriptions.
#pragma once

#include "webservice_clients/runtime/type_info.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace soap {

class TRemotableTypeRegistry;

class ServiceModule {
public:
    using Registration = void (*)();

    constexpr ServiceModule(std::string_view name, Registration registration)
        : name_(name), registration_(registration) {}
    ServiceModule(const ServiceModule&) = delete;
    ServiceModule& operator=(const ServiceModule&) = delete;

    std::string_view Name() const { return name_; }
    // Subtracts one from the counter and registers only when it was 0, so the work runs once however often
    // the module is initialized. Exceptions of the registration leave the call.
    void Initialize();
    // Adds one to the counter; removes nothing.
    void Finalize() noexcept { ++counter_; }
    int Counter() const { return counter_; }

private:
    std::string_view name_;
    Registration registration_;
    int counter_ = 0;
};

// Registers types in the order given, all in one namespace: a type class under its client name (with its XSD
// name as ExtName where the two differ), directly followed by the item names of its array elements; an
// element form under its own name (item names are found on its type class); arrays, enumerations and other
// types as type information.
void RegisterTypes(TRemotableTypeRegistry& registry, std::string_view uri, std::span<const TypeInfo* const> types);

// An attribute list: "[Key="value"]", pairs separated by a comma and a blank.
std::string AttributeText(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs);

} // namespace soap
