// The name under which a payment file is written on disk.
#pragma once

#include <string>

namespace base {

// The path with the name of its file upper-cased and its folder as given: the system wrote its payment files
// under upper-case names, where the case of a folder did not matter; here another case names another folder.
std::string NomeDeArquivoEmMaiusculas(const std::string& caminho);

// The name under which the file of the final path is written until it is complete and recorded; no writer
// takes a file of that name for a payment file.
std::string CaminhoTemporario(const std::string& caminho);

} // namespace base
