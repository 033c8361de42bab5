// The DARF Simples percentage of the payment writers.
#include "payment_files/percentual_receita.h"

#include "platform/db/field.h"
#include "platform/rtl/exceptions.h"

namespace payment_files {

double PercentualDaReceitaBruta(const db::TDataSet& arquivo, const std::string& item, double valor) {
    const double receita = arquivo.FieldByName("VALOR_RECEITA_BRUTA_ACUMULADA").AsFloat();
    // Tested before the division, because a floating-point division by zero would yield infinity
    // or NaN instead of an error.
    if (receita == 0)
        throw rtl::Exception("O item " + item + " do DARF Simples tem a receita bruta acumulada zerada: " +
                             "o percentual não pode ser calculado");
    // 150.00 over a revenue of 60000.00 is 0.0025, returned as 25.
    return valor / receita * 10000;
}

} // namespace payment_files
