// One full sight reduction per body, as "Calcul" runs it, and the list of
// visible stars. A reduction should take well under a millisecond; the
// planet's is bounded by the VSOP87D series (see bench_planetes).
#include "reduction/Calcul_DroiteLUN.h"
#include "reduction/Calcul_DroitePLA.h"
#include "reduction/Calcul_DroiteSOL.h"
#include "reduction/Calcul_DroiteSTAR.h"
#include "reduction/EtoilesVisibles.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pelmora;

Visee viseeBanc(TypeAstre type)
{
    Visee v;
    v.jour = QStringLiteral("20");
    v.mois = QStringLiteral("07");
    v.annee = QStringLiteral("2025");
    v.heure = QStringLiteral("12");
    v.minute = QStringLiteral("47");
    v.seconde = QStringLiteral("00");
    v.heureViseeH = 12 + 47 / 60.0;
    v.latEstimeeDeg = 43.2367f;
    v.lonEstimeeDeg = 77.5335f;
    v.degresSextant = QStringLiteral("30");
    v.minutesSextant = QStringLiteral("10");
    v.fractionSextant = QStringLiteral("50");
    v.hauteurOeil = QStringLiteral("2,5");
    v.collimation = QStringLiteral("-1,2");
    v.type = type;
    v.etoile = QStringLiteral("Vega");
    v.indexPlanete = 0;
    v.planete = QStringLiteral("Venus");
    return v;
}

const TableMessages& messages()
{
    static const TableMessages msg;
    return msg;
}

void Calcul_DroiteSOL(benchmark::State& etat)
{
    const Visee v = viseeBanc(TypeAstre::Soleil);
    for (auto _ : etat)
        benchmark::DoNotOptimize(pelmora::Calcul_DroiteSOL(v, messages()));
}
BENCHMARK(Calcul_DroiteSOL);

void Calcul_DroiteLUN(benchmark::State& etat)
{
    const Visee v = viseeBanc(TypeAstre::Lune);
    for (auto _ : etat)
        benchmark::DoNotOptimize(pelmora::Calcul_DroiteLUN(v, messages()));
}
BENCHMARK(Calcul_DroiteLUN);

void Calcul_DroitePLA(benchmark::State& etat)
{
    const Visee v = viseeBanc(TypeAstre::Planete);
    const SourceHelio source = SourceHelioSeries();
    for (auto _ : etat)
        benchmark::DoNotOptimize(pelmora::Calcul_DroitePLA(v, messages(), source));
}
BENCHMARK(Calcul_DroitePLA)->Unit(benchmark::kMicrosecond);

void Calcul_DroiteSTAR(benchmark::State& etat)
{
    const Visee v = viseeBanc(TypeAstre::Etoile);
    const CatalogueEtoiles catalogue;
    for (auto _ : etat)
        benchmark::DoNotOptimize(pelmora::Calcul_DroiteSTAR(v, messages(), catalogue));
}
BENCHMARK(Calcul_DroiteSTAR);

void ListeEtoilesVisibles(benchmark::State& etat)
{
    const Visee v = viseeBanc(TypeAstre::Etoile);
    const CatalogueEtoiles catalogue;
    for (auto _ : etat)
        benchmark::DoNotOptimize(pelmora::ListeEtoilesVisibles(v, catalogue, messages()));
}
BENCHMARK(ListeEtoilesVisibles);

} // namespace
