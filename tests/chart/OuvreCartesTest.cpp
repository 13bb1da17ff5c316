// The whole map drawing: layer choice, missing files and their messages,
// the report of Label51, the world view, and drawings asked for while one
// runs.
#include "chart/CadreCarte.h"
#include "chart/OuvreCartes.h"
#include "chart/SurfaceEnregistreuse.h"
#include "lang/TableMessages.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace pelmora;

namespace {

// A program folder with small layer files: every layer a single segment
// near 50° N 0° (two points), except where a test takes one away.
class DossierCartes {
public:
    DossierCartes()
    {
        ecrit("Contours.Asc", "0.500000 0.549972\r\n0.500500 0.550500\r\n");
        ecrit("Totale.asc", "0.500000 0.549972\r\n0.500500 0.550500\r\n");
        ecrit("Iles.Asc", "0.500000 0.549972\r\n0.500500 0.550500\r\n2 0\r\n0.5002 0.5502\r\n0.5003 0.5503\r\n");
        ecrit("Rivieres.Asc", "0.500000 0.549972\r\n0.500500 0.550500\r\n");
        ecrit("Lacs.Asc", "0.500000 0.549972\r\n0.500500 0.550500\r\n");
        ecrit("Villes.txt", "+50.00 -000.10 1C Le Havre\r\n+50.10 +000.10 5V Fécamp\r\n");
    }
    void ecrit(const char* nom, const QByteArray& contenu)
    {
        QFile f(chemin(nom));
        f.open(QIODevice::WriteOnly);
        f.write(contenu);
    }
    void retire(const char* nom) { QFile::remove(chemin(nom)); }
    QString chemin(const char* nom) const { return dossier_.filePath(QLatin1String(nom)); }
    QString racine() const { return dossier_.path(); }

private:
    QTemporaryDir dossier_;
};

struct Banc {
    DossierCartes dossier;
    SurfaceEnregistreuse surface{15000, 10000};
    CadreCarte cadre;
    MessagesScriptes boites;
    TableMessages messages;
    HorlogeFigee horloge;
    OuvreCartes cartes{{dossier.racine(), cadre, surface, boites, messages, horloge}};

    Banc()
    {
        messages.fixe(1, QStringLiteral("Fichier des villes illisible"));
        messages.fixe(2, QStringLiteral("Fichier des objets illisible"));
        messages.fixe(3, QStringLiteral("Fichier de carte illisible : "));
        messages.fixe(26, QStringLiteral("Carte tracée en "));
        messages.fixe(27, QStringLiteral(" seconde"));
        messages.fixe(46, QStringLiteral("Fichier lu en partie : "));
        messages.fixe(47, QStringLiteral("Fin laissée après la ligne "));
        messages.fixe(48, QStringLiteral("Lignes coupées : "));
        messages.fixe(49, QStringLiteral("Lignes illisibles : "));
        cadre.centreSurImage(15000, 10000);
        cadre.zoomMilles = 200;
        cadre.latCentreDeg = 50.0f;
        cadre.lonCentreDeg = 0.0f;
        cadre.echellesFeuille(10000, 50.0);
    }
    // Lines of a colour drawn since the chart was last cleared.
    std::size_t lignes(Couleur c) const
    {
        std::size_t n = 0;
        for (const Trace& t : surface.traces()) {
            if (t.genre == GenreTrace::Efface)
                n = 0;
            else if (t.genre == GenreTrace::Ligne && t.couleur == c)
                ++n;
        }
        return n;
    }
};

} // namespace

// Which layers each choice of the map panel draws, and in what colour
// (the layer table: Contours RGB(100,100,100), Totale black, Iles
// RGB(130,150,130), Rivieres RGB(0,150,180), Lacs &HFF0000).
TEST(OuvreCartes, CouchesSelonLesChoix)
{
    struct Cas {
        const char* source;
        int opCarte;          // OpCarte_Click index
        int villes, objets;
        std::size_t contours, totale, iles, rivieres, lacs, cercles;
    } cas[] = {
        {"Contours précis: contours, islands, rivers, lakes, cities", 1, 1, 1, 1, 0, 2, 1, 1, 2},
        {"Carte globale: the world map alone, islands and rivers greyed", 0, 1, 1, 0, 1, 0, 0, 0, 2},
        {"no cities, no places", 1, 0, 0, 1, 0, 2, 1, 1, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.source);
        Banc banc;
        OptionsCarte options;
        OpCarte_Click(options, k.opCarte);
        options.villes = k.villes;
        options.objetsDefinis = k.objets;
        banc.cartes.trace(options);
        EXPECT_EQ(banc.lignes(CouleurContours), k.contours);
        EXPECT_EQ(banc.lignes(CouleurTotale), k.totale);
        EXPECT_EQ(banc.lignes(CouleurIles), k.iles);
        EXPECT_EQ(banc.lignes(CouleurRivieres), k.rivieres);
        EXPECT_EQ(banc.lignes(CouleurLacs), k.lacs);
        EXPECT_EQ(banc.surface.traces(GenreTrace::Cercle).size(), k.cercles);
        EXPECT_TRUE(banc.boites.affichages.isEmpty()) << "no places file: nothing said";
    }
}

