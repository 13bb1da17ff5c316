// Cost of one full heliocentric evaluation (every L, B and R series of a body)
// beside a bare loop over the same terms, A cos(B + C T) summed with no check,
// no pieces and no function calls. The ratio of the two times is the price of
// the series' own structure; it should stay within 1.3.
#include "planets/HelioLBR.h"
#include "planets/series/CatalogueSeries.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace pelmora {
namespace {

// T of 2010-01-06 0h, Julian millennia from J2000.0.
constexpr double tBanc = 0.0100136893;

std::vector<TermeVsop> termesDe(Planete planete)
{
    std::vector<TermeVsop> termes;
    for (const FonctionSerie& f : catalogueSeries())
        if (f.planete == planete)
            termes.insert(termes.end(), f.termes.begin(), f.termes.end());
    return termes;
}

void seriesCompletes(benchmark::State& etat, Planete planete)
{
    double t = tBanc;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(t);
        SommesHelio s = sommesSeries(planete, t);
        benchmark::DoNotOptimize(s);
    }
    etat.counters["cosinus"] = static_cast<double>(termesDe(planete).size());
}

void boucleNue(benchmark::State& etat, Planete planete)
{
    const std::vector<TermeVsop> termes = termesDe(planete);
    double t = tBanc;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(t);
        double x = 0.0;
        for (const TermeVsop& terme : termes)
            x += terme.A * std::cos(terme.B + terme.C * t);
        benchmark::DoNotOptimize(x);
    }
    etat.counters["cosinus"] = static_cast<double>(termes.size());
}

BENCHMARK_CAPTURE(seriesCompletes, Venus, Planete::Venus);
BENCHMARK_CAPTURE(boucleNue, Venus, Planete::Venus);
BENCHMARK_CAPTURE(seriesCompletes, Terre, Planete::Terre);
BENCHMARK_CAPTURE(boucleNue, Terre, Planete::Terre);
BENCHMARK_CAPTURE(seriesCompletes, Mars, Planete::Mars);
BENCHMARK_CAPTURE(boucleNue, Mars, Planete::Mars);
BENCHMARK_CAPTURE(seriesCompletes, Jupiter, Planete::Jupiter);
BENCHMARK_CAPTURE(boucleNue, Jupiter, Planete::Jupiter);
BENCHMARK_CAPTURE(seriesCompletes, Saturne, Planete::Saturne);
BENCHMARK_CAPTURE(boucleNue, Saturne, Planete::Saturne);

} // namespace
} // namespace pelmora
