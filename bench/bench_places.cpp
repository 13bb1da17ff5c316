// The place routines that feed a sight, each alone: the heliocentric place of
// each body (full VSOP87D series, then the longitude brought into one turn),
// the apparent place of Venus with its horizontal place from the apparent
// sidereal time, and the Moon's place with its altitude. Run beside a build
// of an earlier version to compare (same machine, same options):
//   bench_places --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "core/JourJulien.h"
#include "core/TempsSideral.h"
#include "moon/CalculLune.h"
#include "moon/HauteurAzimutLune.h"
#include "planets/EphemPlanete.h"
#include "planets/HelioLBR.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pelmora;

// 2026 November 1, 9h UT: Venus near its inferior conjunction.
constexpr double JourJulienEssai = 2461345.875;

void HelioLBRCorps(benchmark::State& etat, Planete corps)
{
    double jj = JourJulienEssai;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(jj);
        benchmark::DoNotOptimize(HelioLBR(corps, jj));
    }
}
BENCHMARK_CAPTURE(HelioLBRCorps, Terre, Planete::Terre);
BENCHMARK_CAPTURE(HelioLBRCorps, Venus, Planete::Venus);
BENCHMARK_CAPTURE(HelioLBRCorps, Mars, Planete::Mars);
BENCHMARK_CAPTURE(HelioLBRCorps, Jupiter, Planete::Jupiter);
BENCHMARK_CAPTURE(HelioLBRCorps, Saturne, Planete::Saturne);

void VenusVueDuLieu(benchmark::State& etat)
{
    const DateHeureTu instant{2026, 11, 1, 9, 0, 0};
    const QString venus = QStringLiteral("VENUS");
    const SourceHelio source = SourceHelioSeries();
    double latDeg = 35.0;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(latDeg);
        const std::optional<PlacePlanete> place = CoordPlanete(venus, JourJulienEssai, source);
        benchmark::DoNotOptimize(HauteurAzimut(instant, place->ascensionDroiteDeg, place->declinaisonDeg, latDeg,
                                               15.0, place->equationDesEquinoxesDeg));
    }
}
BENCHMARK(VenusVueDuLieu)->Unit(benchmark::kMicrosecond);

void LuneVueDuLieu(benchmark::State& etat)
{
    DateHeureLue instant;
    instant.jour = 1;
    instant.mois = 11;
    instant.annee = 2026;
    instant.heure = 9;
    float latDeg = 35.0f;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(latDeg);
        benchmark::DoNotOptimize(HauteurAzimutLune(CalculLune(JourJulienLune(instant)), latDeg, 15.0f));
    }
}
BENCHMARK(LuneVueDuLieu)->Unit(benchmark::kMicrosecond);

} // namespace
