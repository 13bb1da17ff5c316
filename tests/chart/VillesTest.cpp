// Reading the cities file: the fixed-offset layout, skipped lines, and the
// cities file shipped in the program folder.
#include "chart/Villes.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pelmora;

// Each row: a cities line and what the positional reading gives. Positions
// of Natural Earth 1:10m populated places, rounded to 0.01 degree.
TEST(Villes, LigneLueParPositions)
{
    struct Cas {
        const char* source;
        const char* ligne;
        LigneLue etat;
        double latitudeDeg, longitudeOuestDeg;
        int classe;
        const char* nom;
    } cas[] = {
        {"Paris 48.87 N 2.33 E, class field of two characters", "+48.87 -002.33 0C Paris",
         LigneLue::Entree, 48.87, -2.33, 0, "Paris"},
        {"name with blanks: New York 40.75 N 73.98 W", "+40.75 +073.98 1V New York",
         LigneLue::Entree, 40.75, 73.98, 1, "New York"},
        {"southern, eastern: Sydney 33.92 S 151.19 E", "-33.92 -151.19 1V Sydney",
         LigneLue::Entree, -33.92, -151.19, 1, "Sydney"},
        {"class digit then two blanks", "+51.50 +000.12 0  London", LigneLue::Entree, 51.50,
         0.12, 0, "London"},
        {"Latin-1 name", "+59.91 -010.75 1C B\xe6rum", LigneLue::Entree, 59.91, -10.75, 1,
         "B\xe6rum"},
        {"no name field: a city without a name", "+48.87 -002.33 0C", LigneLue::Entree, 48.87,
         -2.33, 0, ""},
        {"empty line", "", LigneLue::SansEntree, 0, 0, 0, ""},
        {"comment line", "; Cities of the world", LigneLue::SansEntree, 0, 0, 0, ""},
        {"\";\" after the name", "+48.87 -002.33 0C Paris; capital", LigneLue::SansEntree, 0, 0,
         0, ""},
        {"no blank at all", "Paris", LigneLue::Malformee, 0, 0, 0, ""},
        {"class character not a digit", "+48.87 -002.33 XC Paris", LigneLue::Malformee, 0, 0, 0,
         ""},
        {"no class field", "+48.87 -002.33", LigneLue::Malformee, 0, 0, 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source);
        const LectureLigneVille lue = LitLigneVille(QString::fromLatin1(c.ligne));
        EXPECT_EQ(lue.etat, c.etat);
        if (c.etat != LigneLue::Entree)
            continue;
        EXPECT_NEAR(lue.ville.latitudeDeg, c.latitudeDeg, 1e-9);
        EXPECT_NEAR(lue.ville.longitudeOuestDeg, c.longitudeOuestDeg, 1e-9);
        EXPECT_EQ(lue.ville.classe, c.classe);
        EXPECT_EQ(lue.ville.nom, QString::fromLatin1(c.nom));
    }
}

// A malformed line is skipped and the rest of the file still read.
TEST(Villes, LigneMalformeeSauteeLeResteLu)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Villes.txt"));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; header\r\n+48.87 -002.33 0C Paris\r\nBroken\r\n\r\n+40.75 +073.98 1V New York\r\n"
            "+59.89 -010.52 7V B\xe6rum\r\n");
    f.close();
    const FichierVilles lu = LitVilles(chemin);
    ASSERT_EQ(lu.etat, EtatLecture::Lu);
    ASSERT_EQ(lu.villes.size(), 3u);
    EXPECT_EQ(lu.villes[1].nom, QStringLiteral("New York"));
    EXPECT_EQ(lu.villes[2].nom, QStringLiteral(u"B\u00e6rum")) << "single-byte Latin-1 text";
    EXPECT_EQ(lu.coupes.lignesIllisibles, 1);
    EXPECT_EQ(LitVilles(dossier.filePath(QStringLiteral("Absent.txt"))).etat, EtatLecture::Absent);
}

// The shipped cities file: every line that is no comment parses back exactly
// as its blank-separated fields say (a reading independent of the offsets).
TEST(Villes, FichierLivreRelu)
{
    QFile f(QStringLiteral(PELMORA_SOURCE_DIR "/data/Villes.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lignes = f.readAll().split('\n');
    int villes = 0;
    const QRegularExpression forme(
        QStringLiteral("^([+-]\\d\\d\\.\\d\\d) ([+-]\\d\\d\\d\\.\\d\\d) (\\d)[A-Z] (\\S.*)$"));
    for (QByteArray brute : lignes) {
        ASSERT_TRUE(brute.isEmpty() || brute.endsWith('\r')) << "CR LF line ends";
        brute.chop(brute.isEmpty() ? 0 : 1);
        const QString ligne = QString::fromLatin1(brute);
        if (ligne.startsWith(QLatin1Char(';')) || ligne.isEmpty())
            continue;
        SCOPED_TRACE(ligne.toStdString());
        const QRegularExpressionMatch m = forme.match(ligne);
        ASSERT_TRUE(m.hasMatch());
        const LectureLigneVille lue = LitLigneVille(ligne);
        ASSERT_EQ(lue.etat, LigneLue::Entree);
        EXPECT_EQ(lue.ville.latitudeDeg, m.captured(1).toDouble());
        EXPECT_EQ(lue.ville.longitudeOuestDeg, m.captured(2).toDouble());
        EXPECT_EQ(lue.ville.classe, m.captured(3).toInt());
        EXPECT_EQ(lue.ville.nom, m.captured(4));
        EXPECT_FALSE(lue.ville.nom.contains(QLatin1Char(';')));
        ++villes;
    }
    EXPECT_GT(villes, 5000);
}
