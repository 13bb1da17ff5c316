#include "core/Constantes.h"
#include "core/Conversions.h"
#include "core/LectureVisee.h"
#include "stars/Etoiles.h"

#include "stars/ReferenceEtoilesBsc.h"
#include "stars/ReferenceEtoilesHipparcos.h"
#include "reduction/ReductionReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using namespace pelmora;

namespace {

const CatalogueEtoiles& catalogue()
{
    static const CatalogueEtoiles c;
    return c;
}

// Half a unit of the last digit a record's text carries: right ascension in
// seconds of time (a tenth of a minute, a tenth of a second or a second),
// declination in seconds of arc (a minute or a second).
struct DemiUnite {
    double adS;
    double decSecArc;
};

DemiUnite demiUniteDuTexte(const QString& adDec)
{
    const QStringList champs = adDec.split(QLatin1Char('X'));
    const QString& ad = champs.at(0);
    const QString& dec = champs.at(1);
    DemiUnite d{};
    if (ad.size() == 7)              // hh:mm,m
        d.adS = 3.0;
    else if (ad.size() == 8)         // hh:mm:ss
        d.adS = 0.5;
    else                             // hh:mm:ss,s and hh:mm:ss.s
        d.adS = 0.05;
    d.decSecArc = dec.size() == 6 ? 30.0 : 0.5;  // +dd:mm, or seconds
    return d;
}

// Difference of two right ascensions, seconds of time, across 0h.
double ecartAdS(double ad1Deg, double ad2Deg)
{
    return std::remainder(ad1Deg - ad2Deg, 360.0) * 240;
}

} // namespace

TEST(CatalogueEtoiles, ChaqueEnregistrementAuDemiChiffrePresDuBsc)
{
    // Reference: Yale Bright Star Catalogue, 5th revised ed., J2000.0, each
    // record matched by designation (tests/stars/ReferenceEtoilesBsc.h). The
    // catalogue's text copy rounds to 0.0001 h and 0.0001 deg: half of that
    // is added to the record's own half unit. That copy, good to about 1",
    // checks the fields written to a tenth of a minute of time or to a
    // minute of arc; the fields written to the second are held to Hipparcos
    // (next test), which places every one of those records.
    static_assert(std::size(reference::PlacesBsc) == NombreEtoiles);
    for (const reference::PlaceBsc& ref : reference::PlacesBsc) {
        const FicheEtoile& fiche = catalogue().fiche(ref.index);
        SCOPED_TRACE(QStringLiteral("entry %1 HR %2 %3").arg(ref.index).arg(ref.hr).arg(fiche.enregistrement).toStdString());
        const std::optional<PositionEquatoriale> p = catalogue().CoordEtoile(ref.index);
        ASSERT_TRUE(p.has_value());
        const DemiUnite demi = demiUniteDuTexte(fiche.adDec);
        const bool placeHipparcos = std::any_of(std::begin(reference::PlacesHipparcos), std::end(reference::PlacesHipparcos),
                                                [&](const reference::PlaceHipparcos& h) { return h.index == ref.index; });
        if (demi.adS >= 3.0)
            EXPECT_LE(std::fabs(ecartAdS(p->ascensionDroiteDeg, ref.adDeg)), demi.adS + 0.00005 * 3600 + 1e-9);
        else
            EXPECT_TRUE(placeHipparcos);
        if (demi.decSecArc >= 30.0)
            EXPECT_LE(std::fabs(p->declinaisonDeg - ref.decDeg) * 3600, demi.decSecArc + 0.00005 * 3600 + 1e-9);
        else
            EXPECT_TRUE(placeHipparcos);
    }
}

