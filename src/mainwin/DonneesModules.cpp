// The module panels' toggles and the window's clock tick.
#include <QCheckBox>
#include <QChildEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "reduction/PositionsDirectes.h"
#include "core/TempsUniversel.h"
#include "windowkit/Cadrans.h"
#include "mainwin/Donnees.h"
#include "windowkit/ReglesEvenements.h"
#include "platform/Horloge.h"

namespace pelmora {

namespace {

// Keeps the chart under every other control of the window: whenever a
// control of the window changes its place in the stacking order (raised,
// lowered, whoever did it), the chart goes back to the bottom.
class OrdreCarte final : public QObject {
public:
    OrdreCarte(QWidget* fenetre, QWidget* carte) : QObject(fenetre), fenetre_(fenetre), carte_(carte)
    {
        fenetre->installEventFilter(this);
        for (QObject* enfant : fenetre->children())
            if (enfant->isWidgetType())
                enfant->installEventFilter(this);
        remetEnDessous();
    }

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override
    {
        if (cible == fenetre_ && evenement->type() == QEvent::ChildAdded) {
            QObject* enfant = static_cast<QChildEvent*>(evenement)->child();
            if (enfant->isWidgetType())
                enfant->installEventFilter(this);
        } else if (evenement->type() == QEvent::ZOrderChange) {
            remetEnDessous();
        }
        return false;
    }

private:
    void remetEnDessous()
    {
        for (QObject* enfant : fenetre_->children()) {
            if (!enfant->isWidgetType() || static_cast<QWidget*>(enfant)->isWindow())
                continue;
            if (enfant != carte_)
                carte_->lower();   // sends ZOrderChange again, and finds it first
            return;
        }
    }

