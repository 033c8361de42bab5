// Data-bound elements: field texts, expressions and blob pictures.
#include "platform/report/data_elements.h"

#include "platform/db/dataset.h"
#include "platform/report/data_link.h"
#include "platform/report/publish.h"
#include "platform/report/quickrep.h"
#include "platform/report/shapes.h"

namespace report {

namespace {

// Turns field values, aggregates and blob pictures into print items while the layout walks the
// datasets. Texts and pictures are read from the dataset's current record at the moment Print is
// called, so the caller must have positioned it first. Aggregates are fed separately:
// RecordPrinted collects a value per printed record, Value shows the running result, and Reset
// starts again. Dataset pointers are not owned; they are cleared through Notification when the
// dataset goes away. Errors name the element, or its class when it has no name.
std::string Who(const rtl::TComponent& c) { return c.Name().empty() ? c.ClassName() : c.Name(); }

// Turns a missing dataset into an error that names the element, so callers can use the result
// without a null test.
db::TDataSet& Required(const rtl::TComponent& self, db::TDataSet* dataSet) {
    if (!dataSet) throw rtl::Exception(Who(self) + " has no DataSet");
    return *dataSet;
}

} // namespace

void TQRDBText::SetDataSet(db::TDataSet* dataSet) { LinkDataSet(*this, dataSet_, dataSet); }

// Clears the pointer when its dataset is removed; a later Print then raises in Required instead of
// reading a freed object.
void TQRDBText::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TQRPrintable::Notification(component, operation);
    UnlinkDataSet(dataSet_, component, operation);
}

std::string TQRDBText::Value() const { return FieldText(Required(*this, dataSet_).FieldByName(DataField), Mask); }

double TQRDBText::Print(const PrintContext& context, std::vector<print::Item>& out) {
    return PrintText(Value(), context, out);
}

// Parses before changing anything, so a refused text leaves the old expression and its running
// value in place. An accepted one starts a new, empty aggregate.
void TQRExpr::SetExpression(std::string text) {
    try {
        expression_ = Expression::Parse(text);
    } catch (const rtl::Exception& e) {
        throw rtl::Exception(Who(*this) + ": " + e.Message());
    }
    text_ = std::move(text);
    aggregate_ = Aggregate(expression_.function);
}

// Looked up anew at each call, so nothing has to be unlinked when a dataset is freed. An element
// without a band, or on a band without a report, raises the same error as an unknown name.
db::TDataSet& TQRExpr::Source() const {
    const TQuickRep* report = Parent() ? Parent()->Parent() : nullptr;
    db::TDataSet* found = report ? report->DataSetNamed(expression_.dataSet, Parent()) : nullptr;
    if (!found)
        throw rtl::Exception(Who(*this) + ": no dataset " +
                             (expression_.dataSet.empty() ? std::string("for its band")
                                                          : expression_.dataSet + " in the report"));
    return *found;
}

void TQRExpr::RecordPrinted(db::TDataSet& dataSet) {
    // Records of other datasets are ignored: SUM(Items.Price) grows with the records of Items, not
    // with those of a master dataset printed in between. Plain fields leave before Source is
    // looked up.
    if (expression_.function == Expression::Function::None || &dataSet != &Source()) return;
    aggregate_.Add(FieldValue(dataSet.FieldByName(expression_.field)));
}

std::string TQRExpr::Value() const {
    if (expression_.function == Expression::Function::None)
        return FieldText(Source().FieldByName(expression_.field), Mask);
    return ValueText(aggregate_.Value(), Mask);
}

double TQRExpr::Print(const PrintContext& context, std::vector<print::Item>& out) {
    return PrintText(Value(), context, out);
}

TQRDBImage::TQRDBImage(rtl::TComponent* owner) : TQRPrintable(owner) {
    AutoSize = false;
    Width = 105;
    Height = 105;
}

void TQRDBImage::SetDataSet(db::TDataSet* dataSet) { LinkDataSet(*this, dataSet_, dataSet); }

void TQRDBImage::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TQRPrintable::Notification(component, operation);
    UnlinkDataSet(dataSet_, component, operation);
}

double TQRDBImage::Print(const PrintContext& context, std::vector<print::Item>& out) {
    const db::TField& field = Required(*this, dataSet_).FieldByName(DataField);
    // Null and an empty blob both become an empty string, which skips the check below and is
    // passed on as no picture.
    const std::string png = field.IsNull() ? std::string() : field.AsBlob();
    if (!png.empty()) {
        try {
            // Called only for the exception it raises on bad data, which is replaced by one naming
            // the element and field before anything is added to the output.
            print::PngSize(png);
        } catch (const rtl::Exception&) {
            throw rtl::Exception(Who(*this) + ": the picture in " + DataField + " is not a PNG image");
        }
    }
    const print::Rect box = PlacedBox(Width, Height, context);
    PrintPicture(*this, png, Stretch, box, out);
    return box.Bottom();
}

namespace {

void PublishDBText(rtl::ClassInfo& c) {
    PublishDataSet<TQRDBText>(c);
    PublishMember(c, "DataField", &TQRDBText::DataField);
    PublishMember(c, "Mask", &TQRDBText::Mask);
}

void PublishExpr(rtl::ClassInfo& c) {
    // Writing goes through SetExpression, so a published text is parsed as soon as it is set and a
    // bad one raises then, not while printing.
    c.Value<TQRExpr>(
        "Expression", [](const TQRExpr& e) { return e.ExpressionText(); },
        [](TQRExpr& e, const rtl::Variant& v) { e.SetExpression(v.AsString()); });
    PublishMember(c, "Mask", &TQRExpr::Mask);
}

void PublishDBImage(rtl::ClassInfo& c) {
    PublishDataSet<TQRDBImage>(c);
    PublishMember(c, "DataField", &TQRDBImage::DataField);
    PublishMember(c, "Stretch", &TQRDBImage::Stretch);
}

} // namespace

VALMO_DEFINE_CLASS(TQRDBText, TQRPrintable, PublishDBText)
VALMO_DEFINE_CLASS(TQRExpr, TQRPrintable, PublishExpr)
VALMO_DEFINE_CLASS(TQRDBImage, TQRPrintable, PublishDBImage)

} // namespace report
