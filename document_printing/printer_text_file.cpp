// The printer text files: created at once, each line converted to Windows-1252 and closed by CR LF.
#include "document_printing/printer_text_file.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

#include <cerrno>

namespace document_printing {

PrinterTextFile::PrinterTextFile(std::string path) : path_(std::move(path)) {
    out_.open(path_, std::ios::binary | std::ios::trunc);
    if (!out_) throw rtl::EInOutError("Não foi possível criar o arquivo " + path_, errno);
}

void PrinterTextFile::WriteLine(const std::string& line) {
    out_ << rtl::Utf8ToCp1252(line) << "\r\n";
    if (!out_) throw rtl::EInOutError("Não foi possível gravar o arquivo " + path_, errno);
}

void PrinterTextFile::Close() {
    out_.close();
    if (!out_) throw rtl::EInOutError("Não foi possível gravar o arquivo " + path_, errno);
}

} // namespace document_printing
