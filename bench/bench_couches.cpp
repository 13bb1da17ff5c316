// Drawing every map layer on a full-screen chart (1920 x 1080 pixels): the
// whole map drawing (files read, layers, cities and places drawn) in the
// world view and on sheets, and the drawing of the layers alone.
#include "chart/CadreCarte.h"
#include "chart/CoucheCarte.h"
#include "chart/CoucheDessin.h"
#include "chart/OuvreCartes.h"
#include "chart/SurfaceImage.h"
#include "lang/TableMessages.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace pelmora;

namespace {

QGuiApplication& application()
{
    static int argc = 1;
    static char nom[] = "bench_couches";
    static char* argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// The program folder: the build copies data/ next to the executables.
QString dossierProgramme()
{
    return QCoreApplication::applicationDirPath();
}

// A chart frame: the world view (no sheet) or a sheet at the given centre
// and zoom.
CadreCarte cadrePour(const Surface& surface, bool monde, float latDeg, float lonOuestDeg, int zoom)
{
    CadreCarte cadre;
    cadre.centreSurImage(surface.largeurTwips(), surface.hauteurTwips());
    cadre.zoomMilles = zoom;
    if (monde) {
        cadre.metSansCarte();
    } else {
        cadre.latCentreDeg = latDeg;
        cadre.lonCentreDeg = lonOuestDeg;
        cadre.echellesFeuille(surface.hauteurTwips(), latDeg);
    }
    return cadre;
}

void traceTout(benchmark::State& etat, bool monde, float latDeg, float lonOuestDeg, int zoom)
{
    application();
    SurfaceImage surface(QSize(1920, 1080));
    MessagesScriptes boites;
    TableMessages messages;
    HorlogeFigee horloge;
    for (auto _ : etat) {
        etat.PauseTiming();
        surface.efface();
        CadreCarte cadre = cadrePour(surface, monde, latDeg, lonOuestDeg, zoom);
        etat.ResumeTiming();
        OuvreCartes cartes({dossierProgramme(), cadre, surface, boites, messages, horloge});
        cartes.trace(OptionsCarte{});
        benchmark::DoNotOptimize(cartes.segmentsTraces());
    }
}

void BM_OuvreCartesVueMonde(benchmark::State& etat) { traceTout(etat, true, 0, 0, 200); }
void BM_OuvreCartesManche(benchmark::State& etat) { traceTout(etat, false, 50.0f, 1.0f, 200); }
void BM_OuvreCartesAtlantiqueNord(benchmark::State& etat) { traceTout(etat, false, 45.0f, 30.0f, 3000); }

// The layers' drawing alone, the files read beforehand.
void BM_AfficheCouchesVueMonde(benchmark::State& etat)
{
    application();
    std::vector<CoucheCarte> couches;
    for (const char* nom : {"Contours.Asc", "Iles.Asc", "Rivieres.Asc", "Lacs.Asc"})
        couches.push_back(LitCoucheCarte(dossierProgramme() + QLatin1Char('/') + QLatin1String(nom)));
    SurfaceImage surface(QSize(1920, 1080));
    CadreCarte cadre = cadrePour(surface, true, 0, 0, 200);
    echellesVueMonde(cadre, surface.hauteurTwips());
    for (auto _ : etat) {
        int segments = 0;
        for (const CoucheCarte& couche : couches)
            segments += Affiche(couche.points, CouleurNoire, cadre, surface);
        benchmark::DoNotOptimize(segments);
    }
}

// Reading the five layer files alone.
void BM_LitCouches(benchmark::State& etat)
{
    application();
    for (auto _ : etat) {
        std::size_t points = 0;
        for (const char* nom : {"Contours.Asc", "Totale.asc", "Iles.Asc", "Rivieres.Asc", "Lacs.Asc"})
            points += LitCoucheCarte(dossierProgramme() + QLatin1Char('/') + QLatin1String(nom)).points.size();
        benchmark::DoNotOptimize(points);
    }
}

} // namespace

BENCHMARK(BM_OuvreCartesVueMonde)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OuvreCartesManche)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OuvreCartesAtlantiqueNord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AfficheCouchesVueMonde)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitCouches)->Unit(benchmark::kMillisecond);
