// The test cheque screen's behaviour; its components are in test_cheques.form.
#include "test_grid_screen.h"

namespace gridtest {

// Cheques above 100 are drawn in red, the selected ones white.
void TF_TestCheques::cxGrid1DBTableView1CustomDrawCell(rtl::TComponent*, ui::TCanvas& canvas,
                                                       const grid::TcxCustomDrawCell& cell, bool&) {
    // Selection is tested first, so a selected cheque of 1200 stays white. The amount is read from
    // VALOR whichever cell is drawn, so the whole row changes colour. Exactly 100 keeps the font
    // colour the canvas came with.
    if (cell.selected)
        canvas.Font.Color = ui::clWhite;
    else if (cxGrid1DBTableView1->Value(cell.row, *cxGrid1DBTableView1->FindColumn("VALOR")).AsDouble() > 100)
        canvas.Font.Color = ui::clRed;
}

void TF_TestCheques::DBGrid1TitleClick(rtl::TComponent*, ui::TColumn* column) {
    titleClicks.push_back(column->FieldName);
}

// Form loading finds handlers and fields by these strings, so they must match the names in the
// form resource; an unregistered field would keep its null pointer.
VALMO_DEFINE_CLASS(TF_TestCheques, ui::TForm, [](rtl::ClassInfo& c) {
    c.Method<TF_TestCheques>("cxGrid1DBTableView1CustomDrawCell", &TF_TestCheques::cxGrid1DBTableView1CustomDrawCell);
    c.Method<TF_TestCheques>("DBGrid1TitleClick", &TF_TestCheques::DBGrid1TitleClick);
    c.Field<TF_TestCheques>("Q_Cheque", &TF_TestCheques::Q_Cheque);
    c.Field<TF_TestCheques>("cxGrid1DBTableView1", &TF_TestCheques::cxGrid1DBTableView1);
    c.Field<TF_TestCheques>("DBGrid1", &TF_TestCheques::DBGrid1);
    c.Field<TF_TestCheques>("DBEdit1", &TF_TestCheques::DBEdit1);
})

} // namespace gridtest
