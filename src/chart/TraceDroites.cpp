// TraceDroites and AjouDroites: a new plotting sheet, and a line added to it.
#include "chart/TraceDroites.h"

#include "chart/AffIntercept.h"
#include "chart/TraceEchelle.h"
#include "core/Nombres.h"

#include <cmath>

namespace pelmora {

double longueurBarbesTwips(int zoomMilles)
{
    if (zoomMilles <= 20)
        return -900;
    if (zoomMilles <= 700)
        return -800;
    if (zoomMilles <= 2000)
        return -500;
    return -300;
}

QString texteAzimut(float ZnDeg)
{
    return FormatNombre(ZnDeg, QStringLiteral("##0.##")) + QStringLiteral(" °");
}

void TraceFlecheAzimut(EtatCarte& etat, Surface& surface, double xTwips, double yTwips,
                       float ZnDeg, Couleur couleur)
{
    const double W = surface.largeurTwips();
    etat.angleAzimutRad = static_cast<float>((ZnDeg - 90.0) * kPiDouzeDecimales / 180.0);
    etat.diviseurFleche = static_cast<float>(etat.cadre.zoomMilles / 100.0 + 5);
    surface.styleTrait(StyleTrait::Plein);
    surface.largeurTrait(2);

    const double L = W / etat.diviseurFleche;
    const double A = etat.angleAzimutRad;
    const double tx = xTwips + L * std::cos(A);
    const double ty = yTwips + L * std::sin(A);
    surface.ligne(xTwips, yTwips, tx, ty, couleur);

    const double h = longueurBarbesTwips(etat.cadre.zoomMilles);
    const double a1 = (ZnDeg - 85.0) * kPiDouzeDecimales / 180.0;
    const double a2 = (ZnDeg - 95.0) * kPiDouzeDecimales / 180.0;
    surface.ligne(tx, ty, tx + h * std::cos(a1), ty + h * std::sin(a1), couleur);
    surface.ligne(tx + h * std::cos(a2), ty + h * std::sin(a2), tx, ty, couleur);

    surface.imprime(texteAzimut(ZnDeg));

    surface.ligne(xTwips, yTwips, xTwips - L * std::cos(A), yTwips - L * std::sin(A), couleur);
    surface.largeurTrait(1);
}

namespace {

void marquePositionEstimee(Surface& surface, double x, double y)
{
    surface.cercle(x, y, surface.largeurTwips() / 200, CouleurNoire);
}

} // namespace

std::optional<CaptionsAxes> TraceDroites(EtatCarte& etat, Surface& surface, const DroiteHauteur& droite,
                                         const ChampsPositionEstimee& graduation)
{
    if (!droite.existe)
        return std::nullopt;
    CouleurAstre(etat, droite.type);
    const double W = surface.largeurTwips();
    const double H = surface.hauteurTwips();
    CadreCarte& cadre = etat.cadre;
    cadre.centreSurImage(W, H);
    surface.efface();

    preparerIntercept(etat, H, droite.ZnDeg, droite.InterceptMilles);
    // H / Zoom directly: the intercept may be 0.
    cadre.echellesFeuille(H, droite.latEstimeeDeg);

    if (!etat.sansGrille)
        TraceGrille(surface, cadre, graduation, etat.couleurGrille);
    const CaptionsAxes captions = captionsAxes(graduation);

    const double XC = cadre.xCentreTwips, YC = cadre.yCentreTwips;
    marquePositionEstimee(surface, XC, YC);
    surface.styleTrait(StyleTrait::TiretPoint);
    surface.ligne(XC, YC, XC, YC + H / 25, CouleurNoire);
    surface.ligne(XC, YC, XC, YC - H / 25, CouleurNoire);
    surface.ligne(XC, YC, XC - W / 30, YC, CouleurNoire);
    surface.ligne(XC, YC, XC + W / 30, YC, CouleurNoire);
    surface.styleTrait(StyleTrait::Plein);

    if (etat.sansGrille || cadre.zoomMilles < 100)
        TracePositionEtRose(surface, cadre, graduation);

    AffIntercept(etat, surface, XC, YC, CouleurRouge, droite.InterceptMilles);
    TraceEchelle(surface, cadre.echelleYTwipsParMin, cadre.zoomMilles);

    cadre.centreSurImage(W, H);
    cadre.latCentreDeg = droite.latEstimeeDeg;
    cadre.lonCentreDeg = droite.lonEstimeeDeg;
    TraceFlecheAzimut(etat, surface, cadre.xCentreTwips, cadre.yCentreTwips, droite.ZnDeg,
                      etat.couleurIntercept);
    return captions;
}

bool AjouDroites(EtatCarte& etat, Surface& surface, const DroiteHauteur& droite,
                 const ChampsPositionEstimee& graduation)
{
    if (!droite.existe)
        return false;
    if (etat.cadre.sansCarte() || !etat.cadre.echellesPosees())
        return TraceDroites(etat, surface, droite, graduation).has_value();
    CouleurAstre(etat, droite.type);
    const double W = surface.largeurTwips();
    const double H = surface.hauteurTwips();
    etat.cadre.centreSurImage(W, H);
    const PointTwips point =
        etat.cadre.positionVersTwips({droite.latEstimeeDeg, droite.lonEstimeeDeg});
    marquePositionEstimee(surface, point.xTwips, point.yTwips);
    TraceFlecheAzimut(etat, surface, point.xTwips, point.yTwips, droite.ZnDeg, etat.couleurIntercept);
    preparerIntercept(etat, H, droite.ZnDeg, droite.InterceptMilles);
    AffIntercept(etat, surface, point.xTwips, point.yTwips, CouleurRouge, droite.InterceptMilles);
    return true;
}

} // namespace pelmora