// OpCarte_Click: "Carte globale" greys the islands and rivers boxes,
// "Contours précis" ticks them.
TEST(OuvreCartes, OpCarteClick)
{
    OptionsCarte options;
    options.iles = 0;
    OpCarte_Click(options, 0);
    EXPECT_TRUE(options.carteGlobale);
    EXPECT_FALSE(options.contoursPrecis);
    EXPECT_EQ(options.iles, 2);
    EXPECT_EQ(options.lacsRivieres, 2);
    OpCarte_Click(options, 1);
    EXPECT_FALSE(options.carteGlobale);
    EXPECT_TRUE(options.contoursPrecis);
    EXPECT_EQ(options.iles, 1);
    EXPECT_EQ(options.lacsRivieres, 1);
}

// Missing or oversized files: message 3 with the file's name, the other
// layers, the cities and the places still drawn; message 1 for the cities;
// the tooltip counts only the files read.
TEST(OuvreCartes, FichiersManquants)
{
    QByteArray tropLong;
    for (int i = 0; i < 60002; ++i)
        tropLong += "0.5 0.5\r\n";
    struct Cas {
        const char* source;
        const char* retire;
        const char* remplace;
        QStringList boites;
        QString infobulle;
        std::size_t lacs, rivieres, cercles;
    } cas[] = {
        {"Lacs.Asc missing: rivers drawn, message 3 then its name, cities drawn", "Lacs.Asc", nullptr,
         {QStringLiteral("Fichier de carte illisible : Lacs.Asc")},
         QStringLiteral("Polygones chargés + 2 + 5 + 2"), 0, 1, 2},
        {"Rivieres.Asc of 60,002 lines: nothing of it, message 3", nullptr, "Rivieres.Asc",
         {QStringLiteral("Fichier de carte illisible : Rivieres.Asc")},
         QStringLiteral("Polygones chargés + 2 + 5 + 2"), 1, 0, 2},
        {"Villes.txt missing: message 1", "Villes.txt", nullptr,
         {QStringLiteral("Fichier des villes illisible")},
         QStringLiteral("Polygones chargés + 2 + 5 + 2 + 2"), 1, 1, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.source);
        Banc banc;
        if (k.retire)
            banc.dossier.retire(k.retire);
        if (k.remplace)
            banc.dossier.ecrit(k.remplace, tropLong);
        banc.cartes.trace(OptionsCarte{});
        QStringList vues;
        for (const auto& b : banc.boites.affichages) {
            vues << b.texte;
            EXPECT_EQ(b.boutons, BoutonsMessage::Ok);
            EXPECT_TRUE(b.titre.isEmpty()) << "the application's title";
        }
        EXPECT_EQ(vues, k.boites);
        EXPECT_EQ(banc.cartes.rapport().infobulle, k.infobulle);
        EXPECT_EQ(banc.lignes(CouleurLacs), k.lacs);
        EXPECT_EQ(banc.lignes(CouleurRivieres), k.rivieres);
        EXPECT_EQ(banc.surface.traces(GenreTrace::Cercle).size(), k.cercles);
    }
}

// The places file: drawn when present, silent when absent; a line that
// cannot be read is skipped and told once, the rest drawn.
TEST(OuvreCartes, ObjetsUtilisateur)
{
    Banc banc;
    banc.dossier.ecrit("Utilisateur.txt", "+50.05 -000.05 3 Mouillage\r\nmalformed\r\n");
    banc.cartes.trace(OptionsCarte{});
    ASSERT_EQ(banc.boites.affichages.size(), 1);
    EXPECT_EQ(banc.boites.affichages[0].texte,
              QStringLiteral("Fichier lu en partie : Utilisateur.txt\r\nLignes illisibles : 1"));
    const std::vector<Trace> textes = banc.surface.textes();
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes.back().texte, QStringLiteral("Mouillage"));
    EXPECT_EQ(banc.surface.couleurTexte(), CouleurNoire);
    banc.cartes.trace(OptionsCarte{});
    EXPECT_EQ(banc.boites.affichages.size(), 1) << "told once, not at every drawing";
}

