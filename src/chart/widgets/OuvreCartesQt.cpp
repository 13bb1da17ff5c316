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

// Holds the painting of a window while it lives: the requests to paint the
// window that come meanwhile wait, and the window is painted once, with
// everything that changed, when the event loop next runs after it. Input,
// timers and other events go on as usual.
class PeintureRetenue final : public QObject {
public:
    explicit PeintureRetenue(QWidget* fenetre) : fenetre_(fenetre)
    {
        if (fenetre_)
            fenetre_->installEventFilter(this);
    }
    ~PeintureRetenue() override
    {
        if (!fenetre_)
            return;
        fenetre_->removeEventFilter(this);
        // Qt asks once and waits for the answer: the request held is made
        // again, or the window would never be painted any more.
        if (demandee_)
            QCoreApplication::postEvent(fenetre_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
    PeintureRetenue(const PeintureRetenue&) = delete;
    PeintureRetenue& operator=(const PeintureRetenue&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::UpdateRequest)
            return false;
        demandee_ = true;
        return true;
    }

private:
    QPointer<QWidget> fenetre_;
    bool demandee_ = false;
};

} // namespace

void brancheSurQt(OuvreCartes& cartes)
{
    cartes.rendLaMain = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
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
    brancheSurQt(cartes_);
}

void OuvreCartesQt::OuvreCartes()
{
    QLabel* rapport = panneau_.rapport;
    if (cartes_.enCours()) {
        cartes_.trace(litPanneauCarte(panneau_));
        return;   // asked for during a drawing: that one draws it
    }
    if (rapport)
        montreRapport(*rapport, {QString(), QStringLiteral("Polygones chargés")});
    {
        // The picture is painted once, when the drawing is done: the event
        // loop that runs at the drawing's yields paints nothing meanwhile
        // (neither the map drawn so far nor the sheet drawn just before).
        const PeintureRetenue retenue(image1_.window());
        cartes_.trace(litPanneauCarte(panneau_));
        if (rapport)
            montreRapport(*rapport, cartes_.rapport());
        image1_.update();
    }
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
