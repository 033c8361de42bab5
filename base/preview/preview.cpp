// The preview window's behaviour; its components are in preview.form.
#include "base/preview/preview.h"

#include <cmath>
#include <iterator>

namespace base {

namespace {

// Vertical increments that Page Up and Page Down move within a page.
constexpr int kPageStep = 10;

} // namespace

// Shows a report modally in a viewer and keeps a page number box and the viewer in step. Execute
// only stores the report's address and opens the window; the layout waits for NumEdit1Enter, which
// prepares the report, hands its pages to the viewer and sets Executed so that later entries skip
// this. A number typed in the box reaches the viewer through NumEdit1Exit, and page changes come
// back through ppViewer1PageChange. The report is used while the window is open, so it must
// outlive the ShowModal call.
void TF_Preview::Execute(report::TQuickRep& report) {
    report_ = &report;
    ShowModal();
}

void TF_Preview::FormShow(rtl::TComponent*) {
    // Cleared on each showing, so that a window used for a second report lays that one out instead
    // of keeping the first one's pages.
    Executed = false;
    AdrockComboBox1->SetItemIndex(0);
}

void TF_Preview::NumEdit1Enter(rtl::TComponent*) {
    // Coming back to the box, for instance from the zoom list, must not prepare the report again;
    // without a report there is nothing to lay out.
    if (Executed || !report_) return;
    report_->Prepare();
    ppViewer1->ShowPages(report_->Pages());
    // Set last: if Prepare or ShowPages throws, the flag stays false and the next entry tries
    // again.
    Executed = true;
}

void TF_Preview::NumEdit1Exit(rtl::TComponent*) {
    // The box holds a double, so it is rounded to the nearest whole page: 2.6 goes to page 3.
    ppViewer1->GotoPage(static_cast<int>(std::lround(NumEdit1->Value())));
}

// Turns keys pressed in the page box into scrolling and page turns. Position and increment are
// read once, before any movement, so each case computes its target from where the page stood when
// the key came.
void TF_Preview::NumEdit1KeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift) {
    ui::TppViewer& v = *ppViewer1;
    const int position = v.VertScrollBar().Position;
    const int step = v.VertScrollBar().Increment;
    // An exact comparison: with Shift held as well as Ctrl, End and Home act within the page
    // instead of going to the last or first page.
    const bool ctrlAlone = shift == ui::ssCtrl;
    switch (key) {
    case ui::VK_RETURN:
        // Return takes the same path as leaving the box, but this code leaves the focus where it
        // is.
        NumEdit1Exit(sender);
        break;
    case ui::VK_PRIOR:
        // Above the top edge there is only the previous page, so the page is turned only from
        // position 0. With an increment of 8, position 200 moves to 120.
        if (position != 0) {
            v.SetVertPosition(position - kPageStep * step);
        } else if (v.AbsolutePageNo() > 1) {
            v.PriorPage();
            // After the page turn, so that reading upwards goes on from the foot of the previous
            // page.
            v.SetVertPosition(v.VertBottom());
        }
        break;
    case ui::VK_NEXT:
        // The page is turned only when the position is exactly the bottom; anywhere else the key
        // scrolls by ten increments.
        if (position == v.VertBottom())
            v.NextPage();
        else
            v.SetVertPosition(position + kPageStep * step);
        break;
    case ui::VK_END:
        if (ctrlAlone)
            v.LastPage();
        else
            v.SetVertPosition(v.VertBottom());
        break;
    case ui::VK_HOME:
        if (ctrlAlone)
            v.FirstPage();
        else
            v.SetVertPosition(0);
        break;
    case ui::VK_LEFT:
        v.SetHorzPosition(v.HorzScrollBar().Position - v.HorzScrollBar().Increment);
        break;
    case ui::VK_RIGHT:
        v.SetHorzPosition(v.HorzScrollBar().Position + v.HorzScrollBar().Increment);
        break;
    case ui::VK_UP:
        v.SetVertPosition(position - step);
        break;
    case ui::VK_DOWN:
        v.SetVertPosition(position + step);
        break;
    default:
        // Leaves the key untouched, so that digits and editing keys still reach the box.
        return;
    }
    // A zero key tells the edit that it was handled. Page Up at the top of page 1 also ends here,
    // though nothing moves.
    key = 0;
}

void TF_Preview::ppViewer1PageChange(rtl::TComponent*) { NumEdit1->SetValue(ppViewer1->AbsolutePageNo()); }

void TF_Preview::ppViewer1StatusChange(rtl::TComponent*) { L_Status->SetCaption(ppViewer1->Status()); }

