// Drawing a layer's points on the chart (Affiche): pen-ups, the end marker,
// the margin, the world view and the 180° meridian.
#include "chart/CadreCarte.h"
#include "chart/CoucheDessin.h"
#include "chart/SurfaceEnregistreuse.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pelmora;

namespace {

const double racine2 = std::sqrt(2.0);

// The layer's normalisation of a position (latitude, East longitude).
PointNormalise pointDe(double latDeg, double lonEstDeg)
{
    return {static_cast<float>((lonEstDeg + 180.0) / 360.0),
            static_cast<float>((latDeg + 90.0) / (180.0 * racine2))};
}

const PointNormalise leve{2.0f, 0.0f};

// A sheet of 15,000 x 10,000 twips centred at (lat, lon W) at the zoom.
CadreCarte feuille(const Surface& surface, float latDeg, float lonOuestDeg, int zoom)
{
    CadreCarte cadre;
    cadre.centreSurImage(surface.largeurTwips(), surface.hauteurTwips());
    cadre.zoomMilles = zoom;
    cadre.latCentreDeg = latDeg;
    cadre.lonCentreDeg = lonOuestDeg;
    cadre.echellesFeuille(surface.hauteurTwips(), latDeg);
    return cadre;
}

} // namespace

// Which segments a sequence of points gives, on a sheet around 50° N 0° at
// Zoom 600 (10° of latitude over the chart's height): the layer layout's
// rules for pen-ups, the end marker and a following X of 0.
TEST(CoucheDessin, SegmentsSelonLesMarqueurs)
{
    SurfaceEnregistreuse surface(15000, 10000);
    const CadreCarte cadre = feuille(surface, 50.0f, 0.0f, 600);
    const PointNormalise a = pointDe(50.0, 0.0), b = pointDe(50.5, 0.5), c = pointDe(51.0, 1.0),
                         d = pointDe(49.0, -1.0);
    struct Cas {
        const char* source;
        std::vector<PointNormalise> points;
        int segments;
    } cas[] = {
        {"one outline of three points: two segments", {a, b, c}, 2},
        {"pen-up between two outlines: no segment joins them", {a, b, leve, c, d}, 2},
        {"the end marker (0, 0) stops the data", {a, b, {0.0f, 0.0f}, c, d}, 1},
        {"end marker first: nothing", {{0.0f, 0.0f}, a, b}, 0},
        {"a following point with X = 0 drops its segment", {a, b, {0.0f, 0.3f}, c}, 1},
        {"a single point: nothing", {a}, 0},
        {"no point: nothing", {}, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.source);
        surface.oublie();
        EXPECT_EQ(Affiche(k.points, CouleurBleue, cadre, surface), k.segments);
        EXPECT_EQ(surface.lignes(CouleurBleue).size(), static_cast<std::size_t>(k.segments));
    }
}

// The plotting sheet's projection: y = H/2 + (LatCentre - lat)
// * 60 * EchelleY, x = XCentre + (LonCentre - lonW) * 60 * EchelleX; the
// margin F = 100 * E twips with E = EchelleY * 60 * 180 / H = 18 at Zoom 600.
TEST(CoucheDessin, PlaceSurLaFeuilleEtMarge)
{
    SurfaceEnregistreuse surface(15000, 10000);
    const CadreCarte cadre = feuille(surface, 50.0f, 0.0f, 600);
    const double echelleY = 10000.0 / 600.0;
    const double echelleX = cadre.echelleXTwipsParMin;
    const double f = 100.0 * echelleY * 60.0 * 180.0 / 10000.0;   // 1,800 twips
    const double degreHauteur = 60.0 * echelleY;                     // twips per degree
    // Latitudes that put a point 1 twip inside and 1 twip outside the margin
    // below the chart's bottom edge.
    const double latDedans = 50.0 - (5000.0 + f - 1.0) / degreHauteur;
    const double latDehors = 50.0 - (5000.0 + f + 1.0) / degreHauteur;

    surface.oublie();
    ASSERT_EQ(Affiche({pointDe(50.0, 0.0), pointDe(51.0, 1.0)}, CouleurRouge, cadre, surface), 1);
    const Trace t = surface.lignes(CouleurRouge).at(0);
    EXPECT_NEAR(t.x1Twips, 7500.0, 0.05);
    EXPECT_NEAR(t.y1Twips, 5000.0, 0.05);
    EXPECT_NEAR(t.x2Twips, 7500.0 + 60.0 * echelleX, 0.05);   // 1° E is to the right
    EXPECT_NEAR(t.y2Twips, 5000.0 - degreHauteur, 0.05);

    struct Cas {
        const char* source;
        double latDeg;
        int segments;
    } cas[] = {
        {"one end inside the margin: drawn whole", latDedans, 1},
        {"one end beyond the margin: not drawn at all", latDehors, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.source);
        surface.oublie();
        EXPECT_EQ(Affiche({pointDe(50.0, 0.0), pointDe(k.latDeg, 0.0)}, CouleurRouge, cadre, surface),
                  k.segments);
    }
}

