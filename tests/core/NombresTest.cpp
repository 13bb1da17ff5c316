#include "core/Nombres.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

using namespace pelmora;

namespace {

class AvecLocale {
public:
    explicit AvecLocale(QLocale::Language langue, QLocale::Territory pays)
    {
        QLocale::setDefault(QLocale(langue, pays));
    }
    ~AvecLocale() { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST(LitNombreSimple, LitCommeLeChampLeMontre)
{
    const struct {
        const char* texte;
        double attendu;
    } cas[] = {
        {"", 0}, {"   ", 0}, {"12", 12}, {" 12.5 ", 12.5}, {"12,5", 12}, {"-3.25", -3.25},
        {"+7", 7}, {"- 4", -4}, {"1 2", 12}, {"abc", 0}, {"5x", 5}, {"60.7", 60.7},
        {"1.2.3", 1.2}, {"-", 0}, {".5", 0.5}, {"-00", 0}, {"1e3", 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_DOUBLE_EQ(LitNombreSimple(QString::fromLatin1(c.texte)), c.attendu);
    }
}

// A number beyond a double's range is unreadable, never a number: the
// checked reading says so, the plain one reads it as a text without number.
// Below the smallest double, a number is zero. Limits: IEEE 754 binary64,
// largest finite 1.7976931348623157e308, smallest subnormal 4.9e-324.
TEST(LitNombreSimple, HorsDePorteeIllisible)
{
    const QString cent = QString(100, QLatin1Char('0'));
    const QString quatreCents = QString(400, QLatin1Char('0'));
    const struct {
        QString texte;
        std::optional<double> attendu;
    } cas[] = {
        {QStringLiteral("1") + quatreCents, std::nullopt},
        {QStringLiteral("-1") + quatreCents + QStringLiteral(".5"), std::nullopt},
        {QStringLiteral("000") + QStringLiteral("2") + quatreCents, std::nullopt},
        {QStringLiteral("179769313486231570") + QString(291, QLatin1Char('0')), 1.7976931348623157e308},
        {QStringLiteral("1") + cent, 1e100},
        {QStringLiteral("0.") + quatreCents + QStringLiteral("1"), 0.0},
        {QStringLiteral("-0.") + quatreCents + QStringLiteral("1"), -0.0},
        {QStringLiteral("0") + quatreCents, 0.0},
        {QStringLiteral("abc"), 0.0},
        {QStringLiteral(" 12.5x"), 12.5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte.left(30).toStdString());
        const auto lu = LitNombreSimpleVerifie(c.texte);
        ASSERT_EQ(lu.has_value(), c.attendu.has_value());
        if (c.attendu) {
            EXPECT_EQ(*lu, *c.attendu);
            EXPECT_EQ(std::signbit(*lu), std::signbit(*c.attendu));
            EXPECT_EQ(LitNombreSimple(c.texte), *c.attendu);
        } else {
            EXPECT_EQ(LitNombreSimple(c.texte), 0.0);
        }
    }
}

TEST(LitNombreLocal, SuitLeSeparateurDeLaLocale)
{
    {
        AvecLocale francais(QLocale::French, QLocale::France);
        EXPECT_EQ(LitNombreLocal(QStringLiteral("2,5")), 2.5);
        EXPECT_EQ(LitNombreLocal(QStringLiteral(" -0,25 ")), -0.25);
        EXPECT_FALSE(LitNombreLocal(QStringLiteral("abc")).has_value());
        EXPECT_FALSE(LitNombreLocal(QString()).has_value());
    }
    {
        AvecLocale anglais(QLocale::English, QLocale::UnitedKingdom);
        EXPECT_EQ(LitNombreLocal(QStringLiteral("2.5")), 2.5);
        EXPECT_FALSE(LitNombreLocal(QStringLiteral("2,5x")).has_value());
    }
}

TEST(LitNombreSouple, VirguleOuPointQuelleQueSoitLaLocale)
{
    for (auto langue : {QLocale::French, QLocale::English}) {
        AvecLocale locale(langue, langue == QLocale::French ? QLocale::France : QLocale::UnitedKingdom);
        EXPECT_EQ(LitNombreSouple(QStringLiteral("2,5")), 2.5);
        EXPECT_EQ(LitNombreSouple(QStringLiteral("2.5")), 2.5);
        EXPECT_EQ(LitNombreSouple(QStringLiteral("-1")), -1.0);
        EXPECT_FALSE(LitNombreSouple(QStringLiteral("deux")).has_value());
        EXPECT_FALSE(LitNombreSouple(QStringLiteral("2,5,1")).has_value());
    }
}

TEST(FormatNombre, ImagesDesChampsEtDesDetails)
{
    const struct {
        double valeur;
        const char* image;
        const char* francais;
        const char* anglais;
    } cas[] = {
        {5, "00", "05", "05"},
        {2026, "00", "2026", "2026"},
        {59.5, "00", "60", "60"},
        {59.49, "00", "59", "59"},
        {-3.6, "00", "-04", "-04"},
        {-0.2, "00", "00", "00"},
        {12.345, "00.00", "12,35", "12.35"},
        {2.675, "0.00", "2,68", "2.68"},
        {3, "#0.0#", "3,0", "3.0"},
        {3.14159, "#0.0#", "3,14", "3.14"},
        {123.456, "##0.0#", "123,46", "123.46"},
        {0.5, "###.00", ",50", ".50"},
        {5.333, "0#.0", "05,3", "05.3"},
        {5, "#.##", "5,", "5."},
        {0.04, "#.##", ",04", ".04"},
        {0, "#", "", ""},
        {7, "000", "007", "007"},
        {99.96, "#0.0", "100,0", "100.0"},
        {1.0e-20, "0.00", "0,00", "0.00"},
        {123456789.0, "0", "123456789", "123456789"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.image) + " " + std::to_string(c.valeur));
        {
            AvecLocale francais(QLocale::French, QLocale::France);
            EXPECT_EQ(FormatNombre(c.valeur, QString::fromLatin1(c.image)).toStdString(), c.francais);
        }
        {
            AvecLocale anglais(QLocale::English, QLocale::UnitedKingdom);
            EXPECT_EQ(FormatNombre(c.valeur, QString::fromLatin1(c.image)).toStdString(), c.anglais);
        }
    }
}

TEST(TexteNombre, CommeLaConversionDeLaLocale)
{
    AvecLocale francais(QLocale::French, QLocale::France);
    EXPECT_EQ(TexteNombre(123.5, 7), QStringLiteral("123,5"));
    EXPECT_EQ(TexteNombre(45.25), QStringLiteral("45,25"));
    EXPECT_EQ(TexteNombre(-2), QStringLiteral("-2"));
    EXPECT_EQ(TexteNombre(0), QStringLiteral("0"));
    EXPECT_EQ(TexteNombre(1.0 / 3.0, 7), QStringLiteral("0,3333333"));
}
