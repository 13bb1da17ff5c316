// The cities and places readers within their limits (8 MiB, 100,000 lines,
// 1,000 characters a line): what an empty, binary, huge or over-long file
// gives, what was cut, and nothing lost of what fits.
#include "chart/ObjetsUtilisateur.h"
#include "chart/Villes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace pelmora;

namespace {

// What either reader gave, in common terms.
struct Lu {
    EtatLecture etat = EtatLecture::Absent;
    std::vector<QString> noms;
    std::vector<double> nombres;   // every latitude, longitude and radius read
    Coupes coupes;
};

Lu litVilles(const QString& chemin)
{
    const FichierVilles f = LitVilles(chemin);
    Lu lu{f.etat, {}, {}, f.coupes};
    for (const Ville& v : f.villes) {
        lu.noms.push_back(v.nom);
        lu.nombres.insert(lu.nombres.end(), {v.latitudeDeg, v.longitudeOuestDeg});
    }
    return lu;
}

Lu litObjets(const QString& chemin)
{
    const FichierObjets f = LitObjetsUtilisateur(chemin);
    Lu lu{f.etat, {}, {}, f.coupes};
    for (const ObjetUtilisateur& o : f.objets) {
        lu.noms.push_back(o.nom);
        lu.nombres.insert(lu.nombres.end(), {o.latitudeDeg, o.longitudeOuestDeg, o.rayonMilles});
    }
    return lu;
}

struct Lecteur {
    const char* nom;
    std::function<Lu(const QString&)> lit;
    QByteArray debutLigne;   // an entry's fields before its name, as each file writes them
};

// n entries named N0, N1, ... each line padded with blanks to largeur bytes
// (its CR LF included) when largeur is given.
QByteArray entrees(const QByteArray& debutLigne, int n, int largeur = 0)
{
    QByteArray contenu;
    for (int i = 0; i < n; ++i) {
        QByteArray ligne = debutLigne + "N" + QByteArray::number(i);
        if (largeur > 0)
            ligne = ligne.leftJustified(largeur - 2, ' ');
        contenu += ligne + "\r\n";
    }
    return contenu;
}

} // namespace

TEST(VillesObjetsLimites, FichierLuDansSesLimites)
{
    const Lecteur lecteurs[] = {
        {"Villes.txt", litVilles, "+48.87 -002.33 0C "},
        {"Utilisateur.txt", litObjets, "+43.30 -005.37 10 "},
    };
    for (const Lecteur& l : lecteurs) {
        SCOPED_TRACE(l.nom);
        const QByteArray longue = l.debutLigne + QByteArray(2000, 'L');
        struct Cas {
            const char* source;
            QByteArray contenu;
            EtatLecture etat;
            std::size_t entrees;
            bool finLaissee;
            qsizetype lignesLues, raccourcies;
        } cas[] = {
            {"empty file", QByteArray(), EtatLecture::Vide, 0, false, 0, 0},
            {"blanks and line ends only", "\r\n  \r\n\t\r\n", EtatLecture::Vide, 0, false, 0, 0},
            {"binary: control bytes after a good line", entrees(l.debutLigne, 1) + QByteArray("\x00\x10\x7f", 3),
             EtatLecture::Binaire, 0, false, 0, 0},
            {"100,001 lines: the first 100,000 kept, the last left out", entrees(l.debutLigne, 100001),
             EtatLecture::Lu, 100000, true, 100000, 0},
            // 8 MiB / 100 bytes = 83,886 whole lines and part of the next.
            {"9 MB in lines of 100 bytes: the whole lines within 8 MiB kept", entrees(l.debutLigne, 90000, 100),
             EtatLecture::Lu, 83886, true, 83886, 0},
            {"a line of 2,018 characters between two: cut to 1,000, its entry kept",
             entrees(l.debutLigne, 1) + longue + "\r\n" + entrees(l.debutLigne, 1), EtatLecture::Lu, 3, false, 3, 1},
        };
        QTemporaryDir dossier;
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.source);
            const QString chemin = dossier.filePath(QLatin1String(l.nom));
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.contenu);
            f.close();
            const Lu lu = l.lit(chemin);
            EXPECT_EQ(lu.etat, c.etat);
            ASSERT_EQ(lu.noms.size(), c.entrees);
            EXPECT_EQ(lu.coupes.finLaissee, c.finLaissee);
            EXPECT_EQ(lu.coupes.lignesLues, c.lignesLues);
            EXPECT_EQ(lu.coupes.lignesRaccourcies, c.raccourcies);
            EXPECT_EQ(lu.coupes.lignesIllisibles, 0);
            for (double v : lu.nombres)
                ASSERT_TRUE(std::isfinite(v));
            for (const QString& nom : lu.noms)
                ASSERT_LE(nom.size(), LimitesVillesObjets.longueurLigneMax);
            if (c.raccourcies > 0) {
                EXPECT_EQ(lu.noms[1], QString(1000 - l.debutLigne.size(), QLatin1Char('L')));
                EXPECT_EQ(lu.noms[2], QStringLiteral("N0")) << "the line after it read whole";
            } else if (c.entrees > 0) {
                EXPECT_EQ(lu.noms.back().trimmed(), QStringLiteral("N%1").arg(c.entrees - 1))
                    << "every entry up to the cut";
            }
        }
        EXPECT_EQ(l.lit(dossier.filePath(QStringLiteral("Absent.txt"))).etat, EtatLecture::Absent);
    }
}
