// Creation, element access and ordered destruction of contracts.
#include "webservice_clients/runtime/contract.h"

#include "platform/rtl/exceptions.h"

namespace soap {

// slots_ runs parallel to the class's elements, so one index serves both.
Contract::Contract(const RemotableClass& cls) : TRemotable(cls) {
    // Thrown before any slot exists; the destructor does not run for an object whose constructor
    // throws.
    if (cls.kind != TypeKind::Contract) throw rtl::Exception(std::string(cls.name) + " is not a contract class");
    slots_.reserve(cls.elements.size());
    for (const Element& element : cls.elements)
        slots_.push_back({detail::EmptyValue(*element.type), false});
}

// Two passes fix the order: arrays first, then class objects, each in table order. In a
// ViagemPlanejada, Entregas at index 23 goes before class elements at lower indexes.
Contract::~Contract() {
    const std::span<const Element> elements = Class().elements;
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].type->kind == TypeKind::Array) detail::Release(slots_[i].value);
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].type->IsClass()) detail::Release(slots_[i].value);
}

// Turns the negative index of an unknown name into an exception, so callers can use the result
// unchecked.
size_t Contract::Find(std::string_view element) const {
    const int index = Class().IndexOf(element);
    if (index < 0) throw rtl::Exception(std::string(Class().name) + " has no element " + std::string(element));
    return static_cast<size_t>(index);
}

size_t Contract::IndexOf(std::string_view element, TypeKind asked) const {
    const size_t index = Find(element);
    detail::CheckKind(*Class().elements[index].type, asked, {Class().name, element});
    return index;
}

// The flag is set after Replace, so an exception there leaves it unchanged. Assigning an empty
// value still marks an optional element as specified.
void Contract::Assign(size_t index, Storage value) {
    const Element& element = Class().elements[index];
    detail::Replace(slots_[index].value, *element.type, std::move(value), {Class().name, element.name});
    if (element.Optional()) slots_[index].specified = true;
}

bool Contract::Specified(std::string_view element) const {
    const size_t index = Find(element);
    if (!Class().elements[index].Optional())
        throw rtl::Exception(std::string(Class().name) + "." + std::string(element) +
                             " is not optional and has no specified flag");
    return slots_[index].specified;
}

// A non-optional element counts as stored even if it was never assigned.
bool Contract::Stored(std::string_view element) const {
    const size_t index = Find(element);
    return !Class().elements[index].Optional() || slots_[index].specified;
}

} // namespace soap
