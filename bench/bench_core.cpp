// Speed of the core astronomy: one altitude-azimuth, one Sun position, and
// the places of the whole star catalogue (as the sky view asks for them,
// and carried to a date as the star sight does for one star).
#include "stars/Etoiles.h"
#include "sun/Soleil.h"
#include "core/TempsSideral.h"

#include <benchmark/benchmark.h>

using namespace pelmora;

static void BM_HauteurAzimut(benchmark::State& state)
{
    const DateHeureTu instant{2026, 7, 14, 3, 17, 42};
    double decDeg = -16.71611;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decDeg);
        benchmark::DoNotOptimize(HauteurAzimut(instant, 101.28715, decDeg, 47.2, -3.5));
    }
}
BENCHMARK(BM_HauteurAzimut);

static void BM_CalculSoleil(benchmark::State& state)
{
    double heureTuH = 14.25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(heureTuH);
        benchmark::DoNotOptimize(CalculSoleil(15, 5, 2026, heureTuH, 47.5f, 3.5f));
    }
}
BENCHMARK(BM_CalculSoleil);

static void BM_CoordEtoile_Catalogue(benchmark::State& state)
{
    const CatalogueEtoiles catalogue;
    const bool precession = state.range(0) != 0;
    const DateHeureLue date{14, 7, 2026};
    for (auto _ : state) {
        for (int i = 1; i <= NombreEtoiles; ++i)
            benchmark::DoNotOptimize(catalogue.CoordEtoile(i, precession, date));
    }
    state.SetItemsProcessed(state.iterations() * NombreEtoiles);
}
BENCHMARK(BM_CoordEtoile_Catalogue)->Arg(0)->Arg(1);

static void BM_InitEtoiles(benchmark::State& state)
{
    for (auto _ : state) {
        CatalogueEtoiles catalogue;
        benchmark::DoNotOptimize(catalogue.noms().size());
    }
}
BENCHMARK(BM_InitEtoiles);
