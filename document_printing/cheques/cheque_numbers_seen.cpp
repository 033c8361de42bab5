// The account's cheque numbers the cheque screen has seen, and those given since by other sessions.
#include "document_printing/cheques/cheque_numbers_seen.h"

#include "base/database_routines.h"

#include <algorithm>

namespace document_printing {

namespace {

// Tells this session's cheque numbers from those other sessions gave by comparing two readings of
// one account. Read stores which movement held which number, Given adds what this session assigns,
// and GivenElsewhere queries again and reports the differences. The query leaves out movements
// whose document is '-' or null, since a comparison with null is not true.
std::vector<NumberedCheque> NumberedCheques(int sequencialContaCorrente) {
    auto query = base::DataBaseQuery(
        {"SELECT Sequencial_Movimento_Bancario, Documento, Nominal, Valor FROM VALMO_FIN.Movimento_Bancario",
         "WHERE Sequencial_Conta_Corrente = :conta", "  AND Codigo_Especie_Movimento = 'CHE'",
         "  AND Documento <> '-'"});
    query->ParamByName("conta").SetAsInteger(sequencialContaCorrente);
    query->Open();
    std::vector<NumberedCheque> cheques;
    for (; !query->Eof(); query->Next())
        cheques.push_back({query->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value().AsInt64(),
                           query->FieldByName("DOCUMENTO").AsString(), query->FieldByName("NOMINAL").AsString(),
                           query->FieldByName("VALOR").AsFloat()});
    return cheques;
}

} // namespace

void ChequeNumbersSeen::Read(int sequencialContaCorrente) {
    account_ = sequencialContaCorrente;
    seen_.clear();
    for (const NumberedCheque& cheque : NumberedCheques(sequencialContaCorrente))
        seen_[cheque.movimento] = cheque.documento;
}

// Call it after Read for the same account, because Read clears the map. A movement already known
// gets its number replaced.
void ChequeNumbersSeen::Given(int64_t movimento, const std::string& documento) { seen_[movimento] = documento; }

// If movement 7 was seen with "101" and the table now has 7 with "101" and 8 with "102", asking
// for both numbers returns just 8. Seen numbers are left as they were, so asking again reports it
// again.
std::vector<NumberedCheque> ChequeNumbersSeen::GivenElsewhere(const std::vector<std::string>& numeros) const {
    // Numbers are compared as text, so "0101" does not match "101". A number not asked for gets
    // the list's size as its position.
    const auto position = [&](const NumberedCheque& cheque) {
        return std::find(numeros.begin(), numeros.end(), cheque.documento) - numeros.begin();
    };
    std::vector<NumberedCheque> holders = NumberedCheques(account_);
    std::erase_if(holders, [&](const NumberedCheque& cheque) {
        const auto seen = seen_.find(cheque.movimento);
        // The movement alone is not enough: one that was seen with another number counts as
        // changed elsewhere.
        return (seen != seen_.end() && seen->second == cheque.documento) ||
               position(cheque) == static_cast<std::ptrdiff_t>(numeros.size());
    });
    // Stable, so cheques that share a number stay in the order the query gave them.
    std::stable_sort(holders.begin(), holders.end(),
                     [&](const NumberedCheque& x, const NumberedCheque& y) { return position(x) < position(y); });
    return holders;
}

} // namespace document_printing