TEST(CatalogueEtoiles, ChaqueEnregistrementAuDemiChiffrePresDeHipparcos)
{
    // Reference: the Hipparcos places at J2000.0 (tests/stars/ReferenceEtoilesHipparcos.h:
    // ESA 1997 through PyEphem's list, else the new reduction through the
    // SIMBAD data of the Swiss Ephemeris), each record identified by its
    // Bright Star Catalogue star. Five faint records have no such place and
    // are held to the Bright Star Catalogue above.
    EXPECT_EQ(std::size(reference::PlacesHipparcos), NombreEtoiles - 5);
    for (const reference::PlaceHipparcos& ref : reference::PlacesHipparcos) {
        const FicheEtoile& fiche = catalogue().fiche(ref.index);
        SCOPED_TRACE(QStringLiteral("entry %1 %2").arg(ref.index).arg(fiche.enregistrement).toStdString());
        const PositionEquatoriale p = *catalogue().CoordEtoile(ref.index);
        const DemiUnite demi = demiUniteDuTexte(fiche.adDec);
        EXPECT_LE(std::fabs(ecartAdS(p.ascensionDroiteDeg, ref.adDeg)), demi.adS + 1e-6)
            << "catalogue " << p.ascensionDroiteDeg << ", Hipparcos " << ref.adDeg;
        EXPECT_LE(std::fabs(p.declinaisonDeg - ref.decDeg) * 3600, demi.decSecArc + 1e-6)
            << "catalogue " << p.declinaisonDeg << ", Hipparcos " << ref.decDeg;
    }
}

TEST(CatalogueEtoiles, NomsEnOrdreEtEtoilesSansNom)
{
    const CatalogueEtoiles& c = catalogue();
    ASSERT_EQ(c.noms().size(), NombreEtoilesNommees);
    EXPECT_EQ(c.noms().front(), QStringLiteral("Acamar"));
    EXPECT_EQ(c.noms().back(), QStringLiteral("Zuben Elschemali"));
    for (int i = 1; i <= NombreEtoilesNommees; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.noms().at(i - 1), c.fiche(i).nom);  // list position i - 1 is entry i
        if (i > 1)
            EXPECT_LT(QString::compare(c.fiche(i - 1).nom, c.fiche(i).nom, Qt::CaseInsensitive), 0);
    }
    EXPECT_EQ(c.indexDuNom(QStringLiteral("HR2748")), 75);  // after "Hoedus", case ignored
    EXPECT_EQ(c.indexDuNom(QStringLiteral("Hoedus")), 74);
    double adPrecedente = -1;
    for (int i = NombreEtoilesNommees + 1; i <= NombreEtoiles; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(c.fiche(i).nom.isEmpty());
        const double ad = c.CoordEtoile(i)->ascensionDroiteDeg;
        EXPECT_GT(ad, adPrecedente);
        adPrecedente = ad;
    }
    EXPECT_FALSE(c.indexDuNom(QString()).has_value());
    EXPECT_FALSE(c.indexDuNom(QStringLiteral("acamar")).has_value());  // names compare with case
}

TEST(CatalogueEtoiles, DecoupageDesEnregistrements)
{
    const struct {
        int index;
        const char *bayer, *nom, *adDec;
    } cas[] = {
        {1, "q Eri", "Acamar", "02:58,3X-40:18"},  // 02h58m15.7s, was 02:58,2
        {25, "a CrB", "Alphekka", "15:34,7X+26:43"},
        {75, "L Pup", "HR2748", "07:13,5X-44:38"},
        {119, "a Leo", "Regulus", "10:08:22.3X+11:58:02"},
        {246, "b Gru", "", "22:42,7X-46:53"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.index);
        const FicheEtoile& f = catalogue().fiche(c.index);
        EXPECT_EQ(f.bayer, QLatin1String(c.bayer));
        EXPECT_EQ(f.nom, QLatin1String(c.nom));
        EXPECT_EQ(f.adDec, QLatin1String(c.adDec));
        EXPECT_EQ(f.enregistrement, QStringLiteral("(%1)%2X%3").arg(f.bayer, f.nom, f.adDec));
    }
}

