#include "chart/widgets/OuvreCartesQt.h"

#include "chart/Carte.h"
#include "chart/widgets/CarteFeuille.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <memory>

namespace pelmora {

namespace {

int valeurCase(const QCheckBox* c, int defaut)
{
    if (!c)
        return defaut;
    switch (c->checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: break;
    }
    return 2;
}

void fixeCase(QCheckBox* c, int valeur)
{
    if (!c)
        return;
    c->setTristate(true);
    c->setCheckState(valeur == 0 ? Qt::Unchecked : valeur == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

} // namespace

void brancheSurQt(OuvreCartes& cartes, QWidget* image1)
{
    QPointer<QWidget> image(image1);
    cartes.rendLaMain = [image] {
        if (image)
            image->update();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    };
    cartes.sablier = [](bool occupe) {
        if (occupe)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QApplication::restoreOverrideCursor();
    };
}

void montreRapport(QLabel& rapport, const RapportCarte& compte)
{
    rapport.setText(compte.legende);
    rapport.setToolTip(compte.infobulle);
}

OptionsCarte litPanneauCarte(const PanneauCarte& p)
{
    OptionsCarte options;
    options.carteGlobale = p.carteGlobale && p.carteGlobale->isChecked();
    options.contoursPrecis = p.contoursPrecis && p.contoursPrecis->isChecked();
    options.villes = valeurCase(p.villes, 0);
    options.objetsDefinis = valeurCase(p.objetsDefinis, 0);
    options.lacsRivieres = valeurCase(p.lacsRivieres, 0);
    options.iles = valeurCase(p.iles, 0);
    return options;
}

void OpCarte_Click(const PanneauCarte& panneau, int index)
{
    OptionsCarte options = litPanneauCarte(panneau);
    OpCarte_Click(options, index);
    fixeCase(panneau.lacsRivieres, options.lacsRivieres);
    fixeCase(panneau.iles, options.iles);
}

OuvreCartesQt::OuvreCartesQt(const PanneauCarte& panneau, QWidget& image1, OuvreCartes::Contexte contexte)
    : panneau_(panneau), image1_(image1), cartes_(std::move(contexte))
{
    brancheSurQt(cartes_, &image1_);
}

void OuvreCartesQt::OuvreCartes()
{
    QLabel* rapport = panneau_.rapport;
    if (rapport && !cartes_.enCours())
        montreRapport(*rapport, {QString(), QStringLiteral("Polygones chargés")});
    cartes_.trace(litPanneauCarte(panneau_));
    if (cartes_.enCours())
        return;   // asked for during a drawing: that one draws it
    if (rapport)
        montreRapport(*rapport, cartes_.rapport());
    image1_.update();
}

void brancheCartes(CarteFeuille& carte, const PanneauCarte& panneau, Messages& boites,
                   const TableMessages& messages, const Horloge& horloge, const QString& dossierProgramme)
{
    // One drawing object for the chart, made at the first drawing (the chart
    // and its picture live as long as the window).
    auto cartes = std::make_shared<std::unique_ptr<OuvreCartesQt>>();
    QPointer<QWidget> vivant(panneau.panneau);
    carte.surOuvreCartes([=, &carte, &boites, &messages, &horloge](Carte& c) {
        if (!vivant || !carte.image())
            return;
        if (!*cartes)
            *cartes = std::make_unique<OuvreCartesQt>(
                panneau, *carte.image(),
                OuvreCartes::Contexte{dossierProgramme, c.cadre(), c.surface(), boites, messages, horloge});
        (*cartes)->OuvreCartes();
    });
    const std::pair<QRadioButton*, int> options[] = {{panneau.carteGlobale, 0}, {panneau.contoursPrecis, 1}};
    for (const auto& [bouton, index] : options) {
        if (!bouton)
            continue;
        QObject::connect(bouton, &QRadioButton::toggled, bouton, [vivant, panneau, index = index](bool choisi) {
            if (choisi && vivant)
                OpCarte_Click(panneau, index);
        });
    }
}

} // namespace pelmora
