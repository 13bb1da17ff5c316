// The Sun's image at its ground point on the chart.
#include "chart/PlacementSoleil.h"

#include <gtest/gtest.h>

using namespace pelmora;

TEST(PlacementSoleil, PointSubsolaireSurLaCarte)
{
    // A sheet of 9000 × 6000 twips around 45°N 5°W at 200 miles: 30 twips
    // per mile of latitude, 30 cos 45° per minute of longitude.
    CadreCarte cadre;
    const double largeur = 9000, hauteur = 6000;
    EXPECT_EQ(PlaceSoleil(10, 5, cadre, largeur, hauteur).etat, PlacementSoleil::Etat::Inchange);
    cadre.latCentreDeg = 45;
    cadre.lonCentreDeg = 5;
    cadre.zoomMilles = 200;
    cadre.centreSurImage(largeur, hauteur);
    cadre.echellesFeuille(hauteur, 45);
    const double demiHauteurDeg = hauteur / (cadre.echelleYTwipsParMin * 60.0) / 2;
    const double demiLargeurDeg = largeur / (cadre.echelleXTwipsParMin * 60.0) / 2;

    const PlacementSoleil centre = PlaceSoleil(45, 5, cadre, largeur, hauteur);
    ASSERT_EQ(centre.etat, PlacementSoleil::Etat::SurCarte);
    EXPECT_NEAR(centre.gaucheTwips, largeur / 2 - 240, 1e-3);
    EXPECT_NEAR(centre.hautTwips, hauteur / 2 - 240, 1e-3);
    // One degree north and one degree east of the centre.
    const PlacementSoleil nordEst = PlaceSoleil(46, 4, cadre, largeur, hauteur);
    ASSERT_EQ(nordEst.etat, PlacementSoleil::Etat::SurCarte);
    EXPECT_NEAR(nordEst.point.xTwips, largeur / 2 + 60 * cadre.echelleXTwipsParMin, 1e-2);
    EXPECT_NEAR(nordEst.point.yTwips, hauteur / 2 - 60 * cadre.echelleYTwipsParMin, 1e-2);
    // Half a sheet and a little to the north, or to the west: off the chart.
    for (const auto& [lat, lon] : {std::pair{45 + demiHauteurDeg + 0.01, 5.0}, std::pair{45.0, 5 + demiLargeurDeg + 0.01}}) {
        const PlacementSoleil hors = PlaceSoleil(float(lat), float(lon), cadre, largeur, hauteur);
        EXPECT_EQ(hors.etat, PlacementSoleil::Etat::HorsCarte);
        EXPECT_EQ(hors.gaucheTwips, GaucheSoleilHorsCarteTwips);
    }
    // A sheet across the date line shows the point beyond it.
    cadre.lonCentreDeg = 179.5f;
    const PlacementSoleil ligne = PlaceSoleil(45, -179.5f, cadre, largeur, hauteur);
    ASSERT_EQ(ligne.etat, PlacementSoleil::Etat::SurCarte);
    EXPECT_NEAR(ligne.point.xTwips, largeur / 2 - 60 * cadre.echelleXTwipsParMin, 1);
}
