// Reading the user places file as the chart reads it.
#include "chart/ObjetsUtilisateur.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pelmora;

// Each row: a places line as the places editor writes it (latitude, West
// longitude, radius, name) and what the positional reading gives.
TEST(ObjetsUtilisateur, LigneLueParPositions)
{
    struct Cas {
        const char* source;
        const char* ligne;
        LigneLue etat;
        double latitudeDeg, longitudeOuestDeg, rayonMilles;
        const char* nom;
    } cas[] = {
        {"a place with its name", "+43.30 -005.37 10 Marseille", LigneLue::Entree, 43.30, -5.37,
         10, "Marseille"},
        {"radius 0: a dot with its name", "-12.05 +077.04 0 Callao", LigneLue::Entree, -12.05,
         77.04, 0, "Callao"},
        {"name with blanks", "+50.00 +001.00 25 Point de rendez-vous", LigneLue::Entree, 50.0,
         1.0, 25, "Point de rendez-vous"},
        {"a place without a name", "+45.00 +030.00 5", LigneLue::Entree, 45.0, 30.0, 5, ""},
        {"a place without a name, trailing blank", "+45.00 +030.00 5 ", LigneLue::Entree, 45.0,
         30.0, 5, ""},
        {"\";\" further on does not matter", "+43.30 -005.37 3 Bou\xe9" "e; nord", LigneLue::Entree,
         43.30, -5.37, 3, "Bou\xe9" "e; nord"},
        {"comment line", ";+43.30 -005.37 10 Marseille", LigneLue::SansEntree, 0, 0, 0, ""},
        {"empty line", "", LigneLue::SansEntree, 0, 0, 0, ""},
        {"no blank at all", "Marseille", LigneLue::Malformee, 0, 0, 0, ""},
        {"no radius", "+43.30 -005.37", LigneLue::Malformee, 0, 0, 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source);
        const LectureLigneObjet lue = LitLigneObjet(QString::fromLatin1(c.ligne));
        EXPECT_EQ(lue.etat, c.etat);
        if (c.etat != LigneLue::Entree)
            continue;
        EXPECT_NEAR(lue.objet.latitudeDeg, c.latitudeDeg, 1e-9);
        EXPECT_NEAR(lue.objet.longitudeOuestDeg, c.longitudeOuestDeg, 1e-9);
        EXPECT_NEAR(lue.objet.rayonMilles, c.rayonMilles, 1e-9);
        EXPECT_EQ(lue.objet.nom, QString::fromLatin1(c.nom));
    }
}

TEST(ObjetsUtilisateur, LigneMalformeeSauteeLeResteLu)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Utilisateur.txt"));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("+43.30 -005.37 10 Marseille\r\nbroken\r\n;note\r\n+45.00 +030.00 5\r\n");
    f.close();
    const FichierObjets lu = LitObjetsUtilisateur(chemin);
    ASSERT_EQ(lu.etat, EtatLecture::Lu);
    ASSERT_EQ(lu.objets.size(), 2u);
    EXPECT_EQ(lu.objets[0].nom, QStringLiteral("Marseille"));
    EXPECT_TRUE(lu.objets[1].nom.isEmpty());
    EXPECT_EQ(lu.coupes.lignesIllisibles, 1);
    EXPECT_EQ(LitObjetsUtilisateur(dossier.filePath(QStringLiteral("Absent.txt"))).etat, EtatLecture::Absent);
}
