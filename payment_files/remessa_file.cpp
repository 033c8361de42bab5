// Writing the remessa file.
#include "payment_files/remessa_file.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"
#include "platform/rtl/words.h"

#include <cerrno>
#include <cstdio>

namespace payment_files {

void RemessaFile::Assign(std::string path) { path_ = std::move(path); }

void RemessaFile::Rewrite() {
    if (out_.is_open()) out_.close();
    out_.clear();
    out_.open(path_, std::ios::binary | std::ios::trunc);
    if (!out_) throw rtl::EInOutError("Não foi possível criar o arquivo " + path_, errno);
}

void RemessaFile::WriteRecord(const std::string& record) {
    if (rtl::IsAscii(record)) out_ << record << "\r\n";
    else out_ << rtl::Utf8ToCp1252(record) << "\r\n";
    if (!out_) throw rtl::EInOutError("Não foi possível gravar o arquivo " + path_, errno);
}

void RemessaFile::Close() {
    if (!out_.is_open()) return;
    out_.close();
    if (!out_) throw rtl::EInOutError("Não foi possível fechar o arquivo " + path_, errno);
}

void RemessaFile::Discard() noexcept {
    out_.close();
    out_.clear();
    std::remove(path_.c_str());
}

} // namespace payment_files