// Damaged, foreign and huge files, one reader at a time: a layer, the
// cities or the places file empty, binary, over its limit or with a line
// longer than its limit. Each gives its message (the layer's message 3 with
// its name, the cities' message 1, the places' message 2, or what was cut)
// and nothing else is lost: the other files and what fits are drawn.
TEST(OuvreCartes, FichiersEndommages)
{
    const QByteArray binaire("+50.00 -000.10 1C Le Havre\r\n\x00\x01\x02\x03", 32);
    QByteArray villes100001, objets100001;
    for (int i = 0; i < 100001; ++i) {
        villes100001 += "+50.00 -000.10 1C Le Havre\r\n";
        objets100001 += "+50.05 -000.05 3 Mouillage\r\n";
    }
    QByteArray lacs60002;
    for (int i = 0; i < 60002; ++i)
        lacs60002 += "0.5 0.5\r\n";
    const QByteArray lacsLigneLongue = "0.500000 0.549972" + QByteArray(300, '0') + "\r\n0.500500 0.550500\r\n";
    const QByteArray villeLongue = "+50.00 -000.10 1C Le Havre" + QByteArray(1200, 'e') + "\r\n";
    const QByteArray objetLong = "+50.05 -000.05 3 Mouillage" + QByteArray(1200, 'e') + "\r\n";
    const QString lacsIllisible = QStringLiteral("Fichier de carte illisible : Lacs.Asc");
    const QString villesIllisible = QStringLiteral("Fichier des villes illisible");
    struct Cas {
        const char* source;
        const char* fichier;
        QByteArray contenu;
        QStringList boites;
        std::size_t lacs, rivieres, cercles;
        bool repete;   // the box shows again at the next drawing
    } cas[] = {
        {"empty layer: its message, the rest drawn", "Lacs.Asc", "", {lacsIllisible}, 0, 1, 2, true},
        {"blank layer: its message", "Lacs.Asc", "\r\n \r\n", {lacsIllisible}, 0, 1, 2, true},
        {"binary layer: its message", "Lacs.Asc", binaire, {lacsIllisible}, 0, 1, 2, true},
        {"layer of 60,002 lines: its message, nothing of it, told once", "Lacs.Asc", lacs60002, {lacsIllisible}, 0,
         1, 2, false},
        {"layer line of 317 characters: cut, told, drawn", "Lacs.Asc", lacsLigneLongue,
         {QStringLiteral("Fichier lu en partie : Lacs.Asc\r\nLignes coupées : 1")}, 1, 1, 2, false},
        {"empty cities file: message 1, the layers drawn", "Villes.txt", "", {villesIllisible}, 1, 1, 0, true},
        {"binary cities file: message 1", "Villes.txt", binaire, {villesIllisible}, 1, 1, 0, true},
        {"cities file of 100,001 lines: 100,000 drawn, the end told", "Villes.txt", villes100001,
         {QStringLiteral("Fichier lu en partie : Villes.txt\r\nFin laissée après la ligne 100000")}, 1, 1, 100000, false},
        {"city line of 1,226 characters: cut, told, drawn", "Villes.txt", villeLongue,
         {QStringLiteral("Fichier lu en partie : Villes.txt\r\nLignes coupées : 1")}, 1, 1, 1, false},
        {"empty places file: nothing said, as for none", "Utilisateur.txt", "", {}, 1, 1, 2, false},
        {"binary places file: message 2", "Utilisateur.txt", binaire,
         {QStringLiteral("Fichier des objets illisible")}, 1, 1, 2, true},
        {"places file of 100,001 lines: 100,000 drawn, the end told", "Utilisateur.txt", objets100001,
         {QStringLiteral("Fichier lu en partie : Utilisateur.txt\r\nFin laissée après la ligne 100000")}, 1, 1,
         2 + 100000, false},
        {"place line of 1,226 characters: cut, told, drawn", "Utilisateur.txt", objetLong,
         {QStringLiteral("Fichier lu en partie : Utilisateur.txt\r\nLignes coupées : 1")}, 1, 1, 3, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.source);
        Banc banc;
        banc.dossier.ecrit(k.fichier, k.contenu);
        banc.cartes.trace(OptionsCarte{});
        QStringList vues;
        for (const auto& b : banc.boites.affichages)
            vues << b.texte;
        EXPECT_EQ(vues, k.boites);
        EXPECT_EQ(banc.lignes(CouleurLacs), k.lacs);
        EXPECT_EQ(banc.lignes(CouleurRivieres), k.rivieres);
        EXPECT_EQ(banc.lignes(CouleurContours), 1u);
        EXPECT_EQ(banc.surface.traces(GenreTrace::Cercle).size(), k.cercles);
        // Drawn again, unchanged: a failure is said again, a cut or a file
        // beyond its limit is not.
        banc.boites.affichages.clear();
        banc.cartes.trace(OptionsCarte{});
        EXPECT_EQ(banc.boites.affichages.size(), k.repete ? 1 : 0);
    }
}

