// The check components and the properties they publish to form resources.
#include "base/check_components.h"

#include "base/check_digits.h"

#include <string>
#include <utility>

namespace base {

namespace {

// The number under its own name, and Valid, which only the check sets.
template <typename C>
void Publish(rtl::ClassInfo& c, std::string name, const std::string& (C::*get)() const,
             void (C::*set)(std::string_view)) {
    // The member pointers are captured by value, so the accessors outlive this call. The setter's
    // temporary text lasts until SetNumber has copied it.
    c.Value<C>(
        std::move(name), [get](const C& check) { return (check.*get)(); },
        [set](C& check, const rtl::Variant& v) { (check.*set)(v.AsString()); });
    rtl::PropertyInfo valid;
    valid.name = "Valid";
    valid.get = [](const rtl::TComponent& component) { return rtl::Variant(static_cast<const C&>(component).Valid()); };
    // Assigning Valid always raises an error. A component without a name is reported by its class,
    // as in "TCheckCPF (TCheckCPF): the property Valid is read-only".
    valid.set = [](rtl::TComponent& component, const rtl::Variant&) {
        const std::string who = component.Name().empty() ? component.ClassName() : component.Name();
        throw rtl::Exception(who + " (" + component.ClassName() + "): the property Valid is read-only");
    };
    c.AddProperty(std::move(valid));
}

} // namespace

// The check runs only when the text changes, so reading Valid costs nothing. Setting an empty text
// on a new component returns early and leaves Valid true, which agrees with both checks, as they
// accept a text without digits.
void TCheckNumero::SetNumber(std::string_view text) {
    if (text == number_) return;
    number_ = text;
    valid_ = check_(number_);
}

TCheckCPF::TCheckCPF(rtl::TComponent* owner) : TCheckNumero(owner, ValidaCPF) {}

TCheckCGC::TCheckCGC(rtl::TComponent* owner) : TCheckNumero(owner, ValidaCNPJ) {}

VALMO_DEFINE_CLASS(TCheckCPF, rtl::TComponent,
                   [](rtl::ClassInfo& c) { Publish<TCheckCPF>(c, "CPF", &TCheckCPF::CPF, &TCheckCPF::SetCPF); })

VALMO_DEFINE_CLASS(TCheckCGC, rtl::TComponent,
                   [](rtl::ClassInfo& c) { Publish<TCheckCGC>(c, "CGC", &TCheckCGC::CGC, &TCheckCGC::SetCGC); })

} // namespace base
