// CarteFeuille: the plotting sheet in the main window.
#include "chart/widgets/CarteFeuille.h"

#include <QLabel>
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
        if (action_ && action.genre != ActionSouris::Genre::Rien)
            action_(action);
    });
    QObject::connect(image_, &ImageCarte::MouseMove, image_, [this](int boutons, double x, double y) {
        const QLabel* LabC = image_->window()->findChild<QLabel*>(QStringLiteral("LabC"));
        const double largeurLabC = LabC ? LabC->sizeHint().width() * image_->twipsParPixel() : 0.0;
        const ActionSouris action = carte_->Image1_MouseMove(boutons, x, y, largeurLabC);
        if (action_ && action.genre != ActionSouris::Genre::Rien)
            action_(action);
    });
    QObject::connect(image_, &ImageCarte::MouseUp, image_, [this](int bouton, double x, double y) {
        carte_->Image1_MouseUp(bouton, x, y);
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
        ouvreCartes_(*carte_);
    });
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
