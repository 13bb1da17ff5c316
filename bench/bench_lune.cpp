// The Moon's place and its altitude and azimuth, as the live position panel
// recomputes them on every timer tick.
#include "core/JourJulien.h"
#include "moon/CalculLune.h"
#include "moon/HauteurAzimutLune.h"

#include <benchmark/benchmark.h>

namespace {

void CalculLuneEtHauteurAzimut(benchmark::State& etat)
{
    pelmora::DateHeureLue instant{12, 4, 1992, 0, 0, 0.0};
    for (auto _ : etat) {
        instant.seconde += 1.0;
        const pelmora::PositionLune lune = pelmora::CalculLune(pelmora::JourJulienLune(instant));
        benchmark::DoNotOptimize(pelmora::HauteurAzimutLune(lune, 45.0f, -10.0f));
    }
}
BENCHMARK(CalculLuneEtHauteurAzimut);

} // namespace
