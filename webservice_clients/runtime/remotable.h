// The remotable base of every contract and scalar class, the decimal and dateTime value objects that keep
// their XML Schema lexical text, and the shared XML document.
#pragma once

#include "platform/rtl/datetime.h"
#include "webservice_clients/runtime/type_info.h"

#include <memory>
#include <string>
#include <string_view>

namespace soap {

class TRemotable {
public:
    explicit TRemotable(const RemotableClass& cls) : class_(&cls) {}
    virtual ~TRemotable() = default;
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;

    const RemotableClass& Class() const { return *class_; }

private:
    const RemotableClass* class_;
};

// A decimal in its XML Schema lexical form ("-12.50"); other text raises EConvertError naming it.
class TXSDecimal : public TRemotable {
public:
    explicit TXSDecimal(std::string_view text);
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

private:
    std::string text_;
};

// A date and time in its XML Schema lexical form ("2024-03-01T08:30:00", with optional fraction and zone);
// other text, or a date or time that does not exist, raises EConvertError naming it.
class TXSDateTime : public TRemotable {
public:
    explicit TXSDateTime(std::string_view text);
    // The local date and time to the millisecond, without a zone.
    explicit TXSDateTime(rtl::TDateTime value);
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

private:
    std::string text_;
};

// An XML document's text; contracts and callers share it through IXMLDocument references, and it lives while
// any holder keeps one.
class TXMLDocument {
public:
    explicit TXMLDocument(std::string xml = {}) : xml_(std::move(xml)) {}
    const std::string& XML() const { return xml_; }
    void SetXML(std::string xml) { xml_ = std::move(xml); }

private:
    std::string xml_;
};
using IXMLDocument = std::shared_ptr<TXMLDocument>;

} // namespace soap
