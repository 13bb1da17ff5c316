// Angle texts and small routines, in a point and a comma locale.
#include "planets/TextesAngle.h"

#include "planets/LocaleFixe.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

struct CasFormat {
    double valeurDeg;
    const char* mode;
    bool signe;
    const char* anglais;   // 16 characters, "." separator
};

// Worked values of the angle-text layout; 12.5° = 12°30' = 0h50m.
const CasFormat casFormat[] = {
    {12.5, "DMS", false, "   12° 30' 00.0\""},
    {12.5, "HMS", false, "   00h 50m 00.0s"},
    {-0.25, "DMS", true, "   -0° 15' 00.0\""},
    {-0.25, "DMS", false, "   -0° 15' 00.0\""},
    {0.0, "DMS", true, "   +0° 00' 00.0\""},
    {0.0, "DMS", false, "    0° 00' 00.0\""},
    // 12° 30' 59.99999": rounded to a tenth without a carry.
    {12.0 + 30.0 / 60.0 + 59.99999 / 3600.0, "DMS", false, "   12° 30' 60.0\""},
    // Seconds one rounding residue short of 60: carried into the minutes.
    {std::nextafter(0.25, 0.0), "HMS", false, "   00h 01m 00.0s"},
    {std::nextafter(1.0 / 60.0, 0.0), "DMS", false, "    0° 01' 00.0\""},
    {12.5, " dms", false, "   12° 30' 00.0\""},
    {12.5, "EC", false, "   00h 50m 00.0s"},
    {12.5, "", false, "   00h 50m 00.0s"},
    {12.5, "hms", false, "   00h 50m 00.0s"},
    // Six-digit degrees: the text keeps its last 16 characters.
    {-123456.5, "DMS", false, "23456° 30' 00.0\""},
    // Meeus ex. 33.a, Venus: alpha 21h04m41.454s, delta -18°53'16.84".
    {(21.0 + 4.0 / 60.0 + 41.454 / 3600.0) * 15.0, "HMS", false, "   21h 04m 41.5s"},
    {-(18.0 + 53.0 / 60.0 + 16.84 / 3600.0), "DMS", true, "  -18° 53' 16.8\""},
};

TEST(FormatAngle, AnglaisEtFrancais)
{
    for (const QLocale& l : {test::localeAnglaise(), test::localeFrancaise()}) {
        test::LocaleFixe locale(l);
        const QLocale::Language langue = l.language();
        for (const CasFormat& c : casFormat) {
            QString attendu = QString::fromUtf8(c.anglais);
            if (langue == QLocale::French)
                attendu.replace(QLatin1Char('.'), QLatin1Char(','));
            const QString texte = FormatAngle(c.valeurDeg, QString::fromUtf8(c.mode), c.signe);
            SCOPED_TRACE(std::to_string(c.valeurDeg) + " " + c.mode);
            EXPECT_EQ(texte.size(), 16);
            EXPECT_EQ(texte.toStdString(), attendu.toStdString());
        }
    }
}

TEST(PetitesRoutines, Valeurs)
{
    EXPECT_NEAR(Log10(1000.0), 3.0, 1e-14);
    EXPECT_DOUBLE_EQ(Log10(1000.0), std::log(1000.0) / 2.30258509299405);
    EXPECT_DOUBLE_EQ(UAenKm(1.0), 149597870.0);   // IAU 1976 AU, 149 597 870 km
}

} // namespace
} // namespace pelmora
