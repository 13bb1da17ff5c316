// CarteFeuille: the plotting sheet in the main window.
#include "chart/widgets/CarteFeuille.h"

#include "chart/widgets/OuvreCartesQt.h"

#include <QLabel>
#include <QListWidget>
#include <cmath>

namespace pelmora {

DroiteCarte droiteDepuisCourante(const DroiteCourante& d)
{
    DroiteCarte droite;
    droite.droite = true;
    droite.ZnDeg = d.ZnDeg;
    droite.InterceptMilles = d.InterceptMilles;
    droite.latEstimeeDeg = d.latEstimeeDeg;
    droite.lonEstimeeDeg = d.lonEstimeeDeg;
    droite.champs = {d.degresLatitude, d.minutesLatitude, d.nord,
                     d.degresLongitude, d.minutesLongitude, d.est};
    droite.type = d.type;
    return droite;
}

CarteFeuille::~CarteFeuille() = default;

QWidget* CarteFeuille::creeImage1(QWidget* parent)
{
    image_ = new ImageCarte(parent);
    carte_ = std::make_unique<Carte>(image_->surface());
    carte_->initialise();
    carte_->surDessin = [this] { image_->update(); };
    carte_->surCaptions = [this](const CaptionsAxes& captions) { appliqueCaptions(captions); };
    QObject::connect(image_, &ImageCarte::MouseDown, image_, [this](int bouton, double x, double y) {
        const ActionSouris action = carte_->Image1_MouseDown(bouton, x, y);
        appliqueOutils();
        if (action_ && action.genre != ActionSouris::Genre::Rien)
            action_(action);
    });
    QObject::connect(image_, &ImageCarte::MouseMove, image_, [this](int boutons, double x, double y) {
        const QLabel* LabC = image_->window()->findChild<QLabel*>(QStringLiteral("LabC"));
        const double largeurLabC = LabC ? LabC->sizeHint().width() * image_->twipsParPixel() : 0.0;
        const ActionSouris action = carte_->Image1_MouseMove(boutons, x, y, largeurLabC);
        appliqueOutils();
        if (action_ && action.genre != ActionSouris::Genre::Rien)
            action_(action);
    });
    QObject::connect(image_, &ImageCarte::MouseUp, image_, [this](int bouton, double x, double y) {
        carte_->Image1_MouseUp(bouton, x, y);
        appliqueOutils();
    });
    return image_;
}

void CarteFeuille::TraceDroites(const DroiteCourante& droite, double zoomMinArc)
{
    if (!carte_)
        return;
    // The main window passes the scroll bar's value / 10.
    image_->ajusteSurface();
    carte_->cadre().zoomMilles = zoomDepuisDefilement(static_cast<int>(std::lround(zoomMinArc * 10)));
    carte_->TraceDroites(droiteDepuisCourante(droite));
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

EtatMenuPopup CarteFeuille::MajMenuPopup(const VisibiliteModules& modules)
{
    return carte_ ? carte_->outils().MajMenuPopup(carte_->cadre(), modules) : EtatMenuPopup{};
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
    appliqueOutils();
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
            outils.Label62Visible = false;
    } else {
        outils.ModuleDeplace = code;
        if (indice) {
            outils.Label62Visible = true;
            outils.Label62GaucheTwips = 8300;
            outils.Label62HautTwips = 5900;
        }
    }
    appliqueOutils();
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

void CarteFeuille::brancheCartes(QWidget& FOptionCarte, Messages& boites, const TableMessages& messages,
                                 const Horloge& horloge, const QString& dossierProgramme)
{
    pelmora::brancheCartes(*this, FOptionCarte, boites, messages, horloge, dossierProgramme);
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

void CarteFeuille::appliqueOutils()
{
    if (!image_ || !carte_)
        return;
    const OutilsCarte& outils = carte_->outils();
    image_->curseurCroix(outils.curseurCroix);
    QWidget* fenetre = image_->window();
    const double tpp = image_->twipsParPixel();
    // A label placed in the chart's twips, whatever its container.
    auto place = [&](QWidget* controle, double gaucheTwips, double hautTwips) {
        const QPoint dansImage(static_cast<int>(std::lround(gaucheTwips / tpp)),
                               static_cast<int>(std::lround(hautTwips / tpp)));
        QWidget* conteneur = controle->parentWidget();
        controle->move(conteneur && conteneur != image_ ? image_->mapTo(conteneur, dansImage) : dansImage);
    };
    if (auto* LabC = fenetre->findChild<QLabel*>(QStringLiteral("LabC"))) {
        LabC->setAutoFillBackground(true);
        LabC->setText(outils.LabC);
        LabC->adjustSize();
        place(LabC, outils.LabCGaucheTwips, outils.LabCHautTwips);
        LabC->setVisible(outils.LabCVisible);
        if (outils.LabCVisible)
            LabC->raise();
    }
    if (auto* Label62 = fenetre->findChild<QLabel*>(QStringLiteral("Label62"))) {
        place(Label62, outils.Label62GaucheTwips, outils.Label62HautTwips);
        Label62->setVisible(outils.Label62Visible);
    }
    if (auto* Frame1 = fenetre->findChild<QWidget*>(QStringLiteral("Frame1"))) {
        if (Frame1->isVisible() != outils.Frame1Visible) {
            Frame1->setVisible(outils.Frame1Visible);
            if (outils.Frame1Visible)
                Frame1->raise();
        }
    }
    const std::pair<const char*, const QString*> textes[] = {
        {"Label56", &outils.Label56}, {"Label15", &outils.Label15}, {"Label17", &outils.Label17}};
    for (const auto& [nom, texte] : textes)
        if (auto* label = fenetre->findChild<QLabel*>(QString::fromLatin1(nom)))
            label->setText(*texte);
    if (auto* List1 = fenetre->findChild<QListWidget*>(QStringLiteral("List1"))) {
        if (List1->count() > outils.List1.size())
            List1->clear();
        for (int i = List1->count(); i < outils.List1.size(); ++i)
            List1->addItem(outils.List1[i]);
    }
}

void CarteFeuille::appliqueCaptions(const CaptionsAxes& captions)
{
    QWidget* fenetre = image_ ? image_->window() : nullptr;
    if (!fenetre)
        return;
    if (auto* LabLon = fenetre->findChild<QLabel*>(QStringLiteral("LabLon")))
        LabLon->setText(captions.LabLon);
    if (auto* LabLat = fenetre->findChild<QLabel*>(QStringLiteral("LabLat")))
        LabLat->setText(captions.LabLat);
}

} // namespace pelmora
