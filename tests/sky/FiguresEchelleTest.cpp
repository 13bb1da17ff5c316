// The constellation figures, the scale along the map's foot and the dome
// mask, checked on the recording surface.
#include "chart/SurfaceEnregistreuse.h"
#include "stars/Etoiles.h"
#include "sky/EchelleCiel.h"
#include "sky/FiguresConstellations.h"

#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace pelmora {
namespace {

// Each row joins two stars of its constellation, as the catalogue's Bayer
// fields spell it (Andromeda and Pegasus share Alpheratz); a dash row joins
// its star to the previous row's first star.
TEST(FiguresConstellations, ChaqueSegmentJoinDeuxEtoilesDeSaConstellation)
{
    const CatalogueEtoiles catalogue;
    int precedent = 0;
    int tirets = 0;
    QStringList constellations;
    for (std::size_t n = 0; n < TableFigures.size(); ++n) {
        const SegmentFigure s = TableFigures[n];
        const int I2 = s.I2 == 0 ? precedent : s.I2;
        tirets += s.I2 == 0;
        SCOPED_TRACE(testing::Message() << "row " << n + 1 << ": " << s.I1 << " - " << I2);
        ASSERT_GE(s.I1, 1);
        ASSERT_LE(s.I1, NombreEtoiles);
        ASSERT_GE(I2, 1);
        ASSERT_LE(I2, NombreEtoiles);
        const QString c1 = catalogue.fiche(s.I1).bayer.mid(2);
        const QString c2 = catalogue.fiche(I2).bayer.mid(2);
        const bool pegaseAndromede = QStringList{c1, c2}.contains(QStringLiteral("And")) &&
                                     (c1 == QStringLiteral("Peg") || c2 == QStringLiteral("Peg"));
        EXPECT_TRUE(c1 == c2 || pegaseAndromede) << c1.toStdString() << " " << c2.toStdString();
        constellations.append(c1);
        precedent = s.I1;
    }
    constellations.removeDuplicates();
    EXPECT_EQ(constellations.size(), 32);
    EXPECT_EQ(tirets, 24);
    // A few rows by name.
    EXPECT_EQ(catalogue.fiche(TableFigures[11].I1).nom, QStringLiteral("Castor"));
    EXPECT_EQ(catalogue.fiche(TableFigures[11].I2).nom, QStringLiteral("Pollux"));
    EXPECT_EQ(catalogue.fiche(TableFigures[127].I1).nom, QStringLiteral("Rigil Kentaurus"));
    EXPECT_EQ(catalogue.fiche(TableFigures[139].I1).nom, QStringLiteral("Spica"));
}

// Every star on one row of the map, 100 twips apart, except two placed for
// the cut: 3999 and 4000 twips apart across.
TEST(FiguresConstellations, SegmentCoupeAQuatreMilleTwips)
{
    std::map<int, PointTwips> places;
    auto centre = [&places](int i) {
        const auto trouve = places.find(i);
        return trouve != places.end() ? trouve->second : PointTwips{100.0 * i, 500.0 + i};
    };
    FiguresConstellations figures(centre);
    SurfaceEnregistreuse surface(30000, 9000);
    places[50] = {1000, 2000};    // Castor
    places[113] = {4999, 2500};   // Pollux: 3999 across, 500 down
    figures.t(surface, 50, 113);
    ASSERT_EQ(surface.lignes(CouleurFigures).size(), 1u);
    const Trace l = surface.lignes(CouleurFigures)[0];
    EXPECT_EQ(l.x1Twips, 1000);
    EXPECT_EQ(l.y1Twips, 2000);
    EXPECT_EQ(l.x2Twips, 4999);
    EXPECT_EQ(l.y2Twips, 2500);
    EXPECT_EQ(l.largeurPixels, 1);
    EXPECT_EQ(figures.Iold, 50);

    places[113] = {5000, 2000};   // 4000 apart: too far, not drawn
    surface.oublie();
    figures.t(surface, 113, 50);
    EXPECT_TRUE(surface.lignes(CouleurFigures).empty());
    EXPECT_EQ(figures.Iold, 113);   // Iold follows whether drawn or not

    places[113] = {-3000, 9000};  // the other way, below the map: 4000 apart
    surface.oublie();
    figures.t(surface, 113, 50);
    EXPECT_TRUE(surface.lignes(CouleurFigures).empty());

    // I2 left out: the previous first star.
    surface.oublie();
    places[113] = {1500, 2100};
    figures.t(surface, 50);
    ASSERT_EQ(surface.lignes(CouleurFigures).size(), 1u);
    EXPECT_EQ(surface.lignes(CouleurFigures)[0].x2Twips, 1500);
}

TEST(FiguresConstellations, LaTableEntiereDessineCentQuaranteSegments)
{
    FiguresConstellations figures([](int i) { return PointTwips{10.0 * i, 20.0 * i}; });
    SurfaceEnregistreuse surface(30000, 9000);
    figures.TraceConstellations(surface);
    const std::vector<Trace> lignes = surface.lignes(CouleurFigures);
    ASSERT_EQ(lignes.size(), 140u);
    EXPECT_EQ(figures.Iold, 138);   // Spica, the last row's first star
    // Row 19, a dash row: Phad to Merak, the previous row's first star.
    EXPECT_EQ(lignes[18].x1Twips, 1080);
    EXPECT_EQ(lignes[18].x2Twips, 910);
}

class EchelleCiel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ancienne_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    void TearDown() override { QLocale::setDefault(ancienne_); }
    QLocale ancienne_;
};

