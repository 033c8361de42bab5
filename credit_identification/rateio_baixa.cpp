// The split of additions and discounts among the credits of a settlement, in the SQL layer's exact decimals.
#include "credit_identification/rateio_baixa.h"

#include "platform/db/engine/decimal.h"
#include "platform/rtl/format.h"

#include <array>

namespace credit_identification {

namespace {

using db::Decimal;

// Splits a settlement's additions and discounts among its credits so that the parts add up to the
// rounded totals. RateiaEncargos turns the four totals into cents, gives each credit an equal
// share and tests the gross value it leaves; when that is negative, QueCabem cuts the additions
// and the rest moves on to the next credit. A running sum of what was handed out lets the last
// credit close the account. The remaining functions add and compare amounts at cent precision.
Decimal Centavos(const Decimal& valor) { return valor.Rounded(2); }
Decimal Centavos(double valor) { return Decimal::OfDouble(valor).Rounded(2); }
bool Menor(const Decimal& a, const Decimal& b) { return a.Compare(b) < 0; }
// Returns a reference to one of its arguments, so a result taken from a temporary such as valor -
// c1 must be copied within the same statement, as QueCabem does.
const Decimal& Minimo(const Decimal& a, const Decimal& b) { return Menor(b, a) ? b : a; }

// These index every Quatro, so their order must match the initialiser in DeEncargos.
enum { kAcrescimo1, kAcrescimo2, kDesconto1, kDesconto2 };
using Quatro = std::array<Decimal, 4>;

Quatro DeEncargos(const Encargos& e) {
    return {Centavos(e.Acrescimo1), Centavos(e.Acrescimo2), Centavos(e.Desconto1), Centavos(e.Desconto2)};
}

Decimal Bruto(const Decimal& liquido, const Quatro& p) {
    return liquido + p[kDesconto1] + p[kDesconto2] - p[kAcrescimo1] - p[kAcrescimo2];
}

// The additions a credit of that amount can carry of the two it owes.
std::array<Decimal, 2> QueCabem(const Decimal& valor, const Decimal& a1, const Decimal& a2) {
    const Decimal metade = Centavos(valor / Decimal(2));
    // The half is only a first guess that leaves room for the second addition. For 10.00 with 8.00
    // and 3.00 owed, c1 starts at 5.00, c2 takes 3.00 and c1 then grows to 7.00, filling the
    // 10.00.
    Decimal c1 = Minimo(a1, metade);
    const Decimal c2 = Minimo(a2, valor - c1);
    c1 = Minimo(a1, valor - c2);
    return {c1, c2};
}

} // namespace

std::optional<std::vector<ParteDoCredito>> RateiaEncargos(const std::vector<double>& valores, const Encargos& totais) {
    std::vector<ParteDoCredito> partes;
    // No credits gives an empty split, not nullopt, and avoids the division by zero below.
    if (valores.empty()) return partes;
    const Quatro total = DeEncargos(totais);
    const Decimal n(static_cast<int64_t>(valores.size()));
    Quatro cota, levado;
    for (size_t k = 0; k < cota.size(); ++k) cota[k] = Centavos(total[k] / n);
    Decimal sobra1, sobra2; // additions earlier credits could not carry
    for (size_t i = 0; i < valores.size(); ++i) {
        const Decimal liquido = Centavos(valores[i]);
        const bool ultimo = i + 1 == valores.size();
        Quatro parte = cota;
        if (ultimo) {
            // Taking the difference absorbs both the rounding and the additions still carried
            // over: 100.00 among three gives 33.33, 33.33 and 33.34. Adding sobra1 or sobra2 here
            // would count them twice.
            for (size_t k = 0; k < parte.size(); ++k) parte[k] = total[k] - levado[k];
        } else {
            parte[kAcrescimo1] = parte[kAcrescimo1] + sobra1;
            parte[kAcrescimo2] = parte[kAcrescimo2] + sobra2;
        }
        // The carry is already inside parte, or inside the last credit's difference; left
        // standing, it would be charged again.
        sobra1 = sobra2 = Decimal();
        if (Bruto(liquido, parte).IsNegative()) {
            if (ultimo) return std::nullopt;
            const auto cabem = QueCabem(liquido, parte[kAcrescimo1], parte[kAcrescimo2]);
            sobra1 = parte[kAcrescimo1] - cabem[0];
            sobra2 = parte[kAcrescimo2] - cabem[1];
            parte[kAcrescimo1] = cabem[0];
            parte[kAcrescimo2] = cabem[1];
        }
        for (size_t k = 0; k < parte.size(); ++k) levado[k] = levado[k] + parte[k];
        ParteDoCredito p;
        p.ValorLiquido = liquido.AsDouble();
        p.ValorBruto = Bruto(liquido, parte).AsDouble();
        p.Encargo = {parte[kAcrescimo1].AsDouble(), parte[kAcrescimo2].AsDouble(), parte[kDesconto1].AsDouble(),
                     parte[kDesconto2].AsDouble()};
        partes.push_back(p);
    }
    return partes;
}

double Soma(const std::vector<double>& valores) {
    Decimal soma;
    for (double v : valores) soma = soma + Decimal::OfDouble(v);
    return soma.AsDouble();
}

double SomaNoCentavo(const std::vector<double>& valores) {
    Decimal soma;
    // Rounds before adding, unlike Soma: three amounts of 0.004 give 0 here and 0.012 there.
    for (double v : valores) soma = soma + Centavos(v);
    return soma.AsDouble();
}

bool IguaisNoCentavo(double a, double b) { return rtl::FormatFloat(",0.00", a) == rtl::FormatFloat(",0.00", b); }

bool MaiorNoCentavo(double a, double b) { return Menor(Centavos(b), Centavos(a)); }

} // namespace credit_identification
