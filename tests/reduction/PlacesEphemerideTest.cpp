// Hour angles, declinations and computed altitudes of the Sun, the Moon and
// the planets against an accurate ephemeris, and the planet sight's Ho with
// its parallax against the topocentric altitude.
//
// Reference: tests/reduction/ReferencePlacesEphemeride.h, made by
// tools/reference_places.py from the Swiss Ephemeris (a compression of JPL's
// DE431 to 0.001") and ERFA's apparent sidereal time (IAU 2006/2000A), with
// Delta T = 0 on both sides: the instants are UT, which the program takes as
// dynamical time. Tolerances: the Sun 0.6' (its low-precision theory), the
// Moon and the planets 0.2'.
#include "core/JourJulien.h"
#include "core/TempsSideral.h"
#include "reduction/Calcul_DroitePLA.h"
#include "reduction/CorrectionsHauteur.h"
#include "reduction/ReductionReference.h"
#include "reduction/ReferencePlacesEphemeride.h"
#include "sun/Soleil.h"
#include "moon/CalculLune.h"
#include "moon/HauteurAzimutLune.h"
#include "planets/EphemPlanete.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace pelmora;
using namespace pelmora::essai;

namespace {

constexpr double ToleranceSoleilMinArc = 0.6;
constexpr double ToleranceMinArc = 0.2;

// Difference of two angles, minutes of arc, across 0/360.
double ecartMinArc(double aDeg, double bDeg)
{
    return std::remainder(aDeg - bDeg, 360.0) * 60;
}

std::string quand(const reference::PlaceEphemeride& p)
{
    char texte[96];
    std::snprintf(texte, sizeof texte, "%s %04d-%02d-%02d %02d:%02d:%02d UT at %.2f N %.2f W", p.corps,
                  p.instant.annee, p.instant.mois, p.instant.jour, p.instant.heure, p.instant.minute,
                  p.instant.seconde, p.latDeg, p.lonOuestDeg);
    return texte;
}

bool est(const reference::PlaceEphemeride& p, const char* corps)
{
    return std::string(p.corps) == corps;
}

const char* nomPlanete(const reference::PlaceEphemeride& p)
{
    for (const char* nom : {"VENUS", "MARS", "JUPITER", "SATURNE"}) {
        if (est(p, nom))
            return nom;
    }
    return nullptr;
}

} // namespace

TEST(PlacesEphemeride, Soleil)
{
    int lignes = 0;
    for (const reference::PlaceEphemeride& ref : reference::PlacesEphemeride) {
        if (!est(ref, "SOLEIL"))
            continue;
        SCOPED_TRACE(quand(ref));
        const reference::InstantTu& i = ref.instant;
        const ResultatSoleil s =
            CalculSoleil(i.jour, i.mois, static_cast<short>(i.annee), i.heure + i.minute / 60.0 + i.seconde / 3600.0,
                         static_cast<float>(ref.latDeg), static_cast<float>(ref.lonOuestDeg));
        EXPECT_NEAR(ecartMinArc(s.angleHoraireGreenwichDeg, ref.ghaDeg), 0, ToleranceSoleilMinArc);
        EXPECT_NEAR((s.declinaisonDeg - ref.decDeg) * 60, 0, ToleranceSoleilMinArc);
        EXPECT_NEAR((s.hauteurDeg - ref.hcDeg) * 60, 0, ToleranceSoleilMinArc);
        ++lignes;
    }
    EXPECT_GE(lignes, 8);
}

TEST(PlacesEphemeride, Lune)
{
    int lignes = 0;
    for (const reference::PlaceEphemeride& ref : reference::PlacesEphemeride) {
        if (!est(ref, "LUNE"))
            continue;
        SCOPED_TRACE(quand(ref));
        const reference::InstantTu& i = ref.instant;
        const DateHeureLue instant{double(i.jour), double(i.mois), double(i.annee),
                                   double(i.heure), double(i.minute), double(i.seconde)};
        const PositionLune lune = CalculLune(JourJulienLune(instant));
        const HauteurAzimutLuneResultat vue =
            HauteurAzimutLune(lune, static_cast<float>(ref.latDeg), static_cast<float>(-ref.lonOuestDeg));

        // Geocentric: the apparent place of date from the ecliptic one
        // (Meeus, Astronomical Algorithms, 2nd ed. 1998, eq. 13.3 and 13.4),
        // its hour angle from the routine's own sidereal time.
        const double l = lune.lambdaRad, b = lune.betaRad, e = lune.epsilonRad;
        const double adDeg = std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l)) / DegRad;
        const double decDeg = std::asin(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l)) / DegRad;
        const double tempsSideralGreenwichDeg = vue.tempsSideralLocalDeg + ref.lonOuestDeg;
        EXPECT_NEAR(ecartMinArc(tempsSideralGreenwichDeg - adDeg, ref.ghaDeg), 0, ToleranceMinArc);
        EXPECT_NEAR((decDeg - ref.decDeg) * 60, 0, ToleranceMinArc);

        // Topocentric, on the routine's spherical Earth.
        EXPECT_NEAR(ecartMinArc(vue.angleHoraireLocalDeg + ref.lonOuestDeg, ref.ghaTopoDeg), 0, ToleranceMinArc);
        EXPECT_NEAR((vue.declinaisonDeg - ref.decTopoDeg) * 60, 0, ToleranceMinArc);
        EXPECT_NEAR((vue.hauteurDeg - ref.hcTopoDeg) * 60, 0, ToleranceMinArc);
        ++lignes;
    }
    EXPECT_GE(lignes, 8);
}

