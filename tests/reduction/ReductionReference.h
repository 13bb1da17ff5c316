#pragma once
// Helpers of the reduction tests: an independent altitude and azimuth from a
// published Greenwich hour angle and declination, the sight fields of a
// test, and the reading back of a sexagesimal text.
#include "core/LectureVisee.h"
#include "core/Visee.h"
#include "lang/TableMessages.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>

namespace pelmora::essai {

constexpr double DegRad = 3.14159265358979323846 / 180;

inline double degMin(double degres, double minutes) { return degres < 0 ? degres - minutes / 60 : degres + minutes / 60; }

struct HauteurAzimutAttendus {
    double hcDeg;
    double znDeg;
};

// Navigational triangle from GHA and declination (Bowditch, The American
// Practical Navigator, 2019, ch. 20, "sight reduction" formulas):
// LHA = GHA − longitude West; sin Hc = sin φ sin δ + cos φ cos δ cos LHA;
// Z = atan2(−cos δ sin LHA, cos φ sin δ − sin φ cos δ cos LHA).
inline HauteurAzimutAttendus triangle(double ghaDeg, double decDeg, double latDeg, double lonOuestDeg)
{
    const double lha = (ghaDeg - lonOuestDeg) * DegRad, d = decDeg * DegRad, p = latDeg * DegRad;
    const double hc = std::asin(std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(lha));
    double zn = std::atan2(-std::cos(d) * std::sin(lha), std::cos(p) * std::sin(d) - std::sin(p) * std::cos(d) * std::cos(lha))
        / DegRad;
    if (zn < 0)
        zn += 360;
    return {hc / DegRad, zn};
}

// Difference of two azimuths, degrees, in (−180, 180].
inline double ecartAzimut(double a, double b)
{
    double e = std::fmod(a - b, 360.0);
    if (e > 180)
        e -= 360;
    if (e <= -180)
        e += 360;
    return e;
}

// The azimuth Zn(t) of a body (t in seconds of the day) around its meridian
// passage, through ZnPassage: growing through it when Sens is 1, falling when
// -1. Finds the minute of the passage, then scans it second by second from
// half a minute before to a minute and a half after: each step is at least
// PasMinDeg and less than 0.2° in the direction Sens, each azimuth within 2°
// of ZnPassage, with no stale or wild value.
template <class Azimut>
void exigePassageRegulier(const Azimut& zn, double znPassage, double sens, double pasMinDeg)
{
    int passage = -1;
    for (int t = 0; t < 86400 - 60; t += 60)
        if (const double avant = sens * ecartAzimut(zn(t), znPassage), apres = sens * ecartAzimut(zn(t + 60), znPassage);
            avant < 0 && apres >= 0 && apres - avant < 10) {
            passage = t;
            break;
        }
    ASSERT_GE(passage, 0);
    double precedent = zn(passage - 30);
    for (int t = passage - 29; t <= passage + 90; ++t) {
        const double z = zn(t);
        const double pas = sens * ecartAzimut(z, precedent);
        EXPECT_GE(pas, pasMinDeg) << "t " << t;
        EXPECT_LT(pas, 0.2) << "t " << t;
        EXPECT_LT(std::fabs(ecartAzimut(z, znPassage)), 2.0) << "t " << t;
        precedent = z;
    }
}

// Meeus, Astronomical Algorithms, 2nd ed. (1998), example 47.a: the Moon on
// 1992 April 12 at 0h: α = 134.688470°, δ = +13.768368°, equatorial
// horizontal parallax π = 0.991990°. The instant is given to the program as
// UT, which it takes as TD, so the place is that of the example.
inline constexpr double AlphaLuneDeg = 134.688470, DeltaLuneDeg = 13.768368,
                        PiLuneDeg = 0.991990;

// Julian day of a Gregorian date and UT (Meeus, Astronomical Algorithms,
// 2nd ed. (1998), eq. 7.1).
inline double jourJulien(int annee, int mois, int jour, int heure = 0, int minute = 0, int seconde = 0)
{
    if (mois <= 2) {
        annee -= 1;
        mois += 12;
    }
    const int a = annee / 100;
    const int b = 2 - a + a / 4;
    return std::floor(365.25 * (annee + 4716)) + std::floor(30.6001 * (mois + 1)) + jour + b - 1524.5
        + (heure + minute / 60.0 + seconde / 3600.0) / 24;
}

// Greenwich mean sidereal time, degrees [0, 360) (Meeus eq. 12.4).
inline double tempsSideralGreenwichDeg(double jjTu)
{
    const double t = (jjTu - 2451545.0) / 36525;
    const double theta = 280.46061837 + 360.98564736629 * (jjTu - 2451545.0) + 0.000387933 * t * t
        - t * t * t / 38710000;
    return std::fmod(std::fmod(theta, 360.0) + 360.0, 360.0);
}

// A mean place carried from J2000.0 to the Julian day jj: proper motion
// (seconds of time and seconds of arc a Julian year), then the rigorous
// precession of the IAU 1976 angles zeta, z and theta (Meeus, Astronomical
// Algorithms, 2nd ed. (1998), eqs. 21.2 to 21.4). Degrees.
struct PlaceEquatoriale {
    double adDeg, decDeg;
};
inline PlaceEquatoriale precessionRigoureuse(double ad2000Deg, double dec2000Deg, double muAlphaS,
                                             double muDeltaSecArc, double jj)
{
    const double t = (jj - 2451545.0) / 36525;
    const double alpha0 = (ad2000Deg + muAlphaS * 15 / 3600 * 100 * t) * DegRad;
    const double delta0 = (dec2000Deg + muDeltaSecArc / 3600 * 100 * t) * DegRad;
    const double secArc = DegRad / 3600;
    const double zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) * secArc;
    const double z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) * secArc;
    const double theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) * secArc;
    const double a = std::cos(delta0) * std::sin(alpha0 + zeta);
    const double b = std::cos(theta) * std::cos(delta0) * std::cos(alpha0 + zeta) - std::sin(theta) * std::sin(delta0);
    const double c = std::sin(theta) * std::cos(delta0) * std::cos(alpha0 + zeta) + std::cos(theta) * std::sin(delta0);
    const double ad = (std::atan2(a, b) + z) / DegRad;
    return {std::fmod(ad + 360.0, 360.0), std::asin(c) / DegRad};
}

