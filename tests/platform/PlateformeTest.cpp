#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace pelmora;

TEST(Reglages, LesClesIgnorentLaCasse)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("reglages.ini"));
    {
        ReglagesQt reglages(chemin);
        reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("C1 2"), QStringLiteral("0"));
        reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T8"), QStringLiteral("5"));
        EXPECT_TRUE(reglages.enregistre());
    }
    ReglagesQt relus(chemin);
    EXPECT_EQ(relus.GetSetting(QStringLiteral("valeurs"), QStringLiteral("c1 2"), QStringLiteral("1")),
              QStringLiteral("0"));
    EXPECT_EQ(relus.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("t8")), QStringLiteral("5"));
    EXPECT_EQ(relus.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("Absente"), QStringLiteral("d")),
              QStringLiteral("d"));
    relus.DeleteSetting(QStringLiteral("VALEURS"), QStringLiteral("T8"));
    EXPECT_EQ(relus.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T8")), QString());
}

TEST(Reglages, UnFichierQuOnNePeutEcrireEstSignale)
{
    ReglagesQt reglages(QStringLiteral("/proc/pelmora-impossible/reglages.ini"));
    reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T6"), QStringLiteral("1"));
    EXPECT_FALSE(reglages.enregistre());
}

// A folder that cannot be created: the write fails and says where; once the
// way is clear, writing again with the same store succeeds.
TEST(Reglages, EcritureRateePuisReessayee)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString obstacle = dossier.filePath(QStringLiteral("Pelmora"));
    {
        QFile fichier(obstacle);   // a file where the settings' folder should be
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    }
    const QString chemin = obstacle + QStringLiteral("/reglages.ini");
    ReglagesQt reglages(chemin);
    EXPECT_EQ(reglages.emplacement(), chemin);
    reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T6"), QStringLiteral("1"));
    EXPECT_FALSE(reglages.enregistre());
    ASSERT_TRUE(QFile::remove(obstacle));
    ASSERT_TRUE(QDir().mkpath(obstacle));
    reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T6"), QStringLiteral("1"));
    EXPECT_TRUE(reglages.enregistre());
    EXPECT_EQ(ReglagesQt(chemin).GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T6")), QStringLiteral("1"));
}

// A read-only settings file is not written, and that is told. (A user who
// may write any file writes it all the same: the test needs another user.)
TEST(Reglages, FichierEnLectureSeule)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "run as root, who may write a read-only file";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("reglages.ini"));
    {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write("[valeurs]\nt6=12\n");
    }
    ASSERT_TRUE(QFile::setPermissions(chemin, QFileDevice::ReadOwner));
    ReglagesQt reglages(chemin);
    reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T6"), QStringLiteral("13"));
    EXPECT_FALSE(reglages.enregistre());
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll(), QByteArray("[valeurs]\nt6=12\n"));
}

// A value longer than any the program writes is damage: it reads as the
// default and its key is kept, once, for the start-up to tell.
TEST(Reglages, ValeurTropLongueRefusee)
{
    ReglagesMemoire reglages;
    const QString juste(Reglages::LongueurMaxValeur, QLatin1Char('a'));
    reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(0)"), juste);
    reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(1)"), juste + QLatin1Char('a'));
    EXPECT_EQ(reglages.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(0)")), juste);
    EXPECT_EQ(reglages.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(1)"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(reglages.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(1)")), QString());
    EXPECT_EQ(reglages.clesRefusees(), QStringList{QStringLiteral("Nom(1)")});
}

TEST(Reglages, EnMemoireIgnoreAussiLaCasse)
{
    ReglagesMemoire reglages;
    reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("C1 0"), QStringLiteral("1"));
    EXPECT_EQ(reglages.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("c1 0")), QStringLiteral("1"));
    EXPECT_EQ(reglages.ecritures(), QStringList{QStringLiteral("valeurs/c1 0")});
}

TEST(HorlogeFigee, DonneLInstantRegle)
{
    HorlogeFigee horloge(QDateTime(QDate(2026, 1, 5), QTime(9, 5, 3, 250), Qt::UTC), 3600);
    const TempsSysteme t = horloge.GetSystemTime();
    EXPECT_EQ(t.annee, 2026);
    EXPECT_EQ(t.mois, 1);
    EXPECT_EQ(t.jour, 5);
    EXPECT_EQ(t.jourSemaine, 1); // a Monday
    EXPECT_EQ(t.heure, 9);
    EXPECT_EQ(t.minute, 5);
    EXPECT_EQ(t.seconde, 3);
    EXPECT_EQ(t.millisecondes, 250);
    EXPECT_EQ(horloge.heureLocale().time().hour(), 10);
    horloge.avance(57 * 1000);
    EXPECT_EQ(horloge.GetSystemTime().minute, 6);
}

TEST(MessagesScriptes, RepondentDansLOrdre)
{
    MessagesScriptes messages;
    messages.repondra(ReponseMessage::Non);
    EXPECT_EQ(messages.MsgBox(QStringLiteral("Quitter ?"), BoutonsMessage::OuiNon, {}, IconeMessage::Question),
              ReponseMessage::Non);
    EXPECT_EQ(messages.MsgBox(QStringLiteral("Encore ?"), BoutonsMessage::Ok, {}, IconeMessage::Aucune),
              ReponseMessage::Ok);
    ASSERT_EQ(messages.affichages.size(), 2);
    EXPECT_EQ(messages.affichages[0].texte, QStringLiteral("Quitter ?"));
}

TEST(MessagesScriptes, ChoixDansLOrdre)
{
    MessagesScriptes messages;
    messages.choisira(2);
    const QStringList boutons{QStringLiteral("Un"), QStringLiteral("Deux"), QStringLiteral("Trois")};
    EXPECT_EQ(messages.Choix(QStringLiteral("Lequel ?"), boutons, {}, IconeMessage::Aucune), 2);
    EXPECT_EQ(messages.Choix(QStringLiteral("Encore ?"), boutons, {}, IconeMessage::Aucune), -1);   // closed without a button
    ASSERT_EQ(messages.affichages.size(), 2);
    EXPECT_EQ(messages.affichages[0].choix, boutons);
}
