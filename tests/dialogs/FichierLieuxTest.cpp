// The places file as the editor reads and writes it: round trips, the
// Part's examples, a damaged file of which nothing is lost, the limits, the
// whole-or-nothing write, and the chart's reader reading every file the
// editor writes. Widget-free.
#include "dialogs/modeles/FichierLieux.h"
#include "dialogs/modeles/SaisieLieu.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "chart/ObjetsUtilisateur.h"
#include "core/Nombres.h"
#include "support/FichiersEssai.h"

namespace pelmora {
namespace {

using test::EcritFichier;
using test::LitFichier;

LieuUtilisateur Lieu(const char* lat, const char* lon, int rayon, const char* nom)
{
    return {QString::fromLatin1(lat), QString::fromLatin1(lon), rayon, QString::fromUtf8(nom)};
}

// One line per row: how the editor reads it.
TEST(FichierLieux, LigneLue)
{
    struct Cas {
        const char* source;
        QByteArray ligne;
        bool lieu;
        const char* lat;
        const char* lon;
        int rayon;
        QByteArray nom;
    } cas[] = {
        {"the Part's example", "+45.50 -05.25 3 Pointe Nord", true, "+45.50", "-05.25", 3, "Pointe Nord"},
        {"three digits of longitude", "+12.00 +123.45 10 Large", true, "+12.00", "+123.45", 10, "Large"},
        {"name with blanks kept whole", "-01.00 +002.00 0  Deux  blancs ", true, "-01.00", "+002.00", 0,
         " Deux  blancs "},
        {"empty name", "+01.00 +002.00 4 ", true, "+01.00", "+002.00", 4, ""},
        {"Latin-1 name", "+47.30 +002.30 2 \xCEle d'Yeu", true, "+47.30", "+002.30", 2, "\xCEle d'Yeu"},
        {"radius rounded half to even", "+01.00 +02.00 2.5 X", true, "+01.00", "+02.00", 2, "X"},
        {"comment", ";+45.50 -05.25 3 Note", false, "", "", 0, ""},
        {"empty", "", false, "", "", 0, ""},
        {"two blanks only", "+45.50 -05.25 3", false, "", "", 0, ""},
        {"radius not a number", "+45.50 -05.25 trois Pointe", false, "", "", 0, ""},
        {"radius beyond 16 bits", "+45.50 -05.25 40000 Pointe", false, "", "", 0, ""},
        {"latitude not a number", "N45.50 -05.25 3 Pointe", false, "", "", 0, ""},
        {"empty latitude", " -05.25 3 Pointe", false, "", "", 0, ""},
        {"coordinate of 1000 degrees", "+1000.00 -05.25 3 Pointe", false, "", "", 0, ""},
        {"line beyond the length limit", "+45.50 -05.25 3 " + QByteArray(LongueurMaxLigneLieu, 'x'), false, "",
         "", 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source);
        const std::optional<LieuUtilisateur> lieu = LitLigneLieu(c.ligne);
        ASSERT_EQ(lieu.has_value(), c.lieu);
        if (!lieu)
            continue;
        EXPECT_EQ(lieu->LatUtil, QString::fromLatin1(c.lat));
        EXPECT_EQ(lieu->LonUtil, QString::fromLatin1(c.lon));
        EXPECT_EQ(lieu->RayonUtil, c.rayon);
        EXPECT_EQ(lieu->NomUtil, QString::fromLatin1(c.nom));
        if (c.rayon != 2 || c.nom != "X")   // a rounded radius is written as its whole number
            EXPECT_EQ(LigneLieu(*lieu), c.ligne);
    }
}

// Empty lines and comments are skipped and gone after the next save; the
// places come back in their order, byte for byte.
TEST(FichierLieux, AllerRetour)
{
    const QByteArray fichier = "; my marks\r\n"
                               "+45.50 -05.25 3 Pointe Nord\r\n"
                               "\r\n"
                               "+47.30 +002.30 2 \xCEle d'Yeu\r\n"
                               "-12.05 +077.04 0 Callao\r\n";
    const ListeLieux liste = ListeLieux::depuisContenu(fichier);
    ASSERT_EQ(liste.nombre(), 3);
    EXPECT_EQ(liste.lieu(0), Lieu("+45.50", "-05.25", 3, "Pointe Nord"));
    EXPECT_EQ(liste.lieu(1).NomUtil, QString::fromUtf8("Île d'Yeu"));
    EXPECT_EQ(liste.lignesConservees(), 0);
    EXPECT_EQ(liste.contenu(), "+45.50 -05.25 3 Pointe Nord\r\n"
                               "+47.30 +002.30 2 \xCEle d'Yeu\r\n"
                               "-12.05 +077.04 0 Callao\r\n");
    EXPECT_EQ(ListeLieux::depuisContenu(liste.contenu()).contenu(), liste.contenu());

    // Line ends of LF alone read the same; the save writes CR LF.
    QByteArray unix = fichier;
    unix.replace("\r\n", "\n");
    EXPECT_EQ(ListeLieux::depuisContenu(unix).contenu(), liste.contenu());
    // A last line without its line end is a line.
    EXPECT_EQ(ListeLieux::depuisContenu("+01.00 +02.00 1 A").nombre(), 1);
    EXPECT_EQ(ListeLieux::depuisContenu("").nombre(), 0);
}

// A damaged file: every line the editor cannot show stays where it stood,
// byte for byte, while places around it are changed, added and deleted.
TEST(FichierLieux, FichierAbimeRienNEstPerdu)
{
    const QByteArray longue = "+10.00 +010.00 1 " + QByteArray(LongueurMaxLigneLieu, 'L');
    const QByteArray fichier = "+45.50 -05.25 3 Pointe Nord\r\n"
                               "broken line\r\n"
                               "+46.00 -02.00 deux Roche\r\n"
                               "+47.00 -03.00 4 A supprimer\r\n"
                               "\x01\x02\xff binary\r\n"
                               + longue + "\r\n"
                               "+48.00 -04.00 5 Garde\r\n";
    ListeLieux liste = ListeLieux::depuisContenu(fichier);
    ASSERT_EQ(liste.nombre(), 3);
    EXPECT_EQ(liste.lignesConservees(), 4);
    EXPECT_EQ(liste.contenu(), fichier);   // saved unchanged: the same bytes

    ASSERT_TRUE(liste.remplace(0, Lieu("+45.51", "-05.25", 3, "Pointe Nord")));
    ASSERT_TRUE(liste.supprime(1));
    ASSERT_TRUE(liste.ajoute(Lieu("+49.00", "-06.00", 2, "Nouveau")));
    EXPECT_FALSE(liste.remplace(3, Lieu("+0.00", "+0.00", 0, "x")));
    EXPECT_FALSE(liste.supprime(-1));
    EXPECT_EQ(liste.contenu(), "+45.51 -05.25 3 Pointe Nord\r\n"
                               "broken line\r\n"
                               "+46.00 -02.00 deux Roche\r\n"
                               "\x01\x02\xff binary\r\n"
                               + longue + "\r\n"
                               "+48.00 -04.00 5 Garde\r\n"
                               "+49.00 -06.00 2 Nouveau\r\n");
}

// No place name is a deletion marker: a place named "PlusRien" is a place.
TEST(FichierLieux, AucunNomNEstUnMarqueur)
{
    ListeLieux liste = ListeLieux::depuisContenu("+01.00 +01.00 1 PlusRien\r\n+02.00 +02.00 2 B\r\n");
    ASSERT_EQ(liste.nombre(), 2);
    ASSERT_TRUE(liste.supprime(1));
    EXPECT_EQ(liste.contenu(), "+01.00 +01.00 1 PlusRien\r\n");
}

// Beyond 2,001 places the list is full; the places after are kept unread.
TEST(FichierLieux, ListePleine)
{
    QByteArray fichier;
    for (int i = 0; i < NombreMaxLieux + 5; ++i)
        fichier += "+01.00 +01.00 1 P" + QByteArray::number(i) + "\r\n";
    ListeLieux liste = ListeLieux::depuisContenu(fichier);
    EXPECT_EQ(liste.nombre(), NombreMaxLieux);
    EXPECT_EQ(liste.lignesConservees(), 5);
    EXPECT_TRUE(liste.pleine());
    EXPECT_FALSE(liste.ajoute(Lieu("+02.00", "+02.00", 2, "En trop")));
    EXPECT_EQ(liste.contenu(), fichier);
    ASSERT_TRUE(liste.supprime(0));
    EXPECT_FALSE(liste.pleine());
    EXPECT_TRUE(liste.ajoute(Lieu("+02.00", "+02.00", 2, "A sa place")));
}

TEST(FichierLieux, LectureEtEcritureDuFichier)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Utilisateur.txt"));

