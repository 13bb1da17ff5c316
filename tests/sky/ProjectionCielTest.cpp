// The sky projection and its inverse. Expected values follow from the map's
// definition: azimuth across (North at the left edge, East a quarter of the
// way), altitude up, right ascension from right to left, the pan shifting
// by W / 2 x V / 100 and wrapping once at the right edge.
#include "sky/ProjectionCiel.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr double W = 12000;
constexpr double H = 9000;

CadreCiel cadre(int V, bool horizontale = true)
{
    return {W, H, V, horizontale};
}

TEST(ProjectionCiel, HorizontaleAuxTroisDefilements)
{
    struct Cas {
        int V;
        double azimutDeg, hauteurDeg;
        double x, y;
    };
    const Cas cas[] = {
        {0, 0, 0, 0, H},                 // North on the horizon: bottom left corner
        {0, 90, 45, W / 4, H / 2},       // East, halfway up
        {0, 180, 90, W / 2, 0},          // South at the zenith line
        {0, 360, 10, W, H - H / 9},      // 360 stays at the right edge
        {0, 270, -10, 0.75 * W, H + H / 9},   // below the horizon: under the map
        {100, 0, 30, W / 2, H * 2 / 3},  // half a map to the right
        {100, 270, 0, 0.25 * W, H},      // 0.75 W + 0.5 W, less W
        {100, 180, 0, W, H},             // W / 2 + W / 2 = W exactly: not wrapped
        {200, 0, 0, W, H},               // a whole map: x = W stays W
        {200, 90, 0, W / 4, H},          // W / 4 + W, less W
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "V " << c.V << " Az " << c.azimutDeg << " Alt " << c.hauteurDeg);
        const PointTwips p = projetteHorizontal(cadre(c.V), c.azimutDeg, c.hauteurDeg);
        EXPECT_NEAR(p.xTwips, c.x, 1e-9);
        EXPECT_NEAR(p.yTwips, c.y, 1e-9);
    }
}

TEST(ProjectionCiel, EquatorialeEtAscensionDroiteNegative)
{
    struct Cas {
        int V;
        double adDeg, decDeg;
        double x, y;
    };
    const Cas cas[] = {
        {0, 0, 90, W, 0},                // RA 0 on the right edge, the pole on top
        {0, 90, 0, 0.75 * W, H / 2},
        {0, 180, -90, W / 2, H},
        {0, 359, 0, W / 360, H / 2},
        {100, 0, 0, W / 2, H / 2},       // W + W / 2, less W
        {200, 180, 0, W / 2, H / 2},     // W / 2 + W, less W
        // The Sun's right ascension as its theory gives it, -30: the same
        // place as 330, whatever the pan (not right of the map).
        {0, -30, -12, W / 12, H / 2 + 12.0 / 180 * H},
        {200, -30, -12, W / 12, H / 2 + 12.0 / 180 * H},
        {150, -89, 0, W * 89 / 360 + 0.75 * W, H / 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "V " << c.V << " RA " << c.adDeg << " Dec " << c.decDeg);
        const PointTwips p = projetteEquatorial(cadre(c.V, false), c.adDeg, c.decDeg);
        EXPECT_NEAR(p.xTwips, c.x, 1e-6);
        EXPECT_NEAR(p.yTwips, c.y, 1e-9);
        EXPECT_LE(p.xTwips, W);
        EXPECT_GE(p.xTwips, 0);
    }
}

TEST(ProjectionCiel, InverseHorizontaleAuxBordsEtAuxDefilements)
{
    struct Cas {
        int V;
        double x, y;
        float azimutDeg, hauteurDeg;
    };
    const Cas cas[] = {
        {0, 0, 0, 0, 90},          // top left: North, zenith
        {0, W / 2, H, 180, 0},
        {0, W, H / 2, 360, 45},    // the right edge reads 360, not 0
        {100, W / 2, 0, 0, 90},    // the middle reads 0 with half a map of pan
        {100, 0, H, 180, 0},       // -180 raised by 360
        {100, W, H, 180, 0},
        {200, W / 2, H, 180, 0},
        {200, 0, H, 0, 0},         // -360 raised to 0
        {0, W / 4, H + H / 9, 90, -10},   // under the map: negative altitude
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "V " << c.V << " x " << c.x << " y " << c.y);
        const AzimutHauteur lu = pointVersAzimutHauteur(cadre(c.V), c.x, c.y);
        EXPECT_FLOAT_EQ(lu.azimutDeg, c.azimutDeg);
        EXPECT_NEAR(lu.hauteurDeg, c.hauteurDeg, 1e-4);
    }
}

TEST(ProjectionCiel, AllerRetourSurLesDeuxCartes)
{
    for (int V : {0, 35, 100, 165, 200})
        for (double az = 0.5; az < 360; az += 37.25)
            for (double h = -20; h <= 90; h += 27.5) {
                SCOPED_TRACE(testing::Message() << "V " << V << " Az " << az << " Alt " << h);
                const PointTwips p = projetteHorizontal(cadre(V), az, h);
                const AzimutHauteur lu = pointVersAzimutHauteur(cadre(V), p.xTwips, p.yTwips);
                EXPECT_NEAR(lu.azimutDeg, az, 1e-3);
                EXPECT_NEAR(lu.hauteurDeg, h, 1e-4);

                const double ad = az, dec = h - 5;
                const PointTwips q = projetteEquatorial(cadre(V, false), ad, dec);
                const AscensionDeclinaison eq = pointVersAscensionDeclinaison(cadre(V, false), q.xTwips, q.yTwips);
                EXPECT_NEAR(eq.ascensionDroiteDeg, ad, 1e-9);
                EXPECT_NEAR(eq.declinaisonDeg, dec, 1e-9);
            }
}

} // namespace
} // namespace pelmora
