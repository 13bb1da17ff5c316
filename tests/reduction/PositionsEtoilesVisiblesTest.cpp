// The list of visible navigation stars.
#include "reduction/EtoilesVisibles.h"
#include "reduction/ReductionReference.h"
#include "reduction/TextesReduction.h"
#include "reduction/TextesRefus.h"

#include <gtest/gtest.h>

using namespace pelmora;
using namespace pelmora::essai;

namespace {

// J2000.0 places of the 26 navigation stars, degrees (Hipparcos, ESA
// SP-1200, 1997, rounded to 0.01°).
const struct {
    const char* nom;
    double adDeg, decDeg;
} PlacesJ2000[] = {
    {"Achernar", 24.43, -57.24},   {"Acrux", 186.65, -63.10},    {"Albireo", 292.68, 27.96},
    {"Aldebaran", 68.98, 16.51},   {"Alpheratz", 2.10, 29.09},   {"Altair", 297.70, 8.87},
    {"Antares", 247.35, -26.43},   {"Arcturus", 213.92, 19.18},  {"Betelgeuse", 88.79, 7.41},
    {"Canopus", 95.99, -52.70},    {"Capella", 79.17, 46.00},    {"Castor", 113.65, 31.89},
    {"Deneb", 310.36, 45.28},      {"Denebola", 177.26, 14.57},  {"Dubhe", 165.93, 61.75},
    {"Fomalhaut", 344.41, -29.62}, {"Mirfak", 51.08, 49.86},     {"Polaris", 37.95, 89.26},
    {"Pollux", 116.33, 28.03},     {"Procyon", 114.83, 5.22},    {"Regulus", 152.09, 11.97},
    {"Rigel", 78.63, -8.20},       {"Rigil Kentaurus", 219.90, -60.83}, {"Sirius", 101.29, -16.72},
    {"Spica", 201.30, -11.16},     {"Vega", 279.23, 38.78},
};

} // namespace

TEST(PositionsEtoilesVisibles, EtoilesAuDessusDeLHorizon)
{
    const CatalogueEtoiles catalogue;
    const struct {
        int annee, mois, jour, heure, minute;
        double latDeg, lonOuestDeg;
    } cas[] = {
        {2020, 1, 13, 7, 12, degMin(56, 12.52), degMin(3, 0.26)},
        {2025, 7, 20, 2, 30, -degMin(33, 52), -degMin(151, 12)},
        {2024, 3, 20, 18, 0, degMin(21, 18), degMin(157, 52)},
        {2026, 12, 31, 23, 59, -degMin(54, 48), degMin(68, 18)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.annee << "-" << c.mois << "-" << c.jour << " " << c.latDeg);
        const Visee v = viseeEssai(c.annee, c.mois, c.jour, c.heure, c.minute, 0, c.latDeg, c.lonOuestDeg);
        const ListeVisible liste = ListeEtoilesVisibles(v, catalogue);
        ASSERT_FALSE(liste.refus.has_value());
        EXPECT_LE(liste.noms.size(), NombreEtoilesNavigation);
        // Each star from its published place and the IAU 1982 sidereal time
        // (Meeus eq. 12.4): listed when clearly up, absent when clearly down.
        const double tsg = tempsSideralGreenwichDeg(jourJulien(c.annee, c.mois, c.jour, c.heure, c.minute));
        int haut = 0;
        for (const auto& e : PlacesJ2000) {
            const double h = triangle(tsg - e.adDeg, e.decDeg, c.latDeg, c.lonOuestDeg).hcDeg;
            const bool listee = liste.noms.contains(QString::fromUtf8(e.nom));
            if (h > 0.1)
                EXPECT_TRUE(listee) << e.nom << " at " << h;
            else if (h < -0.1)
                EXPECT_FALSE(listee) << e.nom << " at " << h;
            haut += h > 0;
        }
        EXPECT_NEAR(liste.noms.size(), haut, 1);
        // Only navigation stars, in catalogue (alphabetical) order.
        QStringList triee = liste.noms;
        std::sort(triee.begin(), triee.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        EXPECT_EQ(liste.noms, triee);
        EXPECT_FALSE(liste.noms.contains(QStringLiteral("Acamar")));
        EXPECT_FALSE(liste.noms.contains(QStringLiteral("Hoedus")));
        // The list depends on the sight fields only.
        EXPECT_EQ(ListeEtoilesVisibles(v, catalogue).noms, liste.noms);
    }
}

TEST(PositionsEtoilesVisibles, DateImpossible)
{
    const CatalogueEtoiles catalogue;
    const TableMessages msg;
    for (const auto& [jour, mois] : {std::pair{31, 4}, std::pair{0, 1}, std::pair{1, 0}, std::pair{30, 2}}) {
        const ListeVisible liste = ListeEtoilesVisibles(viseeEssai(2025, mois, jour, 12, 0, 0, 45, 5), catalogue);
        ASSERT_TRUE(liste.refus.has_value());
        EXPECT_EQ(liste.refus->motif, MotifRefus::DateImpossible);
        EXPECT_TRUE(liste.noms.isEmpty());
        EXPECT_FALSE(texteRefus(*liste.refus, msg).isEmpty());
    }
}
