// The apparent place of each planet, as the live position panel and the sky
// view ask for it (four evaluations of the full VSOP87D series per call).
#include "planets/EphemPlanete.h"

#include "core/Visee.h"
#include "platform/Horloge.h"

#include <benchmark/benchmark.h>

namespace {

void EphemPlanete(benchmark::State& etat, const char* nom)
{
    const pelmora::HorlogeFigee horloge(QDateTime(QDate(1992, 12, 20), QTime(0, 0), Qt::UTC));
    const pelmora::Visee visee;
    const QString planete = QString::fromLatin1(nom);
    const pelmora::SourceHelio source = pelmora::SourceHelioSeries();
    for (auto _ : etat)
        benchmark::DoNotOptimize(pelmora::EphemPlanete(planete, true, horloge, visee, source));
}
BENCHMARK_CAPTURE(EphemPlanete, Venus, "Venus");
BENCHMARK_CAPTURE(EphemPlanete, Mars, "Mars");
BENCHMARK_CAPTURE(EphemPlanete, Jupiter, "Jupiter");
BENCHMARK_CAPTURE(EphemPlanete, Saturne, "Saturne");

} // namespace