TEST(CatalogueEtoiles, FormesDesCoordonnees)
{
    const struct {
        const char* texte;
        std::optional<double> attenduDeg;
    } ascensions[] = {
        {"02:58,2", HeuresEnDegres(2, 58, 12)},          // a tenth of a minute is six seconds
        {"01:37:42,6", HeuresEnDegres(1, 37, 42.6)},
        {"12:26:35", HeuresEnDegres(12, 26, 35)},
        {"10:08:22.3", HeuresEnDegres(10, 8, 22.3)},
        {"00:08:23", HeuresEnDegres(0, 8, 23)},
        {"23:59,9", HeuresEnDegres(23, 59, 54)},
        {"", std::nullopt}, {"2:58,2", std::nullopt}, {"02:58,", std::nullopt},
        {"24:00,0", std::nullopt}, {"02:60,0", std::nullopt}, {"02:58:6", std::nullopt},
    };
    for (const auto& c : ascensions) {
        SCOPED_TRACE(c.texte);
        const std::optional<double> lu = LitAscensionDroite(QLatin1String(c.texte));
        ASSERT_EQ(lu.has_value(), c.attenduDeg.has_value());
        if (lu)
            EXPECT_NEAR(*lu, *c.attenduDeg, 1e-12);
    }
    const struct {
        const char* texte;
        std::optional<double> attenduDeg;
    } declinaisons[] = {
        {"-00:18", -0.3},                          // Mintaka
        {"-00:19", -19.0 / 60},                    // Sadalmelik
        {"+08:52:6", 8 + 52.0 / 60 + 6.0 / 3600},  // Altair
        {"-21,02", -(21 + 2.0 / 60)},              // Albaldah
        {"-57:14:12", -(57 + 14.0 / 60 + 12.0 / 3600)},
        {"+89:15", 89.25},
        {"", std::nullopt}, {"12:30", std::nullopt}, {"+12:60", std::nullopt}, {"+91:00", std::nullopt},
    };
    for (const auto& c : declinaisons) {
        SCOPED_TRACE(c.texte);
        const std::optional<double> lu = LitDeclinaison(QLatin1String(c.texte));
        ASSERT_EQ(lu.has_value(), c.attenduDeg.has_value());
        if (lu)
            EXPECT_NEAR(*lu, *c.attenduDeg, 1e-12);
    }
}

TEST(EtoilesNavigation, ChaqueNomDesigneSonEnregistrement)
{
    const CatalogueEtoiles& c = catalogue();
    EXPECT_STREQ(EtoilesNavigation.front().nom, "Regulus");
    EXPECT_STREQ(EtoilesNavigation.back().nom, "Castor");
    for (const EtoileNavigation& e : EtoilesNavigation) {
        SCOPED_TRACE(e.nom);
        EXPECT_EQ(c.indexDuNom(QLatin1String(e.nom)), e.index);
        EXPECT_EQ(c.etoileNavigation(e.index), &e);
    }
    EXPECT_NE(c.etoileNavigation(2), nullptr);   // Achernar
    EXPECT_EQ(c.etoileNavigation(74), nullptr);  // Hoedus: no proper motion
    EXPECT_EQ(c.etoileNavigation(200), nullptr); // unnamed
    // Dubhe: -0.0192 s of time per year (-0.136" of great circle at
    // +61.75 deg), not ten times that.
    EXPECT_DOUBLE_EQ(c.etoileNavigation(60)->muAlphaSParAn, -0.0192);
}

TEST(EtoilesNavigation, MouvementsPropresDeHipparcos)
{
    // Reference: tests/stars/ReferenceEtoilesHipparcos.h, the Hipparcos
    // Catalogue (ESA 1997) through PyEphem's list, within 0.001"/yr of great
    // circle; the right-ascension motion is held in seconds of time of the
    // coordinate, 15 cos dec seconds of arc each.
    ASSERT_EQ(std::size(reference::MouvementsPropresHipparcos), NombreEtoilesNavigation);
    for (const reference::MouvementPropreHipparcos& ref : reference::MouvementsPropresHipparcos) {
        SCOPED_TRACE(ref.nom);
        const EtoileNavigation* e = catalogue().etoileNavigation(ref.index);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->nom, ref.nom);
        const double cosDelta = std::cos(ref.decDeg * std::numbers::pi / 180);
        EXPECT_NEAR(e->muAlphaSParAn * 15 * cosDelta, ref.muAlphaCosDeltaSecArcParAn, 0.001);
        EXPECT_NEAR(e->muDeltaSecArcParAn, ref.muDeltaSecArcParAn, 0.001);
    }

    // The same for four stars whose figures were wrong before, from the
    // printed catalogue: The Hipparcos and Tycho Catalogues, ESA SP-1200
    // (1997), vol. 5, mu alpha* and mu delta in mas/yr.
    const struct {
        int index;
        const char* etoile;
        double muAlphaEtoileMas, muDeltaMas, decDeg;
    } publies[] = {
        {138, "Spica, HIP 65474", -42.50, -31.73, -11.1613},
        {122, "Rigil Kentaurus (alpha Cen A), HIP 71683", -3678.19, 481.84, -60.8340},
        {50, "Castor, HIP 36850", -206.33, -148.18, 31.8883},
        {29, "Altair, HIP 97649", 536.82, 385.54, 8.8683},
    };
    for (const auto& p : publies) {
        SCOPED_TRACE(p.etoile);
        const EtoileNavigation* e = catalogue().etoileNavigation(p.index);
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->muAlphaSParAn * 15 * std::cos(p.decDeg * std::numbers::pi / 180) * 1000, p.muAlphaEtoileMas, 1.0);
        EXPECT_NEAR(e->muDeltaSecArcParAn * 1000, p.muDeltaMas, 1.0);
    }
}

