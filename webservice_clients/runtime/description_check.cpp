// Checks of service descriptions.
#include "webservice_clients/runtime/description_check.h"

#include "platform/rtl/text.h"

#include <algorithm>

namespace soap {

namespace {

// Messages are joined with std::string's operator+, so views are copied into strings first.
std::string Text(std::string_view s) { return std::string(s); }

// Gathers faults in one pass and does not stop at the first, so one run reports them all. It keeps
// a reference to the description, which must outlive it.
class Checker {
public:
    explicit Checker(const ServiceDescription& service) : service_(service) {}

    // Types are checked before interfaces, so faults come out in registration order, followed by
    // those of the interfaces.
    void Run() {
        for (size_t i = 0; i < service_.types.size(); ++i)
            CheckType(i);
        for (const InterfaceType* iface : service_.interfaces)
            CheckInterface(*iface);
    }

    std::vector<std::string> faults;

private:
    // Position in registration order, or npos.
    size_t Position(const TypeInfo& type) const {
        // Types are compared by address, not by name, and the first match counts. Two separate
        // TypeInfo objects with equal names are therefore different types here.
        const auto found = std::find(service_.types.begin(), service_.types.end(), &type);
        return found == service_.types.end() ? std::string::npos : static_cast<size_t>(found - service_.types.begin());
    }

    // Types of the run time need no registration by the service; named types must be registered by it.
    bool Resolved(const TypeInfo& type) const {
        // Enumerations, arrays and contracts must stand in the service's own list. An interface
        // never resolves, and the remaining kinds resolve without registration.
        switch (type.kind) {
        case TypeKind::Enumeration:
        case TypeKind::Array:
        case TypeKind::Contract:
            return Position(type) != std::string::npos;
        case TypeKind::Interface:
            return false;
        default:
            return true;
        }
    }

    // Holder, verb and type name form the sentence of the fault. An interface gets its own text
    // because registering it would not make it a usable element, item, parameter or result.
    void Reference(const std::string& holder, std::string_view verb, const TypeInfo& type) {
        if (type.kind == TypeKind::Interface)
            faults.push_back(holder + " " + Text(verb) + " the interface " + Text(type.name));
        else if (!Resolved(type))
            faults.push_back(holder + " " + Text(verb) + " " + Text(type.name) +
                             ", which the service does not register");
    }

    void CheckType(size_t position) {
        const TypeInfo& type = *service_.types[position];
        // Position finds the first entry, so a type listed at 2 and again at 5 gives 2 != 5 when 5
        // is checked. Each repeat adds one fault; the first listing adds none.
        if (Position(type) != position) faults.push_back(Text(type.name) + " is registered twice");
        switch (type.kind) {
        case TypeKind::Interface:
        case TypeKind::Document:
        case TypeKind::Decimal:
        case TypeKind::DateTime:
            faults.push_back(Text(type.name) + " is no type a service registers");
            break;
        case TypeKind::Array:
            // The cast relies on kind Array being set only on ArrayType objects. Only the direct
            // item is looked at; an item type that is registered gets its own turn in Run.
            Reference(Text(type.name), "holds", *static_cast<const ArrayType&>(type).item);
            break;
        case TypeKind::Contract:
            CheckClass(static_cast<const RemotableClass&>(type), position);
            break;
        default:
            break;
        }
    }

    void CheckClass(const RemotableClass& cls, size_t position) {
        // An element form is checked only against its parent, which must not be null. With the
        // type class at 4 and the element form at 2, the order is reported; the early return
        // leaves the elements to the type class's own check.
        if (cls.IsElementForm()) {
            const size_t typePosition = Position(*cls.parent);
            if (typePosition == std::string::npos)
                faults.push_back(Text(cls.name) + "'s type class " + Text(cls.parent->name) + " is not registered");
            else if (typePosition > position)
                faults.push_back(Text(cls.name) + " comes before its type class " + Text(cls.parent->name));
            return;
        }
        for (size_t i = 0; i < cls.elements.size(); ++i) {
            const Element& element = cls.elements[i];
            const std::string holder = Text(cls.name) + "." + Text(element.name);
            // Looking up the element's name must lead back to its own index; any other answer is
            // reported as a shared name.
            if (cls.IndexOf(element.name) != static_cast<int>(i))
                faults.push_back(Text(cls.name) + " has two elements named " + Text(element.name));
            Reference(holder, "holds", *element.type);
            if (element.itemName.empty()) continue;
            // The kind has to be tested before the cast to ArrayType below, which is valid for
            // arrays only.
            if (element.type->kind != TypeKind::Array) {
                faults.push_back(holder + " names items but holds no array");
                continue;
            }
            const TypeInfo& item = *static_cast<const ArrayType&>(*element.type).item;
            // The item name is compared with the item type's XSD name exactly, letter case
            // included.
            if (element.itemName != item.XsdName())
                faults.push_back(holder + " names its items \"" + Text(element.itemName) + "\", but " +
                                 Text(element.type->name) + " holds " + Text(item.XsdName()));
        }
    }

    void CheckInterface(const InterfaceType& iface) {
        if (iface.unitName != service_.unitName)
            faults.push_back(Text(iface.name) + " is declared by " + Text(iface.unitName) + ", not by " +
                             Text(service_.unitName));
        for (size_t i = 0; i < iface.operations.size(); ++i) {
            const Operation& op = iface.operations[i];
            const std::string holder = Text(iface.name) + "." + Text(op.name);
            // Each operation is compared with the earlier ones, ignoring letter case as the
            // invokable registry does when it finds operations: "Add" and "add" would share one
            // entry there. Three equal names give three faults, one for the second and two for the
            // third.
            for (size_t j = 0; j < i; ++j)
                if (rtl::SameText(iface.operations[j].name, op.name))
                    faults.push_back(Text(iface.name) + " has two operations named " + Text(op.name));
            for (size_t p = 0; p < op.parameters.size(); ++p) {
                const Parameter& param = op.parameters[p];
                for (size_t q = 0; q < p; ++q)
                    if (rtl::SameText(op.parameters[q].name, param.name))
                        faults.push_back(holder + " has two parameters named " + Text(param.name));
                Reference(holder + "." + Text(param.name), "takes", *param.type);
            }
            // A null result means the operation returns nothing, so there is no reference to
            // check.
            if (op.result) Reference(holder, "returns", *op.result);
        }
    }

    const ServiceDescription& service_;
};

} // namespace

std::vector<std::string> CheckDescription(const ServiceDescription& service) {
    Checker checker(service);
    checker.Run();
    // The move is needed because faults is a member, not a local variable, and would otherwise be
    // copied on return.
    return std::move(checker.faults);
}

} // namespace soap
