// The map drawing on a full-screen chart (1920 x 1080 pixels): every layer,
// the cities and the places, in the world view, at Zoom 200 over the
// Channel and at Zoom 2000 over the North Atlantic.
//
// Each figure runs side by side with its reference, the drawing as it was
// before the files were kept and the segments batched: every file read again
// at each drawing, and the pen set and the painter called for each segment.
// The same pixels come out of both (CoucheDessinPixelsTest).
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

#include <memory>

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

// The picture surface as it painted a layer before the batches.
class SurfaceImageLigneParLigne final : public SurfaceImage {
public:
    using SurfaceImage::SurfaceImage;

protected:
    void peintTraits(const LotTraits& lot, Couleur couleur) override { Surface::peintTraits(lot, couleur); }
};

struct Vue {
    bool monde;
    float latDeg, lonOuestDeg;
    int zoom;
};

const Vue VueMonde{true, 0.0f, 0.0f, 200};
const Vue Manche{false, 50.0f, 1.0f, 200};
const Vue AtlantiqueNord{false, 45.0f, 30.0f, 2000};

// The chart frame of a view: the world view (no sheet) or a sheet.
void cadrePour(CadreCarte& cadre, const Surface& surface, const Vue& vue)
{
    cadre = CadreCarte{};
    cadre.centreSurImage(surface.largeurTwips(), surface.hauteurTwips());
    cadre.zoomMilles = vue.zoom;
    if (vue.monde) {
        cadre.metSansCarte();
    } else {
        cadre.latCentreDeg = vue.latDeg;
        cadre.lonCentreDeg = vue.lonOuestDeg;
        cadre.echellesFeuille(surface.hauteurTwips(), vue.latDeg);
    }
}

enum class Facon { Reference, EnMemoireParLots };

// The whole map drawing of the panel's default choices (every layer but the
// world map, the cities, the places), the chart cleared before each.
void BM_Carte(benchmark::State& etat, Vue vue, Facon facon)
{
    application();
    std::unique_ptr<SurfaceImage> surface = facon == Facon::Reference
        ? std::make_unique<SurfaceImageLigneParLigne>(QSize(1920, 1080))
        : std::make_unique<SurfaceImage>(QSize(1920, 1080));
    MessagesScriptes boites;
    TableMessages messages;
    HorlogeFigee horloge;
    CadreCarte cadre;
    cadrePour(cadre, *surface, vue);
    const OuvreCartes::Contexte contexte{dossierProgramme(), cadre, *surface, boites, messages, horloge};
    // Kept from one drawing to the next; its first drawing reads the files.
    OuvreCartes gardee(contexte);
    gardee.trace(OptionsCarte{});
    int segments = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        surface->efface();
        cadrePour(cadre, *surface, vue);
        etat.ResumeTiming();
        if (facon == Facon::Reference) {
            OuvreCartes nouvelle(contexte);
            nouvelle.trace(OptionsCarte{});
            segments = nouvelle.segmentsTraces();
        } else {
            gardee.trace(OptionsCarte{});
            segments = gardee.segmentsTraces();
        }
        // Whatever painting the painter still holds belongs to the drawing.
        benchmark::DoNotOptimize(surface->image().constBits());
    }
    etat.counters["segments"] = segments;
}

BENCHMARK_CAPTURE(BM_Carte, VueMonde_Reference, VueMonde, Facon::Reference)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Carte, VueMonde_EnMemoireParLots, VueMonde, Facon::EnMemoireParLots)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Carte, Zoom200_Reference, Manche, Facon::Reference)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Carte, Zoom200_EnMemoireParLots, Manche, Facon::EnMemoireParLots)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Carte, Zoom2000_Reference, AtlantiqueNord, Facon::Reference)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Carte, Zoom2000_EnMemoireParLots, AtlantiqueNord, Facon::EnMemoireParLots)
    ->Unit(benchmark::kMillisecond);

// A surface that paints nothing: what the layers' drawing costs besides
// the painting itself.
class SurfaceNulle final : public Surface {
public:
    explicit SurfaceNulle(QSize) {}
    double largeurTwips() const override { return 1920 * 15.0; }
    double hauteurTwips() const override { return 1080 * 15.0; }
    double largeurTexteTwips(const QString&) const override { return 0.0; }
    double hauteurTexteTwips() const override { return 0.0; }

protected:
    void peintEfface() override {}
    void peintLigne(double x1, double, double x2, double, Couleur) override { somme_ += x1 + x2; }
    void peintTraits(const LotTraits& lot, Couleur) override { somme_ += static_cast<double>(lot.segments()); }
    void peintCercle(double, double, double, Couleur) override {}
    void peintTexte(double, double, const QString&) override {}
    void peintEllipse(double, double, double, double, Couleur, Couleur) override {}
    void peintRectangle(double, double, double, double, Couleur) override {}
    void peintImage(double, double, double, double, const QImage&) override {}

private:
    double somme_ = 0.0;
};

// The layers' drawing alone in the world view, the files read beforehand:
// the painting line by line, in batches, and none.
template <class S> void BM_CouchesVueMonde(benchmark::State& etat)
{
    application();
    std::vector<CoucheCarte> couches;
    for (const char* nom : {"Contours.Asc", "Iles.Asc", "Rivieres.Asc", "Lacs.Asc"})
        couches.push_back(LitCoucheCarte(dossierProgramme() + QLatin1Char('/') + QLatin1String(nom)));
    S surface(QSize(1920, 1080));
    CadreCarte cadre;
    cadrePour(cadre, surface, VueMonde);
    echellesVueMonde(cadre, surface.hauteurTwips());
    for (auto _ : etat) {
        int segments = 0;
        for (const CoucheCarte& couche : couches)
            segments += Affiche(couche.points, CouleurNoire, cadre, surface);
        benchmark::DoNotOptimize(segments);
    }
}

BENCHMARK_TEMPLATE(BM_CouchesVueMonde, SurfaceImageLigneParLigne)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CouchesVueMonde, SurfaceImage)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CouchesVueMonde, SurfaceNulle)->Unit(benchmark::kMillisecond);

// Reading the five layer files, as the reference does at every drawing.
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
BENCHMARK(BM_LitCouches)->Unit(benchmark::kMillisecond);

} // namespace