// Applies the zoom at the chosen list position. The table is matched by index alone, so a change
// in the list's entries needs the same change here: index 3 gives 10 percent, index 0 the page
// width. The percentage 0 beside the other settings is not read.
void TF_Preview::AdrockComboBox1Change(rtl::TComponent*) {
    struct Zoom {
        ui::TppZoomSetting setting;
        int percentage;
    };
    // In the order of the list's entries.
    static const Zoom kZooms[] = {{ui::zsPageWidth, 0},   {ui::zsWholePage, 0},    {ui::zsPercentage, 100},
                                  {ui::zsPercentage, 10}, {ui::zsPercentage, 25},  {ui::zsPercentage, 50},
                                  {ui::zsPercentage, 75}, {ui::zsPercentage, 100}, {ui::zsPercentage, 150}};
    const int index = AdrockComboBox1->ItemIndex();
    // The index is -1 when nothing is selected; an index past the table is ignored too, and the
    // focus then stays in the list.
    if (index < 0 || index >= static_cast<int>(std::size(kZooms))) return;
    if (kZooms[index].setting == ui::zsPercentage)
        ppViewer1->SetZoomPercentage(kZooms[index].percentage);
    else
        ppViewer1->SetZoomSetting(kZooms[index].setting);
    // Back to the page box, whose key handler does the scrolling; Executed keeps this entry from
    // preparing the report again.
    NumEdit1->SetFocus();
}

void TF_Preview::B_ImprimeClick(rtl::TComponent*) { ppViewer1->Print(); }

void TF_Preview::B_SairClick(rtl::TComponent*) { Close(); }

void TF_Preview::SpeedButton3Click(rtl::TComponent*) { ppViewer1->FirstPage(); }

void TF_Preview::SpeedButton4Click(rtl::TComponent*) { ppViewer1->PriorPage(); }

void TF_Preview::SpeedButton5Click(rtl::TComponent*) { ppViewer1->NextPage(); }

void TF_Preview::SpeedButton6Click(rtl::TComponent*) { ppViewer1->LastPage(); }

void TF_Preview::Imprime1Click(rtl::TComponent*) { B_Imprime->Click(); }

void TF_Preview::Irparapgina1Click(rtl::TComponent*) { NumEdit1->SetFocus(); }

void TF_Preview::Zoom1Click(rtl::TComponent*) { AdrockComboBox1->SetFocus(); }

void TF_Preview::Sair1Click(rtl::TComponent*) { B_Sair->Click(); }

VALMO_DEFINE_CLASS(TF_Preview, ui::TForm, [](rtl::ClassInfo& c) {
    using F = TF_Preview;
    // The strings are the names by which the form resource finds handlers and components, so
    // renaming a member means changing its string and the resource together.
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("NumEdit1Enter", &F::NumEdit1Enter);
    c.Method<F>("NumEdit1Exit", &F::NumEdit1Exit);
    c.Method<F>("NumEdit1KeyDown", &F::NumEdit1KeyDown);
    c.Method<F>("ppViewer1PageChange", &F::ppViewer1PageChange);
    c.Method<F>("ppViewer1StatusChange", &F::ppViewer1StatusChange);
    c.Method<F>("AdrockComboBox1Change", &F::AdrockComboBox1Change);
    c.Method<F>("B_ImprimeClick", &F::B_ImprimeClick);
    c.Method<F>("B_SairClick", &F::B_SairClick);
    c.Method<F>("SpeedButton3Click", &F::SpeedButton3Click);
    c.Method<F>("SpeedButton4Click", &F::SpeedButton4Click);
    c.Method<F>("SpeedButton5Click", &F::SpeedButton5Click);
    c.Method<F>("SpeedButton6Click", &F::SpeedButton6Click);
    c.Method<F>("Imprime1Click", &F::Imprime1Click);
    c.Method<F>("Irparapgina1Click", &F::Irparapgina1Click);
    c.Method<F>("Zoom1Click", &F::Zoom1Click);
    c.Method<F>("Sair1Click", &F::Sair1Click);
    c.Field<F>("ppViewer1", &F::ppViewer1);
    c.Field<F>("Panel1", &F::Panel1);
    c.Field<F>("Label1", &F::Label1);
    c.Field<F>("L_Status", &F::L_Status);
    c.Field<F>("ToolBar1", &F::ToolBar1);
    c.Field<F>("B_Imprime", &F::B_Imprime);
    c.Field<F>("ToolButton7", &F::ToolButton7);
    c.Field<F>("B_Sair", &F::B_Sair);
    c.Field<F>("Panel4", &F::Panel4);
    c.Field<F>("Panel2", &F::Panel2);
    c.Field<F>("SpeedButton3", &F::SpeedButton3);
    c.Field<F>("SpeedButton4", &F::SpeedButton4);
    c.Field<F>("SpeedButton5", &F::SpeedButton5);
    c.Field<F>("SpeedButton6", &F::SpeedButton6);
    c.Field<F>("NumEdit1", &F::NumEdit1);
    c.Field<F>("Label2", &F::Label2);
    c.Field<F>("Panel3", &F::Panel3);
    c.Field<F>("Label3", &F::Label3);
    c.Field<F>("PopupMenu1", &F::PopupMenu1);
    c.Field<F>("Imprime1", &F::Imprime1);
    c.Field<F>("N1", &F::N1);
    c.Field<F>("Irparapgina1", &F::Irparapgina1);
    c.Field<F>("Zoom1", &F::Zoom1);
    c.Field<F>("N3", &F::N3);
    c.Field<F>("Sair1", &F::Sair1);
    c.Field<F>("AdrockComboBox1", &F::AdrockComboBox1);
})

} // namespace base
