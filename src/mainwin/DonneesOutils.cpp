// What the chart hands the main window, shown in the window's own controls:
// the chart tools' state (the readout LabC, the move hint Label62, the
// distance panel Frame1 with Label56, Label15, Label17 and the list List1),
// and the map panel's controls handed to the chart's map drawing.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <cmath>

#include "mainwin/Donnees.h"

namespace pelmora {

namespace {

// Twips of the chart picture to pixels, as the picture shows them.
constexpr double TwipsParPixel = 15.0;

} // namespace

void Donnees::AfficheOutils(const AffichageOutils& outils)
{
    // A control placed at a point of the chart, whatever its container.
    auto place = [this](QWidget* controle, const PointTwips& point) {
        const QPoint dansImage(static_cast<int>(std::lround(point.xTwips / TwipsParPixel)),
                               static_cast<int>(std::lround(point.yTwips / TwipsParPixel)));
        QWidget* conteneur = controle->parentWidget();
        controle->move(conteneur && conteneur != Image1 ? Image1->mapTo(conteneur, dansImage) : dansImage);
    };
    LabC->setAutoFillBackground(true);
    LabC->setText(outils.lecture);
    LabC->adjustSize();
    place(LabC, outils.placeLecture);
    // An empty readout (no point read yet on this frame) shows no box.
    const bool lecture = outils.lectureVisible && !outils.lecture.isEmpty();
    LabC->setVisible(lecture);
    if (lecture)
        LabC->raise();

    place(Label62, outils.placeIndice);
    Label62->setVisible(outils.indiceVisible);

    if (Frame1->isVisible() != outils.panneauDistanceVisible) {
        Frame1->setVisible(outils.panneauDistanceVisible);
        if (outils.panneauDistanceVisible)
            Frame1->raise();
    }
    Label56->setText(outils.distanceTroncon);
    Label15->setText(outils.totalRoute);
    Label17->setText(outils.capTroncon);
    if (List1->count() > outils.troncons.size())
        List1->clear();
    for (int i = List1->count(); i < outils.troncons.size(); ++i)
        List1->addItem(outils.troncons[i]);
}

double Donnees::largeurLectureTwips() const
{
    return LabC->sizeHint().width() * TwipsParPixel;
}

PanneauCarte Donnees::panneauCarte() const
{
    return PanneauCarte{FOptionCarte, OpCarte[0], OpCarte[1], Check1[0], Check1[1], Check1[2], Check1[3], Label51};
}

} // namespace pelmora
