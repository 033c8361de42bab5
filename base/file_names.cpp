// The name under which a payment file is written on disk.
#include "base/file_names.h"

#include "platform/rtl/text.h"

namespace base {

std::string NomeDeArquivoEmMaiusculas(const std::string& caminho) {
    const size_t inicio = caminho.rfind('/') + 1; // 0 when the path has no folder
    return caminho.substr(0, inicio) + rtl::AnsiUpperCase(caminho.substr(inicio));
}

std::string CaminhoTemporario(const std::string& caminho) { return caminho + ".gravando"; }

} // namespace base
