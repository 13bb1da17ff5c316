// The altitude-correction chain and the detail-line texts of a reduction.
#include "reduction/CorrectionsHauteur.h"
#include "reduction/TextesReduction.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace pelmora;

namespace {

struct LocaleC {
    LocaleC() { QLocale::setDefault(QLocale::c()); }
    ~LocaleC() { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST(ReductionCorrections, Refraction)
{
    LocaleC c;
    const struct {
        double hsDeg;
        const char* ligne;    // as the detail line shows it
        double refMinArc;     // independent table value
        const char* source;
    } cas[] = {
        {5, "09.86 '", 9.9, "Nautical Almanac 2025, p. A4, refraction for apparent altitude 5°: 9.9'"},
        {10, "05.33 '", 5.3, "Nautical Almanac 2025, p. A4, refraction for apparent altitude 10°: 5.3'"},
        {30, "01.68 '", 1.7, "Nautical Almanac 2025, p. A4, refraction for apparent altitude 30°: 1.7'"},
        {45, "00.97 '", 1.0, "Meeus, Astronomical Algorithms (1998), ch. 16: R ≈ 1.0' at 45°"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.source);
        const float rSimple = refractionDeg<float>(float(k.hsDeg));
        const double rDouble = refractionDeg<double>(k.hsDeg);
        EXPECT_EQ(texteCorrectionMinutes(rSimple), QLatin1String(k.ligne));
        EXPECT_EQ(texteCorrectionMinutes(rDouble), QLatin1String(k.ligne));
        EXPECT_NEAR(rDouble * 60, k.refMinArc, 0.06);
    }
}

TEST(ReductionCorrections, DepressionEtParallaxe)
{
    LocaleC c;
    // Geometric dip 1.93' √h (h in metres): Bowditch, The American Practical
    // Navigator (2019), vol. II, ch. 16 (dip without terrestrial refraction).
    const struct {
        double oeilM;
        const char* ligne;
        double bowditchMinArc;
    } depressions[] = {{9, "05.78 '", 5.79}, {2.5, "03.05 '", 3.05}, {0, "00.00 '", 0}, {-1, "00.00 '", 0}};
    for (const auto& d : depressions) {
        SCOPED_TRACE(d.oeilM);
        EXPECT_EQ(texteCorrectionMinutes(depressionHorizonDeg<float>(float(d.oeilM))), QLatin1String(d.ligne));
        EXPECT_NEAR(depressionHorizonDeg<double>(d.oeilM) * 60, d.bowditchMinArc, 0.02);
    }
    // Sun's parallax in altitude 0.15' cos H: Nautical Almanac, p. A2 (the
    // Sun's tables include "parallax 0.1' to 0.2'").
    EXPECT_EQ(texteCorrectionMinutes(parallaxeHauteurDeg<float>(0.f, ParallaxeHorizontaleSoleilMinArc)), QStringLiteral("00.15 '"));
    EXPECT_EQ(texteCorrectionMinutes(parallaxeHauteurDeg<float>(60.f, ParallaxeHorizontaleSoleilMinArc)), QStringLiteral("00.07 '"));
}

TEST(ReductionCorrections, HauteurObserveeSelonHorizonEtBord)
{
    // Sea horizon: Ho = Hs − dip − R + P + collimation / 60 + SD, R and P at Hs.
    // Artificial horizon: Ha = (Hs + collimation / 60) / 2, no dip, R and P at
    // Ha, full semi-diameter (Bowditch (2019), ch. 16, "Artificial horizon":
    // apply the index correction, halve, then every correction but dip).
    const double hs = 30, oeil = 9, coll = 2;
    const auto mer = [&](Bord bord) {
        return corrigeHauteur<double>(hs, oeil, coll, Horizon::Normal, bord, ParallaxeHorizontaleSoleilMinArc,
                                      DemiDiametreSoleilDeg);
    };
    const double base = hs - depressionHorizonDeg(oeil) - refractionDeg(hs)
        + parallaxeHauteurDeg(hs, ParallaxeHorizontaleSoleilMinArc) + coll / 60.0;
    EXPECT_DOUBLE_EQ(mer(Bord::Inferieur).hauteurObserveeDeg, base + 0.26666);
    EXPECT_DOUBLE_EQ(mer(Bord::Superieur).hauteurObserveeDeg, base - 0.26666);
    EXPECT_DOUBLE_EQ(mer(Bord::Centre).hauteurObserveeDeg, base);
    EXPECT_DOUBLE_EQ(mer(Bord::Aucun).hauteurObserveeDeg, base);

    // Artificial horizon, lower limb: 2 × Hs = 60° 00', index +2'. Ha = 30° 01';
    // R(30° 01') = 1.68', P = 0.13', SD = 16.0': Ho = 30° 15.45' within 0.01'.
    const auto art = corrigeHauteur<double>(60, oeil, coll, Horizon::Artificiel, Bord::Inferieur,
                                            ParallaxeHorizontaleSoleilMinArc, DemiDiametreSoleilDeg);
    EXPECT_NEAR((art.hauteurObserveeDeg - 30) * 60, 1 - 1.68 + 0.127 + 16.0, 0.01);
    EXPECT_NEAR(art.refractionDeg * 60, 1.68, 0.01);
    EXPECT_NEAR(art.depressionDeg * 60, 5.78, 0.01); // still shown, never applied
    // Higher than 90° the doubled reading no longer turns the parallax negative.
    const auto haut = corrigeHauteur<double>(170, 0, 0, Horizon::Artificiel, Bord::Centre,
                                             ParallaxeHorizontaleSoleilMinArc, 0);
    EXPECT_GT(haut.parallaxeDeg, 0);
    EXPECT_NEAR(haut.hauteurObserveeDeg, 85 - refractionDeg(85.0) + haut.parallaxeDeg, 1e-12);
}

TEST(ReductionCorrections, TextesDesLignes)
{
    LocaleC c;
    EXPECT_EQ(texteDegresMinutes(30.5), QStringLiteral("30° 30'"));
    EXPECT_EQ(texteDegresMinutes(30.999), QStringLiteral("30° 59'"));
    EXPECT_EQ(texteHauteurCalculeeSignee(-0.25), QStringLiteral(" - 0° 15'"));
    EXPECT_EQ(texteHauteurCalculeeSignee(42.75), QStringLiteral(" + 42° 45'"));
    EXPECT_EQ(infoBulleHauteurCalculee(-0.25), QStringLiteral("He =  -1° 45'"));
    EXPECT_EQ(infoBulleHauteurCalculee(-0.5), QStringLiteral("He =  -1° 30'"));
    EXPECT_EQ(texteAffichageIntercept(3.456), QStringLiteral("3.46"));
    EXPECT_EQ(texteAffichageIntercept(-0.5), QStringLiteral("-0.5"));
    EXPECT_EQ(texteAffichageIntercept(0), QStringLiteral("0.0"));
    EXPECT_EQ(texteAffichageAzimut(89.4), QStringLiteral("89.4"));
    EXPECT_EQ(texteAffichageAzimut(5.0), QStringLiteral("5.0"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(texteAffichageAzimut(245.125), QStringLiteral("245,13"));
    EXPECT_EQ(texteCorrectionMinutes(5.78 / 60), QStringLiteral("05,78 '"));
}
