// The CPF and CNPJ check components, as a form and its resource reach them.
#include "base/check_components.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Tests the CPF and CNPJ check components freshly built, given a run of texts, and created by
// class name with their properties set by name, as a form resource would. Setting a text also
// settles Valid, so the tests set first and read after. An empty text counts as valid, both before
// the first set and when set later.
TEST(CheckComponents, ValidIsTrueUntilATextIsSet) {
    base::TCheckCPF cpf(nullptr);
    base::TCheckCGC cgc(nullptr);
    EXPECT_TRUE(cpf.Valid());
    EXPECT_EQ(cpf.CPF(), "");
    EXPECT_TRUE(cgc.Valid());
    EXPECT_EQ(cgc.CGC(), "");
}

TEST(CheckComponents, EachNewTextIsChecked) {
    base::TCheckCPF cpf(nullptr);
    base::TCheckCGC cgc(nullptr);
    // The same two objects go through the steps in order, so a verdict left over from the step
    // before would show. For 529.982.247 the weighted sums are 295 and 347: 295 mod 11 = 9 gives 2
    // and 347 mod 11 = 6 gives 5, so 25 is right and 24 is wrong.
    const struct {
        const char* cpf;
        const char* cgc;
        bool valid;
    } steps[] = {
        {"529.982.247-24", "11.222.333/0001-80", false},
        {"529.982.247-24", "11.222.333/0001-80", false}, // the same text again
        {"529.982.247-25", "11.222.333/0001-81", true},
        {"52998224725", "11222333000181", true},
        {"", "", true},
        {"529.982.247-2X", "11.222.333/0001-8X", false},
    };
    for (const auto& step : steps) {
        cpf.SetCPF(step.cpf);
        cgc.SetCGC(step.cgc);
        EXPECT_EQ(cpf.CPF(), step.cpf);
        EXPECT_EQ(cpf.Valid(), step.valid) << step.cpf;
        EXPECT_EQ(cgc.CGC(), step.cgc);
        EXPECT_EQ(cgc.Valid(), step.valid) << step.cgc;
    }
}

TEST(CheckComponents, ResourcesCreateThemAndSetTheirNumbers) {
    rtl::TComponent form(nullptr);
    form.SetName("F_Enviar_Pagamento_Banco_Senha");
    for (const auto& [className, name] : {std::pair{"TCheckCGC", "CheckCGC1"}, std::pair{"TCheckCPF", "CheckCPF1"}}) {
        const rtl::ClassInfo* info = rtl::ClassRegistry::Find(className);
        ASSERT_NE(info, nullptr) << className;
        // The factory gets the form as owner, and the name set here is what Member looks up below.
        info->GetFactory()(&form)->SetName(name);
    }
    auto& cgc = form.Member<base::TCheckCGC>("CheckCGC1");
    auto& cpf = form.Member<base::TCheckCPF>("CheckCPF1");

    cgc.SetProperty("CGC", "11.222.333/0001-80");
    cpf.SetProperty("cpf", "529.982.247-25");
    EXPECT_EQ(cgc.GetProperty("CGC").AsString(), "11.222.333/0001-80");
    EXPECT_FALSE(cgc.GetProperty("Valid").AsBoolean());
    EXPECT_TRUE(cpf.GetProperty("valid").AsBoolean());

    try {
        cgc.SetProperty("Valid", true);
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "CheckCGC1 (TCheckCGC): the property Valid is read-only");
    }
    // The refused write must leave the verdict on the bad number in place.
    EXPECT_FALSE(cgc.Valid());
}

} // namespace
