// A dataset printed as text.
#include "host/dataset_text.h"

#include "platform/rtl/format.h"

namespace host {

namespace {

// Numbers with "." and no thousands separator; dates as dd/mm/yyyy.
const rtl::TFormatSettings& PrintSettings() {
    static const rtl::TFormatSettings settings = [] {
        rtl::TFormatSettings s;
        s.DecimalSeparator = '.';
        s.ThousandSeparator = '\0';
        s.ShortDateFormat = "dd/mm/yyyy";
        s.DateSeparator = '/';
        return s;
    }();
    return settings;
}

// Null is tested first, so an empty date never reaches DateToStr. Both date types print the day
// alone: a ftDateTime value loses its time of day.
std::string FieldText(const db::TField& field) {
    if (field.IsNull()) return {};
    switch (field.DataType()) {
    case db::TFieldType::ftDate:
    case db::TFieldType::ftDateTime:
        return rtl::DateToStr(field.AsDateTime(), PrintSettings());
    default:
        return field.AsString(PrintSettings());
    }
}

} // namespace

void PrintRows(db::TDataSet& rows, std::ostream& out) {
    // Tested before the fields are read, so a closed dataset gives not even the header; an open
    // one without rows still gives the header line.
    if (!rows.Active()) return;
    const db::TFields& fields = rows.Fields();
    for (int i = 0; i < fields.Count(); ++i)
        out << (i ? "\t" : "") << fields[i].FieldName();
    out << "\n";
    for (rows.First(); !rows.Eof(); rows.Next()) {
        for (int i = 0; i < fields.Count(); ++i)
            out << (i ? "\t" : "") << FieldText(fields[i]);
        out << "\n";
    }
    // The loop leaves the cursor past the last row, so it is set back for the caller's next read.
    rows.First();
}

} // namespace host
