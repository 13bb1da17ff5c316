// The map drawing inside Qt's event loop: the busy pointer, events handled
// at the yields (a drawing asked for then does not run inside the first),
// and the report on the label "Carte:".
#include "chart/CadreCarte.h"
#include "chart/Carte.h"
#include "chart/SurfaceEnregistreuse.h"
#include "chart/widgets/CarteFeuille.h"
#include "chart/widgets/OuvreCartesQt.h"
#include "lang/TableMessages.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace pelmora;

namespace {

// A world view without a sheet, drawn from the program folder of the build
// (the shipped layers).
struct Monde {
    SurfaceEnregistreuse surface{15000, 10000};
    CadreCarte cadre;
    MessagesScriptes boites;
    TableMessages messages;
    HorlogeFigee horloge;

    Monde()
    {
        cadre.centreSurImage(15000, 10000);
        cadre.metSansCarte();
        messages.fixe(26, QStringLiteral("Carte tracée en "));
        messages.fixe(27, QStringLiteral(" seconde"));
    }
    OuvreCartes::Contexte contexte()
    {
        return {QCoreApplication::applicationDirPath(), cadre, surface, boites, messages, horloge};
    }
};

} // namespace

TEST(OuvreCartesQt, BoucleEvenementsEtSablier)
{
    Monde monde;
    OuvreCartes cartes(monde.contexte());
    brancheSurQt(cartes);

    bool sablierVu = false;
    int demandes = 0;
    QTimer::singleShot(0, [&] {
        sablierVu = QApplication::overrideCursor() != nullptr
            && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        EXPECT_TRUE(cartes.enCours());
        ++demandes;
        cartes.trace(OptionsCarte{});   // noted, run after the first gives up
    });
    cartes.trace(OptionsCarte{});
    EXPECT_EQ(demandes, 1);
    EXPECT_TRUE(sablierVu) << "hourglass during the drawing";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "pointer back to the default";
    EXPECT_FALSE(cartes.enCours());
    EXPECT_TRUE(monde.boites.affichages.isEmpty());
    EXPECT_GT(cartes.segmentsTraces(), 100000);

    QLabel label51(QStringLiteral("Carte:"));
    montreRapport(label51, cartes.rapport());
    EXPECT_EQ(label51.text(), QStringLiteral("Carte tracée en 0 seconde"));
    EXPECT_TRUE(label51.toolTip().startsWith(QStringLiteral("Polygones chargés + ")));
}

namespace {

// The map panel as the main window builds it and hands it over: the
// controls themselves, as its own members.
struct Panneau {
    QWidget FOptionCarte;
    QRadioButton* OpCarte[2];
    QCheckBox* Check1[4];
    QLabel* Label51;

    Panneau()
    {
        for (int i = 0; i < 2; ++i)
            OpCarte[i] = new QRadioButton(&FOptionCarte);
        for (int i = 0; i < 4; ++i) {
            Check1[i] = new QCheckBox(&FOptionCarte);
            Check1[i]->setTristate(true);
        }
        Label51 = new QLabel(QStringLiteral("Carte:"), &FOptionCarte);
    }
    PanneauCarte controles()
    {
        return {&FOptionCarte, OpCarte[0], OpCarte[1], Check1[0], Check1[1], Check1[2], Check1[3], Label51};
    }
};

} // namespace

// The panel's controls give the choices; OpCarte_Click greys or ticks the
// islands and the lakes-and-rivers boxes; a drawing fills Label51.
TEST(OuvreCartesQt, PanneauDeLaCarte)
{
    Panneau p;
    p.OpCarte[1]->setChecked(true);
    p.Check1[0]->setCheckState(Qt::Checked);
    p.Check1[1]->setCheckState(Qt::Unchecked);
    p.Check1[2]->setCheckState(Qt::Checked);
    p.Check1[3]->setCheckState(Qt::PartiallyChecked);
    OptionsCarte lues = litPanneauCarte(p.controles());
    EXPECT_FALSE(lues.carteGlobale);
    EXPECT_TRUE(lues.contoursPrecis);
    EXPECT_EQ(lues.villes, 1);
    EXPECT_EQ(lues.objetsDefinis, 0);
    EXPECT_EQ(lues.lacsRivieres, 1);
    EXPECT_EQ(lues.iles, 2);

    p.OpCarte[0]->setChecked(true);
    OpCarte_Click(p.controles(), 0);
    EXPECT_EQ(p.Check1[2]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(p.Check1[3]->checkState(), Qt::PartiallyChecked);
    p.OpCarte[1]->setChecked(true);
    OpCarte_Click(p.controles(), 1);
    EXPECT_EQ(p.Check1[2]->checkState(), Qt::Checked);
    EXPECT_EQ(p.Check1[3]->checkState(), Qt::Checked);

    // "Carte globale": the world map alone, on the chart picture.
    p.OpCarte[0]->setChecked(true);
    OpCarte_Click(p.controles(), 0);
    p.Check1[0]->setCheckState(Qt::Unchecked);
    Monde monde;
    QWidget image1;
    OuvreCartesQt carte(p.controles(), image1, monde.contexte());
    carte.OuvreCartes();
    EXPECT_EQ(p.Label51->text(), QStringLiteral("Carte tracée en 0 seconde"));
    EXPECT_TRUE(p.Label51->toolTip().startsWith(QStringLiteral("Polygones chargés + ")));
    EXPECT_EQ(p.Label51->toolTip().count(QLatin1Char('+')), 1) << "Totale.asc alone";
    EXPECT_GT(monde.surface.lignes(CouleurTotale).size(), 40000u);
    EXPECT_TRUE(monde.surface.lignes(CouleurContours).empty());
}

// The main window's wiring: the chart seam's map hook draws the panel's
// choices on the chart (the world view before any sheet), Label51 reports,
// and setting an option button greys or ticks the islands and lakes boxes.
TEST(OuvreCartesQt, BrancheSurLaFenetre)
{
    Panneau p;
    QWidget fenetre;
    CarteFeuille carte;
    QWidget* image1 = carte.creeImage1(&fenetre);
    image1->resize(800, 450);
    MessagesScriptes boites;
    TableMessages messages;
    messages.fixe(26, QStringLiteral("Carte tracée en "));
    messages.fixe(27, QStringLiteral(" seconde"));
    HorlogeFigee horloge;
    brancheCartes(carte, p.controles(), boites, messages, horloge, QCoreApplication::applicationDirPath());

    p.OpCarte[0]->setChecked(true);
    EXPECT_EQ(p.Check1[2]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(p.Check1[3]->checkState(), Qt::PartiallyChecked);
    p.OpCarte[1]->setChecked(true);
    EXPECT_EQ(p.Check1[2]->checkState(), Qt::Checked);
    EXPECT_EQ(p.Check1[3]->checkState(), Qt::Checked);

    carte.OuvreCartes();
    EXPECT_EQ(p.Label51->text(), QStringLiteral("Carte tracée en 0 seconde"));
    EXPECT_EQ(p.Label51->toolTip().count(QLatin1Char('+')), 4) << "contours, islands, rivers, lakes";
    const CadreCarte& cadre = carte.carte()->cadre();
    EXPECT_FLOAT_EQ(cadre.echelleYTwipsParMin,
                    static_cast<float>(carte.image()->surface().hauteurTwips() / 10800.0))
        << "world view: the poles on the picture's edges";
    EXPECT_TRUE(boites.affichages.isEmpty());
}
