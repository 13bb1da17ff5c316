// A full plotting sheet redrawn on a 1920 x 1080 picture: frame, grid and
// captions, the estimated position, one line of position with its ticks, the
// scale bar and the azimuth arrow, at the start-up zoom and a close one.
#include "chart/EtatCarte.h"
#include "chart/SurfaceImage.h"
#include "chart/TraceDroites.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void feuilleComplete(benchmark::State& state)
{
    static int argc = 1;
    static char nom[] = "bench_feuille";
    static char* argv[] = {nom, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);

    pelmora::SurfaceImage surface(QSize(1920, 1080));
    pelmora::EtatCarte etat;
    etat.cadre.zoomMilles = static_cast<int>(state.range(0));
    pelmora::DroiteHauteur droite;
    droite.existe = true;
    droite.ZnDeg = 201.51f;
    droite.InterceptMilles = 4.21f;
    droite.latEstimeeDeg = 45.5f;
    droite.lonEstimeeDeg = 10.5f;
    droite.type = pelmora::TypeAstre::Soleil;
    const pelmora::ChampsPositionEstimee graduation{QStringLiteral("45"), QStringLiteral("30"), true,
                                                    QStringLiteral("10"), QStringLiteral("30"), false};
    for (auto _ : state) {
        benchmark::DoNotOptimize(pelmora::TraceDroites(etat, surface, droite, graduation));
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(feuilleComplete)->Arg(200)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);
