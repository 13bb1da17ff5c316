// Carte: the chart handlers of the main window.
#include "chart/Carte.h"

#include "chart/TraceDroites.h"


namespace pelmora {

QString texteZoom(int zoomMilles)
{
    return QStringLiteral("Zoom : ") + QString::number(zoomMilles);
}

int defilementApresTouche(int valeurDefilement, int sens)
{
    const int nouvelle = valeurDefilement + sens * DefilementZoomTouche;
    if (nouvelle < DefilementZoomMin || nouvelle > DefilementZoomMax)
        return valeurDefilement;
    return nouvelle;
}

Carte::Carte(Surface& surface) : surface_(surface)
{
}

void Carte::initialise()
{
    etat_.cadre.centreSurImage(surface_.largeurTwips(), surface_.hauteurTwips());
    etat_.cadre.metSansCarte();
    etat_.couleurGrille = CouleurGrilleDepart;
}

QString Carte::HScroll1_Change(int valeurDefilement)
{
    etat_.cadre.zoomMilles = zoomDepuisDefilement(valeurDefilement);
    return texteZoom(etat_.cadre.zoomMilles);
}

bool Carte::dessine(const QString& cle, std::function<void()> dessin)
{
    return garde_.execute(cle, [this, dessin = std::move(dessin)] {
        dessin();
        dessine();
    });
}

void Carte::dessine()
{
    if (surDessin)
        surDessin();
    // A new sheet, a zoom, a redraw or a clear moves the frame under the
    // cursor: the readout follows it.
    if (outils_.relitLecture(etat_.cadre) && surLecture)
        surLecture();
}

void Carte::ajouteDroite(const DroiteHauteur& droite, const ChampsPositionEstimee& graduation)
{
    dessine(QString(), [this, droite, graduation] { AjouDroites(etat_, surface_, droite, graduation); });
}

void Carte::transporte(const DroiteHauteur& droite, const std::optional<RouteEstime>& route)
{
    dessine(QString(), [this, droite, route] { TraceTransport(etat_, surface_, droite, route); });
}

void Carte::efface()
{
    dessine(QString(), [this] {
        surface_.efface();
        etat_.cadre.metSansCarte();
    });
}

bool Carte::PU_Centre_Click()
{
    if (!etat_.cadre.echellesPosees())
        return false;
    dessine(QString(), [this] {
        if (recentreCadre(etat_.cadre, outils_.XClic, outils_.YClic))
            surface_.efface();
    });
    return true;
}

ActionSouris Carte::Image1_MouseDown(int bouton, double xTwips, double yTwips)
{
    const ActionSouris action = outils_.Image1_MouseDown(bouton, xTwips, yTwips, etat_.cadre, surface_);
    dessine();
    return action;
}

ActionSouris Carte::Image1_MouseMove(int boutons, double xTwips, double yTwips, double largeurLectureTwips)
{
    return outils_.Image1_MouseMove(boutons, xTwips, yTwips, etat_.cadre, surface_.largeurTwips(),
                                    largeurLectureTwips);
}

void Carte::Image1_MouseUp(int bouton, double xTwips, double yTwips)
{
    outils_.Image1_MouseUp(bouton, xTwips, yTwips, surface_);
    dessine();
}

} // namespace pelmora
