// One full redraw of the sky view at 1920 x 1080: the Sun, the Moon, the
// 246 stars with their labels, the constellation figures, the four planets
// (their full series), the scale, then the two dials, for a frozen instant,
// on the horizontal and on the equatorial map.
#include "chart/SurfaceImage.h"
#include "windowkit/CadransDessin.h"
#include "sky/CarteCiel.h"
#include "sky/SourceCielProgramme.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void redessineCiel(benchmark::State& state)
{
    static int argc = 1;
    static char nom[] = "bench_ciel";
    static char* argv[] = {nom, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);

    using namespace pelmora;
    const SourceCielProgramme source(std::make_shared<const CatalogueEtoiles>());
    CarteCiel carte(source);
    QImage soleil(32, 32, QImage::Format_ARGB32);
    soleil.fill(Qt::yellow);
    carte.fixeImages(soleil, soleil, TwipsParPixelEcran);
    SurfaceImage surface(QSize(1920, 1080));
    const HorlogeFigee horloge(QDateTime(QDate(2026, 12, 13), QTime(21, 0, 0), Qt::UTC));
    const ReglageCiel reglage{60, state.range(0) == 1};
    QImage cadrans(72, 68, QImage::Format_RGB32);
    const SurfaceTwips surfaceCadran{1080, 1020, TwipsParPixelEcran};
    for (auto _ : state) {
        carte.AffCiel(surface, reglage, horloge, LieuEstime{47.5f, 3.25f});
        benchmark::DoNotOptimize(surface.image().constBits());
        carte.List1_Click(QStringLiteral("Sirius"));
        const AzimutHauteur lu = carte.lectures().cadrans.value_or(AzimutHauteur{});
        QPainter peintre(&cadrans);
        dessineCompasAzimut(peintre, surfaceCadran, lu.azimutDeg, Qt::white, Qt::black);
        dessineQuartHauteur(peintre, surfaceCadran, lu.hauteurDeg, Qt::white);
        peintre.end();
        benchmark::ClobberMemory();
    }
}

} // namespace

// Argument 1: the horizontal map; 0: the equatorial map.
BENCHMARK(redessineCiel)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
