// The scale bar: its length, numbers and ticks in each zoom band.
#include "chart/TraceEchelle.h"

#include "OutilsTest.h"

#include <gtest/gtest.h>
#include <set>

namespace pelmora {
namespace {

constexpr double W = 15000, H = 9000;

struct CasEchelle {
    const char* source;
    int zoom;
    int longueurMilles;
    int premier, pas, dernier;   // numbers
    int mineurs;                 // minor ticks (all heights together)
};

// Worked by hand: L = 10 x trunc(Zoom / 10) (10 at most zooms below 10);
// numbers every 10 or 20 miles up to Zoom 500 (20 when L > 250), every 50
// or 100 up to 1000, every 100 or 200 up to 2000, every 250 or 500 above.
const CasEchelle casEchelle[] = {
    {"Zoom 8: a 10-mile bar longer than the chart", 8, 10, 0, 10, 10, 11 + 3},
    {"Zoom 200: every 10 miles, ticks every mile and every 5", 200, 200, 0, 10, 200, 201 + 41},
    {"Zoom 205: L = 200 as well", 205, 200, 0, 10, 200, 201 + 41},
    {"Zoom 270: every 20 miles, 270 unnumbered", 270, 270, 0, 20, 260, 271 + 55},
    {"Zoom 500: still ticks every mile", 500, 500, 0, 20, 500, 501 + 101},
    {"Zoom 501: every 50 miles, ticks every 5", 501, 500, 0, 50, 500, 101},
    {"Zoom 3000: every 500 miles, ticks every 20", 3000, 3000, 0, 500, 3000, 151},
};

TEST(TraceEchelle, LongueurNumerosEtTraits)
{
    for (const CasEchelle& c : casEchelle) {
        SCOPED_TRACE(c.source);
        SurfaceEnregistreuse surface(W, H);
        surface.couleurTexte(CouleurRouge);
        surface.largeurTrait(2);
        const float EY = static_cast<float>(H / c.zoom);
        TraceEchelle(surface, EY, c.zoom);
        EXPECT_EQ(longueurEchelleMilles(c.zoom), c.longueurMilles);

        const auto lignes = surface.lignes(CouleurNoire);
        ASSERT_FALSE(lignes.empty());
        const Trace& barre = lignes[0];
        EXPECT_EQ(barre.largeurPixels, 2);
        EXPECT_NEAR(barre.x1Twips, W / 6, 1e-6);
        EXPECT_NEAR(barre.y1Twips, H / 1.08, 1e-6);
        EXPECT_NEAR(barre.x2Twips - barre.x1Twips, c.longueurMilles * EY, 1e-3);

        std::vector<QString> attendus;
        for (int d = c.premier; d <= c.dernier; d += c.pas)
            attendus.push_back(QStringLiteral(" %1 ").arg(d));
        const auto textes = surface.textes();
        ASSERT_EQ(textes.size(), attendus.size() + 1);
        EXPECT_EQ(textes[0].texte, QStringLiteral("Milles Nautiques "));
        EXPECT_NEAR(textes[0].x1Twips, W / 6 + c.longueurMilles * EY + W / 100, 1e-3);
        for (size_t i = 0; i < attendus.size(); ++i) {
            EXPECT_EQ(textes[i + 1].texte, attendus[i]);
            EXPECT_EQ(textes[i + 1].couleur, CouleurNoire);
        }
        // The last number is never beyond the bar's end.
        EXPECT_LE(c.dernier, c.longueurMilles);

        int numerotes = 0, mineurs = 0;
        for (size_t i = 1; i < lignes.size(); ++i) {
            EXPECT_EQ(lignes[i].largeurPixels, 1);
            const double hauteur = lignes[i].y1Twips - lignes[i].y2Twips;
            if (std::abs(hauteur - H / 40) < 1e-6)
                ++numerotes;
            else if (std::abs(hauteur - H / 60) < 1e-6 || std::abs(hauteur - H / 90) < 1e-6)
                ++mineurs;
            else
                ADD_FAILURE() << "tick of height " << hauteur;
        }
        EXPECT_EQ(numerotes, static_cast<int>(attendus.size()));
        EXPECT_EQ(mineurs, c.mineurs);
        EXPECT_EQ(surface.couleurTexte(), CouleurNoire);
        EXPECT_EQ(surface.largeurTrait(), 1);
    }
}

} // namespace
} // namespace pelmora
