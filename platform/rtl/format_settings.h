// Date and number format settings, one set per module (the host and the library each keep their own).
#pragma once

#include <array>
#include <string>

namespace rtl {

struct TFormatSettings {
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    char DateSeparator = '/';
    char TimeSeparator = ':';
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    std::string CurrencyString = "R$";
    // 0 "R$1", 1 "1R$", 2 "R$ 1", 3 "1 R$".
    int CurrencyFormat = 2;
    // 9 "-R$ 1" (the Brazilian choice); see FormatCurrency for the others.
    int NegCurrFormat = 9;
    int CurrencyDecimals = 2;
    std::string TimeAMString;
    std::string TimePMString;
    std::array<std::string, 12> ShortMonthNames = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                   "jul", "ago", "set", "out", "nov", "dez"};
    std::array<std::string, 12> LongMonthNames = {"janeiro", "fevereiro", "março",    "abril",
                                                  "maio",    "junho",     "julho",    "agosto",
                                                  "setembro", "outubro",  "novembro", "dezembro"};
    std::array<std::string, 7> ShortDayNames = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    std::array<std::string, 7> LongDayNames = {"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                                               "quinta-feira", "sexta-feira", "sábado"};
};

// The calling module's own settings: hidden visibility gives each shared object its own instance.
__attribute__((visibility("hidden"))) inline TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}

} // namespace rtl
