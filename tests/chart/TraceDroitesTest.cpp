// The plotting sheet: the azimuth arrow and its barbs, the frame after a
// sheet, the no-line and zero-intercept cases, the colour of each body and
// the rose, and a line added to an existing sheet.
#include "chart/TraceDroites.h"

#include "OutilsTest.h"
#include "chart/AffIntercept.h"

#include <cmath>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr double W = 15000, H = 9000;

// A line as the reduction makes it, and the estimated position's fields
// the sheet is graduated from.
struct DroiteSurFeuille {
    DroiteHauteur droite;
    ChampsPositionEstimee champs;
};

DroiteSurFeuille droiteSoleil(float Zn, float intercept, float latDeg = 45.5f, float lonDeg = 10.5f)
{
    DroiteSurFeuille d;
    d.droite.existe = true;
    d.droite.ZnDeg = Zn;
    d.droite.InterceptMilles = intercept;
    d.droite.latEstimeeDeg = latDeg;
    d.droite.lonEstimeeDeg = lonDeg;
    const double latAbs = std::fabs(latDeg), lonAbs = std::fabs(lonDeg);
    d.champs.degresLatitude = QString::number(std::trunc(latAbs));
    d.champs.minutesLatitude = QString::number(std::round((latAbs - std::trunc(latAbs)) * 60));
    d.champs.nord = latDeg >= 0;
    d.champs.degresLongitude = QString::number(std::trunc(lonAbs));
    d.champs.minutesLongitude = QString::number(std::round((lonAbs - std::trunc(lonAbs)) * 60));
    d.champs.est = lonDeg < 0;
    d.droite.type = TypeAstre::Soleil;
    return d;
}

std::optional<CaptionsAxes> trace(EtatCarte& etat, Surface& surface, const DroiteSurFeuille& d)
{
    return TraceDroites(etat, surface, d.droite, d.champs);
}

class Feuille : public test::LocaleFrancaise {
protected:
    EtatCarte etat;
    SurfaceEnregistreuse surface{W, H};
    Feuille() { etat.cadre.zoomMilles = 200; }
};

struct CasFleche {
    const char* source;
    int zoom;
    float Zn;
    double dxUnitaire, dyUnitaire;   // direction of the tip on the chart (y down)
    double longueurBarbe;
};

// Directions: a bearing Zn points at (sin Zn, -cos Zn) on a North-up chart;
// the barbs' lengths step down with the zoom at 20, 700 and 2000 miles.
const CasFleche casFleche[] = {
    {"Zn 0: straight up", 200, 0.0f, 0.0, -1.0, 800},
    {"Zn 90: to the right", 200, 90.0f, 1.0, 0.0, 800},
    {"Zn 225: down and left, sin 225 = cos 225 = -0.7071", 200, 225.0f, -M_SQRT1_2, M_SQRT1_2, 800},
    {"Zoom 8, first band", 8, 90.0f, 1.0, 0.0, 900},
    {"Zoom 20 belongs to the first band", 20, 0.0f, 0.0, -1.0, 900},
    {"Zoom 21, second band", 21, 0.0f, 0.0, -1.0, 800},
    {"Zoom 700 belongs to the second band", 700, 225.0f, -M_SQRT1_2, M_SQRT1_2, 800},
    {"Zoom 701, third band", 701, 90.0f, 1.0, 0.0, 500},
    {"Zoom 2000 belongs to the third band", 2000, 0.0f, 0.0, -1.0, 500},
    {"Zoom 2001, last band", 2001, 225.0f, -M_SQRT1_2, M_SQRT1_2, 300},
    {"Zoom 3000", 3000, 90.0f, 1.0, 0.0, 300},
};