    QWidget* fenetre_;
    QWidget* carte_;
};

int px(int twips)
{
    return qRound(twips / 15.0);
}

void Bascule(QWidget* panneau)
{
    panneau->setVisible(panneau->isHidden());
}

} // namespace

void Donnees::relieModules()
{
    auto bouton = [this](const char* nom) { return findChild<QPushButton*>(QString::fromLatin1(nom)); };
    connect(bouton("Command20"), &QPushButton::clicked, this, [this] {
        Bascule(Frame7);
        if (Frame7->isHidden())
            Frame9->hide();
    });
    connect(bouton("Command23"), &QPushButton::clicked, this, [this] {
        Bascule(Frame10);
        Command8->setEnabled(!Frame10->isHidden());
    });
    connect(bouton("Command22"), &QPushButton::clicked, this, [this] {
        Bascule(Frame4);
        if (!Frame4->isHidden()) {
            Frame10->show();
            Frame10->move(Frame4->x(), Frame4->y() - Frame10->height());
            Command8->setEnabled(true);
        }
    });
    connect(bouton("Command9"), &QPushButton::clicked, this, [this] {
        Bascule(Frame2);
        if (!Frame2->isHidden()) {
            Command8->setEnabled(true);
            Frame7->hide();
            Frame9->hide();
            Frame10->show();
            Frame10->move(Frame2->x() - px(3420), Frame2->y());
        }
    });
    connect(bouton("Command7"), &QPushButton::clicked, this, [this] {
        Bascule(Frame8);
        if (Frame8->isHidden()) {
            SoleilHorsCarte();
            FOptionCarte->move(FOptionCarte->x(), px(1080));
        }
        Frame8->move(Frame8->x(), px(1080));
        if (!FOptionCarte->isHidden())
            FOptionCarte->move(FOptionCarte->x(), Frame8->isHidden() ? px(1080) : Frame8->height() + px(1080));
        if (!Frame8->isHidden())
            Timer1_Timer();
    });
    connect(bouton("Command21"), &QPushButton::clicked, this, [this] {
        Bascule(FOptionCarte);
        FOptionCarte->move(FOptionCarte->x(),
                           Frame8->isHidden() && !FOptionCarte->isHidden() ? px(1080) : px(3370));
    });
    // The distance panel on the chart.
    connect(bouton("Command24"), &QPushButton::clicked, this, [this] { services_.carte->PU_Distance_Click(); });
    connect(bouton("Command25"), &QPushButton::clicked, this, [this] { services_.carte->PU_Coord_Click(); });
    connect(bouton("Command19"), &QPushButton::clicked, this, [this] {
        services_.carte->Command19_Click();
        CarteSiToujoursVisible();
    });
    // The map panel's buttons and the grid and clear-screen buttons.
    connect(bouton("Command17"), &QPushButton::clicked, this, [this] { services_.carte->OuvreCartes(); });
    connect(bouton("Command16"), &QPushButton::clicked, this, [this] {
        services_.carte->Efface();
        RedessineDroites();
    });
    for (const char* grille : {"Command12", "Command14"})
        connect(bouton(grille), &QPushButton::clicked, this, [this, bouton] {
            etatGrille_ ^= 1;
            bouton("Command12")->setVisible(etatGrille_ == 0);
            bouton("Command14")->setVisible(etatGrille_ == 1);
            services_.carte->fixeSansGrille(etatGrille_ == 1);
            RedessineDroites();
            CarteSiToujoursVisible();
        });
    connect(bouton("Command6"), &QPushButton::clicked, this, [this] { Command6_Click(); });
    SurTouche(HScroll1, MomentTouche::Relachee, [this](int) { CarteSiToujoursVisible(); });
    // Picking a panel up by its background (a details line counts as the
    // details panel's background; a dial picks the position panel up
    // without the hint).
    for (const auto& [p, codeModule] : panneauxFlottants())
        SurClicFond(p, [this, code = codeModule] { services_.carte->PrendModule(code, true); });
    for (QLabel* ligne : Label70)
        SurRelachementSouris(ligne, [this] { services_.carte->PrendModule(3, true); });
    for (const char* cadran : {"PicAZ", "PicHE"})
        if (QWidget* c = findChild<QWidget*>(QString::fromLatin1(cadran)))
            SurRelachementSouris(c, [this] { services_.carte->PrendModule(8, false); });
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1400);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

std::array<std::pair<QWidget*, int>, 8> Donnees::panneauxFlottants() const
{
    return {{{Frame1, 1}, {Frame2, 2}, {Frame9, 3}, {Frame4, 4}, {Frame7, 7}, {Frame8, 8}, {FOptionCarte, 9}, {Frame10, 10}}};
}

void Donnees::GardeCarteDessous()
{
    new OrdreCarte(this, Image1);
}

void Donnees::DeplaceModule(int code, double xTwips, double yTwips)
{
    for (const auto& [p, c] : panneauxFlottants()) {
        if (c != code)
            continue;
        const QPoint point(px(static_cast<int>(xTwips)), px(static_cast<int>(yTwips)));
        p->move(p->parentWidget() == Image1 ? point : point + Image1->pos());
    }
}

void Donnees::CarteSiToujoursVisible()
{
    if (Check2->checkState() == Qt::Checked)
        services_.carte->OuvreCartes();
}

void Donnees::Command6_Click()
{
    services_.carte->Efface();
    LabLon->clear();
    LabLat->clear();
    // No stored line is shown any more and no transport is replayed.
    droitesAffichees_.efface();
    couleursMemoires();
    Option1[2]->setChecked(true);
    if (services_.lignesImpression)
        services_.lignesImpression->cacheRangees();
}

void Donnees::PositionVivante(TypeAstre type)
{
    if (!services_.PositionDirecteAstre)
        return;
    const Visee v = viseeDesChamps();
    if (const auto p = services_.PositionDirecteAstre(horloge_, v.latEstimeeDeg, v.lonEstimeeDeg,
                                                      AstreDirect{type, v.etoile, v.indexPlanete})) {
        cadrans_->TraceCadrans(p->ZnDeg, p->HcDeg);
        Label64->setText(LegendePosition(*p, msg_));
        // The Sun's image marks the Sun only.
        if (p->type != TypeAstre::Soleil)
            SoleilHorsCarte();
        else if (type == TypeAstre::Soleil)
            PlaceSoleil(p->LatSoleil, p->LonSoleil);
    }
}

void Donnees::PlaceSoleil(float LatSoleil, float LonSoleil)
{
    const PlacementSoleil placement = services_.carte->PlaceSoleil(LatSoleil, LonSoleil);
    switch (placement.etat) {
    case PlacementSoleil::Etat::Inchange: break;
    case PlacementSoleil::Etat::HorsCarte: SoleilHorsCarte(); break;
    case PlacementSoleil::Etat::SurCarte:
        Soleil->move(qRound(placement.gaucheTwips / 15.0), qRound(placement.hautTwips / 15.0));
        break;
    }
}

void Donnees::SoleilHorsCarte()
{
    Soleil->move(qRound(GaucheSoleilHorsCarteTwips / 15.0), Soleil->y());
}

void Donnees::Timer1_Timer()
{
    const TextesHeureTU heure = LitDateHeureTU(horloge_);
    if (!Frame8->isHidden())
        PositionVivante(viseeDesChamps().type);
    setWindowTitle(TitreFenetre(horloge_.heureLocale(), heure.HeureGMT, msg_, nomTitre()));
}

void Donnees::NommeLigneTitre(const QString& nom, TypeAstre type)
{
    nomCourant_ = nom;
    astreTitre_ = type;
    memoireTitre_.reset();
}

void Donnees::OublieLigneTitre()
{
    nomCourant_.clear();
    astreTitre_.reset();
    memoireTitre_.reset();
}

QString Donnees::nomTitre() const
{
    // The body's name as the body's choice shows it, in the interface language.
    if (nomCourant_.isEmpty() && (astreTitre_ == TypeAstre::Soleil || astreTitre_ == TypeAstre::Lune))
        return Option7[static_cast<int>(*astreTitre_)]->text();
    return nomCourant_;
}

} // namespace pelmora
