// OutilsCarte: popup, readout, re-centring and the distance-and-course tool.
#include "chart/OutilsCarte.h"

#include "core/Conversions.h"
#include "core/Nombres.h"

#include <cmath>

namespace pelmora {
namespace {

constexpr double RayonMarqueTwips = 80.0;

int arrondiPair(double valeur)
{
    return static_cast<int>(std::nearbyint(valeur));
}

// Whole degrees "." whole minutes, the minutes carried into the degrees
// when they round to 60.
QString degresMinutes(double valeurDeg)
{
    const DegresMinutes dm = DegresMinutesArrondis(valeurDeg);
    return FormatNombre(dm.degres, QStringLiteral("00")) + QStringLiteral(".")
        + FormatNombre(dm.minutes, QStringLiteral("00"));
}

} // namespace

QString texteCoordonnees(PositionCarte position)
{
    return (position.latitudeDeg > 0 ? QStringLiteral("N") : QStringLiteral("S"))
        + degresMinutes(position.latitudeDeg) + QStringLiteral("   ")
        + (position.longitudeOuestDeg > 0 ? QStringLiteral("W") : QStringLiteral("E"))
        + degresMinutes(position.longitudeOuestDeg);
}

int capTroncon(double xDepart, double yDepart, double xArrivee, double yArrivee, double dNMilles,
               double dEMilles)
{
    const int c = dNMilles == 0 ? 0 : arrondiPair(std::atan(dEMilles / dNMilles) / kPiDouzeDecimales * 180);
    const bool droite = xArrivee > xDepart, gauche = xArrivee < xDepart;
    const bool haut = yArrivee < yDepart, bas = yArrivee > yDepart;
    if (!droite && !gauche)
        return bas ? 180 : 0;
    if (!haut && !bas)
        return droite ? 90 : 270;
    if (droite)
        return haut ? c : 180 - c;
    return bas ? 180 + c : 360 - c;
}

bool recentreCadre(CadreCarte& cadre, double xClicTwips, double yClicTwips)
{
    if (!cadre.echellesPosees())
        return false;
    const PositionCarte ref = cadre.reference();
    double lat = ref.latitudeDeg - (yClicTwips - cadre.yCentreTwips) / cadre.echelleYTwipsParMin / 60;
    const double lon = ref.longitudeOuestDeg
        - (xClicTwips - cadre.xCentreTwips) / cadre.echelleXTwipsParMin / 60;
    // Beyond a pole the centre stops on it rather than jumping to the other
    // hemisphere.
    if (lat > 90)
        lat = 90;
    if (lat < -90)
        lat = -90;
    cadre.latCentreDeg = static_cast<float>(lat);
    cadre.lonCentreDeg = static_cast<float>(longitudeNormaleDeg(lon));
    return true;
}

QString ligneTroncon(int distMilles, int totalMilles, int capDeg)
{
    return QStringLiteral(" ") + FormatNombre(distMilles, QStringLiteral("000")) + QStringLiteral("  :  ")
        + FormatNombre(totalMilles, QStringLiteral("000")) + QStringLiteral("  :  ")
        + FormatNombre(capDeg, QStringLiteral("000")) + QStringLiteral(" °");
}

void OutilsCarte::marqueDepart(Surface& surface) const
{
    const double x = XDepart, y = YDepart;
    surface.cercle(x, y, RayonMarqueTwips, CouleurNoire);
    surface.ligne(x, y, x + RayonMarqueTwips, y, CouleurNoire);
    surface.ligne(x, y, x - RayonMarqueTwips, y, CouleurNoire);
    surface.ligne(x, y, x, y + RayonMarqueTwips, CouleurNoire);
    surface.ligne(x, y, x, y - RayonMarqueTwips, CouleurNoire);
}

ActionSouris OutilsCarte::Image1_MouseDown(int bouton, double xTwips, double yTwips,
                                           const CadreCarte& cadre, Surface& surface)
{
    ActionSouris action;
    if (bouton == BoutonDroit && ModeDistance && cadre.echelleYTwipsParMin != 0) {
        if (XDepart == 0) {
            XDepart = static_cast<float>(xTwips);
            YDepart = static_cast<float>(yTwips);
            XArrivee = XDepart;
            YArrivee = YDepart;
        } else if (XArrivee != XDepart || YArrivee != YDepart) {
            // A leg the cursor has measured since the start was set; a
            // second press on the same spot measures nothing.
            marqueDepart(surface);
            surface.styleTrait(StyleTrait::TiretPoint);
            surface.ligne(XDepart, YDepart, XArrivee, YArrivee, CouleurMagenta);
            surface.styleTrait(StyleTrait::Plein);
            XDepart = XArrivee;
            YDepart = YArrivee;
            tronconATerminer_ = true;
        }
    }
    if (bouton == BoutonGauche && ModuleDeplace != 0)
        action = deplaceModule(xTwips, yTwips);
    if (bouton == BoutonGauche && ModuleDeplace == 0) {
        XClic = static_cast<float>(xTwips);
        YClic = static_cast<float>(yTwips);
        action.genre = ActionSouris::Genre::OuvrirMenu;
        action.xTwips = xTwips;
        action.yTwips = yTwips;
    }
    return action;
}

// A left press or drag with a panel picked up moves that panel there, with
// the move hint beside the pointer.
ActionSouris OutilsCarte::deplaceModule(double xTwips, double yTwips)
{
    affichage.indiceVisible = true;
    affichage.placeIndice = {xTwips - 1700, yTwips - 800};
    ActionSouris action;
    action.genre = ActionSouris::Genre::DeplacerModule;
    action.ModuleDeplace = ModuleDeplace;
    action.xTwips = xTwips;
    action.yTwips = yTwips;
    return action;
}

ActionSouris OutilsCarte::Image1_MouseMove(int boutons, double xTwips, double yTwips,
                                           const CadreCarte& cadre, double largeurImageTwips,
                                           double largeurLectureTwips)
{
    const double W = largeurImageTwips;
    pointeur_ = PointTwips{xTwips, yTwips};
    if (cadre.echellesPosees() && ModeCoord) {
        PointTwips& place = affichage.placeLecture;
        if (xTwips < W / 2)
            place.xTwips = xTwips + W / 30;
        else if (xTwips > W / 2)
            place.xTwips = xTwips - largeurLectureTwips - W / 30;
        if (xTwips != W / 2)
            place.yTwips = yTwips - 80;
        relitLecture(cadre);
    }

    if (affichage.panneauDistanceVisible && !(xTwips == XDepart && yTwips == YDepart) && XDepart != 0
        && cadre.echelleYTwipsParMin != 0) {
        XArrivee = static_cast<float>(xTwips);
        YArrivee = static_cast<float>(yTwips);
        const double dN = std::fabs(YDepart - yTwips) / cadre.echelleYTwipsParMin;
        const double dE = std::fabs(XDepart - xTwips) / cadre.echelleYTwipsParMin;
        DistTroncon = arrondiPair(std::sqrt(dN * dN + dE * dE));
        affichage.distanceTroncon = QString::number(DistTroncon);
        CapTroncon = capTroncon(XDepart, YDepart, xTwips, yTwips, dN, dE);
        affichage.capTroncon = QString::number(CapTroncon);
    }

    ActionSouris action;
    if (boutons == BoutonGauche && ModuleDeplace != 0)
        action = deplaceModule(xTwips, yTwips);
    return action;
}

void OutilsCarte::Image1_MouseUp(int, double, double, Surface& surface)
{
    if (ModeDistance) {
        if (tronconATerminer_) {
            tronconATerminer_ = false;
            totalMilles += DistTroncon;
            affichage.troncons.append(ligneTroncon(DistTroncon, totalMilles, CapTroncon));
            marqueDepart(surface);
        }
        // Every release shows the route total, 0 before the first leg.
        affichage.totalRoute = QString::number(totalMilles);
    }
    affichage.indiceVisible = false;
}

bool OutilsCarte::relitLecture(const CadreCarte& cadre)
{
    if (!ModeCoord)
        return false;
    const QString lecture =
        pointeur_ && cadre.echellesPosees() ? texteCoordonnees(cadre.twipsVersPosition(*pointeur_)) : QString();
    if (lecture == affichage.lecture)
        return false;
    affichage.lecture = lecture;
    return true;
}

EtatMenuCarte OutilsCarte::etatMenu(const CadreCarte& cadre) const
{
    EtatMenuCarte menu;
    menu.centreActif = cadre.echellesPosees();
    menu.distance = ModeDistance;
    menu.coordonnees = ModeCoord;
    return menu;
}

void OutilsCarte::PU_Coord_Click()
{
    ModeCoord = !ModeCoord;
    affichage.lectureVisible = ModeCoord;
}

void OutilsCarte::PU_Distance_Click()
{
    ModeDistance = !ModeDistance;
    affichage.panneauDistanceVisible = ModeDistance;
    affichage.curseurCroix = ModeDistance;
    if (ModeDistance) {
        XDepart = YDepart = XArrivee = YArrivee = 0;
        DistTroncon = 0;
        tronconATerminer_ = false;
    }
}

void OutilsCarte::Command19_Click()
{
    XDepart = YDepart = XArrivee = YArrivee = 0;
    DistTroncon = 0;
    CapTroncon = 0;
    totalMilles = 0;
    tronconATerminer_ = false;
    affichage.distanceTroncon.clear();
    affichage.totalRoute.clear();
    affichage.capTroncon.clear();
    affichage.troncons.clear();
}

} // namespace pelmora