    // No file yet: an empty list; the first save creates the file, and its folder.
    LectureFichierLieux lecture = LitFichierLieux(chemin);
    EXPECT_EQ(lecture.etat, EtatFichierLieux::Absent);
    EXPECT_EQ(lecture.liste.nombre(), 0);
    ASSERT_TRUE(lecture.liste.ajoute(Lieu("+45.50", "-05.25", 3, "Pointe Nord")));
    const QString ailleurs = dossier.filePath(QStringLiteral("donnees/Pelmora/Utilisateur.txt"));
    EXPECT_FALSE(EcritFichierLieux(ailleurs, lecture.liste));
    EXPECT_EQ(LitFichier(ailleurs), "+45.50 -05.25 3 Pointe Nord\r\n");

    EcritFichier(chemin, "+01.00 +01.00 1 A\r\n");
    lecture = LitFichierLieux(chemin);
    EXPECT_EQ(lecture.etat, EtatFichierLieux::Lu);
    EXPECT_EQ(lecture.liste.nombre(), 1);

    // A folder in the file's place, and a file beyond the size limit.
    EXPECT_EQ(LitFichierLieux(dossier.path()).etat, EtatFichierLieux::Illisible);
    const QString gros = dossier.filePath(QStringLiteral("gros.txt"));
    {
        QFile f(gros);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(TailleMaxFichierLieux + 1));
    }
    EXPECT_EQ(LitFichierLieux(gros).etat, EtatFichierLieux::TropGrand);

