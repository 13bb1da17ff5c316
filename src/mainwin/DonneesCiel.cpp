// The main window's side of the sky view: opening it, and the choice of the
// sight's body made there.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "mainwin/Donnees.h"
#include "mainwin/Icones.h"
#include "sky/widgets/Ciel.h"

namespace pelmora {

namespace {

QStringList elements(const QComboBox* liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes.append(liste->itemText(i));
    return textes;
}

} // namespace

void Donnees::Command13_Click()
{
    if (!services_.ciel)
        return;
    if (!ciel_) {
        const auto* bouton = findChild<QPushButton*>(QStringLiteral("Command13"));
        Ciel::Images images{ImageAstre(0), ImageAstre(1), bouton ? bouton->icon().pixmap(48, 48) : QPixmap()};
        ciel_ = new Ciel(horloge_, *this, services_.ciel, msg_, messages_, langFile_, dossier_, images, ecranPixels_,
                         this);
        ciel_->setAttribute(Qt::WA_DeleteOnClose);
        ciel_->Form_Load();
    } else {
        ciel_->appliqueLangue(langFile_);   // the language may have changed while it stood open
    }
    ciel_->show();
    ciel_->raise();
    ciel_->activateWindow();
}

LieuEstime Donnees::positionEstimee() const
{
    const Visee visee = viseeDesChamps();
    return {visee.latEstimeeDeg, visee.lonEstimeeDeg};
}

void Donnees::choisitTypeAstre(int k)
{
    if (k >= 0 && k < static_cast<int>(Option7.size()))
        Option7[k]->setChecked(true);
}

QStringList Donnees::planetes() const
{
    return elements(Combo7);
}

void Donnees::choisitPlanete(int i)
{
    Combo7->setCurrentIndex(i);
}

QStringList Donnees::etoilesVisibles() const
{
    return elements(Combo8);
}

void Donnees::choisitEtoileVisible(int i)
{
    Combo8->setCurrentIndex(i);
}

void Donnees::cocheVisible(bool coche)
{
    Check3->setChecked(coche);
}

bool Donnees::ChoisitEtoileCatalogue(int index)
{
    // Combo6 lists the named entries in catalogue order, entry i at i - 1.
    if (index < 1 || index > static_cast<int>(catalogue_.size()) || index > Combo6->count() ||
        catalogue_[index - 1].nom.isEmpty() || Combo6->itemText(index - 1) != catalogue_[index - 1].nom)
        return false;
    if (Combo6->currentIndex() == index - 1)
        Combo6_Click();   // chosen already: its Bayer letter and live position shown again
    else
        Combo6->setCurrentIndex(index - 1);
    return true;
}

void Donnees::montre()
{
    show();
    raise();
    activateWindow();
}

} // namespace pelmora
