// A stored line drawn again from another point for a running fix, on a
// recorded drawing: where its intercept and line land, the ticks, the mark
// of the point and the run to the dead-reckoning point.
#include "chart/TransportDroite.h"

#include "OutilsTest.h"
#include "chart/TraceDroites.h"

#include <cmath>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr double W = 15000, H = 9000;

class Transport : public test::LocaleFrancaise {
protected:
    // A sheet at 45° N, 5° W, zoom 100: EchelleY = 90 twips a mile,
    // EchelleX = 90 cos 45° twips a minute of longitude.
    void SetUp() override
    {
        test::LocaleFrancaise::SetUp();
        etat.cadre.zoomMilles = 100;
        DroiteHauteur feuille;
        feuille.existe = true;
        feuille.latEstimeeDeg = 45;
        feuille.lonEstimeeDeg = 5;
        feuille.ZnDeg = 0;
        feuille.InterceptMilles = 1;
        TraceDroites(etat, surface, feuille, {QStringLiteral("45"), QStringLiteral("00"), true, QStringLiteral("05"),
                                              QStringLiteral("00"), false});
        surface.oublie();
    }
    // The line moved to a point Nord miles north and Est miles east of the
    // sheet's centre.
    DroiteHauteur droite(float Zn, float intercept, double nord, double est) const
    {
        DroiteHauteur d;
        d.existe = true;
        d.ZnDeg = Zn;
        d.InterceptMilles = intercept;
        d.latEstimeeDeg = static_cast<float>(45 + nord / 60);
        d.lonEstimeeDeg = static_cast<float>(5 - est / 60 / std::cos(45 * kDegEnRad));
        return d;
    }
    PointTwips centre() const { return {W / 2, H / 2}; }

    EtatCarte etat;
    SurfaceEnregistreuse surface{W, H};
};

TEST_F(Transport, VersUneAutreDroite)
{
    // Zn 090, intercept 3: the line runs north-south 3 miles east of a point
    // 20 miles north of the centre.
    TraceTransport(etat, surface, droite(90, 3, 20, 0), std::nullopt);
    const auto vertes = surface.lignes(CouleurVerte);
    ASSERT_EQ(vertes.size(), 1u);
    const Trace& l = vertes[0];
    EXPECT_NEAR((l.x1Twips + l.x2Twips) / 2, W / 2 + 3 * 90, 0.5);
    EXPECT_NEAR((l.y1Twips + l.y2Twips) / 2, H / 2 - 20 * 90, 0.5);
    EXPECT_NEAR(l.x1Twips, l.x2Twips, 1e-6);
    EXPECT_NEAR(test::longueur(l), 2 * H / 3, 1e-6);
    EXPECT_TRUE(surface.lignes(CouleurMagenta).empty());   // no mile ticks
    const auto cercles = surface.traces(GenreTrace::Cercle);
    ASSERT_EQ(cercles.size(), 1u);
    EXPECT_EQ(cercles[0].couleur, CouleurVerte);
    EXPECT_NEAR(cercles[0].rayonTwips, W / 200, 1e-9);
    EXPECT_NEAR(cercles[0].y1Twips, H / 2 - 20 * 90, 0.5);
    EXPECT_FALSE(etat.transportEnCours);
    ASSERT_EQ(surface.textes().size(), 1u);
    EXPECT_EQ(surface.textes()[0].texte, QStringLiteral("3,0 '"));
}

TEST_F(Transport, UnInterceptNulEstTransporteCommeUnAutre)
{
    TraceTransport(etat, surface, droite(45, 0, -10, 10), std::nullopt);
    const auto vertes = surface.lignes(CouleurVerte);
    ASSERT_EQ(vertes.size(), 1u);
    // Through the point itself, across the azimuth 045.
    EXPECT_NEAR((vertes[0].x1Twips + vertes[0].x2Twips) / 2, W / 2 + 10 * 90, 0.5);
    EXPECT_NEAR((vertes[0].y1Twips + vertes[0].y2Twips) / 2, H / 2 + 10 * 90, 0.5);
    EXPECT_NEAR(vertes[0].x2Twips - vertes[0].x1Twips, vertes[0].y2Twips - vertes[0].y1Twips, 1e-3);   // NW to SE
}

TEST_F(Transport, VersLePointDEstime)
{
    // Course 090, 10 miles: the run ends at the point and started 10 miles west.
    TraceTransport(etat, surface, droite(180, -2, 0, 0), RouteEstime{90, 10});
    const auto rouges = surface.lignes(CouleurRouge);
    ASSERT_EQ(rouges.size(), 1u);
    EXPECT_EQ(rouges[0].style, StyleTrait::Pointilles);
    EXPECT_NEAR(rouges[0].x1Twips, W / 2 - 10 * 90, 1e-6);
    EXPECT_NEAR(rouges[0].y1Twips, H / 2, 1e-6);
    EXPECT_NEAR(rouges[0].x2Twips, W / 2, 1e-6);
    EXPECT_NEAR(rouges[0].y2Twips, H / 2, 1e-6);
    EXPECT_EQ(surface.styleTrait(), StyleTrait::Plein);
    const auto cercles = surface.traces(GenreTrace::Cercle);
    ASSERT_EQ(cercles.size(), 1u);
    EXPECT_EQ(cercles[0].couleur, CouleurRouge);
    EXPECT_NEAR(cercles[0].rayonTwips, W / 150, 1e-9);
    // Zn 180, intercept -2: the line 2 miles north, with its two mile ticks.
    const auto vertes = surface.lignes(CouleurVerte);
    ASSERT_EQ(vertes.size(), 1u);
    EXPECT_NEAR(vertes[0].y1Twips, H / 2 - 2 * 90, 0.5);
    EXPECT_EQ(surface.lignes(CouleurMagenta).size(), 2u);

    // Course 225, 30 miles: the start lies north-east of the point.
    surface.oublie();
    TraceTransport(etat, surface, droite(180, -2, 0, 0), RouteEstime{225, 30});
    const Trace run = surface.lignes(CouleurRouge)[0];
    EXPECT_NEAR(run.x1Twips - run.x2Twips, 30 * 90 * std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(run.y1Twips - run.y2Twips, -30 * 90 * std::sqrt(0.5), 1e-3);
}

TEST_F(Transport, RienSansFeuille)
{
    etat.cadre.metSansCarte();
    TraceTransport(etat, surface, droite(90, 3, 0, 0), RouteEstime{90, 10});
    EXPECT_TRUE(surface.traces().empty());
}

} // namespace
} // namespace pelmora