// The files are kept between drawings, and a file changed on disk is drawn
// as it now is at the next drawing; one removed gives its message as before,
// and drawn again once it is back.
TEST(OuvreCartes, FichierChangeSurLeDisque)
{
    Banc banc;
    banc.cartes.trace(OptionsCarte{});
    ASSERT_EQ(banc.surface.lignes(CouleurLacs).size(), 1u);
    const double avantY = banc.surface.lignes(CouleurLacs)[0].y2Twips;

    // The same size, another point: a lake further north.
    banc.dossier.ecrit("Lacs.Asc", "0.500000 0.549972\r\n0.500500 0.551500\r\n");
    banc.surface.oublie();
    banc.cartes.trace(OptionsCarte{});
    ASSERT_EQ(banc.surface.lignes(CouleurLacs).size(), 1u);
    EXPECT_LT(banc.surface.lignes(CouleurLacs)[0].y2Twips, avantY - 100.0) << "drawn as the file now is";

    banc.dossier.retire("Lacs.Asc");
    banc.dossier.retire("Villes.txt");
    banc.surface.oublie();
    banc.cartes.trace(OptionsCarte{});
    EXPECT_TRUE(banc.surface.lignes(CouleurLacs).empty());
    EXPECT_TRUE(banc.surface.traces(GenreTrace::Cercle).empty());
    QStringList vues;
    for (const auto& b : banc.boites.affichages)
        vues << b.texte;
    EXPECT_EQ(vues, (QStringList{QStringLiteral("Fichier de carte illisible : Lacs.Asc"),
                                 QStringLiteral("Fichier des villes illisible")}));

    banc.dossier.ecrit("Lacs.Asc", "0.500000 0.549972\r\n0.500500 0.550500\r\n");
    banc.surface.oublie();
    banc.cartes.trace(OptionsCarte{});
    EXPECT_EQ(banc.surface.lignes(CouleurLacs).size(), 1u);

    // A layer beyond its line limit is told when it comes, and again when
    // it changes while still beyond it.
    QByteArray tropLong;
    for (int i = 0; i < 60002; ++i)
        tropLong += "0.5 0.5\r\n";
    auto boitesLacs = [&banc] {
        qsizetype n = 0;
        for (const auto& b : banc.boites.affichages)
            n += b.texte == QStringLiteral("Fichier de carte illisible : Lacs.Asc") ? 1 : 0;
        return n;
    };
    banc.boites.affichages.clear();
    banc.dossier.ecrit("Lacs.Asc", tropLong);
    banc.cartes.trace(OptionsCarte{});
    banc.cartes.trace(OptionsCarte{});
    EXPECT_EQ(boitesLacs(), 1);
    banc.dossier.ecrit("Lacs.Asc", tropLong + "0.5 0.5\r\n");
    banc.cartes.trace(OptionsCarte{});
    banc.cartes.trace(OptionsCarte{});
    EXPECT_EQ(boitesLacs(), 2);
}

