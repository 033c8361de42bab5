// The split of a title's or a cheque's additions and discounts among the credits that settle it together, worked in
// exact cents.
#pragma once

#include <optional>
#include <vector>

namespace credit_identification {

struct Encargos {
    double Acrescimo1 = 0, Acrescimo2 = 0, Desconto1 = 0, Desconto2 = 0;
};

// What one credit's receipt or cheque movement carries: the credit's amount as net value, its part of the additions and
// discounts and the gross value they leave.
struct ParteDoCredito {
    double ValorLiquido = 0, ValorBruto = 0;
    Encargos Encargo;
};

// Each total is rounded to the cent and each credit but the last takes the total divided by the number of credits,
// rounded to the cent (halves away from zero); the last takes what the others left, so the parts add up to the rounded
// totals. A credit's amount is its net value, rounded to the cent. A credit too small for its additions (its gross
// value would fall below 0) carries additions up to its own amount: both halves of it when each addition needs more,
// otherwise the smaller addition whole and the other the rest; what it cannot carry goes to the next credit on top of
// its own part. Nullopt when the last credit cannot carry what is left (its gross value would fall below 0): no split
// then puts every receipt at 0 or more.
std::optional<std::vector<ParteDoCredito>> RateiaEncargos(const std::vector<double>& valores, const Encargos& totais);

// The amounts added up in exact decimals.
double Soma(const std::vector<double>& valores);
// The amounts each rounded to the cent, as the split writes them, added up.
double SomaNoCentavo(const std::vector<double>& valores);

// True when both amounts show the same in ",0.00" form, the credit identification's test of equal money.
bool IguaisNoCentavo(double a, double b);

// True when the first amount, rounded to the cent, is above the second, rounded to the cent.
bool MaiorNoCentavo(double a, double b);

} // namespace credit_identification
