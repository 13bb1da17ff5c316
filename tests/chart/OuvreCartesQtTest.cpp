// The map drawing inside Qt's event loop: the busy pointer, events handled
// at the yields (a drawing asked for then does not run inside the first),
// and the report on the label "Carte:".
#include "chart/CadreCarte.h"
#include "chart/SurfaceEnregistreuse.h"
#include "chart/widgets/OuvreCartesQt.h"
#include "lang/TableMessages.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace pelmora;

TEST(OuvreCartesQt, BoucleEvenementsEtSablier)
{
    SurfaceEnregistreuse surface(15000, 10000);
    CadreCarte cadre;
    cadre.centreSurImage(15000, 10000);
    cadre.metSansCarte();
    MessagesScriptes boites;
    TableMessages messages;
    messages.fixe(26, QStringLiteral("Carte tracée en "));
    messages.fixe(27, QStringLiteral(" seconde"));
    HorlogeFigee horloge;
    // The program folder of the build: the shipped layers.
    OuvreCartes cartes({QCoreApplication::applicationDirPath(), cadre, surface, boites, messages, horloge});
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
    EXPECT_TRUE(boites.affichages.isEmpty());
    EXPECT_GT(cartes.segmentsTraces(), 100000);

    QLabel label51(QStringLiteral("Carte:"));
    montreRapport(label51, cartes.rapport());
    EXPECT_EQ(label51.text(), QStringLiteral("Carte tracée en 0 seconde"));
    EXPECT_TRUE(label51.toolTip().startsWith(QStringLiteral("Polygones chargés + ")));
}
