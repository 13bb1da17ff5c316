// The settings file as start-up reads it, damaged in the ways a file is:
// empty, binary, a value past the store's limit, a line of garbage past any
// real length. What can be read is read (nothing lost), what cannot takes its
// default and is named.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "mainwin/ReglagesDonnees.h"
#include "platform/Reglages.h"

namespace pelmora {
namespace {

TEST(ReglagesDemarrage, FichiersEndommages)
{
    QByteArray binaire(4096, '\0');
    for (int i = 0; i < binaire.size(); ++i)
        binaire[i] = static_cast<char>((i * 7919 + 13) % 256);
    const QByteArray bon = "[valeurs]\nt8=47\nhem=Nord\nlangue=1\n";
    struct Cas {
        const char* nom;
        QByteArray contenu;
        bool bonLu;                  // T8, Hem and Langue read
        QStringList refusees;
    };
    const Cas cas[] = {
        {"empty", QByteArray(), false, {}},
        {"binary, then good lines", binaire + "\n" + bon, true, {}},
        {"value past the limit", bon + "t6=" + QByteArray(Reglages::LongueurMaxValeur + 1, '1') + "\n", true,
         {QStringLiteral("T6")}},
        {"value at the limit", bon + "t6=" + QByteArray(Reglages::LongueurMaxValeur - 3, '0') + "123\n", true, {}},
        {"a line of garbage", QByteArray(1'000'000, 'x') + "\n" + bon, true, {}},
        {"values the fields refuse", bon + "t7=1e308\nt9=nan\nt10=inf\n", true,
         {QStringLiteral("T7"), QStringLiteral("T9"), QStringLiteral("T10")}},
        {"a fraction of a degree", bon + "t6=3.5\nt7=15\n", true, {QStringLiteral("T6")}},
        {"a longitude of 180 degrees with minutes", bon + "t6=180\nt7=1\n", true, {QStringLiteral("T7")}},
        {"a latitude of 47 degrees with minutes", bon + "t9=59\n", true, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const QString chemin = dossier.filePath(QStringLiteral("Pelmora.ini"));
        {
            QFile fichier(chemin);
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
            fichier.write(c.contenu);
        }
        const ReglagesQt reglages(chemin);
        const ReglagesDemarrage r = LitReglagesDemarrage(reglages);
        EXPECT_EQ(r.T8, c.bonLu ? QStringLiteral("47") : QString());
        EXPECT_EQ(r.Hem, c.bonLu ? QStringLiteral("Nord") : QString());
        EXPECT_EQ(r.Langue, c.bonLu ? 1 : 0);
        EXPECT_TRUE(r.T6.size() <= 3);
        EXPECT_EQ(r.refusees, c.refusees);
    }
}

} // namespace
} // namespace pelmora
