// Drawing the cities and the user places on the chart: classes and zoom,
// the chart's limits, the world view, the 180° meridian, the text colour.
#include "chart/CadreCarte.h"
#include "chart/ObjetsUtilisateurDessin.h"
#include "chart/SurfaceEnregistreuse.h"
#include "chart/VillesDessin.h"

#include <gtest/gtest.h>

using namespace pelmora;

namespace {

// A sheet 12,000 twips high at Zoom z around (lat, lon W), with EchelleX
// set equal to EchelleY so that the limits fall on round degrees.
CadreCarte feuille(float latDeg, float lonOuestDeg, int zoom)
{
    CadreCarte cadre;
    cadre.centreSurImage(24000, 12000);
    cadre.zoomMilles = zoom;
    cadre.latCentreDeg = latDeg;
    cadre.lonCentreDeg = lonOuestDeg;
    cadre.echelleYTwipsParMin = static_cast<float>(12000.0 / zoom);
    cadre.echelleXTwipsParMin = cadre.echelleYTwipsParMin;
    return cadre;
}

} // namespace

// The class table of the cities: circle radius and colour, name colour, and
// whether the name shows at Zoom 999 and 1000.
TEST(VillesDessin, ClassesEtZoom)
{
    struct Cas {
        const char* source;
        int classe;
        int zoom;
        double rayonMilles;
        Couleur cercle;
        bool nom;
        Couleur couleurNom;
    } cas[] = {
        {"class 0 at Zoom 1000: 4 Nm magenta, red name", 0, 1000, 4, 0xFF00FF, true, 255},
        {"class 2 at Zoom 3000: name at every zoom", 2, 3000, 4, 0xFF00FF, true, 255},
        {"class 3 at Zoom 1000: 2 Nm blue, no name", 3, 1000, 2, 0xFF0000, false, 255},
        {"class 3 at Zoom 999: red name", 3, 999, 2, 0xFF0000, true, 255},
        {"class 5 at Zoom 500: dark blue name", 5, 500, 2, 0xFF0000, true, 0x640000},
        {"class 4 at Zoom 1000: no name", 4, 1000, 2, 0xFF0000, false, 0x640000},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.source);
        SurfaceEnregistreuse surface(24000, 12000);
        surface.couleurTexte(CouleurVerte);
        const CadreCarte cadre = feuille(48.0f, -2.0f, k.zoom);
        ASSERT_EQ(DessineVilles({{48.5, -2.5, k.classe, QStringLiteral("Paris")}}, cadre, surface), 1);
        const std::vector<Trace> cercles = surface.traces(GenreTrace::Cercle);
        ASSERT_EQ(cercles.size(), 1u);
        const double echelleY = 12000.0 / k.zoom;
        EXPECT_NEAR(cercles[0].rayonTwips, k.rayonMilles * echelleY, 1e-3);
        EXPECT_EQ(cercles[0].couleur, k.cercle);
        // 0.5° north and 0.5° east of the centre.
        EXPECT_NEAR(cercles[0].x1Twips, 12000.0 + 30.0 * echelleY, 1e-2);
        EXPECT_NEAR(cercles[0].y1Twips, 6000.0 - 30.0 * echelleY, 1e-2);
        const std::vector<Trace> textes = surface.textes();
        ASSERT_EQ(textes.size(), k.nom ? 1u : 0u);
        if (k.nom) {
            EXPECT_EQ(textes[0].texte, QStringLiteral("Paris"));
            EXPECT_EQ(textes[0].couleur, k.couleurNom);
            EXPECT_NEAR(textes[0].x1Twips, cercles[0].x1Twips, 1e-9) << "name's corner at the city";
            EXPECT_NEAR(textes[0].y1Twips, cercles[0].y1Twips, 1e-9);
        }
        EXPECT_EQ(surface.couleurTexte(), CouleurVerte) << "text colour given back";
    }
}

// Which entries are in view: within the chart's half-height and
// half-width of the centre, a point on the limit included; longitude
// differences taken the short way round the 180° meridian. At Zoom 120 the
// chart of 12,000 x 24,000 twips spans 2° x 4°.
TEST(VillesDessin, DansLaCarte)
{
    SurfaceEnregistreuse surface(24000, 12000);
    struct Cas {
        const char* source;
        float latCentreDeg, lonCentreDeg;
        double latDeg, lonOuestDeg;
        bool dedans;
    } cas[] = {
        {"on the half-height limit", 10.0f, 20.0f, 11.0, 20.0, true},
        {"just beyond it", 10.0f, 20.0f, 11.001, 20.0, false},
        {"on the half-width limit", 10.0f, 20.0f, 10.0, 22.0, true},
        {"just beyond it", 10.0f, 20.0f, 10.0, 17.999, false},
        {"sheet at 179 W, city at 179 E: 2° away", 0.0f, 179.0f, 0.0, -179.0, true},
        {"sheet at 179 E, city at 179.5 W", 0.0f, -179.0f, 0.0, 179.5, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.source);
        const CadreCarte cadre = feuille(k.latCentreDeg, k.lonCentreDeg, 120);
        EXPECT_EQ(dansLaCarte(cadre, surface, k.latDeg, k.lonOuestDeg), k.dedans);
    }
    CadreCarte sansEchelle;
    EXPECT_FALSE(dansLaCarte(sansEchelle, surface, 0.0, 0.0)) << "no scales yet: nothing in view";
}

