// Labels, memos and system data.
#include "platform/report/labels.h"

#include "platform/report/publish.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/format.h"

namespace report {

// Prints texts that need no dataset: a fixed caption, the lines of a memo, or a datum of the print
// run. Each class only composes its string and hands it to PrintText, whose result it returns to
// the layout. System data comes from the PrintContext the layout passes in, so these elements keep
// no state between pages.
double TQRLabel::Print(const PrintContext& context, std::vector<print::Item>& out) {
    return PrintText(Caption, context, out);
}

TQRMemo::TQRMemo(rtl::TComponent* owner) : TQRPrintable(owner) {
    // With its own size kept and wrapping on, long lines break at the memo's width instead of
    // widening it.
    AutoSize = false;
    WordWrap = true;
}

double TQRMemo::Print(const PrintContext& context, std::vector<print::Item>& out) {
    std::string text = Lines.Text();
    // Cuts the two-character line break that ends the text. The size test matters because size()
    // is unsigned: subtracting 2 from 0 would ask for a huge string.
    if (text.size() >= 2) text.resize(text.size() - 2); // no empty line after the last one
    return PrintText(text, context, out);
}

// The layout sets printedAt once per run, so the date and time are the same on each page however
// long printing takes.
std::string TQRSysData::Value(const PrintContext& context) const {
    switch (Data) {
    case TQRSysDataType::qrsDate:
        return rtl::DateToStr(context.printedAt);
    case TQRSysDataType::qrsTime:
        return rtl::TimeToStr(context.printedAt);
    case TQRSysDataType::qrsDateTime:
        return rtl::DateToStr(context.printedAt) + " " + rtl::TimeToStr(context.printedAt);
    case TQRSysDataType::qrsPageNumber:
        return std::to_string(context.pageNumber);
    case TQRSysDataType::qrsReportTitle:
        // A context without a report gives an empty title.
        return context.report ? context.report->ReportTitle : std::string();
    case TQRSysDataType::qrsDetailNo:
        return std::to_string(context.detailNumber);
    }
    return {};
}

double TQRSysData::Print(const PrintContext& context, std::vector<print::Item>& out) {
    // With Text "Page " and page number 3 this prints "Page 3".
    return PrintText(Text + Value(context), context, out);
}

VALMO_DEFINE_CLASS(TQRLabel, TQRPrintable, [](rtl::ClassInfo& c) { PublishMember(c, "Caption", &TQRLabel::Caption); })
VALMO_DEFINE_CLASS(TQRMemo, TQRPrintable, [](rtl::ClassInfo& c) {
    c.Strings<TQRMemo>("Lines", [](TQRMemo& m) -> rtl::TStrings& { return m.Lines; });
})

namespace {

void PublishSysData(rtl::ClassInfo& c) {
    PublishEnum(
        c, "Data", &TQRSysData::Data,
        rtl::EnumNames{"TQRSysDataType",
                       {"qrsDate", "qrsTime", "qrsDateTime", "qrsPageNumber", "qrsReportTitle", "qrsDetailNo"}});
    PublishMember(c, "Text", &TQRSysData::Text);
}

} // namespace

VALMO_DEFINE_CLASS(TQRSysData, TQRPrintable, PublishSysData)

} // namespace report
