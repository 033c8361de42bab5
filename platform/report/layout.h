// The laying out of a report into pages: bands in their order, page breaks, page headers and footers.
#pragma once

#include "platform/print/page.h"
#include "platform/report/data_elements.h"
#include "platform/report/quickrep.h"

#include <string>

#include <vector>

namespace report {

class Layout {
public:
    explicit Layout(TQuickRep& report) : report_(report) {}
    // Runs the report's before-print event, then lays out the title, the records (group headers and
    // footers around the detail band) and the summary, with page headers and footers on each page.
    print::PageSet Run();

private:
    TQRCustomBand* Band(TQRBandType type) const;
    // The detail band once per record of the report's dataset (once without one), group headers where a
    // group's value changes and their footers after each group's last record.
    void Records();
    void Footers(const std::vector<TQRGroup*>& groups, size_t downTo);
    // The sub-detail bands of the current master record, each over its own dataset.
    void SubDetails();
    // Every expression of the report reading the dataset takes the current record in.
    void RecordPrinted(db::TDataSet& dataSet);
    // The text of the group's field in the current record ("" for a group without expression).
    std::string GroupKey(const TQRGroup& group) const;
    // Aggregates start again once their band printed.
    void ResetExpressions(const TQRCustomBand& band);
    void StartPage();
    void EndPage(bool last);
    // Flows the band at the current position, starting a new page when it does not fit above the footer.
    void PrintBand(TQRCustomBand* band);
    // The band's items relative to its top left and its height (grown by stretching elements).
    double Render(TQRCustomBand& band, std::vector<print::Item>& items) const;
    void Place(std::vector<print::Item>& items, double top);
    bool Wanted(TQRCustomBand* band) const;

    TQuickRep& report_;
    print::PageSet out_;
    PrintContext context_;
    double y_ = 0;
    double pageTop_ = 0; // below the page and column headers
    std::vector<TQRExpr*> expressions_;
};

} // namespace report
