// The chart frame: projection and inverse, the short way across 180°, the
// no-chart marker and the zoom read from the scroll bar.
#include "chart/CadreCarte.h"

#include <cmath>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

// Frame of a sheet 15000 x 9000 twips at Zoom 200: EchelleY = 45 twips per
// mile.
CadreCarte feuille(float latDeg, float lonOuestDeg)
{
    CadreCarte cadre;
    cadre.zoomMilles = 200;
    cadre.centreSurImage(15000, 9000);
    cadre.echellesFeuille(9000, latDeg);
    cadre.latCentreDeg = latDeg;
    cadre.lonCentreDeg = lonOuestDeg;
    return cadre;
}

struct CasProjection {
    const char* source;
    float latCentreDeg, lonCentreDeg;
    double latDeg, lonOuestDeg;
    double xAttendu, yAttendu;
};

// Each expected value is worked by hand from a plate carrée of 45 twips per
// minute of latitude and 45 cos(latitude of the sheet) per minute of
// longitude, East to the right.
const CasProjection casProjection[] = {
    {"centre of the sheet", 45.0f, 10.0f, 45.0, 10.0, 7500.0, 4500.0},
    {"1° north: 60' x 45 twips up", 45.0f, 10.0f, 46.0, 10.0, 7500.0, 1800.0},
    {"1° east at 45°N: 60 x 45 x cos 45° = 1909.19 to the right", 45.0f, 10.0f, 45.0, 9.0,
     9409.188, 4500.0},
    {"30' south and 30' west at 60°N: cos 60° = 0.5", 60.0f, 0.0f, 59.5, 0.5, 6825.0, 5850.0},
    {"179°E seen from 179°W lies 2° to the west, not 358° east", 0.0f, 179.0f, 0.0, -179.0,
     7500.0 - 120.0 * 45.0, 4500.0},
    {"179°W seen from 179°E lies 2° to the east", 0.0f, -179.0f, 0.0, 179.0,
     7500.0 + 120.0 * 45.0, 4500.0},
};

TEST(CadreCarte, ProjetteEtRevientALaMemePosition)
{
    for (const CasProjection& c : casProjection) {
        SCOPED_TRACE(c.source);
        const CadreCarte cadre = feuille(c.latCentreDeg, c.lonCentreDeg);
        const PointTwips p = cadre.positionVersTwips({c.latDeg, c.lonOuestDeg});
        EXPECT_NEAR(p.xTwips, c.xAttendu, 0.01);
        EXPECT_NEAR(p.yTwips, c.yAttendu, 0.01);
        const PositionCarte retour = cadre.twipsVersPosition(p);
        EXPECT_NEAR(retour.latitudeDeg, c.latDeg, 1e-9);
        EXPECT_NEAR(retour.longitudeOuestDeg, c.lonOuestDeg, 1e-9);
    }
}

TEST(CadreCarte, LesEchellesSuiventLeZoomEtLaLatitude)
{
    struct Cas {
        const char* source;
        float latDeg;
        int zoom;
        double echelleY, echelleX;
    } cas[] = {
        {"equator: a minute of longitude is a mile", 0.0f, 200, 45.0, 45.0},
        {"cos 60° = 1/2 (any trigonometric table)", 60.0f, 200, 45.0, 22.5},
        {"Zoom 3000: 9000 / 3000", 60.0f, 3000, 3.0, 1.5},
        {"Zoom 8: 9000 / 8", -60.0f, 8, 1125.0, 562.5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source);
        CadreCarte cadre;
        cadre.zoomMilles = c.zoom;
        cadre.echellesFeuille(9000, c.latDeg);
        EXPECT_FLOAT_EQ(cadre.echelleYTwipsParMin, static_cast<float>(c.echelleY));
        EXPECT_NEAR(cadre.echelleXTwipsParMin, c.echelleX, c.echelleX * 1e-6);
    }
}

TEST(CadreCarte, SansFeuilleLesOutilsTournentAutourDeZeroZero)
{
    CadreCarte cadre;
    cadre.centreSurImage(15000, 9000);
    EXPECT_FALSE(cadre.echellesPosees());
    cadre.metSansCarte();
    EXPECT_TRUE(cadre.sansCarte());
    EXPECT_TRUE(cadre.vueMonde());
    cadre.echellesMonde();
    EXPECT_TRUE(cadre.echellesPosees());
    EXPECT_FLOAT_EQ(cadre.echelleXTwipsParMin, static_cast<float>(std::sqrt(2.0) / 2));
    EXPECT_FLOAT_EQ(cadre.echelleYTwipsParMin, 1.0f);
    // World view: 60 twips per degree of latitude from the middle height.
    const PositionCarte p = cadre.twipsVersPosition({7500.0, 4500.0 - 600.0});
    EXPECT_NEAR(p.latitudeDeg, 10.0, 1e-9);
    EXPECT_NEAR(p.longitudeOuestDeg, 0.0, 1e-9);
    // The map layers' world view puts the poles on the top and bottom edges.
    EXPECT_NEAR(cadre.positionVersTwipsMonde({90.0, 0.0}, 9000).yTwips, 0.0, 1e-9);
    EXPECT_NEAR(cadre.positionVersTwipsMonde({-90.0, 0.0}, 9000).yTwips, 9000.0, 1e-9);
    EXPECT_NEAR(cadre.positionVersTwipsMonde({0.0, -10.0}, 9000).xTwips,
                7500.0 + 600.0 * std::sqrt(2.0) / 2, 1e-6);
}

TEST(CadreCarte, LeZoomEstLaValeurDuDefilementSurDixArrondieAuPair)
{
    struct Cas {
        int valeur, zoom;
    } cas[] = {{2005, 200}, {2015, 202}, {2000, 200}, {80, 8}, {30000, 3000}, {85, 8}, {95, 10}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur);
        EXPECT_EQ(zoomDepuisDefilement(c.valeur), c.zoom);
    }
}

TEST(CadreCarte, LesEcartsDeLongitudePassentPar180)
{
    struct Cas {
        double a, b, ecart;
    } cas[] = {{179, -179, -2}, {-179, 179, 2}, {1, 359, 2}, {359, 1, -2}, {10, 10, 0}, {0, 180, -180}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.a << " - " << c.b);
        EXPECT_NEAR(ecartLongitudeDeg(c.a, c.b), c.ecart, 1e-12);
    }
    EXPECT_NEAR(longitudeNormaleDeg(190.0), -170.0, 1e-12);
    EXPECT_NEAR(longitudeNormaleDeg(-180.0), 180.0, 1e-12);
}

} // namespace
} // namespace pelmora