// Topocentric altitude on a spherical Earth: the parallax in altitude p
// with sin p = sin π cos h (h topocentric), solved by two passes.
inline HauteurAzimutAttendus lunePourLieu(double latDeg, double lonOuestDeg)
{
    HauteurAzimutAttendus geo = triangle(tempsSideralGreenwichDeg(2448724.5) - AlphaLuneDeg, DeltaLuneDeg, latDeg, lonOuestDeg);
    double h = geo.hcDeg;
    for (int i = 0; i < 3; ++i)
        h = geo.hcDeg - std::asin(std::sin(PiLuneDeg * DegRad) * std::cos(h * DegRad)) / DegRad;
    return {h, geo.znDeg};
}

// Places in the four quarters of the globe, for the reductions.
struct LieuEssai {
    double latDeg, lonOuestDeg;
    const char* lieu;
};
inline const LieuEssai LieuxEssai[] = {
    {43 + 14.2 / 60, 77 + 32.0 / 60, "43°14'N 77°32'W"},
    {-(33 + 52 / 60.0), -(151 + 12 / 60.0), "33°52'S 151°12'E"},
    {51 + 28.6 / 60, 0, "51°29'N 0°"},
    {-(12 + 30 / 60.0), -(45 + 15 / 60.0), "12°30'S 45°15'E"},
    {21 + 18 / 60.0, 157 + 52 / 60.0, "21°18'N 157°52'W"},
};

// The captions a test table gives the detail lines.
inline TableMessages messagesEssai()
{
    TableMessages msg;
    const struct {
        int n;
        const char* texte;
    } textes[] = {{14, "Dip "}, {15, "Refr "}, {16, "Par "}, {17, "Ho "}, {18, "Dec "}, {19, "Hc "},
                  {28, "LHA "}, {29, "GHA "}, {31, "Diam "}, {32, "Lune"}, {33, "AD "}, {34, "Astre"}};
    for (const auto& t : textes)
        msg.fixe(t.n, QString::fromUtf8(t.texte));
    return msg;
}

// The sexagesimal text of FormatDMS ("20°32'55''", each field signed) in degrees.
inline double litDMS(const QString& texte)
{
    static const QRegularExpression forme(QStringLiteral("(-?\\d+)°(-?\\d+)'(-?\\d+)''"));
    const auto m = forme.match(texte);
    if (!m.hasMatch())
        return NAN;
    return m.captured(1).toDouble() + m.captured(2).toDouble() / 60 + m.captured(3).toDouble() / 3600;
}

// The fields of a sight with the common ones filled (C-locale numbers): the
// estimated position in degrees and minutes of arc, its hemispheres by sign
// (minutes with decimals: read it with litEssai).
inline ChampsVisee champsEssai(int annee, int mois, int jour, int heure, int minute, int seconde, double latDeg,
                               double lonOuestDeg)
{
    ChampsVisee c;
    c.jour = QString::number(jour);
    c.mois = QString::number(mois);
    c.annee = QString::number(annee);
    c.heure = QString::number(heure);
    c.minute = QString::number(minute);
    c.seconde = QString::number(seconde);
    const double lat = std::fabs(latDeg), lon = std::fabs(lonOuestDeg);
    c.degresLatitude = QString::number(std::floor(lat));
    c.minutesLatitude = QString::number((lat - std::floor(lat)) * 60, 'f', 12);
    c.nord = latDeg >= 0;
    c.sud = latDeg < 0;
    c.degresLongitude = QString::number(std::floor(lon));
    c.minutesLongitude = QString::number((lon - std::floor(lon)) * 60, 'f', 12);
    c.est = lonOuestDeg < 0;
    c.degresSextant = QStringLiteral("30");
    c.minutesSextant = QStringLiteral("00");
    c.fractionSextant = QStringLiteral("00");
    c.hauteurOeil = QStringLiteral("0");
    c.collimation = QStringLiteral("0");
    c.bord = Bord::Inferieur;
    return c;
}

// A sight of champsEssai read as LitVisee reads it, but for the estimated
// position: the published examples give it to the fraction of a minute,
// which the fields do not take (they hold whole minutes); it is put in as
// the fields' sum would give it.
inline Visee litEssai(const ChampsVisee& c)
{
    ChampsVisee entiers = c;
    entiers.minutesLatitude = entiers.minutesLongitude = QStringLiteral("00");
    Visee v = LitVisee(entiers);
    const double lat = c.degresLatitude.toDouble() + c.minutesLatitude.toDouble() / 60;
    const double lon = c.degresLongitude.toDouble() + c.minutesLongitude.toDouble() / 60;
    v.latEstimeeDeg = static_cast<float>(c.sud ? -lat : lat);
    v.lonEstimeeDeg = static_cast<float>(c.est ? -lon : lon);
    return v;
}

// The same sight, read.
inline Visee viseeEssai(int annee, int mois, int jour, int heure, int minute, int seconde, double latDeg,
                        double lonOuestDeg)
{
    return litEssai(champsEssai(annee, mois, jour, heure, minute, seconde, latDeg, lonOuestDeg));
}

} // namespace pelmora::essai
