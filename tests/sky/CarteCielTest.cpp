// The sky map's model on places set by the test (SourceFactice): what each
// redraw gives the stars, the planets, the Sun and the Moon, the list, the
// figures, and what the pointer and the star list read.
#include "SourceFactice.h"

#include "chart/SurfaceEnregistreuse.h"
#include "sky/CarteCiel.h"
#include "sky/FiguresConstellations.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::SourceFactice;

constexpr double W = 12000;
constexpr double H = 9000;
constexpr double Caractere = 100;   // the recording surface's character width
constexpr double Ligne = 195;       // and line height

// Catalogue entries used below.
constexpr int Adara = 4, Albireo = 7, Bellatrix = 42, Betelgeuse = 43, Mintaka = 94, Rigel = 121, Sirius = 136,
              Wezan = 149, OmicronCMa = 174, Saiph = 128;

class CarteCielTest : public ::testing::Test {
protected:
    CarteCielTest() : surface(W, H, Caractere, Ligne), horloge(QDateTime(QDate(2026, 12, 13), QTime(18, 0), Qt::UTC)) {}

    CarteCiel& redessine(int V = 0, bool horizontale = true)
    {
        carte.AffCiel(surface, ReglageCiel{V, horizontale}, horloge, LieuEstime{47, 3});
        return carte;
    }

    SourceFactice source;
    CarteCiel carte{source};
    SurfaceEnregistreuse surface;
    HorlogeFigee horloge;
};

TEST_F(CarteCielTest, CouleursEtLegendesDesEtoiles)
{
    source.etoiles[Adara] = {60, 30};          // named, above
    source.etoiles[OmicronCMa] = {70, 20};     // unnamed, above
    source.etoiles[Wezan] = {80, 0};           // exactly on the horizon: below
    source.etoiles[Sirius] = {90, 10};         // navigation star, above
    source.etoiles[Rigel] = {100, -5};         // navigation star, below
    redessine();

    struct Attendu {
        int index;
        Couleur marqueur, tagMarqueur;
        double taille;
        const char* legende;
        Couleur couleurLegende, tagLegende;
        bool grasse;
        double points;
    };
    const Attendu attendus[] = {
        {Adara, 0xFFFFFF, 0xFFFFFF, 105, "Adara", 0xC0C0C0, 0xFFFFFF, false, 8.25},
        {OmicronCMa, 0xFFFFFF, 0xFFFFFF, 105, "    ", 0xC0C0C0, 0xFFFFFF, false, 8.25},
        {Wezan, 0xFF0000, 0xFF0000, 105, "   ", 0xC0C0C0, 0xFFFFFF, false, 8.25},
        {Sirius, 0x00FF00, 0xFFFFFF, 200, "Sirius", 0x00FF00, 0x00FF00, true, 14},
        {Rigel, 0x00FF00, 0xFF0000, 200, "   ", 0x00FF00, 0x00FF00, true, 14},
    };
    for (const Attendu& a : attendus) {
        const EtoileCiel& e = carte.Shet(a.index);
        SCOPED_TRACE(e.bayer.toStdString());
        EXPECT_EQ(e.couleur, a.marqueur);
        EXPECT_EQ(e.tagMarqueur, a.tagMarqueur);
        EXPECT_EQ(e.tailleTwips, a.taille);
        EXPECT_EQ(e.legende.texte, QString::fromLatin1(a.legende));
        EXPECT_EQ(e.legende.couleur, a.couleurLegende);
        EXPECT_EQ(e.tagLegende, a.tagLegende);
        EXPECT_EQ(e.legende.grasse, a.grasse);
        EXPECT_EQ(e.legende.taillePoints, a.points);
    }
    // Horizontal map: the named stars above the horizon, in catalogue order.
    EXPECT_EQ(carte.List1(), (QStringList{QStringLiteral("Adara"), QStringLiteral("Sirius")}));
    // The 26 navigation stars, the catalogue's spelling (Achernar) included, are all green.
    int vertes = 0;
    for (int i = 1; i <= NombreEtoiles; ++i)
        vertes += carte.Shet(i).couleur == CouleurNavigation;
    EXPECT_EQ(vertes, 26);
    EXPECT_EQ(carte.Shet(2).couleur, CouleurNavigation);   // Achernar
}

