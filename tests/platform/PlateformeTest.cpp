#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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
