// Form resources: the text format, the errors that name form and component, and every built-in resource.
#include "test_screens.h"

#include "platform/ui/containers.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/form_resource.h"
#include "platform/ui/lists.h"

#include <gtest/gtest.h>

namespace {

// The parser only builds a tree of objects and properties. Names and enumeration values stay plain
// text here, without being checked against a class.
TEST(FormResource, ValuesOfEveryKind) {
    const ui::ResourceObject root = ui::ParseFormResource(R"(
        // comment line
        object F_X: TForm
          Caption = 'It''s ' + 'joined'#13#10'ç'
          Left = -12
          Ratio = 1.5
          Align = alClient
          Font.Style = [fsBold, fsItalic]
          Items.Strings = ('a' 'b' 3)
          Columns = <
            item
              FieldName = 'A'
            end
            item
            end>
          object Child: TPanel
          end
        end)",
                                                          "test");
    EXPECT_EQ(root.name, "F_X");
    EXPECT_EQ(root.className, "TForm");
    // A dotted name such as Font.Style counts as one property, and the child object is kept apart
    // in children.
    ASSERT_EQ(root.properties.size(), 7u);
    // A doubled quote gives one quote, the plus sign joins two texts, and #13#10 adds the
    // characters with those codes.
    EXPECT_EQ(root.properties[0].value.text, "It's joined\r\nç");
    EXPECT_EQ(root.properties[1].value.integer, -12);
    EXPECT_DOUBLE_EQ(root.properties[2].value.number, 1.5);
    EXPECT_EQ(root.properties[3].value.text, "alClient");
    // A set is kept as a single text, written again without the space after the comma.
    EXPECT_EQ(root.properties[4].value.text, "[fsBold,fsItalic]");
    EXPECT_EQ(root.properties[5].value.items.size(), 3u);
    // The second item has no properties but still counts as an element.
    EXPECT_EQ(root.properties[6].value.collection.size(), 2u);
    EXPECT_EQ(root.properties[6].line, 10);
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].className, "TPanel");
}

TEST(FormResource, SyntaxErrorsNameTheResourceAndLine) {
    // Each text has one mistake, and its message gives the name passed to the parser, the line
    // and, where something else was expected, the token found instead.
    const std::pair<const char*, const char*> cases[] = {
        {"object A: TForm\n  Caption 'x'\nend", "Form resource r, line 2: expected '=' before 'x'"},
        {"object A: TForm\n  Caption = 'x\nend", "Form resource r, line 2: unterminated text"},
        {"object A TForm end", "Form resource r, line 1: expected ':' before 'TForm'"},
        {"thing A: TForm end", "Form resource r, line 1: expected 'object' or 'inherited' before 'thing'"},
        {"object A: TForm\n  Glyph = {00}\nend", "Form resource r, line 2: binary data is not supported"},
        {"object A: TForm\nend\nend", "Form resource r, line 3: text after the root object's end"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ui::ParseFormResource(text, "r");
            FAIL() << text;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

TEST(FormResource, LoadErrorsNameTheFormAndTheComponent) {
    // The first eight texts also lack the B_Sair that the form class demands, yet each reports its
    // own mistake, so missing members are looked for only after the components are loaded. The
    // last two reach that rule: one gives B_Sair the wrong class, the other leaves it out.
    // FormKeyPress does exist as a handler but has a signature that OnClick cannot take.
    const std::pair<const char*, const char*> cases[] = {
        {"object F_Bad: TF_TestFrame\n object B1: TButtonn\n end\nend",
         "Form F_Bad, component B1: unknown class TButtonn"},
        {"object F_Bad: TF_TestFrame\n object B1: TButton\n  Captoin = 'x'\n end\nend",
         "Form F_Bad, component B1: B1 (TButton) has no property Captoin"},
        {"object F_Bad: TF_TestFrame\n object B1: TButton\n  OnClick = B1Klick\n end\nend",
         "Form F_Bad, component B1: OnClick: F_Bad has no handler B1Klick"},
        {"object F_Bad: TF_TestFrame\n object B1: TButton\n  OnClick = FormKeyPress\n end\nend",
         "Form F_Bad, component B1: OnClick: the handler FormKeyPress does not fit the event"},
        {"object F_Bad: TF_TestFrame\n object B1: TButton\n  PopupMenu = Missing\n end\nend",
         "Form F_Bad, component B1: PopupMenu refers to an unknown component Missing"},
        {"object F_Bad: TF_TestFrame\n object B1: TButton\n  Align = alMiddle\n end\nend",
         "Form F_Bad, component B1: 'alMiddle' is not a valid TAlign"},
        {"object F_Bad: TF_TestFrame\n object B1: TButton\n  Font.Colour = clRed\n end\nend",
         "Form F_Bad, component B1: TFont has no property Colour"},
        {"object F_Bad: TF_TestFrame\n inherited B1: TButton\n end\nend",
         "Form F_Bad, component B1: no inherited component of that name"},
        {"object F_Bad: TF_TestFrame\n object B_Sair: TButton\n end\nend",
         "Form F_Bad: F_Bad has a member B_Sair of another class"},
        {"object F_Bad: TF_TestFrame\nend", "Form F_Bad: F_Bad has no member B_Sair"},
    };
    for (const auto& [text, message] : cases) {
        // A new form for each text, so components created before one load failed cannot affect the
        // next.
        uitest::TF_TestFrame form(nullptr);
        try {
            // The messages use the object's name F_Bad from the text, not the resource name "bad"
            // passed here.
            ui::ApplyFormResource(form, text, "bad");
            FAIL() << text;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

TEST(FormResource, CollectionsReferencesAndListsReachTheirComponents) {
    uitest::TF_TestFrame form(nullptr);
    // B_Sair has to be there because the form class has a member of that name; the other
    // components carry what is tested. ItemIndex comes after the items it points into.
    ui::ApplyFormResource(form, R"(
        object F_Lists: TF_TestFrame
          object B_Sair: TSpeedButton
          end
          object StatusBar1: TStatusBar
            Panels = <
              item
                Text = 'um'
                Width = 80
              end
              item
                Text = 'dois'
              end>
          end
          object ComboBox1: TComboBox
            Style = csDropDownList
            Items.Strings = ('Contendo' 'Iniciado')
            ItemIndex = 1
          end
          object Label1: TLabel
            FocusControl = ComboBox1
          end
        end)",
                          "lists");
    auto& status = form.Member<ui::TStatusBar>("StatusBar1");
    // Ends the test if the count is wrong, since the next lines index both panels.
    ASSERT_EQ(status.Panels().Count(), 2);
    EXPECT_EQ(status.Panels()[0].Width, 80);
    EXPECT_EQ(status.Panels()[1].Text, "dois");
    auto& combo = form.Member<ui::TComboBox>("ComboBox1");
    // Index 1 counts from 0, so the second of the two strings is shown.
    EXPECT_EQ(combo.Text(), "Iniciado");
    // The name written in the resource has become a pointer to that very combo box.
    EXPECT_EQ(form.Member<ui::TLabel>("Label1").FocusControl, &combo);
}

TEST(FormResource, EveryBuiltInResourceLoads) {
    // Both names are looked up first, because loading every resource would prove little if none
    // were registered.
    EXPECT_NE(ui::FormResources::Find("test_frame"), nullptr);
    EXPECT_NE(ui::FormResources::Find("test_entry"), nullptr);
    // Nothing is compared here: a resource that fails to load raises, and the uncaught exception
    // fails the test.
    ui::LoadEveryFormResource();
}

} // namespace