TEST_F(CarteCielTest, CouleurDuCielEtPlaceDuSoleilEtDeLaLune)
{
    source.soleil = SourceFactice::corps(90, 0.0);   // exactly on the horizon: night
    carte.fixeImages(QImage(32, 32, QImage::Format_RGB32), QImage(32, 32, QImage::Format_RGB32), 15);
    redessine();
    EXPECT_EQ(carte.couleurCiel(), CouleurCielNuit);
    EXPECT_EQ(carte.SOL().boite.centre().xTwips, W / 4);
    EXPECT_EQ(carte.SOL().boite.centre().yTwips, H);
    EXPECT_EQ(carte.SOL().boite.largeurTwips, 480);
    EXPECT_EQ(carte.Lune().boite.centre().xTwips, W * 200 / 360);
    EXPECT_EQ(carte.Lune().boite.centre().yTwips, H - 30.0 / 90 * H);

    source.soleil = SourceFactice::corps(90, 0.5);
    redessine();
    EXPECT_EQ(carte.couleurCiel(), CouleurCielJour);
    // The Sun's right ascension between -90 and 0, on the equatorial map
    // panned by a whole map: on the map, where right ascension 330 stands.
    source.soleil.ascensionDroiteDeg = -30;
    source.soleil.declinaisonDeg = -12;
    redessine(200, false);
    EXPECT_NEAR(carte.SOL().boite.centre().xTwips, W * 30 / 360, 1e-6);
    EXPECT_NEAR(carte.SOL().boite.centre().yTwips, H - 78.0 / 180 * H, 1e-6);
}

TEST_F(CarteCielTest, CarteEquatorialeListeToutesLesEtoilesNommees)
{
    source.etoiles[Sirius] = {101.3, -16.7};
    redessine(0, false);
    ASSERT_EQ(carte.List1().size(), NombreEtoilesNommees);
    EXPECT_EQ(carte.List1().front(), QStringLiteral("Acamar"));
    EXPECT_EQ(carte.List1().back(), QStringLiteral("Zuben Elschemali"));
    // Below the horizon, drawn blue with a three-blank caption, still listed.
    EXPECT_EQ(carte.Shet(Adara).tagMarqueur, CouleurEtoileCouchee);
    EXPECT_EQ(carte.Shet(Adara).legende.texte, QStringLiteral("   "));
    EXPECT_NEAR(carte.Shet(Sirius).centre.xTwips, W - 101.3 / 360 * W, 1e-6);
    EXPECT_NEAR(carte.Shet(Sirius).centre.yTwips, H - (90 - 16.7) / 180 * H, 1e-6);
}

TEST_F(CarteCielTest, LegendesCentreesEtGardeesSurLaCarte)
{
    source.etoiles[Adara] = {180, 45};    // in the middle
    source.etoiles[Albireo] = {0.5, 45};  // against the left edge
    source.etoiles[Sirius] = {359, 45};   // against the right edge
    redessine();
    const BoiteTwips milieu = carte.Shet(Adara).legende.boite;
    EXPECT_EQ(milieu.largeurTwips, 5 * Caractere);
    EXPECT_EQ(milieu.gaucheTwips, W / 2 - 250);
    EXPECT_EQ(milieu.hautTwips, H / 2 + 100);
    EXPECT_EQ(milieu.hauteurTwips, Ligne);
    EXPECT_EQ(carte.Shet(Albireo).legende.boite.gaucheTwips, 0);
    EXPECT_EQ(carte.Shet(Sirius).legende.boite.gaucheTwips, W - 6 * Caractere);
    // Markers are centred on the star's point, the navigation star's too,
    // from the first redraw on.
    EXPECT_EQ(carte.Shet(Sirius).centre.xTwips, 359.0 / 360 * W);
    const std::vector<Trace> marqueurs = surface.traces(GenreTrace::Ellipse);
    const auto sirius = std::find_if(marqueurs.begin(), marqueurs.end(), [](const Trace& t) {
        return t.x2Twips - t.x1Twips == 200 && std::abs(t.x1Twips + 100 - 359.0 / 360 * W) < 1;
    });
    ASSERT_NE(sirius, marqueurs.end());
    EXPECT_NEAR((sirius->x1Twips + sirius->x2Twips) / 2, 359.0 / 360 * W, 1e-6);
    EXPECT_NEAR((sirius->y1Twips + sirius->y2Twips) / 2, H / 2, 1e-6);
}

