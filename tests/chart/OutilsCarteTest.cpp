// The chart's mouse tools without widgets: courses and distances of route
// legs, the readout text, re-centring, the popup's state, the zoom keys, and
// the leg recorded once per press.
#include "chart/Carte.h"
#include "chart/OutilsCarte.h"

#include "OutilsTest.h"

#include <cmath>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr double W = 15000, H = 9000;

CadreCarte feuille(float latDeg, float lonDeg, int zoom)
{
    CadreCarte cadre;
    cadre.zoomMilles = zoom;
    cadre.centreSurImage(W, H);
    cadre.echellesFeuille(H, latDeg);
    cadre.latCentreDeg = latDeg;
    cadre.lonCentreDeg = lonDeg;
    return cadre;
}

// Plane sailing (Bowditch, The American Practical Navigator, Pub. No. 9,
// "Plane sailing": D = sqrt(l^2 + p^2), C = arctan(p / l)), with l the
// difference of latitude and p the departure in miles, rounded to whole
// miles and degrees.
TEST(OutilsCarte, CapEtDistanceDUnTroncon)
{
    struct Cas {
        const char* source;
        double nordMilles, estMilles;
        int cap, distance;
    } cas[] = {
        {"30 E, 30 N: C = 45°, D = 42.4", 30, 30, 45, 42},
        {"due north", 20, 0, 0, 20},
        {"due east", 0, 20, 90, 20},
        {"due south", -20, 0, 180, 20},
        {"due west", 0, -20, 270, 20},
        {"30 E, 30 S: 135°", -30, 30, 135, 42},
        {"30 W, 30 S: 225°", -30, -30, 225, 42},
        {"30 W, 30 N: 315°", 30, -30, 315, 42},
        {"3 N, 4 E: the 3-4-5 triangle, C = 53.13°", 3, 4, 53, 5},
        {"40 S, 9 W: 41 miles at 192.68°", -40, -9, 193, 41},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.source);
        const CadreCarte cadre = feuille(45.0f, 10.0f, 200);
        SurfaceEnregistreuse surface(W, H);
        OutilsCarte outils;
        outils.PU_Distance_Click();
        const double EY = cadre.echelleYTwipsParMin;
        outils.Image1_MouseDown(BoutonDroit, 3000, 4000, cadre, surface);
        outils.Image1_MouseMove(0, 3000 + c.estMilles * EY, 4000 - c.nordMilles * EY, cadre, W, 1000);
        EXPECT_EQ(outils.CapTroncon, c.cap);
        EXPECT_EQ(outils.DistTroncon, c.distance);
        EXPECT_EQ(outils.affichage.capTroncon, QString::number(c.cap));
        EXPECT_EQ(outils.affichage.distanceTroncon, QString::number(c.distance));
    }
}

TEST(OutilsCarte, UnTronconNEstCompteQuUneFois)
{
    const CadreCarte cadre = feuille(0.0f, 0.0f, 200);
    const double EY = cadre.echelleYTwipsParMin;
    SurfaceEnregistreuse surface(W, H);
    OutilsCarte outils;
    // No scale yet: a right press changes nothing.
    outils.PU_Distance_Click();
    outils.Image1_MouseDown(BoutonDroit, 3000, 3000, CadreCarte{}, surface);
    EXPECT_EQ(outils.XDepart, 0.0f);

    // First press: the start, nothing drawn, nothing recorded on release,
    // but the route total then reads 0.
    outils.Image1_MouseDown(BoutonDroit, 3000, 3000, cadre, surface);
    outils.Image1_MouseUp(BoutonDroit, 3000, 3000, surface);
    EXPECT_TRUE(surface.traces().empty());
    EXPECT_TRUE(outils.affichage.troncons.isEmpty());
    EXPECT_EQ(outils.affichage.totalRoute, QStringLiteral("0"));

    outils.Image1_MouseMove(0, 3000 + 10 * EY, 3000, cadre, W, 1000);
    outils.Image1_MouseDown(BoutonDroit, 3000 + 10 * EY, 3000, cadre, surface);
    outils.Image1_MouseUp(BoutonDroit, 3000 + 10 * EY, 3000, surface);
    // A left click (the popup) and its release, then a second right press
    // on the same spot: the leg stays counted once.
    outils.Image1_MouseDown(BoutonGauche, 5000, 5000, cadre, surface);
    outils.Image1_MouseUp(BoutonGauche, 5000, 5000, surface);
    outils.Image1_MouseDown(BoutonDroit, 3000 + 10 * EY, 3000, cadre, surface);
    outils.Image1_MouseUp(BoutonDroit, 3000 + 10 * EY, 3000, surface);
    ASSERT_EQ(outils.affichage.troncons.size(), 1);
    EXPECT_EQ(outils.affichage.troncons[0], QString::fromUtf8(" 010  :  010  :  090 °"));
    EXPECT_EQ(outils.affichage.totalRoute, QStringLiteral("10"));
    EXPECT_EQ(outils.totalMilles, 10);
    // The leg is drawn dash-dot in magenta from its start to its end.
    const auto leg = surface.lignes(CouleurMagenta);
    ASSERT_EQ(leg.size(), 1u);
    EXPECT_EQ(leg[0].style, StyleTrait::TiretPoint);
    EXPECT_NEAR(test::longueur(leg[0]), 10 * EY, 1e-3);

    outils.Command19_Click();
    EXPECT_TRUE(outils.affichage.troncons.isEmpty());
    EXPECT_TRUE(outils.affichage.totalRoute.isEmpty());
    EXPECT_EQ(outils.totalMilles, 0);
}