TEST(PlacesEphemeride, Planetes)
{
    int lignes = 0;
    for (const reference::PlaceEphemeride& ref : reference::PlacesEphemeride) {
        const char* nom = nomPlanete(ref);
        if (!nom)
            continue;
        SCOPED_TRACE(quand(ref));
        const reference::InstantTu& i = ref.instant;
        const std::optional<PlacePlanete> place = CoordPlanete(
            QLatin1String(nom), JourJulien(DateHeureTu{i.annee, i.mois, i.jour, i.heure, i.minute, i.seconde}));
        ASSERT_TRUE(place.has_value());
        const PositionHorizontale h =
            HauteurAzimut(DateHeureTu{i.annee, i.mois, i.jour, i.heure, i.minute, i.seconde}, place->ascensionDroiteDeg,
                          place->declinaisonDeg, ref.latDeg, -ref.lonOuestDeg, place->equationDesEquinoxesDeg);
        EXPECT_NEAR(ecartMinArc(h.angleHoraireLocalRad * 180 / kPiDouzeDecimales + ref.lonOuestDeg, ref.ghaDeg), 0,
                    ToleranceMinArc);
        EXPECT_NEAR((place->declinaisonDeg - ref.decDeg) * 60, 0, ToleranceMinArc);
        EXPECT_NEAR((h.hauteurDeg - ref.hcDeg) * 60, 0, ToleranceMinArc);
        // The program's distance is the geometric one at the instant, the
        // reference's the light-time one: they differ by the range rate
        // times the light time, well within what the parallax needs.
        EXPECT_NEAR(place->distanceUA, ref.distanceUA, 1e-3 * ref.distanceUA);
        ++lignes;
    }
    EXPECT_GE(lignes, 32);
}

TEST(PlacesEphemeride, ViseeDePlaneteAvecSaParallaxe)
{
    // A sextant reading of the reference's topocentric altitude (WGS84, sea
    // level), with the program's own refraction added back so that it
    // cancels, no dip and no index error: Ho with the parallax in altitude
    // is the geocentric altitude, and the intercept comes out within 0.2'.
    // Only the planets more than 5 deg up, where the refraction is sound.
    QLocale::setDefault(QLocale::c());
    int lignes = 0;
    double plusGrandeParallaxeMinArc = 0;
    for (const reference::PlaceEphemeride& ref : reference::PlacesEphemeride) {
        const char* nom = nomPlanete(ref);
        if (!nom || ref.hcTopoWgs84Deg < 5)
            continue;
        SCOPED_TRACE(quand(ref));
        double hs = ref.hcTopoWgs84Deg;
        for (int passe = 0; passe < 5; ++passe)
            hs = ref.hcTopoWgs84Deg + refractionDeg<double>(hs);
        // The reading to the hundredth of a minute, as the sextant fields hold it.
        const long centiemes = std::lround(hs * 6000);
        const reference::InstantTu& i = ref.instant;
        ChampsVisee v = champsEssai(i.annee, i.mois, i.jour, i.heure, i.minute, i.seconde, ref.latDeg, ref.lonOuestDeg);
        v.degresSextant = QString::number(centiemes / 6000);
        v.minutesSextant = QString::number(centiemes / 100 % 60);
        v.fractionSextant = QStringLiteral("%1").arg(centiemes % 100, 2, 10, QLatin1Char('0'));
        v.unite = UniteFraction::Centiemes;
        v.indexPlanete = nomPlanete(ref) == std::string("VENUS") ? 0 : est(ref, "MARS") ? 1 : est(ref, "JUPITER") ? 2 : 3;
        const ResultatReduction r = Calcul_DroitePLA(litEssai(v));
        ASSERT_TRUE(r.droite.existe);
        EXPECT_NEAR(r.droite.InterceptMilles, 0, ToleranceMinArc);
        plusGrandeParallaxeMinArc = std::max(plusGrandeParallaxeMinArc, (ref.hcDeg - ref.hcTopoWgs84Deg) * 60);
        ++lignes;
    }
    EXPECT_GE(lignes, 10);
    // The table holds a parallax the intercept could not hide: Venus near
    // its inferior conjunction of 2026.
    EXPECT_GT(plusGrandeParallaxeMinArc, 0.25);
}
