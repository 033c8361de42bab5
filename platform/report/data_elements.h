// Elements bound to data: a field's text with a display mask, an expression (a field or an aggregate of
// one), and a picture from a blob field.
#pragma once

#include "platform/report/expression.h"
#include "platform/report/printable.h"

#include <string>

namespace db {
class TDataSet;
}

namespace report {

// Text of the field's value: the mask formats numbers (FormatFloat) and dates (FormatDateTime); without
// one the field's own display text; Null prints nothing.
class TQRDBText : public TQRPrintable {
    VALMO_COMPONENT_CLASS(TQRDBText)
public:
    explicit TQRDBText(rtl::TComponent* owner) : TQRPrintable(owner) {}
    db::TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::TDataSet* dataSet);
    std::string DataField;
    std::string Mask;
    // The text for the dataset's current record; raises when there is no dataset or no such field.
    std::string Value() const;
    double Print(const PrintContext& context, std::vector<print::Item>& out) override;

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    db::TDataSet* dataSet_ = nullptr;
};

// An expression's value formatted with the mask: a field of the current record, or an aggregate over the
// records printed since the element's band last printed.
class TQRExpr : public TQRPrintable {
    VALMO_COMPONENT_CLASS(TQRExpr)
public:
    explicit TQRExpr(rtl::TComponent* owner) : TQRPrintable(owner) {}
    const std::string& ExpressionText() const { return text_; }
    // Raises as Expression::Parse does, naming the element.
    void SetExpression(std::string text);
    std::string Mask;

    // The dataset the expression reads, by its name among the report's datasets or, unnamed, the dataset
    // of the element's band; raises naming the element when there is none of that name.
    db::TDataSet& Source() const;
    // Told that a record of the dataset printed.
    void RecordPrinted(db::TDataSet& dataSet);
    void Reset() { aggregate_.Reset(); }
    std::string Value() const;
    double Print(const PrintContext& context, std::vector<print::Item>& out) override;

private:
    std::string text_;
    Expression expression_;
    Aggregate aggregate_;
};

// A picture (PNG) from a blob field, scaled to the box when stretched; Null prints none.
class TQRDBImage : public TQRPrintable {
    VALMO_COMPONENT_CLASS(TQRDBImage)
public:
    explicit TQRDBImage(rtl::TComponent* owner);
    db::TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::TDataSet* dataSet);
    std::string DataField;
    bool Stretch = false;
    double Print(const PrintContext& context, std::vector<print::Item>& out) override;

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    db::TDataSet* dataSet_ = nullptr;
};

} // namespace report
