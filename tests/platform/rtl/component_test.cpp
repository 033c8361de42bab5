// Components: ownership, names, free notification and published properties.
#include "platform/rtl/component.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

namespace {

using namespace rtl;

// Checks the base component through a probe class whose destructor appends its name to this list
// while the pointer is set. The tests cover the order in which an owner frees its components, name
// rules, access to properties by name and the dropping of references to freed components.
std::vector<std::string>* freed = nullptr;

class TProbe : public TComponent {
    VALMO_COMPONENT_CLASS(TProbe)
public:
    explicit TProbe(TComponent* owner) : TComponent(owner) {}
    ~TProbe() override {
        if (freed) freed->push_back(Name());
    }
    std::string Caption;
    TStringList Lines;
    TComponent* Partner = nullptr;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        // Without this the probe would keep pointing at a partner that has been freed.
        if (operation == TOperation::opRemove && component == Partner) Partner = nullptr;
    }
};

VALMO_DEFINE_CLASS(TProbe, TComponent, [](ClassInfo& c) {
    c.Value<TProbe>("Caption", [](const TProbe& p) { return p.Caption; },
                    [](TProbe& p, const Variant& v) { p.Caption = v.AsString(); });
    c.Strings<TProbe>("Lines", [](TProbe& p) -> TStrings& { return p.Lines; });
    c.Reference<TProbe>("Partner", [](const TProbe& p) { return p.Partner; },
                        [](TProbe& p, TComponent* r) {
                            p.Partner = r;
                            // The partner need not share an owner with the probe, so the probe has
                            // to ask to be told when it is freed.
                            p.FreeNotification(r);
                        });
})

TEST(Component, OwnerFreesItsComponentsLastFirst) {
    std::vector<std::string> order;
    freed = &order;
    {
        TProbe form(nullptr);
        form.SetName("Form");
        for (const char* name : {"A", "B", "C"}) (new TProbe(&form))->SetName(name);
        // Finds the component named B, as the search ignores case.
        auto* b = static_cast<TProbe*>(form.FindComponent("b"));
        ASSERT_NE(b, nullptr);
        delete b;  // leaves its owner's list
        EXPECT_EQ(form.ComponentCount(), 2);
    }
    // Cleared before the list goes out of scope, so probes in later tests do not write to it.
    freed = nullptr;
    // B was deleted by hand. Form comes before its children because its own destructor body runs
    // first, and the base class then frees the remaining ones from the last to the first.
    EXPECT_EQ(order, (std::vector<std::string>{"B", "Form", "C", "A"}));
}

TEST(Component, NamesAreUniqueAmongSiblings) {
    TComponent form(nullptr);
    (new TProbe(&form))->SetName("Q_Pagamento");
    auto* other = new TProbe(&form);
    try {
        // Differs only in case from its sibling's name, which is enough to clash.
        other->SetName("q_pagamento");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "A component named q_pagamento already exists");
    }
}

TEST(Component, MissingMemberNamesTheOwnerAndTheMember) {
    TComponent form(nullptr);
    form.SetName("F_Enviar");
    (new TComponent(&form))->SetName("Edit2");
    // Edit2 exists but is a plain TComponent, so asking for a TProbe gives a different message
    // from a name that is not there.
    const std::pair<const char*, const char*> cases[] = {
        {"Missing", "F_Enviar has no member Missing"},
        {"Edit2", "F_Enviar has a member Edit2 of another class"},
    };
    for (const auto& [name, message] : cases) {
        try {
            form.Member<TProbe>(name);
            FAIL() << name;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

TEST(Component, PropertiesByName) {
    TProbe probe(nullptr);
    probe.SetName("Probe");
    probe.SetProperty("caption", "Olá");
    // Tag is not registered by the probe; it comes from the base class.
    probe.SetProperty("Tag", 7);
    EXPECT_EQ(probe.Caption, "Olá");
    EXPECT_EQ(probe.GetProperty("TAG").AsInteger(), 7);
    probe.StringsProperty("Lines").Add("select 1 from dual");
    EXPECT_EQ(probe.Lines.Count(), 1);
    try {
        probe.SetProperty("Colour", 1);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Probe (TProbe) has no property Colour");
    }
    // Lines is registered as a string list, so the name is known but a plain value cannot be
    // assigned to it.
    EXPECT_EQ(testsupport::ErrorOf<Exception>([&] { probe.SetProperty("Lines", 1); }),
              "Probe.Lines is not a property of that kind");
    EXPECT_EQ(ClassRegistry::Find("tprobe"), &TProbe::StaticClassInfo());
    // Made without an owner, so the caller has to free it.
    std::unique_ptr<TComponent> made(ClassRegistry::Find("TProbe")->GetFactory()(nullptr));
    EXPECT_EQ(made->ClassName(), "TProbe");
}

TEST(Component, FreedReferenceIsDropped) {
    TProbe probe(nullptr);
    auto partner = std::make_unique<TProbe>(nullptr);
    probe.SetReference("Partner", partner.get());
    EXPECT_EQ(probe.GetReference("Partner"), partner.get());
    // Freeing the partner notifies the probe, which clears its pointer.
    partner.reset();
    EXPECT_EQ(probe.Partner, nullptr);
}

} // namespace