constexpr double W = 12960;
constexpr double H = 9000;

TEST_F(EchelleCiel, HorizontaleSansDefilement)
{
    SurfaceEnregistreuse surface(W, H);
    TraceEchelleCiel(surface, CadreCiel{W, H, 0, true});
    const std::vector<Trace> lignes = surface.lignes(CouleurEchelleCiel);
    ASSERT_EQ(lignes.size(), 25u * 4);
    const std::vector<Trace> textes = surface.textes();
    ASSERT_EQ(textes.size(), 25u);
    QStringList attendus;
    for (int a = -180; a <= 180; a += 15)
        attendus.append(QString::number(a < 0 ? a + 360 : a) + QStringLiteral("°"));
    for (std::size_t k = 0; k < textes.size(); ++k) {
        const Trace& t = textes[k];
        SCOPED_TRACE(t.texte.toStdString());
        EXPECT_EQ(t.texte, attendus[static_cast<int>(k)]);
        const int az = t.texte.chopped(1).toInt();
        const double taille = az % 45 == 0 ? 18 : 8;
        EXPECT_EQ(t.taillePolice, taille);
        EXPECT_EQ(t.gras, true);
        EXPECT_EQ(t.couleur, CouleurLegendesEchelle);
        // The tick stands where a body of that azimuth stands; 0 at the right edge.
        const double xTick = az == 0 ? W : az / 360.0 * W;
        EXPECT_NEAR(t.x1Twips, xTick - 15 * taille, 1e-2);   // a in single precision
        EXPECT_NEAR(t.y1Twips, H - 4.0 / 90 * H + 200, 1e-3);
    }
    // Each column: four segments from altitude 3 to 7, all at the tick's x.
    for (std::size_t k = 0; k < lignes.size(); ++k) {
        EXPECT_EQ(lignes[k].x1Twips, lignes[k].x2Twips);
        EXPECT_NEAR(std::abs(lignes[k].y1Twips - lignes[k].y2Twips), H / 90, 1e-3);
        EXPECT_GE(lignes[k].y1Twips, H - 7.0 / 90 * H - 1e-3);
        EXPECT_LE(lignes[k].y2Twips, H - 3.0 / 90 * H + 1e-3);
    }
    // The 180 tick twice at W / 2 (the first and the last column).
    EXPECT_NEAR(lignes.front().x1Twips, W / 2, 1e-9);
    EXPECT_NEAR(lignes.back().x1Twips, W / 2, 1e-9);
}

TEST_F(EchelleCiel, HorizontaleDemiDefilementEtEquatoriale)
{
    SurfaceEnregistreuse surface(W, H);
    TraceEchelleCiel(surface, CadreCiel{W, H, 100, true});
    for (const Trace& t : surface.textes()) {
        if (t.texte == QStringLiteral("0°"))
            EXPECT_NEAR(t.x1Twips, W / 2 - 15 * 18, 1e-2);
        if (t.texte == QStringLiteral("180°"))
            EXPECT_NEAR(t.x1Twips, W - 15 * 18, 1e-2);
    }

    surface.oublie();
    TraceEchelleCiel(surface, CadreCiel{W, H, 0, false});
    QStringList lues;
    for (const Trace& t : surface.textes()) {
        lues.append(t.texte);
        EXPECT_EQ(t.taillePolice, 8);
    }
    EXPECT_EQ(lues.join(QLatin1Char(' ')),
              QStringLiteral("12h 11h 10h 09h 08h 07h 06h 05h 04h 03h 02h 01h 24h 23h 22h 21h 20h 19h 18h 17h "
                             "16h 15h 14h 13h 12h"));
    // 01h stands where right ascension 15 degrees stands, 200 twips to its left.
    const Trace une = surface.textes()[11];
    EXPECT_NEAR(une.x1Twips, 345.0 / 360 * W - 200, 1e-2);
}

TEST_F(EchelleCiel, MasqueDomeDeuxFoisDeuxCentQuatreVingtDixSeptLignes)
{
    SurfaceEnregistreuse surface(W, H);
    MasqueDome(surface);
    const std::vector<Trace> lignes = surface.lignes(CouleurFaceBouton);
    ASSERT_EQ(lignes.size(), 2u * 297);
    // Altitude 1 first, 89.8 last, on each side.
    EXPECT_NEAR(lignes[0].y1Twips, H - H / 90, 1e-3);
    EXPECT_EQ(lignes[0].x2Twips, 0);
    EXPECT_NEAR(lignes[296].y1Twips, H - 89.8 / 90 * H, 0.5);
    EXPECT_EQ(lignes[297].x2Twips, W);
    // Half-width W / 2 cos h: at altitude 1 the dome almost fills the map.
    EXPECT_NEAR(lignes[0].x1Twips, W / 2 - W / 2 * std::cos(1 * 0.017453292), 1e-6);
}

} // namespace
} // namespace pelmora
