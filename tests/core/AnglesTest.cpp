// The wraps and arc functions of core/Angles.h: each range at its edges.
#include "core/Angles.h"
#include "core/Constantes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelmora {
namespace {

TEST(Angles, TourComplet)
{
    // [0, 360) by the floor, in the precision asked for.
    const struct {
        double x, attendu;
    } cas360[] = {{0, 0}, {359.5, 359.5}, {360, 0}, {725, 5}, {-1, 359}, {-360, 0}, {-725, 355}};
    for (const auto& c : cas360) {
        EXPECT_DOUBLE_EQ(ramene0a360(c.x), c.attendu) << c.x;
        EXPECT_FLOAT_EQ(ramene0a360(static_cast<float>(c.x)), static_cast<float>(c.attendu)) << c.x;
    }
    // [0, 2 pi) with pi to twelve decimals, from a single-precision value
    // as the Moon's sidereal time gives it.
    EXPECT_NEAR(ramene0a2PiDouze(-1.0f), kDeuxPiDouzeDecimales - 1.0, 1e-7);
    EXPECT_NEAR(ramene0a2PiDouze(7.0f), 7.0 - kDeuxPiDouzeDecimales, 1e-6);
    EXPECT_GE(ramene0a2PiDouze(-1e-9f), 0.0);
}

TEST(Angles, TourInclusEtUnPas)
{
    // As repeated addition or subtraction of 360 leaves the angle.
    const struct {
        double x, attendu;
    } inclus[] = {{0, 0}, {360, 360}, {720, 360}, {1e6 * 360, 360}, {500, 140}, {-100, 260}, {-360, 0}, {-720, 0},
                  {-1e6 * 360 - 10, 350}};
    for (const auto& c : inclus)
        EXPECT_EQ(ramene0a360Inclus(c.x), c.attendu) << c.x;
    // One step only: an angle more than a turn away stays outside.
    EXPECT_EQ(ramene0a360UnPas(-10.0f), 350.0f);
    EXPECT_EQ(ramene0a360UnPas(370.0f), 10.0f);
    EXPECT_EQ(ramene0a360UnPas(360.0), 360.0);
    EXPECT_EQ(ramene0a360UnPas(-400.0), -40.0);
}

TEST(Angles, Longitudes)
{
    EXPECT_EQ(longitudeNormaleDeg(180.0), 180.0);
    EXPECT_EQ(longitudeNormaleDeg(-180.0), 180.0);
    EXPECT_EQ(longitudeNormaleDeg(359.0), -1.0);
    EXPECT_EQ(ecartLongitudeDeg(179.0, -179.0), -2.0);   // the short way across 180°
    EXPECT_EQ(ecartLongitudeDeg(-180.0, 0.0), -180.0);
    EXPECT_EQ(ecartLongitudeDeg(180.0, 0.0), -180.0);
}

TEST(Angles, ArcsEnDegresAvecLePiComplet)
{
    // The planet places' arcsine in degrees: exactly the pole at and just
    // beyond 1, no failure.
    const auto asinDeg = [](double x) { return radiansVersDegresArcTan(ASin(x)); };
    EXPECT_EQ(asinDeg(1.0), 90.0);
    EXPECT_EQ(asinDeg(-1.0), -90.0);
    EXPECT_NEAR(asinDeg(0.5), 30.0, 1e-12);
    EXPECT_NEAR(asinDeg(-0.5), -30.0, 1e-12);
    EXPECT_EQ(asinDeg(1.0 + 1e-15), 90.0);
    EXPECT_NEAR(degresVersRadiansArcTan(180.0), 3.14159265358979323846, 1e-15);
    // Clamped at and beyond +/-1: no sentinel.
    EXPECT_EQ(ACos(1.0000000001), 0.0);
    EXPECT_NEAR(ACos(-1.5), 3.14159265358979, 1e-14);
    EXPECT_NEAR(ASin(1.5), 3.14159265358979 / 2, 1e-14);
}

} // namespace
} // namespace pelmora
