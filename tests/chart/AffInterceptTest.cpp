// The intercept: line of position, mile ticks and label, for each sign,
// size and zoom band.
#include "chart/AffIntercept.h"

#include "OutilsTest.h"

#include <cmath>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr double W = 15000, H = 9000;

struct CasIntercept {
    const char* source;
    float Zn, intercept;
    int zoom;
    bool transport;
    const char* label;
    int traits;
};

// Labels: the picture "#0.0#" (one or two decimals, a digit before the comma);
// ticks: one per whole mile below Zoom 250, none while a line is being
// transported onto another line's estimated position.
const CasIntercept casIntercept[] = {
    {"3.7 miles toward a body in the east", 90.0f, 3.7f, 200, false, "3,7 '", 3},
    {"-3.7 miles: away from the body", 90.0f, -3.7f, 200, false, "-3,7 '", 3},
    {"half a mile: no tick, a 0 before the comma", 90.0f, 0.5f, 200, false, "0,5 '", 0},
    {"-0.25 mile: the sign before the 0", 90.0f, -0.25f, 200, false, "-0,25 '", 0},
    {"12.345: two decimals", 180.0f, 12.345f, 200, false, "12,35 '", 12},
    {"12 exactly keeps one decimal", 180.0f, 12.0f, 249, false, "12,0 '", 12},
    {"Zoom 250: no tick", 90.0f, 3.7f, 250, false, "3,7 '", 0},
    {"transport onto another line: no tick", 90.0f, 3.7f, 200, true, "3,7 '", 0},
    {"on the line: 0", 45.0f, 0.0f, 200, false, "0,0 '", 0},
};

TEST(AffIntercept, LigneTraitsEtEtiquette)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    for (const CasIntercept& c : casIntercept) {
        SCOPED_TRACE(c.source);
        EtatCarte etat;
        etat.cadre.zoomMilles = c.zoom;
        etat.cadre.echellesFeuille(H, 0.0f);
        etat.transportEnCours = c.transport;
        preparerIntercept(etat, H, c.Zn, c.intercept);
        SurfaceEnregistreuse surface(W, H);
        const double xR = 5000, yR = 4000;
        AffIntercept(etat, surface, xR, yR, CouleurRouge, c.intercept);

        // u toward the body: (sin Zn, -cos Zn) on the chart; v = Zn + 90°.
        const double zn = c.Zn * M_PI / 180;
        const double ux = std::sin(zn), uy = -std::cos(zn);
        const double vx = std::cos(zn), vy = std::sin(zn);
        const double EY = H / c.zoom;
        const double px = xR + c.intercept * EY * ux, py = yR + c.intercept * EY * uy;

        const auto lignes = surface.lignes(CouleurRouge);
        ASSERT_EQ(lignes.size(), 1u);
        const Trace& l = lignes[0];
        EXPECT_NEAR((l.x1Twips + l.x2Twips) / 2, px, 1e-3);
        EXPECT_NEAR((l.y1Twips + l.y2Twips) / 2, py, 1e-3);
        EXPECT_NEAR(test::longueur(l), 2 * H / 3, 1e-3);
        EXPECT_NEAR(((l.x2Twips - l.x1Twips) * ux + (l.y2Twips - l.y1Twips) * uy), 0.0, 1e-3);

        const auto traits = surface.lignes(CouleurMagenta);
        ASSERT_EQ(static_cast<int>(traits.size()), c.traits);
        const double signe = c.intercept < 0 ? -1 : 1;
        for (int k = 1; k <= c.traits; ++k) {
            const Trace& t = traits[k - 1];
            EXPECT_NEAR((t.x1Twips + t.x2Twips) / 2, xR + signe * k * EY * ux, 1e-3);
            EXPECT_NEAR((t.y1Twips + t.y2Twips) / 2, yR + signe * k * EY * uy, 1e-3);
            EXPECT_NEAR(test::longueur(t), 2 * H / 50, 1e-3);
        }

        const auto textes = surface.textes();
        ASSERT_EQ(textes.size(), 1u);
        EXPECT_EQ(textes[0].texte, QString::fromUtf8(c.label));
        EXPECT_NEAR(textes[0].x1Twips, px + H / 10 * vx, 1e-3);
        EXPECT_NEAR(textes[0].y1Twips, py + H / 10 * vy, 1e-3);
    }
    QLocale::setDefault(QLocale::c());
}

TEST(AffIntercept, UnInterceptAberrantNeFigePasLeDessin)
{
    EtatCarte etat;
    etat.cadre.zoomMilles = 8;
    etat.cadre.echellesFeuille(H, 0.0f);
    preparerIntercept(etat, H, 0.0f, 1e9f);
    SurfaceEnregistreuse surface(W, H);
    AffIntercept(etat, surface, 0, 0, CouleurRouge, 1e9f);
    EXPECT_LE(surface.lignes(CouleurMagenta).size(), 10800u);
}

} // namespace
} // namespace pelmora
