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

// The control of a control array: objectName and "Index" property.
template <class T> T* controle(const QWidget& panneau, const char* nom, int index)
{
    for (T* c : panneau.findChildren<T*>(QLatin1String(nom))) {
        if (c->property("Index").toInt() == index)
            return c;
    }
    return nullptr;
}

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

void montreRapport(QLabel& label51, const RapportCarte& rapport)
{
    label51.setText(rapport.legende);
    label51.setToolTip(rapport.infobulle);
}

OptionsCarte litPanneauCarte(const QWidget& FOptionCarte)
{
    OptionsCarte options;
    const QRadioButton* globale = controle<QRadioButton>(FOptionCarte, "OpCarte", 0);
    const QRadioButton* precis = controle<QRadioButton>(FOptionCarte, "OpCarte", 1);
    options.carteGlobale = globale && globale->isChecked();
    options.contoursPrecis = precis && precis->isChecked();
    options.villes = valeurCase(controle<QCheckBox>(FOptionCarte, "Check1", 0), 0);
    options.objetsDefinis = valeurCase(controle<QCheckBox>(FOptionCarte, "Check1", 1), 0);
    options.lacsRivieres = valeurCase(controle<QCheckBox>(FOptionCarte, "Check1", 2), 0);
    options.iles = valeurCase(controle<QCheckBox>(FOptionCarte, "Check1", 3), 0);
    return options;
}

void OpCarte_Click(QWidget& FOptionCarte, int index)
{
    OptionsCarte options = litPanneauCarte(FOptionCarte);
    OpCarte_Click(options, index);
    fixeCase(controle<QCheckBox>(FOptionCarte, "Check1", 2), options.lacsRivieres);
    fixeCase(controle<QCheckBox>(FOptionCarte, "Check1", 3), options.iles);
}

OuvreCartesQt::OuvreCartesQt(QWidget& FOptionCarte, QWidget& image1, OuvreCartes::Contexte contexte)
    : FOptionCarte_(FOptionCarte), image1_(image1), cartes_(std::move(contexte))
{
    brancheSurQt(cartes_, &image1_);
}

void OuvreCartesQt::OuvreCartes()
{
    QLabel* label51 = FOptionCarte_.findChild<QLabel*>(QStringLiteral("Label51"));
    if (label51 && !cartes_.enCours())
        montreRapport(*label51, {QString(), QStringLiteral("Polygones chargés")});
    cartes_.trace(litPanneauCarte(FOptionCarte_));
    if (cartes_.enCours())
        return;   // asked for during a drawing: that one draws it
    if (label51)
        montreRapport(*label51, cartes_.rapport());
    image1_.update();
}

void brancheCartes(CarteFeuille& carte, QWidget& FOptionCarte, Messages& boites,
                   const TableMessages& messages, const Horloge& horloge, const QString& dossierProgramme)
{
    // One drawing object for the chart, made at the first drawing (the chart
    // and its picture live as long as the window).
    auto cartes = std::make_shared<std::unique_ptr<OuvreCartesQt>>();
    QPointer<QWidget> panneau(&FOptionCarte);
    carte.surOuvreCartes([=, &carte, &boites, &messages, &horloge](Carte& c) {
        if (!panneau || !carte.image())
            return;
        if (!*cartes)
            *cartes = std::make_unique<OuvreCartesQt>(
                *panneau, *carte.image(),
                OuvreCartes::Contexte{dossierProgramme, c.cadre(), c.surface(), boites, messages, horloge});
        (*cartes)->OuvreCartes();
    });
    for (QRadioButton* bouton : FOptionCarte.findChildren<QRadioButton*>(QStringLiteral("OpCarte"))) {
        const int index = bouton->property("Index").toInt();
        QObject::connect(bouton, &QRadioButton::toggled, &FOptionCarte, [panneau, index](bool choisi) {
            if (choisi && panneau)
                OpCarte_Click(*panneau, index);
        });
    }
}

} // namespace pelmora