TEST(OutilsCarte, LigneDeLaListeDesTroncons)
{
    EXPECT_EQ(ligneTroncon(12, 47, 5), QString::fromUtf8(" 012  :  047  :  005 °"));
    EXPECT_EQ(ligneTroncon(1234, 1234, 359), QString::fromUtf8(" 1234  :  1234  :  359 °"));
}

TEST(OutilsCarte, TexteDuCurseur)
{
    struct Cas {
        double lat, lon;
        const char* texte;
    } cas[] = {
        {45.5, 10.5, "N45.30   W10.30"},
        {-33.25, -151.2, "S33.15   E151.12"},
        {0.0, 0.0, "S00.00   E00.00"},       // the equator reads S, Greenwich E
        // Minutes that round to 60 carry into the degrees.
        {5.0 + 59.6 / 60, 1.0 / 60, "N06.00   W00.01"},
        {59.0 + 59.7 / 60, 8.995, "N60.00   W09.00"},
        {-(59.0 + 59.49 / 60), -179.9999, "S59.59   E180.00"},
        {0.0, 8.99, "S00.00   W08.59"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(texteCoordonnees({c.lat, c.lon}), QString::fromLatin1(c.texte));
    }
}

TEST(OutilsCarte, LeLibelleDuCurseurResteDuCoteDuCentre)
{
    const CadreCarte cadre = feuille(45.0f, 10.0f, 200);
    OutilsCarte outils;
    outils.PU_Coord_Click();
    EXPECT_TRUE(outils.affichage.lectureVisible);
    outils.Image1_MouseMove(0, 3000, 2000, cadre, W, 1200);
    EXPECT_DOUBLE_EQ(outils.affichage.placeLecture.xTwips, 3000 + W / 30);
    EXPECT_DOUBLE_EQ(outils.affichage.placeLecture.yTwips, 2000 - 80);
    outils.Image1_MouseMove(0, 12000, 2500, cadre, W, 1200);
    EXPECT_DOUBLE_EQ(outils.affichage.placeLecture.xTwips, 12000 - 1200 - W / 30);
    outils.Image1_MouseMove(0, W / 2, 100, cadre, W, 1200);
    EXPECT_DOUBLE_EQ(outils.affichage.placeLecture.xTwips, 12000 - 1200 - W / 30);
    EXPECT_DOUBLE_EQ(outils.affichage.placeLecture.yTwips, 2500 - 80);
    outils.PU_Coord_Click();
    EXPECT_FALSE(outils.affichage.lectureVisible);
}

TEST(OutilsCarte, RecentrageEtPoles)
{
    struct Cas {
        const char* cas;
        float lat, lon;
        int zoom;
        double x, y;
        double latAttendue, lonAttendue;
    } cas[] = {
        {"on the centre: nothing moves", 45.0f, 10.0f, 200, W / 2, H / 2, 45.0, 10.0},
        {"20 miles north: 20' of latitude", 45.0f, 10.0f, 200, W / 2, H / 2 - 20 * 45.0, 45.0 + 20.0 / 60, 10.0},
        {"beyond the North pole stops on it", 89.5f, 10.0f, 3000, W / 2, 0, 90.0, 10.0},
        {"beyond the South pole stops on it", -89.5f, 10.0f, 3000, W / 2, H, -90.0, 10.0},
        {"across 180° from 179.5°W: 10° further west is 170.5°E", 0.0f, 179.5f, 3000, W / 2 - 600 * 3.0, H / 2, 0.0, -170.5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        CadreCarte cadre = feuille(c.lat, c.lon, c.zoom);
        ASSERT_TRUE(recentreCadre(cadre, c.x, c.y));
        EXPECT_NEAR(cadre.latCentreDeg, c.latAttendue, 1e-4);
        EXPECT_NEAR(cadre.lonCentreDeg, c.lonAttendue, 1e-4);
        EXPECT_NEAR(cadre.echelleYTwipsParMin, H / c.zoom, 1e-4);
    }
    // World view (no sheet): counted from 0, 0 at the world scales.
    CadreCarte monde;
    monde.centreSurImage(W, H);
    monde.metSansCarte();
    EXPECT_FALSE(recentreCadre(monde, 0, 0));
    monde.echellesMonde();
    ASSERT_TRUE(recentreCadre(monde, W / 2, H / 2 - 600));
    EXPECT_NEAR(monde.latCentreDeg, 10.0, 1e-5);
    EXPECT_NEAR(monde.lonCentreDeg, 0.0, 1e-5);
}

TEST(OutilsCarte, EtatDuMenuSurgissant)
{
    // The chart's items: "centre here" once there are scales, the tools'
    // marks (the panels' marks are the window's own).
    OutilsCarte outils;
    EtatMenuCarte menu = outils.etatMenu(CadreCarte{});
    EXPECT_FALSE(menu.centreActif);
    EXPECT_FALSE(menu.distance || menu.coordonnees);
    outils.PU_Distance_Click();
    menu = outils.etatMenu(feuille(10.0f, 10.0f, 200));
    EXPECT_TRUE(menu.centreActif);
    EXPECT_TRUE(menu.distance);
    EXPECT_FALSE(menu.coordonnees);

    // A left press opens the menu, unless a panel is being moved.
    SurfaceEnregistreuse surface(W, H);
    ActionSouris action = outils.Image1_MouseDown(BoutonGauche, 700, 800, CadreCarte{}, surface);
    EXPECT_EQ(action.genre, ActionSouris::Genre::OuvrirMenu);
    EXPECT_EQ(outils.XClic, 700.0f);
    outils.ModuleDeplace = static_cast<int>(PanneauFlottant::Soleil);
    action = outils.Image1_MouseDown(BoutonGauche, 4000, 5000, CadreCarte{}, surface);
    EXPECT_EQ(action.genre, ActionSouris::Genre::DeplacerModule);
    EXPECT_EQ(action.ModuleDeplace, 8);
    EXPECT_TRUE(outils.affichage.indiceVisible);
    EXPECT_DOUBLE_EQ(outils.affichage.placeIndice.xTwips, 4000 - 1700);
    EXPECT_EQ(outils.XClic, 700.0f);
    outils.Image1_MouseUp(BoutonGauche, 4000, 5000, surface);
    EXPECT_FALSE(outils.affichage.indiceVisible);
}

TEST(OutilsCarte, ZoomEtTouches)
{
    EtatCarte etat;
    SurfaceEnregistreuse surface(W, H);
    Carte carte(surface);
    EXPECT_EQ(carte.HScroll1_Change(2005), QStringLiteral("Zoom : 200"));
    EXPECT_EQ(carte.cadre().zoomMilles, 200);
    struct Cas {
        int valeur, sens, attendue;
    } cas[] = {{2000, 1, 4000}, {29000, 1, 29000}, {28000, 1, 30000}, {1000, -1, 1000}, {2080, -1, 80}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        EXPECT_EQ(defilementApresTouche(c.valeur, c.sens), c.attendue);
    }
}

TEST(GardeDessin, UnDessinDemandePendantUnAutreAttendSaFin)
{
    GardeDessin garde;
    std::vector<int> ordre;
    garde.execute(QStringLiteral("carte"), [&] {
        ordre.push_back(1);
        // The event loop turned: two zoom changes and a new sight arrive.
        EXPECT_FALSE(garde.execute(QStringLiteral("zoom"), [&] { ordre.push_back(2); }));
        EXPECT_FALSE(garde.execute(QString(), [&] { ordre.push_back(3); }));
        EXPECT_FALSE(garde.execute(QStringLiteral("zoom"), [&] { ordre.push_back(4); }));
        ordre.push_back(5);
    });
    EXPECT_EQ(ordre, (std::vector<int>{1, 5, 4, 3}));
    EXPECT_FALSE(garde.enCours());
    EXPECT_EQ(garde.enAttente(), 0);
}

} // namespace
} // namespace pelmora