TEST(CoordEtoile, PrecessionEtMouvementPropre)
{
    const CatalogueEtoiles& c = catalogue();
    // Meeus, Astronomical Algorithms, 2nd ed. 1998, ex. 21.a: Regulus
    // carried from J2000.0 to 1978 January 0.0: 10h07m12.1s +12deg04'32".
    const std::optional<PositionEquatoriale> regulus = c.CoordEtoile(119, true, {0, 1, 1978});
    ASSERT_TRUE(regulus.has_value());
    EXPECT_NEAR(regulus->ascensionDroiteDeg, HeuresEnDegres(10, 7, 12.1), 2.0 / 3600);
    EXPECT_NEAR(regulus->declinaisonDeg, DMSEnDegres(12.0, 4, 32), 2.0 / 3600);

    // Without precession: the catalogued place, whatever the date.
    const std::optional<PositionEquatoriale> catalogue2000 = c.CoordEtoile(119, false, {0, 1, 1978});
    EXPECT_NEAR(catalogue2000->ascensionDroiteDeg, HeuresEnDegres(10, 8, 22.3), 1e-12);
    EXPECT_NEAR(catalogue2000->declinaisonDeg, DMSEnDegres(11.0, 58, 2), 1e-12);

    // 2000 January 1 at 0 h is half a day before J2000.0: Regulus moves back
    // by half a day of its annual change (about +3.2 s and -17.4" a year).
    const std::optional<PositionEquatoriale> veille = c.CoordEtoile(119, true, {1, 1, 2000});
    const double anneesJ = -0.5 / 365.25;
    EXPECT_NEAR((veille->ascensionDroiteDeg - catalogue2000->ascensionDroiteDeg) * 240, 3.2 * anneesJ, 0.1 * 3.2 * std::fabs(anneesJ));
    EXPECT_NEAR((veille->declinaisonDeg - catalogue2000->declinaisonDeg) * 3600, -17.4 * anneesJ, 0.1 * 17.4 * std::fabs(anneesJ));

    // Proper motion only for the navigation stars: over a century, Hoedus
    // (none) moves by precession alone; Arcturus (-1.9994"/yr) by a further
    // 199.94" south.
    const DateHeureLue dans100Ans{1, 1, 2100};
    for (int index : {34, 74}) {
        SCOPED_TRACE(index);
        const PositionEquatoriale p0 = *c.CoordEtoile(index);
        const PositionEquatoriale p = *c.CoordEtoile(index, true, dans100Ans);
        const double t = (2488069.5 - 2451545) / 36525;  // 2100 Jan 1.0, Meeus table 7.a method
        const double precessionDecSecArc = (20.0431 - 0.0085 * t) * std::cos(p0.ascensionDroiteDeg * kDegEnRad) * 100 * t;
        const double muDelta = index == 34 ? -1.9994 : 0.0;
        EXPECT_NEAR((p.declinaisonDeg - p0.declinaisonDeg) * 3600, precessionDecSecArc + muDelta * 100 * t, 1e-6);
    }

    // The date as the sight's fields give it (core/LectureVisee.h, plain
    // reading): "0", " 1", "1978" is the day before 1978 January 1.
    ChampsVisee champs;
    champs.jour = QStringLiteral("0");
    champs.mois = QStringLiteral(" 1");
    champs.annee = QStringLiteral("1978");
    EXPECT_EQ(c.CoordEtoile(119, true, LitVisee(champs).lue)->ascensionDroiteDeg, regulus->ascensionDroiteDeg);

    EXPECT_FALSE(c.CoordEtoile(0).has_value());
    EXPECT_FALSE(c.CoordEtoile(247).has_value());
}

