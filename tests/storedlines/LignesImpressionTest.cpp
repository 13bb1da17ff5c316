// The print sheet's rows as the program writes them: the texts of a row,
// the numbers written soundly, and the recording sink the stored-line and
// sight-file tests use.
#include "storedlines/LignesImpression.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

class LocaleImpression : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// To the hundredth, at most two decimals, no lone separator, no "-0"; the
// worked values of the sheet's number picture ("123.456 gives 123,46, 0.5
// gives ,5, 12 gives 12,") with the lone separator mended.
TEST_F(LocaleImpression, ValeurArrondieAuCentieme)
{
    struct Cas {
        double valeur;
        const char* francais;
        const char* anglais;
    } cas[] = {
        {123.456, "123,46", "123.46"}, {0.5, "0,5", "0.5"},       {12, "12", "12"},
        {0, "0", "0"},                 {-3.5, "-3,5", "-3.5"},    {-0.004, "0", "0"},
        {359.999, "360", "360"},       {0.005, "0,01", "0.01"},   {-12.345, "-12,35", "-12.35"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur);
        EXPECT_EQ(texteValeurRangee(c.valeur), QString::fromLatin1(c.francais));
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    for (const Cas& c : cas)
        EXPECT_EQ(texteValeurRangee(c.valeur), QString::fromLatin1(c.anglais)) << c.valeur;
    EXPECT_EQ(texteValeurRangee(std::nan("")), QString());
}

TEST_F(LocaleImpression, TextesDUneRangee)
{
    LigneImpression l;
    l.heure = QStringLiteral("14");
    l.minute = QStringLiteral("05");
    l.seconde = QStringLiteral("09");
    l.position = {QStringLiteral("47"), QStringLiteral("30"), true, QStringLiteral("3"), QStringLiteral("12"), false};
    l.droite.ZnDeg = 0.0f;
    l.droite.InterceptMilles = 3.0f;
    const TextesRangee t = textesRangee(2, l);
    EXPECT_EQ(t.titre, QString::fromUtf8("    2°  Droite :"));
    EXPECT_EQ(t.heure, QStringLiteral("14 : 05 : 09"));
    EXPECT_EQ(t.latitude, QString::fromUtf8("47° 30' N"));
    EXPECT_EQ(t.longitude, QString::fromUtf8("3° 12' W"));
    EXPECT_EQ(t.azimut, QStringLiteral("0"));
    EXPECT_EQ(t.intercept, QStringLiteral("3"));

    // The fields' texts are copied as they are: empty fields leave only the
    // signs and the hemisphere letters.
    LigneImpression vide;
    vide.position.nord = false;
    vide.position.est = true;
    const TextesRangee tv = textesRangee(1, vide);
    EXPECT_EQ(tv.latitude, QString::fromUtf8("° ' S"));
    EXPECT_EQ(tv.longitude, QString::fromUtf8("° ' E"));
    EXPECT_EQ(tv.heure, QStringLiteral(" :  : "));
}

TEST(LignesImpressionEnregistrees, SuitLeProtocole)
{
    LignesImpressionEnregistrees r;
    LigneImpression a;
    a.heure = QStringLiteral("10");
    LigneImpression b;
    b.heure = QStringLiteral("11");
    r.afficheRangee(1, 2, a);
    r.afficheRangee(1, 1, b);   // the later write wins
    r.afficheRangee(4, 5, a);   // no such row
    r.cacheRangee(1);
    EXPECT_FALSE(r.rangees[1].visible);
    EXPECT_TRUE(r.rangees[1].ecrite);
    EXPECT_EQ(r.rangees[1].numero, 1);
    EXPECT_EQ(r.rangees[1].ligne.heure, QStringLiteral("11"));   // a hidden row keeps its texts
    r.afficheRangee(0, 1, a);
    r.cacheRangees();
    for (const auto& rangee : r.rangees)
        EXPECT_FALSE(rangee.visible);
    EXPECT_EQ(r.journal, QStringList({QStringLiteral("affiche 1 (2)"), QStringLiteral("affiche 1 (1)"),
                                      QStringLiteral("affiche 4 (5)"), QStringLiteral("cache 1"),
                                      QStringLiteral("affiche 0 (1)"), QStringLiteral("cache toutes")}));
}

} // namespace
} // namespace pelmora
