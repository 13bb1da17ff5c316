// The plotting sheet's grid, graduations, axis captions and compass rose.
#include "chart/GrilleCarte.h"

#include "core/Nombres.h"

#include <cmath>

namespace pelmora {
namespace {

// The whole-degree meridians never number more than this on each side of the
// position: 180 degrees each way is the whole world.
constexpr int DemiLargeurMaxDeg = 180;

// Nearest whole number, a half to the even neighbour; a value that is not a
// finite number of reasonable size gives `plafond`.
long entierProche(double valeur, long plafond)
{
    if (!(std::fabs(valeur) < static_cast<double>(plafond)))
        return plafond;
    return static_cast<long>(std::nearbyint(valeur));
}

struct Graduation {
    double dLat, mLat, dLon, mLon;
    bool nord, est;
};

Graduation litGraduation(const ChampsPositionEstimee& champs)
{
    return {LitNombreSimple(champs.degresLatitude), LitNombreSimple(champs.minutesLatitude),
            LitNombreSimple(champs.degresLongitude), LitNombreSimple(champs.minutesLongitude),
            champs.nord, champs.est};
}

// A minute label: 10 .. 50 printed as a number at (x, y).
void imprimeMinutes(Surface& surface, double xTwips, double yTwips, int minutes)
{
    surface.placePosition(xTwips, yTwips);
    surface.imprimeNombre(minutes);
}

// A degree label: the value as the locale writes it, then "°".
void imprimeDegres(Surface& surface, double xTwips, double yTwips, double valeurDeg,
                   Couleur couleur)
{
    surface.couleurTexte(couleur);
    surface.placePosition(xTwips, yTwips);
    surface.imprime(TexteNombre(valeurDeg, 7) + QStringLiteral("°"));
    surface.couleurTexte(CouleurNoire);
}

// Whole-degree half-span adjusted to fall on multiples of 5 (step 5).
long surMultiplesDeCinq(long n, double dDeg, bool versLeHaut)
{
    const long D = entierProche(dDeg, 100000);
    return versLeHaut ? n - (n % 5) + (D % 5) : n - (n % 5) - (D % 5);
}

void minutesLongitude(Surface& surface, const CadreCarte& cadre, const Graduation& g, double m)
{
    const double W = surface.largeurTwips();
    const double H = surface.hauteurTwips();
    const double EX = cadre.echelleXTwipsParMin;
    const double y = H / 15.8;
    const double s10 = 10 * EX;
    if (g.dLon <= 10) {
        const double sigma = g.est ? 1.0 : -1.0;
        const double x0 = W / 2 - (m + sigma * g.dLon * 60) * EX - 160;
        for (int i = 0; i <= 100; ++i) {
            const int j = i % 6;
            if (j == 0)
                continue;
            imprimeMinutes(surface, x0 - i * s10, y, j * 10);
            imprimeMinutes(surface, x0 + i * s10, y, j * 10);
        }
    } else if (g.dLon < 170) {
        const double x0 = g.est ? W / 2 - (g.mLon + 120) * EX - 160
                                : W / 2 + (g.mLon + 120) * EX - 160;
        const double sens = g.est ? 1.0 : -1.0;
        for (int i = 0; i <= 240; ++i) {
            const int j = i % 6;
            if (j != 0)
                imprimeMinutes(surface, x0 + sens * i * s10, y, j * 10);
        }
    } else {
        const double epsilon = g.est ? 1.0 : -1.0;
        const double x180 = W / 2 + epsilon * ((180 - g.dLon) * 60 - g.mLon) * EX;
        const double x0 = x180 - 160;
        for (int i = 0; i <= 100; ++i) {
            const int j = 6 - (i % 6);
            if (j == 6)
                continue;
            imprimeMinutes(surface, x0 - i * s10, y, j * 10);
            imprimeMinutes(surface, x0 + i * s10, y, j * 10);
        }
    }
}

void minutesLatitude(Surface& surface, const CadreCarte& cadre, const Graduation& g)
{
    const double H = surface.hauteurTwips();
    const double EY = cadre.echelleYTwipsParMin;
    const double YC = cadre.yCentreTwips;
    const bool etiquettes = cadre.zoomMilles <= 250;
    if (g.dLat <= 5) {
        const double tau = g.nord ? 1.0 : -1.0;
        const double yEq = YC + tau * (g.dLat * 60 + g.mLat) * EY;
        const long dernier = entierProche(H / EY / 2, 100000);
        for (long i = 0; i <= dernier; ++i) {
            const int j = static_cast<int>(i % 6);
            if (j == 0)
                continue;
            const double y1 = yEq - i * 10 * EY - 170;
            if (y1 >= 500 && etiquettes) {
                imprimeMinutes(surface, 800, y1, j * 10);
                imprimeMinutes(surface, 800, yEq + i * 10 * EY - 170, j * 10);
            }
        }
    } else if (g.dLat <= 85) {
        for (int i = 0; i <= 250; ++i) {
            const int j = i % 6;
            const double y = g.nord ? YC + (g.mLat + 120) * EY - i * 10 * EY - 170
                                    : YC - (g.mLat + 120) * EY + i * 10 * EY - 170;
            if (j != 0 && y >= 1000 && etiquettes)
                imprimeMinutes(surface, 800, y, j * 10);
        }
    }
}

} // namespace

int pasGrilleMin(int zoomMilles)
{
    if (zoomMilles >= 1000)
        return 60;
    if (zoomMilles >= 300)
        return 30;
    if (zoomMilles >= 90)
        return 10;
    if (zoomMilles >= 30)
        return 5;
    return 1;
}

int periodeLignesFoncees(int pasMin)
{
    if (pasMin == 1)
        return 5;
    if (pasMin == 5)
        return 2;
    return 100;
}

void TraceGrille(Surface& surface, const CadreCarte& cadre, const ChampsPositionEstimee& champs,
                 Couleur couleurGrille)
{
    const double W = surface.largeurTwips();
    const double H = surface.hauteurTwips();
    const double XC = cadre.xCentreTwips, YC = cadre.yCentreTwips;
    const double EX = cadre.echelleXTwipsParMin, EY = cadre.echelleYTwipsParMin;
    const int zoom = cadre.zoomMilles;
    const Graduation g = litGraduation(champs);
    const double m = g.est ? g.mLon : -g.mLon;
    const int pas = pasGrilleMin(zoom);
    const int k = periodeLignesFoncees(pas);
    auto couleurFine = [&](int i) { return i % k == 0 ? CouleurGrilleFonce : couleurGrille; };

    // 1. Fine meridians.
    for (int i = -80; i <= 80; ++i) {
        const double x = XC - (m + i * pas) * EX;
        surface.ligne(x, H / 1.1, x, H / 14.4, couleurFine(i));
    }

    // 2. Longitude minute labels.
    surface.couleurTexte(CouleurMinutes);
    if (zoom <= 250)
        minutesLongitude(surface, cadre, g, m);

    // 3. Fine parallels.
    surface.couleurTexte(CouleurNoire);
    const double yDegreLat = g.nord ? YC + g.mLat * EY : YC - g.mLat * EY;
    for (int i = -60; i <= 60; ++i) {
        const double y = yDegreLat - i * pas * EY;
        surface.ligne(W, y, W / 20, y, couleurFine(i));
    }

    // 4. Whole-degree parallels.
    if (zoom < 800)
        surface.largeurTrait(2);
    {
        long n = entierProche(H / (EY * 60) / 2, 90);
        if (n % 2 != 0)
            ++n;
        if (std::fmod(g.dLat, 2.0) != 0.0)
            --n;
        // At a close zoom the rule above leaves no parallel at all for an
        // odd latitude; the whole degrees on either side are always drawn.
        if (n < 1)
            n = 1;
        int pasDeg = 1;
        if (zoom > 900) {
            pasDeg = 5;
            n = surMultiplesDeCinq(n, g.dLat, g.nord);
        }
        for (long j = -n; j <= n; j += pasDeg) {
            const double y = yDegreLat - 60 * j * EY;
            surface.ligne(W, y, 800, y, CouleurNoire);
            double valeur = std::fabs(g.nord ? g.dLat + j : g.dLat - j);
            if (valeur > 90)
                valeur = 180 - valeur;
            imprimeDegres(surface, 500, y - 100, valeur, CouleurBleue);
        }
    }
    surface.largeurTrait(1);

    // 5. Whole-degree meridians, bounded near the poles.
    {
        long n = entierProche(W / (EX * 60) / 2, DemiLargeurMaxDeg);
        if (n > DemiLargeurMaxDeg)
            n = DemiLargeurMaxDeg;
        if (n < 1)
            n = 1;
        int pasDeg = 1;
        if (zoom > 900) {
            pasDeg = 5;
            n = surMultiplesDeCinq(n, g.dLon, g.est);
        }
        if (zoom < 800)
            surface.largeurTrait(2);
        const double xDegre = XC - m * EX;
        for (long j = -n; j <= n; j += pasDeg) {
            const double x = xDegre + 60 * j * EX;
            surface.ligne(x, H / 1.1, x, H / 14.4, CouleurNoire);
            double valeur = std::fabs(g.est ? g.dLon + j : g.dLon - j);
            if (valeur > 180)
                valeur = 360 - valeur;
            imprimeDegres(surface, x - 70, H / 14.4 - 200, valeur, CouleurRouge);
        }
        surface.largeurTrait(1);
    }

    // 6. Latitude minute labels.
    surface.couleurTexte(CouleurMinutes);
    minutesLatitude(surface, cadre, g);
    surface.couleurTexte(CouleurNoire);
}

CaptionsAxes captionsAxes(const ChampsPositionEstimee& champs)
{
    CaptionsAxes captions;
    captions.longitude = champs.est ? QStringLiteral("L O N G I T U D E   E S T")
                                 : QStringLiteral("L O N G I T U D E   O U E S T");
    const QString mots = champs.nord ? QStringLiteral("LATITUDE NORD") : QStringLiteral("LATITUDE SUD");
    for (qsizetype i = 0; i < mots.size(); ++i) {
        captions.latitude += mots.at(i);
        if (champs.nord || i + 1 < mots.size())
            captions.latitude += QStringLiteral("\r\n");
    }
    return captions;
}

void TracePositionEtRose(Surface& surface, const CadreCarte& cadre,
                         const ChampsPositionEstimee& champs)
{
    const double W = surface.largeurTwips();
    const double H = surface.hauteurTwips();
    const double XC = cadre.xCentreTwips, YC = cadre.yCentreTwips;

    surface.placePosition(XC, YC - H / 5);
    surface.imprime(champs.degresLongitude + QStringLiteral("° ") + champs.minutesLongitude
                    + (champs.est ? QStringLiteral("' E") : QStringLiteral("' W")));
    surface.placePosition(XC - W / 6, YC);
    surface.imprime(champs.degresLatitude + QStringLiteral("° ") + champs.minutesLatitude
                    + (champs.nord ? QStringLiteral("' N") : QStringLiteral("' S")));

    surface.cercle(XC, YC, W / 15, CouleurRose);
    surface.styleTrait(StyleTrait::TiretPoint);
    surface.ligne(XC, YC, XC, YC + H / 5, CouleurNoire);
    surface.ligne(XC, YC, XC, YC - H / 5, CouleurNoire);
    surface.ligne(XC, YC, XC - W / 6, YC, CouleurNoire);
    surface.ligne(XC, YC, XC + W / 6, YC, CouleurNoire);
    surface.styleTrait(StyleTrait::Plein);
    for (int i = 0; i <= 12; ++i) {
        const double a = i * 2 * kPiDouzeDecimales / 12;
        surface.cercle(XC + std::sin(a) * W / 15, YC + std::cos(a) * W / 15, W / 250, CouleurNoire);
    }
}

} // namespace pelmora
