// Text elements that need no data: fixed labels, memos of several lines, and system data (date, time,
// page number, report title, detail number).
#pragma once

#include "platform/report/printable.h"
#include "platform/rtl/string_list.h"

#include <string>

namespace report {

class TQRLabel : public TQRPrintable {
    VALMO_COMPONENT_CLASS(TQRLabel)
public:
    explicit TQRLabel(rtl::TComponent* owner) : TQRPrintable(owner) {}
    std::string Caption;
    double Print(const PrintContext& context, std::vector<print::Item>& out) override;
};

// Lines of text, wrapped at blanks to the element's width.
class TQRMemo : public TQRPrintable {
    VALMO_COMPONENT_CLASS(TQRMemo)
public:
    explicit TQRMemo(rtl::TComponent* owner);
    rtl::TStringList Lines;
    double Print(const PrintContext& context, std::vector<print::Item>& out) override;
};

// Text followed by the datum: the date, time or both of the print (short date, long time), the page
// number, the report's title or the number of the record printing.
class TQRSysData : public TQRPrintable {
    VALMO_COMPONENT_CLASS(TQRSysData)
public:
    explicit TQRSysData(rtl::TComponent* owner) : TQRPrintable(owner) {}
    TQRSysDataType Data = TQRSysDataType::qrsDate;
    std::string Text;
    std::string Value(const PrintContext& context) const;
    double Print(const PrintContext& context, std::vector<print::Item>& out) override;
};

} // namespace report
