// The Moon seen from the observer: topocentric place, altitude, azimuth,
// the meridian passage and the small angle routines.
#include "core/Constantes.h"
#include "moon/AnglesLune.h"
#include "core/JourJulien.h"
#include "moon/CalculLune.h"
#include "moon/HauteurAzimutLune.h"
#include "moon/TextesLune.h"

#include "planets/LocaleFixe.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

namespace pelmora {
namespace {

// The place of 1992-04-12 0h as the design's worked example states it.
PositionLune placeExemple()
{
    const double k = 0.01745329251993889;
    PositionLune l;
    l.jjTu = 2448724.5;
    l.tSiecles = (l.jjTu - 2451545) / 36525;
    l.t2Siecles = l.tSiecles * l.tSiecles;
    l.t3Siecles = l.t2Siecles * l.tSiecles;
    l.lambdaRad = 133.1668 * k;
    l.betaRad = -3.2291 * k;
    l.epsilonRad = 23.440635 * k;
    l.parallaxeRad = 0.0173119688;
    return l;
}

struct CasTopocentrique {
    float latDeg, lonEstDeg;
    double raH, decDeg, angleHoraireDeg, hcDeg, znDeg;
};

// Design worked values (spherical Earth, geocentric latitude = geographic).
// Independent check of the order of magnitude: Meeus ex. 40.a gives a lunar
// topocentric shift of the same kind (up to one parallax, ~1°).
const CasTopocentrique casTopocentrique[] = {
    {45.0f, 10.0f, 8.932399, 13.123722, 76.45623, 18.77319, 269.9565},
    {0.0f, 0.0f, 8.916675, 13.864349, NAN, 22.59064, 285.0426},
};

TEST(HauteurAzimutLune, ExempleTravaille)
{
    for (const CasTopocentrique& c : casTopocentrique) {
        SCOPED_TRACE(testing::Message() << "lat " << c.latDeg << " lon " << c.lonEstDeg);
        const HauteurAzimutLuneResultat r = HauteurAzimutLune(placeExemple(), c.latDeg, c.lonEstDeg);
        EXPECT_NEAR(r.ascensionDroiteH, c.raH, 5e-7);
        EXPECT_NEAR(r.declinaisonDeg, c.decDeg, 5e-7);
        if (!std::isnan(c.angleHoraireDeg)) {
            EXPECT_NEAR(r.angleHoraireLocalDeg, c.angleHoraireDeg, 5e-6);
        }
        EXPECT_NEAR(r.HcLuneDeg, c.hcDeg, 5e-5);
        EXPECT_NEAR(r.ZnLuneDeg, c.znDeg, 5e-4);
        EXPECT_NEAR(r.demiDiametreLuneMinArc, 16.2176, 5e-5);
    }
    const HauteurAzimutLuneResultat r = HauteurAzimutLune(placeExemple(), 45.0f, 10.0f);
    EXPECT_NEAR(r.tempsSideralLocalDeg, 210.44222, 5e-6);
}

TEST(HauteurAzimutLune, TempsSideralApparent)
{
    // The Moon's longitude includes the nutation: its right ascension is of
    // the true equinox, and the sidereal time is the apparent one, the mean
    // one plus Delta psi cos epsilon. The worked example above gives its
    // place without Delta psi; with that date's Delta psi of +16.5945" (the
    // design's 1992-04-12 edge case) the sidereal time and the hour angle
    // move by 16.5945" cos 23.440635 deg = 15.226", nothing else changes.
    PositionLune lune = placeExemple();
    const HauteurAzimutLuneResultat moyen = HauteurAzimutLune(lune, 45.0f, 10.0f);
    lune.nutationLongitudeSecArc = 16.5945;
    const HauteurAzimutLuneResultat apparent = HauteurAzimutLune(lune, 45.0f, 10.0f);
    const double equationDeg = 16.5945 / 3600 * std::cos(23.440635 * 0.01745329251993889);
    EXPECT_NEAR(apparent.tempsSideralLocalDeg - moyen.tempsSideralLocalDeg, equationDeg, 1e-9);
    EXPECT_NEAR(apparent.angleHoraireLocalDeg - moyen.angleHoraireLocalDeg, equationDeg, 1e-4);
    EXPECT_NEAR(moyen.tempsSideralLocalDeg, 210.44222, 5e-6);
}

TEST(HauteurAzimutLune, TempsSideralDeToursEntiersResteA360)
{
    // A sidereal time that comes out a whole number of turns above 0 is
    // brought down one turn at a time and stops at 360, however many turns.
    // Fixture: at JD 2451545 the T^3 term cancels the constant 280.46061837
    // exactly, so the sidereal time is the longitude given.
    PositionLune lune = placeExemple();
    lune.jjTu = 2451545.0;
    lune.t2Siecles = 0.0;
    lune.t3Siecles = 280.46061837 * 38710000.0;
    for (float lon : {360.0f, 720.0f, 1080.0f, 3600.0f}) {
        const HauteurAzimutLuneResultat r = HauteurAzimutLune(lune, 45.0f, lon);
        EXPECT_EQ(r.tempsSideralLocalDeg, 360.0) << lon;
    }
    EXPECT_EQ(HauteurAzimutLune(lune, 45.0f, 1090.5f).tempsSideralLocalDeg, 10.5);
    EXPECT_EQ(HauteurAzimutLune(lune, 45.0f, -1069.5f).tempsSideralLocalDeg, 10.5);
}

TEST(HauteurAzimutLune, PlaceGeocentriqueEquatoriale)
{
    // Meeus ex. 47.a with ex. 13.a's conversion: from CalculLune the geocentric
    // place gives alpha 134.688470°, delta 13.768368° (Meeus p. 343): the
    // longitude, latitude and obliquity handed to the topocentric step agree.
    const PositionLune lune = CalculLune(JourJulienLune({12, 4, 1992, 0, 0, 0.0f}));
    const double k = 3.14159265358979323846 / 180;
    const double alpha = std::atan2(std::sin(lune.lambdaRad) * std::cos(lune.epsilonRad)
                                        - std::tan(lune.betaRad) * std::sin(lune.epsilonRad),
                                    std::cos(lune.lambdaRad))
                         / k;
    const double delta = std::asin(std::sin(lune.betaRad) * std::cos(lune.epsilonRad)
                                   + std::cos(lune.betaRad) * std::sin(lune.epsilonRad) * std::sin(lune.lambdaRad))
                         / k;
    EXPECT_NEAR(alpha, 134.688470, 3.0 / 3600);
    EXPECT_NEAR(delta, 13.768368, 1.0 / 3600);
}

// Longitude (East) that puts the Moon on the observer's meridian: the
// topocentric right ascension barely moves with longitude there, so two
// passes settle it.
float longitudeAuMeridien(const PositionLune& lune, float latDeg, bool inferieur)
{
    float lon = 0.0f;
    for (int passe = 0; passe < 4; ++passe) {
        const HauteurAzimutLuneResultat r = HauteurAzimutLune(lune, latDeg, lon);
        double h = r.angleHoraireLocalDeg + (inferieur ? 180.0 : 0.0);
        h = std::fmod(h + 540.0, 360.0) - 180.0;   // to (-180, 180]
        lon = static_cast<float>(std::fmod(lon - h + 540.0, 360.0) - 180.0);
    }
    return lon;
}

TEST(HauteurAzimutLune, PassageAuMeridien)
{
    struct Cas {
        DateHeureLue instant;
        float latDeg;
        bool inferieur;        // lower transit (hour angle 180)
        double znAttenduDeg;   // 0 north, 180 south
    };
    // Upper transit: north of the Moon's declination the Moon bears south,
    // south of it north; lower transit (circumpolar Moon) bears north.
    const Cas cas[] = {
        {{12, 4, 1992, 0, 0, 0.0f}, 45.0f, false, 180.0},
        {{12, 4, 1992, 0, 0, 0.0f}, -33.9f, false, 0.0},
        {{12, 4, 1992, 0, 0, 0.0f}, 0.0f, false, 0.0},
        {{1, 1, 2000, 12, 0, 0.0f}, 50.0f, false, 180.0},
        {{1, 1, 2000, 12, 0, 0.0f}, -60.0f, false, 0.0},
        {{3, 7, 2026, 18, 30, 0.0f}, 10.0f, false, NAN},
        {{3, 7, 2026, 18, 30, 0.0f}, 85.0f, true, 0.0},
        {{20, 11, 2025, 6, 0, 0.0f}, -85.0f, true, 180.0},
    };
    for (const Cas& c : cas) {
        const PositionLune lune = CalculLune(JourJulienLune(c.instant));
        const float lon = longitudeAuMeridien(lune, c.latDeg, c.inferieur);
        const HauteurAzimutLuneResultat r = HauteurAzimutLune(lune, c.latDeg, lon);
        SCOPED_TRACE(testing::Message() << "jj " << lune.jjTu << " lat " << c.latDeg << " lon " << lon
                                        << " H " << r.angleHoraireLocalDeg << " dec " << r.declinaisonDeg);
        ASSERT_GE(r.ZnLuneDeg, 0.0f);
        ASSERT_LT(r.ZnLuneDeg, 360.0f);
        const double versNord = std::min<double>(r.ZnLuneDeg, 360.0 - r.ZnLuneDeg);
        const double versSud = std::fabs(r.ZnLuneDeg - 180.0);
        double attendu = c.znAttenduDeg;
        if (std::isnan(attendu))   // decided by the declination
            attendu = r.declinaisonDeg < c.latDeg ? 180.0 : 0.0;
        EXPECT_LT(attendu == 0.0 ? versNord : versSud, 0.01);
    }
}

TEST(HauteurAzimutLune, PassagesAuMeridienBalayes)
{
    // Upper transits over a month of dates and latitudes 80 S to 80 N: in
    // about one case in twelve the azimuth cosine rounds to +/-1 exactly,
    // where an unguarded arccosine gives no angle at all.
    for (int jour = 1; jour <= 28; jour += 3) {
        const PositionLune lune = CalculLune(JourJulienLune({static_cast<double>(jour), 3, 2026, 5, 0, 0.0f}));
        for (float lat = -80.0f; lat <= 80.0f; lat += 10.0f) {
            const float lon = longitudeAuMeridien(lune, lat, false);
            const HauteurAzimutLuneResultat r = HauteurAzimutLune(lune, lat, lon);
            SCOPED_TRACE(testing::Message() << "jour " << jour << " lat " << lat << " lon " << lon);
            ASSERT_GE(r.ZnLuneDeg, 0.0f);
            ASSERT_LT(r.ZnLuneDeg, 360.0f);
            if (r.declinaisonDeg < lat)
                EXPECT_NEAR(r.ZnLuneDeg, 180.0, 0.01);
            else
                EXPECT_LT(std::min<double>(r.ZnLuneDeg, 360.0 - r.ZnLuneDeg), 0.01);
        }
    }
}

TEST(HauteurAzimutLune, ArgumentsEntrantsSansEffet)
{
    // The result depends on the place, the latitude and the longitude only;
    // nothing outside the returned struct is written.
    const PositionLune lune = placeExemple();
    const HauteurAzimutLuneResultat a = HauteurAzimutLune(lune, 45.0f, 10.0f);
    const HauteurAzimutLuneResultat b = HauteurAzimutLune(lune, 45.0f, 10.0f);
    EXPECT_EQ(a.ascensionDroiteH, b.ascensionDroiteH);
    EXPECT_EQ(a.ZnLuneDeg, b.ZnLuneDeg);
}

TEST(AnglesLune, ArcTan2)
{
    const double pi = kPiDouzeDecimales;
    // ArcTan2 in [0, 2pi): the four quadrants and the axes.
    struct {
        double y, x, attendu;
    } const quadrants[] = {
        {1, 1, pi / 4}, {1, -1, 3 * pi / 4}, {-1, -1, 5 * pi / 4}, {-1, 1, 7 * pi / 4},
        {0, 1, 0}, {0, -1, pi}, {1, 0, pi / 2}, {-1, 0, 3 * pi / 2}, {0, 0, 0},
    };
    for (const auto& q : quadrants)
        EXPECT_NEAR(ArcTan2(q.y, q.x), q.attendu, 1e-12) << q.y << ", " << q.x;
}

TEST(TextesLune, DeclinaisonEtAscensionDroite)
{
    struct Cas {
        double valeur;
        bool declinaison;
        const char* anglais;
    };
    const Cas cas[] = {
        // Worked example: 13.123722° and 8.932399 h.
        {13.123722, true, "D = +13° 07' 25.4''"},
        {8.932399, false, "AD = 08 h 55 m 56.64s"},
        {0.0, true, "D = +00° 00' 0''"},
        {-0.5, true, "D = -00° 30' 0''"},
        {-(7 + 2.0 / 60 + 7.5 / 3600), true, "D = -07° 02' 7.5''"},
        {1 + 2.0 / 60 + 12.0 / 3600, false, "AD = 01 h 02 m 12s"},
        // Seconds that round to 60.00 show as 60 without a carry.
        {10 + 59.0 / 60 + 59.999 / 3600, true, "D = +10° 59' 60''"},
    };
    for (const QLocale& l : {test::localeAnglaise(), test::localeFrancaise()}) {
        test::LocaleFixe locale(l);
        for (const Cas& c : cas) {
            QString attendu = QString::fromUtf8(c.anglais);
            if (l.language() == QLocale::French)
                attendu.replace(QLatin1Char('.'), QLatin1Char(','));
            const QString texte = c.declinaison ? TexteDecLune(c.valeur)
                                                : TexteADLune(c.valeur, QStringLiteral("AD = "));
            EXPECT_EQ(texte.toStdString(), attendu.toStdString()) << c.valeur;
        }
    }
}

} // namespace
} // namespace pelmora