// Label51's caption: message 26, the whole seconds, message 27 and "s"
// where the language puts the plural: in French from 2 seconds, in English
// for every count but 1 (the grammars' rules: 0 and 1 are singular in
// French, only 1 in English); the seconds counted across midnight are never
// negative.
TEST(OuvreCartes, DureeAffichee)
{
    TableMessages messages;
    messages.fixe(26, QStringLiteral("Carte tracée en "));
    messages.fixe(27, QStringLiteral(" seconde"));
    TableMessages anglais;
    anglais.fixeLangue(Langue::Anglais);
    anglais.fixe(26, QStringLiteral("Map drawn in "));
    anglais.fixe(27, QStringLiteral(" second"));
    struct Cas {
        const char* source;
        const TableMessages& table;
        int debutS, finS;
        QString legende;
    } cas[] = {
        {"0 s", messages, 36000, 36000, QStringLiteral("Carte tracée en 0 seconde")},
        {"1 s: no plural", messages, 36000, 36001, QStringLiteral("Carte tracée en 1 seconde")},
        {"2 s: plural", messages, 36000, 36002, QStringLiteral("Carte tracée en 2 secondes")},
        {"23:59:59 to 00:00:01 is 2 s", messages, 86399, 1, QStringLiteral("Carte tracée en 2 secondes")},
        {"English, 0 s: plural", anglais, 36000, 36000, QStringLiteral("Map drawn in 0 seconds")},
        {"English, 1 s: no plural", anglais, 36000, 36001, QStringLiteral("Map drawn in 1 second")},
        {"English, 2 s: plural", anglais, 36000, 36002, QStringLiteral("Map drawn in 2 seconds")},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.source);
        EXPECT_EQ(legendeDuree(k.table, secondesEcoulees(k.debutS, k.finS)), k.legende);
    }

    Banc banc;
    banc.horloge.regle(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), Qt::UTC));
    banc.cartes.rendLaMain = [&] { banc.horloge.avance(1000); };
    banc.cartes.trace(OptionsCarte{});
    // Four layer files and the cities, one yield each: five seconds across
    // midnight.
    EXPECT_EQ(banc.cartes.rapport().legende, QStringLiteral("Carte tracée en 5 secondes"));
}

// No plotting sheet: the world view's scales (the poles on the chart's top
// and bottom edges) are set and kept, and the cities stand at the height
// the layers give their latitude.
TEST(OuvreCartes, VueMonde)
{
    Banc banc;
    banc.cadre.metSansCarte();
    banc.dossier.ecrit("Contours.Asc", "0.500000 0.530330\r\n0.500001 0.530330\r\n");   // 45° N
    banc.dossier.ecrit("Villes.txt", "+45.00 +000.00 1C Bordeaux\r\n");
    banc.cartes.trace(OptionsCarte{});
    EXPECT_FLOAT_EQ(banc.cadre.echelleYTwipsParMin, static_cast<float>(10000.0 / 10800.0));
    EXPECT_FLOAT_EQ(banc.cadre.echelleXTwipsParMin, static_cast<float>(std::sqrt(2.0) / 2.0));
    const std::vector<Trace> contours = banc.surface.lignes(CouleurContours);
    ASSERT_EQ(contours.size(), 1u);
    const std::vector<Trace> cercles = banc.surface.traces(GenreTrace::Cercle);
    ASSERT_EQ(cercles.size(), 1u);
    EXPECT_NEAR(cercles[0].y1Twips, contours[0].y1Twips, 1.0);
    EXPECT_NEAR(cercles[0].y1Twips, 2500.0, 1.0);
    EXPECT_TRUE(banc.surface.textes().empty()) << "no city names on the world view";
}

// A drawing asked for while one runs (from an event handled at a yield)
// does not run inside it: the running one starts again from the first
// layer, and each layer ends up drawn once. A new sheet drawn meanwhile
// (the frame changed) stops the running drawing.
TEST(OuvreCartes, DemandePendantUnTrace)
{
    {
        Banc banc;
        int attentes = 0;
        bool imbrique = false;
        banc.cartes.rendLaMain = [&] {
            ++attentes;
            if (attentes == 2) {
                banc.surface.efface();
                const std::size_t avant = banc.surface.traces().size();
                banc.cartes.trace(OptionsCarte{});
                imbrique = banc.surface.traces().size() != avant;
            }
        };
        int sabliers = 0;
        banc.cartes.sablier = [&](bool occupe) { sabliers += occupe ? 1 : -1; };
        banc.cartes.trace(OptionsCarte{});
        EXPECT_FALSE(imbrique) << "the second request drew nothing inside the first";
        EXPECT_FALSE(banc.cartes.enCours());
        EXPECT_EQ(sabliers, 0) << "the busy pointer is taken away once";
        EXPECT_EQ(banc.lignes(CouleurContours), 1u);
        EXPECT_EQ(banc.lignes(CouleurIles), 2u);
        EXPECT_EQ(banc.lignes(CouleurLacs), 1u);
        EXPECT_EQ(attentes, 2 + 5) << "two yields, then the four layers and the cities again";
    }
    {
        Banc banc;
        banc.cartes.rendLaMain = [&] {
            banc.surface.efface();
            banc.cadre.latCentreDeg = 10.0f;
        };
        banc.cartes.trace(OptionsCarte{});
        EXPECT_FALSE(banc.cartes.enCours());
        EXPECT_TRUE(banc.surface.traces(GenreTrace::Ligne).empty());
        EXPECT_TRUE(banc.cartes.rapport().legende.isEmpty());
    }
}
