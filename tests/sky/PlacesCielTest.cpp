// Places on the sky map against the truth: for three frozen instants and
// places, the azimuth and altitude the sky view reads back from the map for
// the Sun, the Moon, Venus and five navigation stars agree with the main
// window's sight reductions for the same instant (Calcul_DroiteSOL,
// Calcul_DroiteLUN, Calcul_DroitePLA, Calcul_DroiteSTAR, which the core
// tests check against the almanac) within 0.1 degree, the map's own
// resolution.
#include "chart/SurfaceEnregistreuse.h"
#include "reduction/ReductionReference.h"
#include "reduction/Calcul_DroiteLUN.h"
#include "reduction/Calcul_DroitePLA.h"
#include "reduction/Calcul_DroiteSOL.h"
#include "reduction/Calcul_DroiteSTAR.h"
#include "reduction/EtoilesVisibles.h"
#include "sky/CarteCiel.h"
#include "sky/SourceCielProgramme.h"

#include <QDateTime>
#include <cmath>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

// A sight of the body at the instant and place, as the main window builds it.
Visee viseePour(const QDateTime& instant, float latDeg, float lonOuestDeg)
{
    const QDate d = instant.date();
    const QTime t = instant.time();
    Visee v = essai::viseeEssai(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), latDeg, lonOuestDeg);
    v.bord = Bord::Centre;
    return v;
}

double ecartAzimutDeg(double a, double b)
{
    double e = std::fmod(a - b + 540.0, 360.0) - 180.0;
    return std::fabs(e);
}

struct Instant {
    QDateTime tu;
    float latDeg, lonOuestDeg;
    const char* lieu;
};

TEST(PlacesCiel, AccordAvecLesReductionsDeLaFenetrePrincipale)
{
    const Instant instants[] = {
        {QDateTime(QDate(2026, 12, 13), QTime(17, 30, 0), Qt::UTC), 47.0f, 3.0f, "Bay of Biscay, evening"},
        {QDateTime(QDate(2025, 6, 21), QTime(4, 45, 20), Qt::UTC), -34.5f, -18.25f, "off the Cape, dawn"},
        {QDateTime(QDate(2024, 3, 20), QTime(13, 10, 0), Qt::UTC), 10.0f, 60.5f, "Caribbean, day"},
    };
    const char* etoiles[] = {"Sirius", "Vega", "Arcturus", "Capella", "Canopus"};
    auto catalogue = std::make_shared<const CatalogueEtoiles>();
    const SourceCielProgramme source(catalogue);
    QLocale::setDefault(QLocale::c());

    for (const Instant& ins : instants) {
        SCOPED_TRACE(ins.lieu);
        HorlogeFigee horloge(ins.tu);
        CarteCiel carte(source);
        carte.fixeImages(QImage(32, 32, QImage::Format_RGB32), QImage(32, 32, QImage::Format_RGB32), 15);
        SurfaceEnregistreuse surface(26400, 13800);
        for (int V : {0, 130}) {
            SCOPED_TRACE(testing::Message() << "V " << V);
            carte.AffCiel(surface, ReglageCiel{V, true}, horloge, LieuEstime{ins.latDeg, ins.lonOuestDeg});
            const Visee base = viseePour(ins.tu, ins.latDeg, ins.lonOuestDeg);
            auto compare = [&](const char* corps, const PointTwips& point, const ResultatReduction& r) {
                SCOPED_TRACE(corps);
                ASSERT_TRUE(r.droite.existe);
                const AzimutHauteur lu = pointVersAzimutHauteur(carte.cadre(), point.xTwips, point.yTwips);
                EXPECT_LT(ecartAzimutDeg(lu.azimutDeg, r.droite.ZnDeg), 0.1) << lu.azimutDeg << " " << r.droite.ZnDeg;
                EXPECT_NEAR(lu.hauteurDeg, r.hauteurCalculeeDeg, 0.1);
            };
            Visee v = base;
            v.type = TypeAstre::Soleil;
            compare("Sun", carte.SOL().boite.centre(), Calcul_DroiteSOL(v));
            v.type = TypeAstre::Lune;
            compare("Moon", carte.Lune().boite.centre(), Calcul_DroiteLUN(v));
            v.type = TypeAstre::Planete;
            v.indexPlanete = 0;
            compare("Venus", carte.Shapla(0).marqueur.centre(), Calcul_DroitePLA(v));
            // The readout over Venus's label gives the same.
            carte.LaP_MouseMove(0);
            const AzimutHauteur cadrans = *carte.lectures().cadrans;
            const ResultatReduction venus = Calcul_DroitePLA(v);
            EXPECT_LT(ecartAzimutDeg(cadrans.azimutDeg, venus.droite.ZnDeg), 0.1);
            v.type = TypeAstre::Etoile;
            for (const char* nom : etoiles) {
                v.etoile = QString::fromLatin1(nom);
                const int index = *catalogue->indexDuNom(v.etoile);
                compare(nom, carte.Shet(index).centre, Calcul_DroiteSTAR(v, *catalogue));
            }
        }
    }
}

// Star colours and captions at a frozen clock against the main window's
// list of visible stars for the same instant (ListeEtoilesVisibles): every
// navigation star it lists shows its name, every other one three blanks,
// but for stars within half a degree of the horizon, where precession can
// tip the balance.
TEST(PlacesCiel, EtoilesLeveesCommeLaListeDesEtoilesVisibles)
{
    auto catalogue = std::make_shared<const CatalogueEtoiles>();
    const SourceCielProgramme source(catalogue);
    const QDateTime tu(QDate(2026, 12, 13), QTime(18, 5, 9), Qt::UTC);
    HorlogeFigee horloge(tu);
    CarteCiel carte(source);
    SurfaceEnregistreuse surface(26400, 13800);
    carte.AffCiel(surface, ReglageCiel{0, true}, horloge, LieuEstime{47.5f, 3.25f});
    Visee v = viseePour(tu, 47.5f, 3.25f);
    const ListeVisible visibles = ListeEtoilesVisibles(v, *catalogue);
    ASSERT_FALSE(visibles.refus);
    ASSERT_GT(visibles.noms.size(), 8);
    for (const EtoileNavigation& n : EtoilesNavigation) {
        const EtoileCiel& e = carte.Shet(n.index);
        SCOPED_TRACE(n.nom);
        EXPECT_EQ(e.couleur, CouleurNavigation);
        if (std::fabs(e.hauteurDeg) < 0.5)
            continue;
        const bool levee = visibles.noms.contains(QString::fromLatin1(n.nom));
        EXPECT_EQ(e.legende.texte, levee ? QString::fromLatin1(n.nom) : QStringLiteral("   "));
        EXPECT_EQ(e.tagMarqueur, levee ? CouleurEtoileLevee : CouleurEtoileCouchee);
        EXPECT_EQ(carte.List1().contains(QString::fromLatin1(n.nom)), levee);
    }
    // Polaris stands at about the latitude, due North.
    const EtoileCiel& polaris = carte.Shet(112);
    EXPECT_NEAR(polaris.hauteurDeg, 47.5, 1.0);
    EXPECT_LT(ecartAzimutDeg(polaris.azimutDeg, 0), 1.5);
}

} // namespace
} // namespace pelmora
