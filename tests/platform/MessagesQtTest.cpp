// The program's message boxes as Qt shows them: a path or a number too long
// for a box is shortened in its middle, the box stays on the screen, and the
// whole text stays available as the box's details. Pictures of the boxes
// are written to $PELMORA_CAPTURES when it is set.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/widgets/MessagesQt.h"
#include "support/GardeBoites.h"

using namespace pelmora;

namespace {

// What a box showed, taken once it is up, before its first button is pressed.
struct BoiteVue {
    QString texte;
    QString details;
    QRect cadre;
    QRect ecran;
};

BoiteVue montre(const std::function<void()>& affiche)
{
    const test::BoitesAttendues attendue;
    BoiteVue vue;
    int essais = 500;   // 10 ms apart: 5 s, then the box is given up
    std::function<void()> regarde = [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible()) {
            if (--essais > 0)
                QTimer::singleShot(10, regarde);
            return;
        }
        vue = {boite->text(), boite->detailedText(), boite->frameGeometry(), boite->screen()->availableGeometry()};
        static int numero = 0;
        const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
        if (!dossier.isEmpty())
            boite->grab().save(QString::fromLocal8Bit(dossier) + QStringLiteral("/boite-chemin-%1.png").arg(++numero));
        boite->buttons().front()->click();
    };
    QTimer::singleShot(0, regarde);
    affiche();
    return vue;
}

// A sight file's path with a folder name of 150 letters, in message 58 as
// the program writes it.
const QString LongChemin = QStringLiteral("/home/navigateur/") + QString(150, QLatin1Char('x'))
    + QStringLiteral("/Bord/05MAR09_140730.LoP");
QString messageEcriture(const QString& chemin)
{
    return QString::fromUtf8("Le fichier « %1 » n'a pas pu être écrit : le disque est plein. La visée n'est pas sauvegardée.")
        .arg(chemin);
}

} // namespace

TEST(MessagesQt, LongCheminAbregeAuMilieu)
{
    MessagesQt boites;
    const QString texte = messageEcriture(LongChemin);
    const BoiteVue vues[] = {
        montre([&] { boites.MsgBox(texte, BoutonsMessage::Ok, {}, IconeMessage::Exclamation); }),
        montre([&] { boites.Choix(texte, {QString::fromUtf8("Réessayer"), QStringLiteral("Annuler")}, {}, IconeMessage::Question); }),
    };
    for (const BoiteVue& vue : vues) {
        SCOPED_TRACE(vue.texte.toStdString());
        EXPECT_TRUE(vue.ecran.contains(vue.cadre)) << "box " << vue.cadre.x() << "," << vue.cadre.y() << " "
                                                   << vue.cadre.width() << " x " << vue.cadre.height() << ", screen "
                                                   << vue.ecran.width() << " x " << vue.ecran.height();
        // The path keeps its start and its file name, with an ellipsis between.
        EXPECT_FALSE(vue.texte.contains(LongChemin));
        EXPECT_TRUE(vue.texte.startsWith(QString::fromUtf8("Le fichier « /home/navigateur/")));
        EXPECT_TRUE(vue.texte.contains(QString::fromUtf8("…")));
        EXPECT_TRUE(vue.texte.endsWith(
            QString::fromUtf8("/Bord/05MAR09_140730.LoP » n'a pas pu être écrit : le disque est plein. "
                              "La visée n'est pas sauvegardée.")));
        EXPECT_EQ(vue.details, texte);
    }

    // A path that fits is shown whole, with no details.
    const QString court = messageEcriture(QStringLiteral("/home/navigateur/Bord/05MAR09_140730.LoP"));
    const BoiteVue vue = montre([&] { boites.MsgBox(court, BoutonsMessage::Ok, {}, IconeMessage::Exclamation); });
    EXPECT_EQ(vue.texte, court);
    EXPECT_TRUE(vue.details.isEmpty());
}