TEST_F(Feuille, LaFlecheDAzimutEtSesBarbes)
{
    for (const CasFleche& c : casFleche) {
        SCOPED_TRACE(c.source);
        surface.oublie();
        etat.cadre.zoomMilles = c.zoom;
        ASSERT_TRUE(trace(etat, surface, droiteSoleil(c.Zn, 3.7f)));
        const auto fleche = surface.lignes(CouleurBleue);
        ASSERT_EQ(fleche.size(), 4u);
        for (const Trace& t : fleche)
            EXPECT_EQ(t.largeurPixels, 2);
        // Shaft W / (Zoom / 100 + 5) toward the azimuth, and as far behind.
        const double L = W / (c.zoom / 100.0 + 5);
        const Trace& fut = fleche[0];
        EXPECT_NEAR(fut.x1Twips, W / 2, 1e-6);
        EXPECT_NEAR(fut.y1Twips, H / 2, 1e-6);
        EXPECT_NEAR(fut.x2Twips - fut.x1Twips, L * c.dxUnitaire, 1e-3);
        EXPECT_NEAR(fut.y2Twips - fut.y1Twips, L * c.dyUnitaire, 1e-3);
        const Trace& queue = fleche[3];
        EXPECT_NEAR(queue.x2Twips - queue.x1Twips, -L * c.dxUnitaire, 1e-3);
        EXPECT_NEAR(queue.y2Twips - queue.y1Twips, -L * c.dyUnitaire, 1e-3);
        // Two barbs at the tip, each 5° off the reversed shaft.
        for (const Trace& barbe : {fleche[1], fleche[2]}) {
            EXPECT_NEAR(test::longueur(barbe), c.longueurBarbe, 1e-6);
            const bool partDeLaPointe = std::fabs(barbe.x1Twips - fut.x2Twips) < 1e-6
                && std::fabs(barbe.y1Twips - fut.y2Twips) < 1e-6;
            const double bx = partDeLaPointe ? barbe.x2Twips - barbe.x1Twips : barbe.x1Twips - barbe.x2Twips;
            const double by = partDeLaPointe ? barbe.y2Twips - barbe.y1Twips : barbe.y1Twips - barbe.y2Twips;
            const double cosinus = -(bx * c.dxUnitaire + by * c.dyUnitaire) / c.longueurBarbe;
            EXPECT_NEAR(cosinus, std::cos(5.0 * M_PI / 180.0), 1e-9);
        }
        // Zn printed at the tip in black.
        const Trace texte = surface.textes().back();   // by value: textes() hands back a new vector
        EXPECT_NEAR(texte.x1Twips, fut.x2Twips, 1e-6);
        EXPECT_NEAR(texte.y1Twips, fut.y2Twips, 1e-6);
        EXPECT_EQ(texte.couleur, CouleurNoire);
        EXPECT_EQ(surface.largeurTrait(), 1);
    }
}

TEST_F(Feuille, LAzimutEstEcritAvecDeuxDecimalesAuPlus)
{
    struct Cas {
        float Zn;
        const char* texte;
    } cas[] = {{45.0f, "45, °"}, {123.456f, "123,46 °"}, {0.0f, "0, °"}, {0.5f, "0,5 °"}, {359.999f, "360, °"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(texteAzimut(c.Zn), QString::fromUtf8(c.texte));
        surface.oublie();
        ASSERT_TRUE(trace(etat, surface, droiteSoleil(c.Zn, 3.7f)));
        EXPECT_EQ(surface.textes().back().texte, QString::fromUtf8(c.texte));   // at the arrow's tip
    }
}

TEST_F(Feuille, LeCadreVaSurLaPositionEstimee)
{
    const DroiteSurFeuille d = droiteSoleil(135.0f, -2.4f, 60.0f, -20.0f);
    ASSERT_TRUE(trace(etat, surface, d));
    EXPECT_EQ(surface.traces().front().genre, GenreTrace::Efface);
    EXPECT_FLOAT_EQ(etat.cadre.echelleYTwipsParMin, static_cast<float>(H / 200));
    EXPECT_NEAR(etat.cadre.echelleXTwipsParMin, H / 200 / 2, 1e-5);   // cos 60° = 1/2
    EXPECT_FLOAT_EQ(etat.cadre.latCentreDeg, 60.0f);
    EXPECT_FLOAT_EQ(etat.cadre.lonCentreDeg, -20.0f);
    const PointTwips centre = etat.cadre.positionVersTwips({d.droite.latEstimeeDeg, d.droite.lonEstimeeDeg});
    EXPECT_EQ(centre.xTwips, W / 2);
    EXPECT_EQ(centre.yTwips, H / 2);
    EXPECT_FLOAT_EQ(etat.diviseurFleche, 7.0f);
    EXPECT_NEAR(etat.angleAzimutRad, (135.0 - 90.0) * M_PI / 180.0, 1e-6);
}

TEST_F(Feuille, SansDroiteRienNeBougeEtUnInterceptNulEstUneDroite)
{
    etat.cadre.metSansCarte();
    DroiteSurFeuille aucune = droiteSoleil(90.0f, 5.0f);
    aucune.droite.existe = false;
    EXPECT_FALSE(trace(etat, surface, aucune));
    EXPECT_TRUE(surface.traces().empty());
    EXPECT_TRUE(etat.cadre.sansCarte());

    // A sight exactly on the line: the line passes through the estimated
    // position, at right angles to the azimuth.
    ASSERT_TRUE(trace(etat, surface, droiteSoleil(90.0f, 0.0f)));
    EXPECT_FALSE(etat.cadre.sansCarte());
    EXPECT_FLOAT_EQ(etat.cadre.echelleYTwipsParMin, static_cast<float>(H / 200));
    const auto rouges = surface.lignes(CouleurRouge);
    ASSERT_EQ(rouges.size(), 1u);
    EXPECT_NEAR(rouges[0].x1Twips, W / 2, 1e-6);
    EXPECT_NEAR(rouges[0].x2Twips, W / 2, 1e-6);
    EXPECT_NEAR(test::longueur(rouges[0]), 2 * H / 3, 1e-6);
    EXPECT_TRUE(surface.lignes(CouleurMagenta).empty());

    // 0.01 mile draws a full sheet as well.
    surface.oublie();
    EXPECT_TRUE(trace(etat, surface, droiteSoleil(90.0f, 0.01f)));
    EXPECT_EQ(surface.lignes(CouleurRouge).size(), 1u);
}

TEST_F(Feuille, ChaqueAstreASaCouleurEtLeChoixVautPourLaFeuilleSuivante)
{
    struct Cas {
        std::optional<TypeAstre> type;
        Couleur couleur;
    } cas[] = {
        {TypeAstre::Soleil, 0xFF0000},
        {TypeAstre::Lune, couleurRvb(130, 130, 130)},
        {TypeAstre::Planete, 0xFF00FF},
        {TypeAstre::Etoile, 0x00C000},
        {std::nullopt, 0x00C000},   // no option chosen: the colour stays
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << std::hex << c.couleur);
        surface.oublie();
        DroiteSurFeuille d = droiteSoleil(10.0f, 1.5f);
        if (c.type) {
            d.droite.type = *c.type;
        } else {
            // A line always names its body; with no body chosen the colour
            // stays as it was, and a sheet drawn then keeps it.
            CouleurAstre(etat, std::nullopt);
            EXPECT_EQ(etat.couleurIntercept, c.couleur);
            continue;
        }
        ASSERT_TRUE(trace(etat, surface, d));
        EXPECT_EQ(etat.couleurIntercept, c.couleur);
        const auto fleche = surface.lignes(c.couleur);
        ASSERT_FALSE(fleche.empty());
        EXPECT_EQ(fleche.back().largeurPixels, 2);   // the arrow is drawn last
    }
}

