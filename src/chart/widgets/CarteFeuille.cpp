// CarteFeuille: the plotting sheet in the main window.
#include "chart/widgets/CarteFeuille.h"

#include "chart/TraceDroites.h"
#include "chart/widgets/OuvreCartesQt.h"

#include <QFont>

namespace pelmora {

CarteFeuille::~CarteFeuille() = default;

QWidget* CarteFeuille::creeImage1(QWidget* parent)
{
    image_ = new ImageCarte(parent);
    carte_ = std::make_unique<Carte>(image_->surface());
    carte_->initialise();
    carte_->surDessin = [this] { image_->update(); };
    carte_->surLecture = [this] { montreOutils(); };
    QObject::connect(image_, &ImageCarte::MouseDown, image_, [this](int bouton, double x, double y) {
        const ActionSouris action = carte_->Image1_MouseDown(bouton, x, y);
        montreOutils();
        if (liens_.action && action.genre != ActionSouris::Genre::Rien)
            liens_.action(action);
    });
    QObject::connect(image_, &ImageCarte::MouseMove, image_, [this](int boutons, double x, double y) {
        const double largeurLecture = liens_.largeurLectureTwips ? liens_.largeurLectureTwips() : 0.0;
        const ActionSouris action = carte_->Image1_MouseMove(boutons, x, y, largeurLecture);
        montreOutils();
        if (liens_.action && action.genre != ActionSouris::Genre::Rien)
            liens_.action(action);
    });
    QObject::connect(image_, &ImageCarte::MouseUp, image_, [this](int bouton, double x, double y) {
        carte_->Image1_MouseUp(bouton, x, y);
        montreOutils();
    });
    return image_;
}

void CarteFeuille::traceFeuille(const DroiteHauteur& droite, const ChampsPositionEstimee& graduation, int zoomMilles)
{
    if (!carte_)
        return;
    image_->ajusteSurface();
    carte_->cadre().zoomMilles = zoomMilles;
    // The captions go to the window when the sheet is drawn, which may be
    // after a drawing under way.
    carte_->dessine(QString(), [this, droite, graduation] {
        const std::optional<CaptionsAxes> captions = TraceDroites(carte_->etat(), carte_->surface(), droite, graduation);
        if (captions && liens_.captions)
            liens_.captions(*captions);
    });
}

void CarteFeuille::ajouteDroite(const DroiteHauteur& droite, const ChampsPositionEstimee& graduation)
{
    if (!carte_)
        return;
    image_->ajusteSurface();
    carte_->ajouteDroite(droite, graduation);
}

void CarteFeuille::traceTransport(const DroiteHauteur& droite, const std::optional<RouteEstime>& route)
{
    if (!carte_)
        return;
    image_->ajusteSurface();
    carte_->transporte(droite, route);
}

void CarteFeuille::OuvreCartes()
{
    if (!carte_ || !ouvreCartes_)
        return;
    carte_->dessine(QStringLiteral("cartes"), [this] {
        image_->ajusteSurface();
        if (carte_->cadre().sansCarte())
            carte_->cadre().centreSurImage(image_->surface().largeurTwips(), image_->surface().hauteurTwips());
        ouvreCartes_(*carte_);
    });
}

void CarteFeuille::policeTextes(const QString& famille, double points, bool gras)
{
    if (!image_)
        return;
    QFont police(famille);
    police.setStyleHint(QFont::SansSerif);
    SurfaceImage& surface = image_->surface();
    surface.police(police);
    surface.taillePolice(points);
    surface.gras(gras);
}

EtatMenuCarte CarteFeuille::etatMenu() const
{
    return carte_ ? carte_->outils().etatMenu(carte_->cadre()) : EtatMenuCarte{};
}

void CarteFeuille::PU_Centre_Click()
{
    if (!carte_)
        return;
    image_->ajusteSurface();
    if (carte_->PU_Centre_Click())
        OuvreCartes();
}

void CarteFeuille::basculeOutil(void (OutilsCarte::*action)())
{
    if (!carte_)
        return;
    (carte_->outils().*action)();
    montreOutils();
}

void CarteFeuille::PU_Distance_Click()
{
    basculeOutil(&OutilsCarte::PU_Distance_Click);
}

void CarteFeuille::PU_Coord_Click()
{
    basculeOutil(&OutilsCarte::PU_Coord_Click);
}

void CarteFeuille::Command19_Click()
{
    basculeOutil(&OutilsCarte::Command19_Click);
}

void CarteFeuille::PrendModule(int code, bool indice)
{
    if (!carte_)
        return;
    OutilsCarte& outils = carte_->outils();
    if (code == 0 || outils.ModuleDeplace == code) {
        // Put down: the hint goes unless a dial put the position panel down.
        outils.ModuleDeplace = 0;
        if (indice || code == 0)
            outils.affichage.indiceVisible = false;
    } else {
        outils.ModuleDeplace = code;
        if (indice) {
            outils.affichage.indiceVisible = true;
            outils.affichage.placeIndice = {8300, 5900};
        }
    }
    montreOutils();
}

void CarteFeuille::Efface()
{
    if (carte_)
        carte_->efface();
}

void CarteFeuille::fixeSansGrille(bool sansGrille)
{
    if (carte_)
        carte_->etat().sansGrille = sansGrille;
}

void CarteFeuille::brancheCartes(const PanneauCarte& panneau, Messages& boites, const TableMessages& messages,
                                 const Horloge& horloge, const QString& dossierProgramme)
{
    pelmora::brancheCartes(*this, panneau, boites, messages, horloge, dossierProgramme);
}

PlacementSoleil CarteFeuille::PlaceSoleil(float LatSoleil, float LonSoleil) const
{
    if (!carte_)
        return {};
    image_->ajusteSurface();
    const Surface& surface = carte_->surface();
    return pelmora::PlaceSoleil(LatSoleil, LonSoleil, carte_->cadre(), surface.largeurTwips(),
                                surface.hauteurTwips());
}

void CarteFeuille::montreOutils()
{
    if (!image_ || !carte_)
        return;
    const AffichageOutils& affichage = carte_->outils().affichage;
    image_->curseurCroix(affichage.curseurCroix);
    if (liens_.outils)
        liens_.outils(affichage);
}

} // namespace pelmora