TEST_F(CarteCielTest, LesSegmentsAboutissentAuCentreDesMarqueurs)
{
    source.etoiles[OmicronCMa] = {100, 20};
    source.etoiles[Sirius] = {101, 24};
    redessine();
    // Row 96 of the figures: omicron CMa to Sirius, ending at Sirius's
    // centre although its green marker is 200 twips wide.
    const std::vector<Trace> segments = surface.lignes(CouleurFigures);
    const PointTwips sirius = carte.Shet(Sirius).centre;
    const auto trouve = std::find_if(segments.begin(), segments.end(), [&](const Trace& t) {
        return t.x1Twips == carte.Shet(OmicronCMa).centre.xTwips && t.y1Twips == carte.Shet(OmicronCMa).centre.yTwips;
    });
    ASSERT_NE(trouve, segments.end());
    EXPECT_EQ(trouve->x2Twips, sirius.xTwips);
    EXPECT_EQ(trouve->y2Twips, sirius.yTwips);
}

TEST_F(CarteCielTest, PlacementDesPlanetes)
{
    source.planetes[0] = PositionEquatoriale{90, 45};   // Venus east, halfway up
    source.planetes[1] = PositionEquatoriale{1, 0};     // Mars against the left edge
    source.planetes[2] = PositionEquatoriale{270, -10}; // Jupiter below the horizon
    source.planetes[3] = std::nullopt;                  // Saturn cannot be computed
    redessine();
    const PlaneteCiel& venus = carte.Shapla(0);
    EXPECT_EQ(venus.legende.texte, QStringLiteral("Venus"));
    EXPECT_EQ(venus.marqueur.centre().xTwips, W / 4);
    EXPECT_EQ(venus.marqueur.centre().yTwips, H / 2);
    EXPECT_EQ(venus.marqueur.largeurTwips, 330);
    EXPECT_EQ(venus.marqueur.hauteurTwips, 315);
    EXPECT_EQ(venus.legende.boite.hautTwips, H / 2 + 200);
    EXPECT_EQ(venus.legende.boite.gaucheTwips, W / 4 - 250);
    EXPECT_EQ(venus.legende.couleur, 0xFFFF80u);
    // The label stays on the map, the marker on its point partly outside.
    EXPECT_EQ(carte.Shapla(1).legende.boite.gaucheTwips, 0);
    EXPECT_NEAR(carte.Shapla(1).marqueur.centre().xTwips, W / 360, 1e-9);
    EXPECT_GT(carte.Shapla(2).marqueur.centre().yTwips, H);
    EXPECT_EQ(carte.Shapla(2).legende.texte, QStringLiteral("Jupiter"));
    // A planet that cannot be placed keeps its place and design caption.
    EXPECT_EQ(carte.Shapla(3).legende.texte, QStringLiteral("XXXXXXX3"));

    // V = 100, azimuth 270: x = 0.75 W + 0.5 W - W.
    source.planetes[0] = PositionEquatoriale{270, 0};
    redessine(100);
    EXPECT_EQ(carte.Shapla(0).marqueur.centre().xTwips, 0.25 * W);
    // Equatorial map, right ascension 0, no pan: on the right edge, its
    // label ending there.
    source.planetes[0] = PositionEquatoriale{0, 0};
    redessine(0, false);
    EXPECT_EQ(carte.Shapla(0).marqueur.centre().xTwips, W);
    EXPECT_EQ(carte.Shapla(0).legende.boite.gaucheTwips + carte.Shapla(0).legende.boite.largeurTwips, W);
}