// The world view: no city name, but the places keep theirs; the entries
// stand where the map layers put the same latitude (90° N on the top edge).
TEST(VillesDessin, VueMondeSansNomsDeVilles)
{
    SurfaceEnregistreuse surface(20000, 10000);
    CadreCarte cadre;
    cadre.centreSurImage(20000, 10000);
    cadre.metSansCarte();
    cadre.zoomMilles = 200;
    cadre.echelleYTwipsParMin = static_cast<float>(10000.0 / 10800.0);
    cadre.echelleXTwipsParMin = static_cast<float>(0.7071067811865476);
    EXPECT_EQ(DessineVilles({{45.0, 0.0, 0, QStringLiteral("Bordeaux")}}, cadre, surface), 1);
    EXPECT_TRUE(surface.textes().empty());
    EXPECT_NEAR(surface.traces(GenreTrace::Cercle).at(0).y1Twips, 10000.0 * (90.0 - 45.0) / 180.0, 0.01);
    EXPECT_EQ(DessineObjetsUtilisateur({{-45.0, 0.0, 10, QStringLiteral("Mouillage")}}, cadre, surface), 1);
    ASSERT_EQ(surface.textes().size(), 1u);
    EXPECT_NEAR(surface.textes()[0].y1Twips, 10000.0 * (90.0 + 45.0) / 180.0, 0.01);
}

// User places: a circle of the place's radius in RGB(0,100,0), the name in
// the same colour at the place, nothing printed for a place without a name,
// a dot for radius 0, and the text colour black afterwards.
TEST(VillesDessin, ObjetsUtilisateur)
{
    SurfaceEnregistreuse surface(24000, 12000);
    surface.couleurTexte(CouleurRouge);
    const CadreCarte cadre = feuille(43.0f, -5.0f, 600);
    const std::vector<ObjetUtilisateur> objets = {
        {43.30, -5.37, 10, QStringLiteral("Marseille")},
        {43.10, -5.10, 0, QStringLiteral("Bouée")},
        {42.90, -4.90, 5, QString()},
        {60.00, -5.00, 5, QStringLiteral("Hors carte")},
    };
    EXPECT_EQ(DessineObjetsUtilisateur(objets, cadre, surface), 3);
    const std::vector<Trace> cercles = surface.traces(GenreTrace::Cercle);
    ASSERT_EQ(cercles.size(), 3u);
    EXPECT_NEAR(cercles[0].rayonTwips, 10 * 20.0, 1e-3);
    EXPECT_EQ(cercles[1].rayonTwips, 0.0);
    for (const Trace& c : cercles)
        EXPECT_EQ(c.couleur, 0x006400u);
    const std::vector<Trace> textes = surface.textes();
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].texte, QStringLiteral("Marseille"));
    EXPECT_EQ(textes[0].couleur, 0x006400u);
    EXPECT_EQ(surface.couleurTexte(), CouleurNoire);
}

// Many cities or places hand back to the event loop as the layers do: after
// every 10,000th entry, drawn or not; stopping there ends the drawing, the
// text colour still given back.
TEST(VillesDessin, AttentesToutesLesDixMilleEntrees)
{
    const CadreCarte cadre = feuille(45.0f, 0.0f, 600);
    std::vector<Ville> villes(25000);
    std::vector<ObjetUtilisateur> objets(25000);
    for (std::size_t i = 0; i < villes.size(); ++i) {
        // Every other entry beyond the chart's edge.
        const double latitudeDeg = i % 2 == 0 ? 45.0 : -45.0;
        villes[i] = {latitudeDeg, 0.0, 5, QString()};
        objets[i] = {latitudeDeg, 0.0, 1.0, QString()};
    }
    struct Cas {
        const char* source;
        bool arrete;
        int attentes, dessines;
    } cas[] = {
        {"25,000 entries: two yields, every one in view drawn", false, 2, 12500},
        {"stopped at the first yield: the first 10,000 entries alone", true, 1, 5000},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.source);
        for (int genre = 0; genre < 2; ++genre) {
            SurfaceEnregistreuse surface(24000, 12000);
            surface.couleurTexte(CouleurVerte);
            int attentes = 0;
            const RendLaMain rendLaMain = [&] {
                ++attentes;
                return !k.arrete;
            };
            const int dessines = genre == 0 ? DessineVilles(villes, cadre, surface, rendLaMain)
                                            : DessineObjetsUtilisateur(objets, cadre, surface, rendLaMain);
            EXPECT_EQ(attentes, k.attentes);
            EXPECT_EQ(dessines, k.dessines);
            EXPECT_EQ(surface.couleurTexte(), genre == 0 ? CouleurVerte : CouleurNoire);
        }
    }
}
