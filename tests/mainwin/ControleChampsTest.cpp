// The checks of the sight fields on leaving, and the Greek letter of a star.
#include <QLocale>
#include <gtest/gtest.h>

#include "core/ControleChamps.h"
#include "windowkit/LettreGrecque.h"

namespace pelmora {
namespace {

// Bounds are those of the quantities themselves: a time of day (hours 0-23,
// minutes and seconds 0-59), a latitude (0-90) and a longitude (0-180), a
// height of eye from 0 to 1000 m. The value tested is the one the
// field keeps, after rounding to its picture; a whole-number field takes no
// fraction and no sign (it would show another time or angle than typed).
TEST(ControleChamps, ChampsNumeriques)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    struct Cas {
        ChampVisee champ;
        const char* texte;
        const char* attendu;   // "" = refused, field emptied
        bool horizonNormal = true;
    };
    const Cas cas[] = {
        {ChampVisee::Heure, "7", "07"},
        {ChampVisee::Heure, "007", "07"},
        {ChampVisee::Heure, "0", "00"},
        {ChampVisee::Heure, "23", "23"},
        {ChampVisee::Heure, "24", ""},
        {ChampVisee::Heure, "45", ""},
        {ChampVisee::Heure, "-1", ""},
        {ChampVisee::Heure, "-0,2", ""},
        {ChampVisee::Heure, "-0", ""},
        {ChampVisee::Heure, "14.4", ""},
        {ChampVisee::Heure, "14,0", "14"},
        {ChampVisee::Heure, " 14\t", "14"},
        {ChampVisee::Heure, "14\x0B", ""},
        {ChampVisee::Heure, "1e1", ""},
        {ChampVisee::Heure, "abc", ""},
        {ChampVisee::Heure, "", ""},
        {ChampVisee::Heure, "  ", "  "},
        {ChampVisee::Minute, "59", "59"},
        {ChampVisee::Minute, "60", ""},
        {ChampVisee::Minute, "60,7", ""},   // would show 61
        {ChampVisee::Minute, "60.7", ""},
        {ChampVisee::Minute, "59,7", ""},   // would show 60
        {ChampVisee::Minute, "12,4", ""},
        {ChampVisee::Minute, "12.5", ""},
        {ChampVisee::Minute, "12.00", "12"},
        {ChampVisee::Seconde, "59", "59"},
        {ChampVisee::Seconde, "61", ""},
        {ChampVisee::LatitudeDeg, "5", "05"},
        {ChampVisee::LatitudeDeg, "90", "90"},
        {ChampVisee::LatitudeDeg, "95", ""},
        {ChampVisee::LatitudeDeg, "45.5", ""},
        {ChampVisee::LatitudeMin, "30", "30"},
        {ChampVisee::LongitudeDeg, "123", "123"},
        {ChampVisee::LongitudeDeg, "180", "180"},
        {ChampVisee::LongitudeDeg, "181", ""},
        {ChampVisee::LongitudeMin, "60", ""},
        {ChampVisee::HauteurOeil, "2.5", "2,5"},
        {ChampVisee::HauteurOeil, "2,5", "2,5"},
        {ChampVisee::HauteurOeil, "3", "3,0"},
        {ChampVisee::HauteurOeil, "12,34", "12,3"},
        {ChampVisee::HauteurOeil, "2,5,0", ""},
        {ChampVisee::HauteurOeil, "+2.5", "2,5"},
        {ChampVisee::HauteurOeil, "-1", ""},
        {ChampVisee::HauteurOeil, "-0,5", ""},
        {ChampVisee::HauteurOeil, "-0,04", "0,0"},
        {ChampVisee::HauteurOeil, "1000", "1000,0"},
        {ChampVisee::HauteurOeil, "1000,04", "1000,0"},
        {ChampVisee::HauteurOeil, "1000,1", ""},
        {ChampVisee::HauteurOeil, "99999999", ""},
        {ChampVisee::HauteurOeil, "1e12", ""},
        {ChampVisee::Collimation, "-60", "-60,0"},
        {ChampVisee::Collimation, "-1.5", "-1,5"},
        {ChampVisee::Collimation, "-61", ""},
        {ChampVisee::Collimation, "61", ""},
        {ChampVisee::Collimation, "60,5", ""},
        {ChampVisee::DegresSextant, "45", "45"},
        {ChampVisee::DegresSextant, "95", ""},
        {ChampVisee::DegresSextant, "95", "95", false},
        {ChampVisee::DegresSextant, "181", "", false},
        {ChampVisee::MinutesSextant, "7", "07"},
        {ChampVisee::MinutesSextant, "60", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("field %1, \"%2\"").arg(static_cast<int>(c.champ)).arg(QString::fromUtf8(c.texte)).toStdString());
        EXPECT_EQ(ControleChamp(c.champ, QString::fromUtf8(c.texte), c.horizonNormal), QString::fromUtf8(c.attendu));
    }
}

// The date fields take their field's reading (a whole number: "5,7" is no
// day, "5,0" is the 5th) and show it as two or four digits. An empty field
// stays empty (it is no day 00 and no year 2000), a text that holds no
// whole number is emptied, and so is a number beyond a double's range ("1"
// and 400 zeros).
TEST(ControleChamps, ChampsDate)
{
    struct Cas {
        int index;
        const char* texte;
        const char* attendu;
    };
    const Cas cas[] = {
        {0, "0", "00"},    {0, "7", "07"},    {0, "31", "31"},   {0, "32", ""},      {0, "5,7", ""},
        {0, "5,0", "05"},  {1, "1r", ""},     {1, "3x", ""},     {2, "26", "2026"},  {2, "-0", ""},
        {0, "", ""},       {0, "-1", ""},     {1, "12", "12"},   {1, "13", ""},      {1, "", ""},
        {2, "9", "2009"},  {2, "99", "2099"}, {2, "100", "0100"}, {2, "2026", "2026"}, {2, "5000", "5000"},
        {2, "5001", ""},   {2, "-5", ""},     {2, "", ""},       {2, "  ", "  "},    {2, "abc", ""},
        {0, "x", ""},      {1, "mai", ""},    {2, "0", "2000"},
        {0, "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("TDate(%1) \"%2\"").arg(c.index).arg(QString::fromUtf8(c.texte)).toStdString());
        EXPECT_EQ(ControleDate(c.index, QString::fromUtf8(c.texte)), QString::fromUtf8(c.attendu));
    }
    EXPECT_EQ(LimiteFraction(QStringLiteral("123")), QStringLiteral("12"));
    EXPECT_EQ(LimiteFraction(QStringLiteral("5")), QStringLiteral("5"));
}