TEST_F(CarteCielTest, ChoixDansLaListeGardeParSonNomApresUnRafraichissement)
{
    source.etoiles[Adara] = {60, 30};
    source.etoiles[Sirius] = {90, 10};
    redessine();
    carte.List1_Click(QStringLiteral("Sirius"));
    EXPECT_EQ(carte.Shet(Sirius).couleur, CouleurSurlignage);
    EXPECT_EQ(carte.Shet(Sirius).legende.couleur, CouleurSurlignage);
    EXPECT_EQ(carte.Shet(Adara).legende.couleur, 0xFFFFFFu);   // back to its tag
    EXPECT_EQ(carte.lectures().Label2, QStringLiteral("Sirius"));
    EXPECT_EQ(carte.lectures().Bayer1, QStringLiteral("a"));
    EXPECT_EQ(carte.lectures().Bayer2, QStringLiteral("CMa"));
    ASSERT_TRUE(carte.lectures().cadrans);
    EXPECT_NEAR(carte.lectures().cadrans->azimutDeg, 90, 1e-4);
    EXPECT_NEAR(carte.lectures().cadrans->hauteurDeg, 10, 1e-4);
    EXPECT_NEAR(carte.Zn(), 90, 1e-4);

    // A star rises before Sirius in the list: Sirius stays chosen.
    source.etoiles[Albireo] = {20, 40};
    redessine();
    EXPECT_EQ(carte.List1().indexOf(QStringLiteral("Sirius")), 2);
    ASSERT_TRUE(carte.choixListe());
    EXPECT_EQ(*carte.choixListe(), QStringLiteral("Sirius"));
    EXPECT_EQ(carte.Shet(Sirius).couleur, CouleurSurlignage);
    // It sets: nothing stays chosen.
    source.etoiles[Sirius] = {90, -1};
    redessine();
    EXPECT_FALSE(carte.choixListe());

    // On the equatorial map the dials are hidden and Zn kept.
    redessine(0, false);
    carte.List1_Click(QStringLiteral("Adara"));
    EXPECT_FALSE(carte.lectures().cadransVisibles);
    EXPECT_NEAR(carte.Zn(), 90, 1e-4);
}

