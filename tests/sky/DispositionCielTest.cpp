// The sky window's layout for a window size.
#include "sky/DispositionCiel.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

// A screen of 15,360 x 11,520 twips opens the window at 15,260 x 11,220.
TEST(DispositionCiel, FenetreSurUnEcranDe1024Sur768)
{
    const GeometrieCiel g = Form_Resize(GeometrieCiel{}, 15260, 11220);
    EXPECT_EQ(g.List1.hauteurTwips, 10820);
    EXPECT_EQ(g.List1.gaucheTwips, 0);
    EXPECT_EQ(g.Picture1.gaucheTwips, 1980);
    EXPECT_EQ(g.Picture1.hautTwips, 15);
    EXPECT_EQ(g.Picture1.largeurTwips, 12955);
    EXPECT_EQ(g.Picture1.hauteurTwips, 9170);
    EXPECT_EQ(g.HScroll1.largeurTwips, 12955);
    EXPECT_EQ(g.HScroll1.gaucheTwips, 1980);
    EXPECT_EQ(g.HScroll1.hautTwips, 9170);   // covers the map's lowest 15 twips
    EXPECT_EQ(g.Frame8.gaucheTwips, 5025);
    EXPECT_EQ(g.Frame8.hautTwips, 9455);
}

TEST(DispositionCiel, FenetreTropPetiteGardeLesTaillesQuiSeraientNegatives)
{
    const GeometrieCiel avant = Form_Resize(GeometrieCiel{}, 15260, 11220);
    const GeometrieCiel g = Form_Resize(avant, 1500, 1800);
    EXPECT_EQ(g.List1.hauteurTwips, 1400);
    EXPECT_EQ(g.Picture1.largeurTwips, avant.Picture1.largeurTwips);    // 1500 - 400 - 1905 < 0
    EXPECT_EQ(g.Picture1.hauteurTwips, avant.Picture1.hauteurTwips);    // 1800 - 1350 - 15 - 285 - 400 < 0
    EXPECT_EQ(g.Frame8.hautTwips, avant.Picture1.hauteurTwips + 285);   // the later steps still run
    EXPECT_EQ(g.Frame8.gaucheTwips, 1500 - 200 - 10035);
}

} // namespace
} // namespace pelmora