// The world view: 90° N on the top edge, 90° S on the bottom edge, and
// 360° of longitude over about 15,274 twips (x = XCentre + East longitude *
// 60 * sqrt 2 / 2), whatever the chart's height; the same places as the
// frame's own world-view placement (positionVersTwipsMonde).
TEST(CoucheDessin, VueMondeDeBordABord)
{
    struct Cas {
        const char* source;
        double hauteurTwips;
        double demiLargeurMondeTwips;
    } cas[] = {
        {"10,800 twips high: the world view's known width 15,274 twips", 10800.0, 15273.6 / 2},
        {"5,400 twips high: the poles still on the edges", 5400.0, 15273.6 / 2},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.source);
        SurfaceEnregistreuse surface(20000, k.hauteurTwips);
        CadreCarte cadre;
        cadre.centreSurImage(surface.largeurTwips(), surface.hauteurTwips());
        cadre.metSansCarte();
        echellesVueMonde(cadre, surface.hauteurTwips());
        ASSERT_EQ(Affiche({pointDe(90.0, 0.0), pointDe(-90.0, 179.999), leve, pointDe(0.0, -179.999),
                           pointDe(0.0, 0.0)},
                          CouleurNoire, cadre, surface),
                  2);
        const std::vector<Trace> t = surface.lignes(CouleurNoire);
        EXPECT_NEAR(t[0].y1Twips, 0.0, 0.5);
        EXPECT_NEAR(t[0].x1Twips, 10000.0, 0.5);
        EXPECT_NEAR(t[0].y2Twips, k.hauteurTwips, 0.5);
        EXPECT_NEAR(t[0].x2Twips, 10000.0 + k.demiLargeurMondeTwips, 1.0);
        EXPECT_NEAR(t[1].x1Twips, 10000.0 - k.demiLargeurMondeTwips, 1.0);
        EXPECT_NEAR(t[1].y1Twips, k.hauteurTwips / 2, 0.5);
        const PointTwips monde = cadre.positionVersTwipsMonde({-90.0, -179.999}, k.hauteurTwips);
        EXPECT_NEAR(t[0].x2Twips, monde.xTwips, 0.5);
        EXPECT_NEAR(t[0].y2Twips, monde.yTwips, 0.5);
    }
}

// Near the 180° meridian: on a sheet centred at 179° W, a coast at 179.5° E
// stands 1.5° to the left of the centre, not 358.5° away; at a zoom where
// the chart spans more than the globe's width, a segment that would run
// round the back of the globe is not drawn across the chart.
TEST(CoucheDessin, MeridienCentQuatreVingts)
{
    SurfaceEnregistreuse surface(15000, 10000);
    const CadreCarte cadre = feuille(surface, -17.0f, 179.0f, 200);
    ASSERT_EQ(Affiche({pointDe(-17.0, 179.5), pointDe(-17.2, 179.4)}, CouleurBleue, cadre, surface), 1);
    const Trace t = surface.lignes(CouleurBleue).at(0);
    EXPECT_NEAR(t.x1Twips, 7500.0 - 1.5 * 60.0 * cadre.echelleXTwipsParMin, 0.05);

    SurfaceEnregistreuse large(30000, 10000);
    const CadreCarte polaire = feuille(large, 85.0f, 0.0f, 3000);
    // Two points 1° apart either side of the centre's opposite meridian.
    large.oublie();
    EXPECT_EQ(Affiche({pointDe(84.0, 179.5), pointDe(84.0, -179.5)}, CouleurBleue, polaire, large), 0);
    EXPECT_EQ(Affiche({pointDe(84.0, 10.0), pointDe(84.0, 11.0)}, CouleurBleue, polaire, large), 1);
}

