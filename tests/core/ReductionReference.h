#pragma once
// Helpers of the reduction tests: an independent altitude and azimuth from a
// published Greenwich hour angle and declination, and the reading back of
// the numbers in the detail lines.
#include "core/Visee.h"
#include "lang/TableMessages.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>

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

// A sight with the common fields filled (C-locale numbers).
inline Visee viseeEssai(int annee, int mois, int jour, int heure, int minute, int seconde, double latDeg,
                        double lonOuestDeg)
{
    Visee v;
    v.jour = QString::number(jour);
    v.mois = QString::number(mois);
    v.annee = QString::number(annee);
    v.heure = QString::number(heure);
    v.minute = QString::number(minute);
    v.seconde = QString::number(seconde);
    v.heureViseeH = (heure / 24.0 + minute / 1440.0 + seconde / 86400.0) * 24;
    v.latEstimeeDeg = static_cast<float>(latDeg);
    v.lonEstimeeDeg = static_cast<float>(lonOuestDeg);
    v.degresSextant = QStringLiteral("30");
    v.minutesSextant = QStringLiteral("00");
    v.fractionSextant = QStringLiteral("00");
    v.hauteurOeil = QStringLiteral("0");
    v.collimation = QStringLiteral("0");
    v.bord = Bord::Inferieur;
    return v;
}

} // namespace pelmora::essai
