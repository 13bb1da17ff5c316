// Course and distance: the great-circle distance against the haversine
// formula worked independently, the mean-latitude course, short legs,
// antipodes and poles, the same point, and the side of a longitude change.
#include "storedlines/CapDistance.h"

#include "planets/LocaleFixe.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr double Min = 1.0 / 60.0;

// Reference distances: the haversine formula on a sphere of 1 nautical mile
// to the minute of arc, worked in double precision with Python's math
// module (independent of this program), rounded to 0.1 mile; San Francisco
// (37°47' N, 122°27' W) to Honolulu (21°18' N, 157°52' W) is the textbook
// great-circle leg of 2079 miles. Courses by mean-latitude sailing worked by
// hand: tan C = dlon cos(mean lat) / dlat.
TEST(CapDistance, Table)
{
    const test::LocaleFixe locale(test::localeAnglaise());
    const struct {
        const char* cas;
        double lat1, lon1, lat2, lon2;   // North and East positive
        const char* cap;
        double distance, tolerance;
    } cas[] = {
        {"0N 0E to 1N 1E", 0, 0, 1, 1, "045", 84.85, 0.05},
        {"45N 10W to 45N 10E: parallel, 090", 45, -10, 45, 10, "090", 846.36, 0.05},
        {"45N 170E to 45N 170W: across 180", 45, 170, 45, -170, "090", 846.36, 0.05},
        {"0N 170E to 0N 170W: the short way", 0, 170, 0, -170, "090", 1200.0, 0.05},
        {"10N to 20N on the meridian", 10, 0, 20, 0, "000", 600.0, 0.05},
        {"20N to 10N on the meridian", 20, 0, 10, 0, "180", 600.0, 0.05},
        {"0N 0E to 1S 1W", 0, 0, -1, -1, "225", 84.85, 0.05},
        {"San Francisco to Honolulu", 37 + 47 * Min, -(122 + 27 * Min), 21 + 18 * Min, -(157 + 52 * Min), "242",
         2078.95, 1.0},
        {"a tenth of a mile east at 45N", 45, 0, 45, 0.1 * Min / 0.70710678118654752, "090", 0.1, 1e-6},
        {"a tenth of a mile north on the equator", 0, 0, 0.1 * Min, 0, "000", 0.1, 1e-6},
        {"antipodes on the equator", 0, 0, 0, 180, "090", 10800.0, 1e-6},
        {"pole to pole", 90, 0, -90, 0, "180", 10800.0, 1e-6},
        {"to the North Pole", 45, 0, 90, 60, "027", 2700.0, 1e-6},
        {"westward at 179W to 179E", 10, -179, 10, 179, "270", 118.2, 0.05},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const auto r = CapDistance(c.lat1, c.lon1, c.lat2, c.lon2);
        ASSERT_TRUE(r);
        EXPECT_EQ(texteCap(r->capDeg), QString::fromLatin1(c.cap));
        EXPECT_NEAR(r->distanceMilles, c.distance, c.tolerance);
    }
    EXPECT_EQ(texteDistance(84.8506), QStringLiteral("084.9"));
    EXPECT_EQ(texteDistance(1200.0), QStringLiteral("1200.0"));
    {
        const test::LocaleFixe francaise(test::localeFrancaise());
        EXPECT_EQ(texteDistance(846.36), QStringLiteral("846,4"));
    }
}

// A course of 359.5 or more rounds to 360 and reads so: the picture "000"
// rounds, it does not wrap. A course that rounds to 0 from east of north
// reads 000.
TEST(CapDistance, UnCapQuiArrondiA360SEcrit360)
{
    EXPECT_EQ(texteCap(359.5f), QStringLiteral("360"));
    EXPECT_EQ(texteCap(359.4f), QStringLiteral("359"));
    EXPECT_EQ(texteCap(0.4f), QStringLiteral("000"));
    // Nearly due north, a hair west: 360 - 0.2.
    const auto r = CapDistance(0, 0, 10, -0.04);
    ASSERT_TRUE(r);
    EXPECT_GT(r->capDeg, 359.5f);
    EXPECT_EQ(texteCap(r->capDeg), QStringLiteral("360"));
}

TEST(CapDistance, MemePoint)
{
    EXPECT_FALSE(CapDistance(0, 0, 0, 0));
    EXPECT_FALSE(CapDistance(0, 0, -0.0, 0));                 // 0°00' N and 0°00' S
    EXPECT_FALSE(CapDistance(45.5, 180, 45.5, -180));         // 180° E and 180° W
    EXPECT_FALSE(CapDistance(90, 10, 90, -120));              // the North Pole whatever the longitude
    EXPECT_TRUE(CapDistance(45.5, 10, 45.5, 10.0001));
}

TEST(CapDistance, DirectionWest)
{
    const struct {
        double depart;
        float arrivee;
        bool ouest;
    } cas[] = {
        {10, -10, true},   {170, -170, false}, {-170, 170, true}, {90, -90, true},  {-90, 90, false},
        {0, -1, true},     {0, 1, false},      {-5, -10, true},   {5, 10, false},   {20, 20, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DirectionWest(c.depart, c.arrivee), c.ouest) << c.depart << " -> " << c.arrivee;
}

} // namespace
} // namespace pelmora
