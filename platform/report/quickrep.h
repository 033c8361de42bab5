// The report: a page (paper, orientation, margins), its bands, an optional dataset whose records drive the
// detail band, and the pages it lays out, which a preview hands to the user-interface driver and a print
// hands to the printer.
#pragma once

#include "platform/print/page.h"
#include "platform/report/band.h"

#include <string>
#include <string_view>
#include <vector>

namespace db {
class TDataSet;
}

namespace report {

struct TQRPage {
    TQRPaperSize PaperSize = TQRPaperSize::A4;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    // Margins in screen units; 38 is about 10 mm.
    int TopMargin = 38, BottomMargin = 38, LeftMargin = 38, RightMargin = 38;

    // The sheet in screen units as it lies (landscape swaps the sides); A4 portrait is 794 x 1123.
    int Width() const;
    int Height() const;
    int ContentWidth() const { return Width() - LeftMargin - RightMargin; }
};

// Sender and PrintReport: clearing PrintReport lays out no page.
using TQRReportBeforePrintEvent = std::function<void(rtl::TComponent* sender, bool& printReport)>;

class TQuickRep : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TQuickRep)
public:
    explicit TQuickRep(rtl::TComponent* owner);
    ~TQuickRep() override;

    TQRPage Page;
    std::string ReportTitle;
    // What names the report to a person (its preview, its PDF): ReportTitle, else the report's name.
    virtual std::string Title() const { return ReportTitle.empty() ? Name() : ReportTitle; }
    // Options: the page header on the first page, the page footer on the last one.
    bool FirstPageHeader = true;
    bool LastPageFooter = true;
    // With a dataset without records: lay out the report all the same, or no page at all.
    bool PrintIfEmpty = true;
    TQRFont& Font() { return font_; }
    const TQRFont& Font() const { return font_; }
    TQRReportBeforePrintEvent BeforePrint;

    // The records that drive the detail band: each one prints it once. Without one, the detail prints once.
    db::TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::TDataSet* dataSet);

    const std::vector<TQRCustomBand*>& Bands() const { return bands_; }
    // The dataset of that name among the report's and its sub-details' datasets; an empty name gives the
    // dataset the band prints (its sub-detail's, else the report's). Null when none.
    db::TDataSet* DataSetNamed(std::string_view name, const TQRCustomBand* band) const;

    // Lays the report out into Pages(): opens the dataset when closed and walks it from its first record.
    // Database errors pass unchanged.
    void Prepare();
    const print::PageSet& Pages() const { return pages_; }
    int PageCount() const { return static_cast<int>(pages_.pages.size()); }
    // Prepares and shows the pages through the user-interface driver.
    void Preview();
    // Prepares and hands the pages to the printer (nothing when there is none); raises EPrinterError
    // when the hand-off cannot start.
    void Print();

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    friend class TQRCustomBand;
    void InsertBand(TQRCustomBand* band) { bands_.push_back(band); }
    void RemoveBand(TQRCustomBand* band);

    std::vector<TQRCustomBand*> bands_;
    db::TDataSet* dataSet_ = nullptr;
    TQRFont font_;
    print::PageSet pages_;
};

} // namespace report