// The figures the help's "Limits of the computations" and the README give
// for the linear precession: the place of date against a rigorous
// precession, the IAU 1976 angles zeta, z and theta (Meeus, Astronomical
// Algorithms, 2nd ed. 1998, eqs. 21.2 to 21.4, tests/reduction/
// ReductionReference.h; the IAU 2006 precession of ERFA gives the same
// maxima to 0.001'), the same proper motion on both sides, on the 1st and
// the 15th of every month and on December 31, from 2000 to the end of 2035.
// Polaris stays within 0.99' until the end of 2026 and 1.74' until the end
// of 2035, every other record within 0.11'. Each figure is asserted as an
// upper bound that the largest difference found comes within a tenth of
// (0.9 x figure <= maximum <= figure): the maxima are 0.980', 1.737' and
// 0.106'.
TEST(CoordEtoile, EcartALaPrecessionRigoureuseDansLesLimitesDites)
{
    constexpr int Polaris = 112;
    const CatalogueEtoiles& c = catalogue();
    ASSERT_EQ(c.fiche(Polaris).nom, QStringLiteral("Polaris"));
    auto ecartMinArc = [&c](int index, int jour, int mois, int annee) {
        const PositionEquatoriale j2000 = *c.CoordEtoile(index);
        const EtoileNavigation* e = c.etoileNavigation(index);
        const essai::PlaceEquatoriale rigoureuse = essai::precessionRigoureuse(
            j2000.ascensionDroiteDeg, j2000.declinaisonDeg, e ? e->muAlphaSParAn : 0.0, e ? e->muDeltaSecArcParAn : 0.0,
            essai::jourJulien(annee, mois, jour));
        const PositionEquatoriale lineaire = *c.CoordEtoile(index, true, {double(jour), double(mois), double(annee)});
        // The arc between the two places (haversine).
        const double r = essai::DegRad;
        const double sinDemiDec = std::sin((lineaire.declinaisonDeg - rigoureuse.decDeg) * r / 2);
        const double sinDemiAd = std::sin((lineaire.ascensionDroiteDeg - rigoureuse.adDeg) * r / 2);
        const double h = sinDemiDec * sinDemiDec
            + std::cos(lineaire.declinaisonDeg * r) * std::cos(rigoureuse.decDeg * r) * sinDemiAd * sinDemiAd;
        return 2 * std::asin(std::sqrt(h)) / r * 60;
    };
    double polaris2026 = 0, polaris2035 = 0, autres = 0;
    for (int annee = 2000; annee <= 2035; ++annee) {
        std::vector<std::pair<int, int>> dates{{31, 12}};
        for (int mois = 1; mois <= 12; ++mois)
            dates.insert(dates.end(), {{1, mois}, {15, mois}});
        for (const auto& [jour, mois] : dates) {
            const double polaris = ecartMinArc(Polaris, jour, mois, annee);
            if (annee <= 2026)
                polaris2026 = std::max(polaris2026, polaris);
            polaris2035 = std::max(polaris2035, polaris);
            for (int i = 1; i <= NombreEtoiles; ++i)
                if (i != Polaris)
                    autres = std::max(autres, ecartMinArc(i, jour, mois, annee));
        }
    }
    const struct {
        const char* quoi;
        double ecartMinArc, ditMinArc;
    } limites[] = {{"Polaris 2026", polaris2026, 0.99}, {"Polaris 2035", polaris2035, 1.74}, {"autres", autres, 0.11}};
    for (const auto& l : limites) {
        SCOPED_TRACE(l.quoi);
        EXPECT_LE(l.ecartMinArc, l.ditMinArc);
        EXPECT_GE(l.ecartMinArc, 0.9 * l.ditMinArc);
    }
}