TEST_F(Feuille, LaRoseEtLaPositionEcriteSelonLaGrilleEtLeZoom)
{
    struct Cas {
        const char* cas;
        bool sansGrille;
        int zoom;
        bool rose;
    } cas[] = {
        {"grid on, Zoom 100", false, 100, false},
        {"grid on, Zoom 99", false, 99, true},
        {"grid off, Zoom 200", true, 200, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        surface.oublie();
        etat.sansGrille = c.sansGrille;
        etat.cadre.zoomMilles = c.zoom;
        ASSERT_TRUE(trace(etat, surface, droiteSoleil(30.0f, 1.0f, 45.5f, 10.5f)));
        EXPECT_EQ(test::cerclesDeRayon(surface, W / 15).size(), c.rose ? 1u : 0u);
        EXPECT_EQ(test::cerclesDeRayon(surface, W / 250).size(), c.rose ? 13u : 0u);
        bool positionEcrite = false;
        for (const Trace& t : surface.textes())
            positionEcrite = positionEcrite || t.texte == QString::fromUtf8("10° 30' W");
        EXPECT_EQ(positionEcrite, c.rose);
        // Grid off: no graduation at all.
        if (c.sansGrille) {
            EXPECT_TRUE(surface.lignes(couleurRvb(150, 150, 150)).empty());
            EXPECT_TRUE(test::textesDeCouleur(surface, CouleurBleue).empty());
        }
    }
}

TEST_F(Feuille, UneDroiteAjouteeGardeLeCadre)
{
    ASSERT_TRUE(trace(etat, surface, droiteSoleil(90.0f, 3.0f, 45.0f, 179.5f)));
    const CadreCarte avant = etat.cadre;
    surface.oublie();
    // A Moon line whose estimated position lies 1° of longitude further
    // west, across the 180° meridian (179°30'E), and 30' north.
    DroiteSurFeuille lune = droiteSoleil(200.0f, -1.5f, 45.5f, -179.5f);
    lune.droite.type = TypeAstre::Lune;
    ASSERT_TRUE(AjouDroites(etat, surface, lune.droite, lune.champs));
    EXPECT_TRUE(surface.traces(GenreTrace::Efface).empty());
    EXPECT_EQ(etat.cadre.latCentreDeg, avant.latCentreDeg);
    EXPECT_EQ(etat.cadre.lonCentreDeg, avant.lonCentreDeg);
    EXPECT_EQ(etat.cadre.echelleXTwipsParMin, avant.echelleXTwipsParMin);
    const double x = W / 2 - 60 * avant.echelleXTwipsParMin;
    const double y = H / 2 - 30 * avant.echelleYTwipsParMin;
    const auto marques = test::cerclesDeRayon(surface, W / 200);
    ASSERT_EQ(marques.size(), 1u);
    EXPECT_NEAR(marques[0].x1Twips, x, 1e-3);
    EXPECT_NEAR(marques[0].y1Twips, y, 1e-3);
    const auto fleche = surface.lignes(couleurRvb(130, 130, 130));
    ASSERT_EQ(fleche.size(), 4u);
    EXPECT_NEAR(fleche[0].x1Twips, x, 1e-3);
    EXPECT_EQ(surface.lignes(CouleurRouge).size(), 1u);
    EXPECT_NEAR(etat.angleAzimutRad, (90.0 - 200.0) * M_PI / 180.0, 1e-6);
    EXPECT_NEAR(etat.longueurInterceptTwips, H / 200 * -1.5, 1e-3);
}

} // namespace
} // namespace pelmora