// Symbol font letters against Unicode's mapping of the Symbol encoding
// (unicode.org, MAPPINGS/VENDORS/ADOBE/symbol.txt) and the Bayer letters of
// navigational stars (The Nautical Almanac, star list: alpha Ari = Hamal,
// beta Ori = Rigel, gamma Cas, theta Sco, chi Car, eta UMa = Alkaid).
TEST(LettreGrecque, EncodageSymbol)
{
    struct Cas {
        char lettre;
        char16_t attendu;
    };
    const Cas cas[] = {
        {'a', 0x03B1}, {'b', 0x03B2}, {'g', 0x03B3}, {'d', 0x03B4}, {'e', 0x03B5}, {'z', 0x03B6},
        {'h', 0x03B7}, {'q', 0x03B8}, {'i', 0x03B9}, {'k', 0x03BA}, {'l', 0x03BB}, {'m', 0x03BC},
        {'n', 0x03BD}, {'x', 0x03BE}, {'o', 0x03BF}, {'p', 0x03C0}, {'r', 0x03C1}, {'s', 0x03C3},
        {'t', 0x03C4}, {'u', 0x03C5}, {'f', 0x03C6}, {'c', 0x03C7}, {'y', 0x03C8}, {'w', 0x03C9},
        {'j', 0x03D5}, {'v', 0x03D6}, {'A', 0x0391}, {'J', 0x03D1}, {'V', 0x03C2}, {'W', 0x03A9},
        {'1', u'1'},   {' ', u' '},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lettre);
        EXPECT_EQ(LettreGrecque(QLatin1Char(c.lettre)), QString(QChar(c.attendu)));
    }
}

} // namespace
} // namespace pelmora