TEST_F(CarteCielTest, LecturesSousLePointeur)
{
    source.etoiles[Betelgeuse] = {88, 7};
    source.etoiles[Rigel] = {78, 20};
    source.etoiles[Bellatrix] = {81, 6};
    source.etoiles[Mintaka] = {83, 0};
    source.etoiles[Saiph] = {86, -8};
    source.etoiles[Adara] = {200, 30};
    carte.fixeImages(QImage(32, 32, QImage::Format_RGB32), QImage(32, 32, QImage::Format_RGB32), 15);
    redessine(100);

    // Over Rigel's label: its name and designation, Orion in red, the dials
    // on the centre of its marker.
    const BoiteTwips rigel = carte.Shet(Rigel).legende.boite;
    carte.survole(rigel.gaucheTwips + 10, rigel.hautTwips + 10);
    EXPECT_EQ(carte.lectures().Label2, QStringLiteral("Rigel"));
    EXPECT_EQ(carte.lectures().Bayer1, QStringLiteral("b"));
    EXPECT_EQ(carte.lectures().Bayer2, QStringLiteral("Ori"));
    for (int orion : {Betelgeuse, Rigel, Bellatrix, Mintaka, Saiph}) {
        EXPECT_EQ(carte.Shet(orion).couleur, CouleurSurlignage) << orion;
        EXPECT_EQ(carte.Shet(orion).legende.couleur, CouleurSurlignage) << orion;
    }
    EXPECT_EQ(carte.Shet(Adara).legende.couleur, 0xFFFFFFu);
    EXPECT_EQ(carte.legendeDevant(), Rigel);
    EXPECT_EQ(carte.Shet(Rigel).legende.fond, std::optional<Couleur>(CouleurCielJour));
    ASSERT_TRUE(carte.lectures().cadrans);
    EXPECT_NEAR(carte.lectures().cadrans->azimutDeg, 78, 1e-3);
    EXPECT_NEAR(carte.lectures().cadrans->hauteurDeg, 20, 1e-4);

    // A planet's label keeps the star's designation; the bare map clears
    // the texts but keeps the red constellation.
    const BoiteTwips venus = carte.Shapla(0).legende.boite;
    carte.survole(venus.gaucheTwips + 5, venus.hautTwips + 5);
    EXPECT_EQ(carte.lectures().Label2, QStringLiteral("Venus"));
    EXPECT_EQ(carte.lectures().Bayer2, QStringLiteral("Ori"));
    EXPECT_NEAR(carte.lectures().cadrans->azimutDeg, 90, 1e-3);
    carte.survole(W - 5, 5);
    EXPECT_EQ(carte.lectures().Label2, QString());
    EXPECT_EQ(carte.lectures().Bayer2, QString());
    EXPECT_EQ(carte.Shet(Rigel).couleur, CouleurSurlignage);
    // V = 100: the middle of the map reads azimuth 0 (W / 2 + pan W / 2... less a turn).
    carte.survole(W / 2, H);
    EXPECT_NEAR(carte.lectures().cadrans->azimutDeg, 0, 1e-4);
    EXPECT_NEAR(carte.lectures().cadrans->hauteurDeg, 0, 1e-4);

    // The Sun's picture reads the point under the pointer, not its centre.
    const BoiteTwips soleil = carte.SOL().boite;
    carte.survole(soleil.gaucheTwips + 1, soleil.hautTwips + 1);
    EXPECT_EQ(carte.lectures().Label2, QStringLiteral("Soleil"));
    const AzimutHauteur lu = pointVersAzimutHauteur(carte.cadre(), soleil.gaucheTwips + 1, soleil.hautTwips + 1);
    EXPECT_EQ(carte.lectures().cadrans->azimutDeg, lu.azimutDeg);

    // Another constellation: Orion back to its tag colours.
    carte.Laet_MouseMove(Adara);
    EXPECT_EQ(carte.Shet(Rigel).couleur, CouleurEtoileLevee);      // its altitude colour, not green
    EXPECT_EQ(carte.Shet(Rigel).legende.couleur, CouleurNavigation);
    EXPECT_FALSE(carte.Shet(Rigel).legende.fond);
    // An unnamed star: no name, its designation.
    carte.Laet_MouseMove(OmicronCMa);
    EXPECT_EQ(carte.lectures().Label2, QString());
    EXPECT_EQ(carte.lectures().Bayer2, QStringLiteral("CMa"));

    // Equatorial map: texts and highlight, dials hidden, Zn kept.
    const float zn = carte.Zn();
    redessine(0, false);
    carte.Laet_MouseMove(Rigel);
    EXPECT_FALSE(carte.lectures().cadransVisibles);
    EXPECT_EQ(carte.Zn(), zn);
    EXPECT_EQ(carte.Shet(Betelgeuse).couleur, CouleurSurlignage);
}

TEST_F(CarteCielTest, CiblesDansLOrdreDesPlans)
{
    source.etoiles[Adara] = {100, 20};
    source.soleil = SourceFactice::corps(100, 20);   // the Sun under Adara's label
    carte.fixeImages(QImage(32, 32, QImage::Format_RGB32), QImage(32, 32, QImage::Format_RGB32), 15);
    redessine();
    const BoiteTwips adara = carte.Shet(Adara).legende.boite;
    EXPECT_EQ(carte.cibleEn(adara.gaucheTwips + 1, adara.hautTwips + 1),
              (CibleCiel{CibleCiel::Genre::Etoile, Adara}));
    const PointTwips soleil = carte.SOL().boite.centre();
    EXPECT_EQ(carte.cibleEn(soleil.xTwips, soleil.yTwips - 200), (CibleCiel{CibleCiel::Genre::Soleil, 0}));
    // The star's marker itself takes no pointer: the map (or the Sun) answers.
    EXPECT_NE(carte.cibleEn(carte.Shet(Adara).centre.xTwips, carte.Shet(Adara).centre.yTwips).genre,
              CibleCiel::Genre::Etoile);
}

} // namespace
} // namespace pelmora