// The segments reach the surface in batches, one per layer, each stretch
// of joined segments a run of its own: a pen-up, a point beyond the margin
// or a segment left out starts another. The current position ends at the
// last point drawn, as after the same lines drawn one by one.
TEST(CoucheDessin, LotsEtParcours)
{
    SurfaceEnregistreuse surface(15000, 10000);
    const CadreCarte cadre = feuille(surface, 50.0f, 0.0f, 600);
    const PointNormalise a = pointDe(50.0, 0.0), b = pointDe(50.5, 0.5), c = pointDe(51.0, 1.0),
                         d = pointDe(49.0, -1.0), e = pointDe(49.5, -1.5), loin = pointDe(80.0, 0.0),
                         f = pointDe(48.0, 2.0), g = pointDe(48.5, 2.5);
    surface.ligne(0, 0, 10, 10, CouleurNoire);
    ASSERT_EQ(Affiche({a, b, c, leve, d, e, loin, f, g}, CouleurBleue, cadre, surface), 4);
    const std::vector<Trace> lignes = surface.lignes(CouleurBleue);
    ASSERT_EQ(lignes.size(), 4u);
    const int parcours[] = {0, 0, 1, 2};
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        EXPECT_EQ(lignes[i].lot, 1) << "one batch for the layer";
        EXPECT_EQ(lignes[i].parcours, parcours[i]);
    }
    EXPECT_EQ(surface.traces().front().lot, 0) << "a line drawn alone";
    EXPECT_DOUBLE_EQ(lignes[0].x2Twips, lignes[1].x1Twips) << "a run joins its segments";
    EXPECT_DOUBLE_EQ(surface.position().xTwips, lignes[3].x2Twips);
    EXPECT_DOUBLE_EQ(surface.position().yTwips, lignes[3].y2Twips);
}

// A layer of 60,001 points without an end marker: every one of its 60,000
// segments is drawn; the event loop gets its turn after points 1, 10,001,
// 20,001 ... 50,001, every segment before it already on the surface, and
// stopping there ends the drawing.
TEST(CoucheDessin, SoixanteMilleUnPointsEtAttentes)
{
    SurfaceEnregistreuse surface(15000, 10000);
    const CadreCarte cadre = feuille(surface, 0.0f, 0.0f, 600);
    std::vector<PointNormalise> points;
    for (int i = 0; i < 60001; ++i)
        points.push_back(pointDe(-4.0 + 8.0 * (i % 2), -4.0 + 8.0 * i / 60000.0));
    int attentes = 0;
    std::vector<std::size_t> dejaTraces;
    EXPECT_EQ(Affiche(points, CouleurNoire, cadre, surface,
                      [&] {
                          dejaTraces.push_back(surface.lignes(CouleurNoire).size());
                          return ++attentes > 0;
                      }),
              60000);
    EXPECT_EQ(attentes, 6);
    EXPECT_EQ(dejaTraces, (std::vector<std::size_t>{2, 10002, 20002, 30002, 40002, 50002}));
    EXPECT_EQ(surface.traces().back().lot, 7) << "a batch before each yield, one for the rest";
    surface.oublie();
    EXPECT_EQ(Affiche(points, CouleurNoire, cadre, surface, [] { return false; }), 2);
    EXPECT_EQ(surface.traces().size(), 2u);
}
