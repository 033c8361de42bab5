// The load-time objects: built at load; the lists are released at unload, the lock never.
#include "frame/load_time_objects.h"

namespace frame {

namespace {

TJSONColumnList List(std::initializer_list<TDeDadosParaJSON> entries) {
    TJSONColumnList list;
    for (const TDeDadosParaJSON& entry : entries)
        list.emplace_back(entry.FNomeColunaDataSet, std::make_unique<TDeDadosParaJSON>(entry));
    return list;
}

std::vector<TJSONColumnList> BuildLists() {
    std::vector<TJSONColumnList> lists;
    lists.push_back(List({{"LOCAL_PAGAMENTO", "TituloLocalPagamento", TJSONTipoCampo::tpString},
                          {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", TJSONTipoCampo::tpString},
                          {"VALOR", "TituloValor", TJSONTipoCampo::tpMoney}}));
    for (int i = 1; i < 5; ++i)
        lists.push_back(List({}));
    return lists;
}

// Nothing enters it.
[[maybe_unused]] TFixCriticalSection lock;

const std::vector<TJSONColumnList> lists = BuildLists();

} // namespace

const std::vector<TJSONColumnList>& JSONColumnLists() { return lists; }

} // namespace frame
