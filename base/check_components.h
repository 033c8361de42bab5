// The CPF and CNPJ check components that forms carry: setting a number text checks it once.
#pragma once

#include "platform/rtl/component.h"

#include <string>
#include <string_view>

namespace base {

// A number text and whether it passed its check; at creation the text is empty and Valid is True.
class TCheckNumero : public rtl::TComponent {
public:
    bool Valid() const { return valid_; }

protected:
    using Check = bool (*)(std::string_view text);
    TCheckNumero(rtl::TComponent* owner, Check check) : rtl::TComponent(owner), check_(check) {}
    const std::string& Number() const { return number_; }
    // A text that differs from the stored one is stored and checked; the same text changes nothing.
    void SetNumber(std::string_view text);

private:
    Check check_;
    std::string number_;
    bool valid_ = true;
};

// Checks its CPF with ValidaCPF.
class TCheckCPF : public TCheckNumero {
    VALMO_COMPONENT_CLASS(TCheckCPF)
public:
    explicit TCheckCPF(rtl::TComponent* owner);
    const std::string& CPF() const { return Number(); }
    void SetCPF(std::string_view text) { SetNumber(text); }
};

// Checks its CGC (the CNPJ) with ValidaCNPJ.
class TCheckCGC : public TCheckNumero {
    VALMO_COMPONENT_CLASS(TCheckCGC)
public:
    explicit TCheckCGC(rtl::TComponent* owner);
    const std::string& CGC() const { return Number(); }
    void SetCGC(std::string_view text) { SetNumber(text); }
};

} // namespace base