    // A write that cannot be done says why and leaves the file as it was.
    const QString sousUnFichier = chemin + QStringLiteral("/Utilisateur.txt");
    EXPECT_EQ(EcritFichierLieux(sousUnFichier, lecture.liste), ErreurFichier::Introuvable);
    EXPECT_EQ(LitFichier(chemin), "+01.00 +01.00 1 A\r\n");
}

// Every file the editor writes is read by the chart's reader place for
// place: the same latitude, longitude, radius and name. The places are made
// from the fields as a user types them, over the whole range of each field.
TEST(FichierLieux, LeLecteurDeLaCarteLitToutCeQueLEditeurEcrit)
{
    QRandomGenerator alea(20261214);
    ListeLieux liste;
    std::vector<LieuUtilisateur> attendus;
    auto ajoute = [&](const SaisieLieu& s, int MinouCent) {
        const LieuSaisi lu = LitSaisieLieu(s, MinouCent);
        ASSERT_TRUE(lu.lieu) << s.nom.toStdString();
        ASSERT_TRUE(liste.ajoute(*lu.lieu));
        attendus.push_back(*lu.lieu);
    };
    // The corners of the ranges, then random places.
    for (const char* latitude : {"0", "9", "10", "89", "90"})
        for (const char* longitude : {"0", "9", "99", "100", "179", "180"})
            for (bool nord : {true, false})
                for (bool est : {true, false}) {
                    SaisieLieu s;
                    s.nom = QStringLiteral(" Lieu %1 %2 ").arg(QLatin1String(latitude), QLatin1String(longitude));
                    s.degresLatitude = QString::fromLatin1(latitude);
                    s.degresLongitude = QString::fromLatin1(longitude);
                    s.nord = nord;
                    s.est = est;
                    s.rayon = nord ? QStringLiteral("0") : QStringLiteral("999");
                    ajoute(s, MinutesArc);
                }
    const QString lettres = QString::fromUtf8("abcXYZ éèàçÎÿ;'-0123456789");
    while (liste.nombre() < NombreMaxLieux) {
        SaisieLieu s;
        const int minouCent = alea.bounded(2) ? MinutesArc : CentiemesDegre;
        s.degresLatitude = QString::number(alea.bounded(90));
        s.minutesLatitude = QString::number(alea.bounded(minouCent * 100) / 100.0, 'f', 2);
        s.degresLongitude = QString::number(alea.bounded(180));
        s.minutesLongitude = QString::number(alea.bounded(minouCent * 100) / 100.0, 'f', 2);
        s.nord = alea.bounded(2);
        s.est = alea.bounded(2);
        s.rayon = QString::number(alea.bounded(RayonMaxMilles + 1));
        const int longueur = 1 + alea.bounded(LongueurMaxNomLieu);
        for (int i = 0; i < longueur; ++i)
            s.nom += lettres.at(alea.bounded(lettres.size()));
        if (s.nom.trimmed().isEmpty())
            s.nom = QStringLiteral("x");
        ajoute(s, minouCent);
    }

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Utilisateur.txt"));
    ASSERT_FALSE(EcritFichierLieux(chemin, liste));
    const FichierObjets carte = LitObjetsUtilisateur(chemin);
    ASSERT_EQ(carte.objets.size(), attendus.size());
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        SCOPED_TRACE(LigneLieu(attendus[i]).toStdString());
        EXPECT_EQ(carte.objets[i].latitudeDeg, LitNombreSimple(attendus[i].LatUtil));
        EXPECT_EQ(carte.objets[i].longitudeOuestDeg, LitNombreSimple(attendus[i].LonUtil));
        EXPECT_EQ(carte.objets[i].rayonMilles, attendus[i].RayonUtil);
        EXPECT_EQ(carte.objets[i].nom, attendus[i].NomUtil);
    }
    // And the editor reads back what it wrote.
    const LectureFichierLieux relue = LitFichierLieux(chemin);
    ASSERT_EQ(relue.liste.nombre(), static_cast<int>(attendus.size()));
    for (int i = 0; i < relue.liste.nombre(); ++i)
        EXPECT_EQ(relue.liste.lieu(i), attendus[static_cast<std::size_t>(i)]);
}

} // namespace
} // namespace pelmora
