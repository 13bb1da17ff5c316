// One full sight reduction per body, as "Calcul" runs it (the fields read,
// the reduction, the detail lines written), and the list of visible stars.
// A reduction should take well under a millisecond; the planet's is bounded
// by the VSOP87D series (see bench_planetes).
#include "core/LectureVisee.h"
#include "reduction/Calcul_DroiteLUN.h"
#include "reduction/Calcul_DroitePLA.h"
#include "reduction/Calcul_DroiteSOL.h"
#include "reduction/Calcul_DroiteSTAR.h"
#include "reduction/EtoilesVisibles.h"
#include "reduction/TextesReduction.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pelmora;

ChampsVisee champsBanc(TypeAstre type)
{
    ChampsVisee c;
    c.jour = QStringLiteral("20");
    c.mois = QStringLiteral("07");
    c.annee = QStringLiteral("2025");
    c.heure = QStringLiteral("12");
    c.minute = QStringLiteral("47");
    c.seconde = QStringLiteral("00");
    c.degresLatitude = QStringLiteral("43");
    c.minutesLatitude = QStringLiteral("14");
    c.degresLongitude = QStringLiteral("77");
    c.minutesLongitude = QStringLiteral("32");
    c.degresSextant = QStringLiteral("30");
    c.minutesSextant = QStringLiteral("10");
    c.fractionSextant = QStringLiteral("50");
    c.hauteurOeil = QStringLiteral("2,5");
    c.collimation = QStringLiteral("-1,2");
    c.type = type;
    c.etoile = QStringLiteral("Vega");
    c.indexPlanete = 0;
    return c;
}

const TableMessages& messages()
{
    static const TableMessages msg;
    return msg;
}

template <class Reduction>
void calcul(benchmark::State& etat, TypeAstre type, Reduction reduction)
{
    const ChampsVisee champs = champsBanc(type);
    for (auto _ : etat) {
        const ResultatReduction r = reduction(LitVisee(champs));
        benchmark::DoNotOptimize(DetailsReductionAstre(type, r, messages()));
    }
}

void Calcul_DroiteSOL(benchmark::State& etat)
{
    calcul(etat, TypeAstre::Soleil, [](const Visee& v) { return pelmora::Calcul_DroiteSOL(v); });
}
BENCHMARK(Calcul_DroiteSOL);

void Calcul_DroiteLUN(benchmark::State& etat)
{
    calcul(etat, TypeAstre::Lune, [](const Visee& v) { return pelmora::Calcul_DroiteLUN(v); });
}
BENCHMARK(Calcul_DroiteLUN);

void Calcul_DroitePLA(benchmark::State& etat)
{
    const SourceHelio source = SourceHelioSeries();
    calcul(etat, TypeAstre::Planete, [&](const Visee& v) { return pelmora::Calcul_DroitePLA(v, source); });
}
BENCHMARK(Calcul_DroitePLA)->Unit(benchmark::kMicrosecond);

void Calcul_DroiteSTAR(benchmark::State& etat)
{
    const CatalogueEtoiles catalogue;
    calcul(etat, TypeAstre::Etoile, [&](const Visee& v) { return pelmora::Calcul_DroiteSTAR(v, catalogue); });
}
BENCHMARK(Calcul_DroiteSTAR);

void ListeEtoilesVisibles(benchmark::State& etat)
{
    const Visee v = LitVisee(champsBanc(TypeAstre::Etoile));
    const CatalogueEtoiles catalogue;
    for (auto _ : etat)
        benchmark::DoNotOptimize(pelmora::ListeEtoilesVisibles(v, catalogue));
}
BENCHMARK(ListeEtoilesVisibles);

} // namespace
