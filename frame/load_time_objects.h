// Objects that two units of the library build at load and that no code reads: a lock that is never
// entered, and the column mappings of an outside boleto-registration interface.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace frame {

// A critical section with no members of its own.
class TFixCriticalSection {};

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One dataset column and the interface's field it maps to.
struct TDeDadosParaJSON {
    std::string FNomeColunaDataSet;
    std::string FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON = TJSONTipoCampo::tpString;
};

// Mappings keyed by their dataset column name; the list frees its entries.
using TJSONColumnList = std::vector<std::pair<std::string, std::unique_ptr<TDeDadosParaJSON>>>;

// The five lists built at load.
const std::vector<TJSONColumnList>& JSONColumnLists();

} // namespace frame
