// The remessa file's temporary name and what holds it.
#include "payment_files/remessa_temporario.h"

#include "base/database_routines.h"
#include "base/file_names.h"
#include "platform/rtl/exceptions.h"

#include <cerrno>
#include <filesystem>
#include <optional>

namespace payment_files {

namespace {

struct PagamentoEnviado {
    std::string numero; // SEQUENCIAL_PAGAMENTO
    std::string nome;   // NOME_ARQUIVO
};

// A payment marked as sent whose NOME_ARQUIVO, upper-cased as its file's name is, is the path's bare name.
std::optional<PagamentoEnviado> EnviadoComoNome(const std::string& caminho) {
    auto query = base::DataBaseQuery({"SELECT SEQUENCIAL_PAGAMENTO, NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO",
                                      " WHERE SITUACAO = 'E' AND UPPER(NOME_ARQUIVO) = :NOME_ARQUIVO"});
    query->ParamByName("NOME_ARQUIVO").SetAsString(NomeSemPastaNemExtensao(caminho));
    query->Open();
    if (query->IsEmpty()) return std::nullopt;
    return PagamentoEnviado{query->FieldByName("SEQUENCIAL_PAGAMENTO").AsString(),
                            query->FieldByName("NOME_ARQUIVO").AsString()};
}

} // namespace

std::string NomeSemPastaNemExtensao(const std::string& caminho) {
    return std::filesystem::path(caminho).stem().string();
}

bool TemporarioTomado(const std::string& caminho) {
    switch (OcupacaoDe(base::CaminhoTemporario(caminho))) {
    case Ocupacao::Ausente:
        return false;
    case Ocupacao::EmGravacao:
        return true;
    case Ocupacao::Largado:
        break;
    }
    return EnviadoComoNome(caminho).has_value();
}

void CriaTemporario(RemessaFile& arquivo, const std::string& caminho) {
    const std::string temporario = base::CaminhoTemporario(caminho);
    arquivo.Assign(temporario);
    // A leftover removed here may be taken by another run before this one creates its file: then that run
    // holds it, which the next turn finds.
    for (int vez = 1;; ++vez) {
        try {
            arquivo.CreateLocked();
            return;
        } catch (const rtl::EInOutError& e) {
            if (e.ErrorCode() != EEXIST || vez == 3) throw;
        }
        const Ocupacao ocupacao = OcupacaoDe(temporario);
        if (ocupacao == Ocupacao::EmGravacao)
            throw rtl::EInOutError("o arquivo " + temporario + " está sendo gravado por outra sessão", EEXIST);
        if (ocupacao == Ocupacao::Ausente) continue;
        if (const std::optional<PagamentoEnviado> enviado = EnviadoComoNome(caminho))
            throw rtl::EInOutError("o arquivo " + temporario + " é o arquivo do pagamento " + enviado->numero +
                                       ", marcado como enviado como " + enviado->nome + ", e não foi substituído",
                                   EEXIST);
        RemoveLargado(temporario);
    }
}

} // namespace payment_files
