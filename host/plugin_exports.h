// The plug-in's export table read from its file: the banks that `pay` and `return` accept are the suffixes
// of its writer and reader exports, so the lists grow with the library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

inline constexpr std::string_view kPaymentWriterPrefix = "ex_gera_pagamento_eletronico_";
inline constexpr std::string_view kReturnReaderPrefix = "ex_processar_retorno_";

// The sorted suffixes of the library's exported procedures whose names start with the prefix; a file that
// cannot be read or is not a 64-bit ELF shared object raises EInOutError naming it.
std::vector<std::string> ExportSuffixes(const std::string& libraryPath, std::string_view prefix);

// The procedure name prefix + bank when the library exports it; else raises "JOB: unknown bank BANK (one of
// A, B ...)".
std::string BankExport(const std::string& libraryPath, std::string_view prefix, const std::string& bank,
                       const std::string& job);

} // namespace host
