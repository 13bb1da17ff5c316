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

// A surface that paints nothing: what the layers' drawing costs besides
// the painting itself.
class SurfaceNulle final : public Surface {
public:
    double largeurTwips() const override { return 1920 * 15.0; }
    double hauteurTwips() const override { return 1080 * 15.0; }
    double largeurTexteTwips(const QString&) const override { return 0.0; }
    double hauteurTexteTwips() const override { return 0.0; }

protected:
    void peintEfface() override {}
    void peintLigne(double x1, double, double x2, double, Couleur) override { somme_ += x1 + x2; }
    void peintCercle(double, double, double, Couleur) override {}
    void peintTexte(double, double, const QString&) override {}
    void peintEllipse(double, double, double, double, Couleur, Couleur) override {}
    void peintRectangle(double, double, double, double, Couleur) override {}
    void peintImage(double, double, double, double, const QImage&) override {}

private:
    double somme_ = 0.0;
};

// The layers' drawing alone, the files read beforehand.
template <class S>
void afficheCouchesVueMonde(benchmark::State& etat, S& surface)
{
    application();
    std::vector<CoucheCarte> couches;
    for (const char* nom : {"Contours.Asc", "Iles.Asc", "Rivieres.Asc", "Lacs.Asc"})
        couches.push_back(LitCoucheCarte(dossierProgramme() + QLatin1Char('/') + QLatin1String(nom)));
    CadreCarte cadre = cadrePour(surface, true, 0, 0, 200);
    echellesVueMonde(cadre, surface.hauteurTwips());
    for (auto _ : etat) {
        int segments = 0;
        for (const CoucheCarte& couche : couches)
            segments += Affiche(couche.points, CouleurNoire, cadre, surface);
        benchmark::DoNotOptimize(segments);
    }
}

void BM_AfficheCouchesVueMonde(benchmark::State& etat)
{
    application();
    SurfaceImage surface(QSize(1920, 1080));
    afficheCouchesVueMonde(etat, surface);
}

void BM_AfficheCouchesVueMondeSansPeinture(benchmark::State& etat)
{
    SurfaceNulle surface;
    afficheCouchesVueMonde(etat, surface);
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
BENCHMARK(BM_AfficheCouchesVueMondeSansPeinture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LitCouches)->Unit(benchmark::kMillisecond);
