// Which lines a redraw shows and in what order, and the transports it
// replays: each with its own target, in the order first made.
#include "storedlines/DroitesAffichees.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(DroitesAffichees, OrdreDuRedessin)
{
    DroitesAffichees d;
    EXPECT_TRUE(d.rien());
    EXPECT_TRUE(d.ordreRedessin().empty());
    d.fixe(3, AffichageMemoire::Ajoutee);
    d.fixe(0, AffichageMemoire::Ajoutee);
    d.fixe(2, AffichageMemoire::Centre);
    EXPECT_EQ(d.ordreRedessin(), (std::vector<int>{2, 0, 3}));   // green first, then red, each in slot order
    EXPECT_TRUE(d.montree(3));
    EXPECT_FALSE(d.montree(1));
    EXPECT_FALSE(d.rien());
    d.efface();
    EXPECT_TRUE(d.rien());
}

TEST(DroitesAffichees, ChaqueTransportGardeSaCible)
{
    DroitesAffichees d;
    d.transporte({0, GenreTransport::VersDroite, 2});
    d.transporte({3, GenreTransport::VersEstime, -1});
    d.transporte({1, GenreTransport::VersDroite, 3});
    d.transporte({0, GenreTransport::VersEstime, -1});
    d.transporte({0, GenreTransport::VersDroite, 1});   // sent again elsewhere: same place, new target
    const std::vector<Transport> attendus{{0, GenreTransport::VersDroite, 1},
                                          {1, GenreTransport::VersDroite, 3},
                                          {3, GenreTransport::VersEstime, -1},
                                          {0, GenreTransport::VersEstime, -1}};
    EXPECT_EQ(d.transports(), attendus);
    d.efface();
    EXPECT_TRUE(d.transports().empty());
}

// The sight a sheet was built around stays through a new sight's forgetting
// of the slots and transports, goes when a slot builds the sheet or the
// chart is cleared.
TEST(DroitesAffichees, LaViseeDeLaFeuille)
{
    DroitesAffichees d;
    ChampsVisee champs;
    champs.heure = QStringLiteral("11");
    d.batieSurVisee({champs, QStringLiteral("midi")});
    d.fixe(1, AffichageMemoire::Ajoutee);
    d.transporte({1, GenreTransport::VersEstime, -1});
    d.oublieDroitesEtTransports();
    EXPECT_TRUE(d.rien());
    ASSERT_TRUE(d.viseeFeuille());
    EXPECT_EQ(d.viseeFeuille()->champs.heure, QStringLiteral("11"));
    EXPECT_EQ(d.viseeFeuille()->nom, QStringLiteral("midi"));
    d.fixe(2, AffichageMemoire::Centre);
    EXPECT_FALSE(d.viseeFeuille());
    d.batieSurVisee({champs, QString()});
    d.efface();
    EXPECT_FALSE(d.viseeFeuille());
}

TEST(DroitesAffichees, NumeroDeLaCible)
{
    EXPECT_EQ(numeroMemoire(QStringLiteral("1")), 0);
    EXPECT_EQ(numeroMemoire(QStringLiteral(" 4 ")), 3);
    for (const char* faux : {"", "0", "5", "-1", "deux", "1.5"})
        EXPECT_FALSE(numeroMemoire(QString::fromLatin1(faux))) << faux;
}

TEST(DroitesAffichees, UneDroiteTransporteeNeChangeQueDePosition)
{
    DroiteHauteur source;
    source.existe = true;
    source.latEstimeeDeg = 47.5f;
    source.ZnDeg = 135.5f;
    source.InterceptMilles = 0.0f;   // a line through the position is a line
    source.type = TypeAstre::Soleil;
    MemoireDroite cible;
    cible.champs.degresLatitude = QStringLiteral("48");
    cible.champs.sud = true;
    cible.champs.nord = false;
    cible.champs.degresLongitude = QStringLiteral("10");
    cible.champs.est = true;
    const DroiteHauteur d = droiteTransportee(source, positionDeMemoire(cible));
    EXPECT_TRUE(d.existe);
    EXPECT_EQ(d.latEstimeeDeg, -48.0f);
    EXPECT_EQ(d.lonEstimeeDeg, -10.0f);
    EXPECT_EQ(d.ZnDeg, 135.5f);
    EXPECT_EQ(d.InterceptMilles, 0.0f);
    const DroiteHauteur e = droiteTransportee(source, PointEstime{45.25f, 3.5f});
    EXPECT_EQ(e.latEstimeeDeg, 45.25f);
    EXPECT_EQ(e.lonEstimeeDeg, 3.5f);
}

} // namespace
} // namespace pelmora
