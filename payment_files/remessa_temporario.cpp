// The remessa file's temporary name and what holds it.
#include "payment_files/remessa_temporario.h"

#include "base/database_routines.h"
#include "base/file_names.h"
#include "platform/rtl/exceptions.h"

#include <cerrno>
#include <filesystem>

namespace payment_files {

namespace {

// Whether a payment marked as sent has NOME_ARQUIVO, upper-cased as its file's name is, the path's bare name.
bool EnviadoComoNome(const std::string& caminho) {
    auto query = base::DataBaseQuery({"SELECT SEQUENCIAL_PAGAMENTO FROM VALMO_FIN.PAGAMENTO_ELETRONICO",
                                      " WHERE SITUACAO = 'E' AND UPPER(NOME_ARQUIVO) = :NOME_ARQUIVO"});
    query->ParamByName("NOME_ARQUIVO").SetAsString(NomeSemPastaNemExtensao(caminho));
    query->Open();
    return !query->IsEmpty();
}

} // namespace

std::string NomeSemPastaNemExtensao(const std::string& caminho) {
    return std::filesystem::path(caminho).stem().string();
}

bool ReservaTemporario(RemessaFile& arquivo, const std::string& caminho) {
    const std::string temporario = base::CaminhoTemporario(caminho);
    arquivo.Assign(temporario);
    // A leftover removed here may be taken by another run before this one creates its file: then that run
    // holds it, which the next turn finds.
    for (int vez = 1;; ++vez) {
        try {
            arquivo.CreateLocked();
            return true;
        } catch (const rtl::EInOutError& e) {
            if (e.ErrorCode() != EEXIST) throw;
            if (vez == 3) return false;
        }
        const Ocupacao ocupacao = OcupacaoDe(temporario);
        if (ocupacao == Ocupacao::EmGravacao) return false;
        if (ocupacao == Ocupacao::Ausente) continue;
        if (EnviadoComoNome(caminho)) return false;
        RemoveLargado(temporario);
    }
}

} // namespace payment_files
