// The sight read from its fields (LitVisee): without any QApplication.
#include "core/LectureVisee.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace pelmora {
namespace {

ChampsVisee champsDeBase()
{
    ChampsVisee c;
    c.jour = QStringLiteral("21");
    c.mois = QStringLiteral("06");
    c.annee = QStringLiteral("2026");
    c.heure = QStringLiteral("10");
    c.minute = QStringLiteral("30");
    c.seconde = QStringLiteral("15");
    c.degresLatitude = QStringLiteral("47");
    c.minutesLatitude = QStringLiteral("30");
    c.degresLongitude = QStringLiteral("03");
    c.minutesLongitude = QStringLiteral("15");
    c.degresSextant = QStringLiteral("52");
    c.minutesSextant = QStringLiteral("17");
    c.fractionSextant = QStringLiteral("30");
    c.hauteurOeil = QStringLiteral("2,5");
    c.collimation = QStringLiteral("-1,0");
    return c;
}

TEST(LectureVisee, InstantEtPosition)
{
    ChampsVisee c = champsDeBase();
    Visee v = LitVisee(c);
    EXPECT_EQ(v.lue.jour, 21);
    EXPECT_EQ(v.lue.annee, 2026);
    EXPECT_EQ(v.heureViseeH, (10 / 24.0 + 30 / 1440.0 + 15 / 86400.0) * 24);
    ASSERT_TRUE(v.instant.has_value());
    EXPECT_EQ(v.instant->mois, 6);
    EXPECT_EQ(v.instant->seconde, 15);
    EXPECT_EQ(v.latEstimeeDeg, 47.5f);
    EXPECT_EQ(v.lonEstimeeDeg, 3.25f);   // West positive
    c.sud = true;
    c.nord = false;
    c.est = true;
    v = LitVisee(c);
    EXPECT_EQ(v.latEstimeeDeg, -47.5f);
    EXPECT_EQ(v.lonEstimeeDeg, -3.25f);

    // The date fields by their one reading: an empty field, a text that is
    // no whole number ("x", "2026,5") reads 0 (and is refused); zeros after
    // the separator are no fraction; a year from 0 to 99 is in the 2000s, as
    // the year field shows it once left.
    c.jour = QString();
    c.mois = QStringLiteral("x");
    c.annee = QStringLiteral("2026,5");
    v = LitVisee(c);
    EXPECT_EQ(v.lue.jour, 0);
    EXPECT_EQ(v.lue.mois, 0);
    EXPECT_EQ(v.lue.annee, 0);
    EXPECT_FALSE(v.instant.has_value());
    for (const auto& [annee, lue] : {std::pair{"2026,0", 2026}, {"26", 2026}, {"0", 2000}, {"99", 2099}, {"100", 100},
                                     {" 0026 ", 2026}}) {
        SCOPED_TRACE(annee);
        c = champsDeBase();
        c.annee = QString::fromLatin1(annee);
        EXPECT_EQ(LitVisee(c).lue.annee, lue);
    }
}

TEST(LectureVisee, PasDInstantCalendaire)
{
    const struct {
        const char *jour, *mois, *annee, *heure;
        bool instant;
        const char* cas;
    } cas[] = {
        {"31", "11", "2020", "7", false, "November 31st"},
        {"29", "2", "2021", "7", false, "February 29th of a common year"},
        {"29", "2", "2020", "7", true, "a leap day"},
        {"0", "1", "2020", "7", false, "day 0"},
        {"13", "0", "2020", "7", false, "month 0"},
        {"13", "1", "0", "7", true, "year 0, that is 2000"},
        {"13", "1", "2020", "24", false, "hour 24"},
        {"13", "1", "99999999999999999999", "7", false, "a year beyond any whole number"},
        {"13.7", "1", "2020", "7", false, "a fraction of a day is no day"},
        {"13", "1", "2020", "7.9", false, "a fraction of an hour is no hour"},
        {"13,0", "1.00", "2020", "07", true, "zeros after the separator"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        ChampsVisee champs = champsDeBase();
        champs.jour = QString::fromLatin1(c.jour);
        champs.mois = QString::fromLatin1(c.mois);
        champs.annee = QString::fromLatin1(c.annee);
        champs.heure = QString::fromLatin1(c.heure);
        const Visee v = LitVisee(champs);
        EXPECT_EQ(v.instant.has_value(), c.instant);
    }
    // No field is taken to another value than it shows: an hour "14.4" is
    // no hour (it is neither 14 nor 14:24), and the sight is refused.
    ChampsVisee fractions = champsDeBase();
    fractions.heure = QStringLiteral("14.4");
    const Visee v = LitVisee(fractions);
    EXPECT_EQ(v.lue.heure, 0);
    ASSERT_TRUE(v.refus.has_value());
    EXPECT_EQ(v.refus->champ, ChampVisee::Heure);
    EXPECT_EQ(v.refus->motif, MotifRefus::ValeurRefusee);
}

TEST(LectureVisee, Sextant)
{
    const struct {
        const char *degres, *minutes, *fraction;
        UniteFraction unite;
        double hs;
        const char* fractionMontree;
        bool rouge;
    } cas[] = {
        {"", "", "", UniteFraction::Secondes, 0, "00", false},
        {"30", "15", "", UniteFraction::Secondes, 30.25, "00", false},
        {"30", "15", "75", UniteFraction::Secondes, 30.25 + 75 / 3600.0, "75", true},
        {"30", "15", "60", UniteFraction::Secondes, 30.25 + 60 / 3600.0, "60", false},
        {"30", "15", "50", UniteFraction::Centiemes, 30.25 + 0.5 / 60, "50", false},
        {"12,0", "1", "00", UniteFraction::Centiemes, 12 + 1 / 60.0, "00", false},
        // A single digit is the tens: "3" is 30 seconds.
        {"30", "15", "3", UniteFraction::Secondes, 30.25 + 30 / 3600.0, "30", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.degres) + " " + c.minutes + " " + c.fraction);
        ChampsVisee champs = champsDeBase();
        champs.degresSextant = QString::fromUtf8(c.degres);
        champs.minutesSextant = QString::fromUtf8(c.minutes);
        champs.fractionSextant = QString::fromUtf8(c.fraction);
        champs.unite = c.unite;
        const Visee v = LitVisee(champs);
        EXPECT_DOUBLE_EQ(v.hsDeg, c.hs);
        EXPECT_EQ(v.texteFraction, QLatin1String(c.fractionMontree));
        EXPECT_EQ(v.fractionEnRouge, c.rouge);
        EXPECT_EQ(v.degresMinutesNuls, c.degres[0] == 0);
    }
}

TEST(LectureVisee, HauteurOeilEtCollimationLuesSansLocale)
{
    for (QLocale locale : {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        QLocale::setDefault(locale);
        SCOPED_TRACE(locale.name().toStdString());
        ChampsVisee c = champsDeBase();
        for (const auto& [texte, valeur] : {std::pair{"2,5", 2.5}, {"2.5", 2.5}, {"-1,2", -1.2}}) {
            c.hauteurOeil = c.collimation = QString::fromLatin1(texte);
            const Visee v = LitVisee(c);
            EXPECT_EQ(v.hauteurOeilM, valeur);
            EXPECT_EQ(v.collimationMinArc, valeur);
        }
        c.hauteurOeil = QStringLiteral("2 m");
        EXPECT_FALSE(LitVisee(c).hauteurOeilM.has_value());
    }
    QLocale::setDefault(QLocale::c());
}

// A sight is reduced only when every field holds a value its check accepts:
// a field emptied by its check, or never filled, is never taken as 0. The
// refusal names the first field at fault in the navigator's order, with
// the bounds the field takes and its text.
TEST(LectureVisee, RefusDuPremierChampFautif)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_FALSE(LitVisee(champsDeBase()).refus.has_value());
    const struct {
        ChampVisee champ;
        QString ChampsVisee::*texte;
        std::vector<const char*> refuses;   // each refused on its own
        int minimum, maximum;
    } champs[] = {
        {ChampVisee::Jour, &ChampsVisee::jour, {"", "  ", "abc", "0", "32", "-1", "5.5", "5,7", "99999999999", "\v5"}, 1, 31},
        {ChampVisee::Mois, &ChampsVisee::mois, {"", "x", "0", "13", "1r", "3x", "+3"}, 1, 12},
        {ChampVisee::Annee, &ChampsVisee::annee, {"", "an", "5001", "-2025", "-0", "26.5", "2026a"}, 1, 5000},
        {ChampVisee::Heure, &ChampsVisee::heure, {"", "h", "24", "45", "-1", "23,6", "14.4", "-.4", "1e1", "14\x0B"}, 0, 23},
        {ChampVisee::Minute, &ChampsVisee::minute, {"", "m", "60", "59,7", "-1", "-0", "12.5"}, 0, 59},
        {ChampVisee::Seconde, &ChampsVisee::seconde, {"", "s", "60", "1e12", "0.5"}, 0, 59},
        {ChampVisee::LatitudeDeg, &ChampsVisee::degresLatitude, {"", "abc", "95", "-10", "1e308", "45.5"}, 0, 90},
        {ChampVisee::LatitudeMin, &ChampsVisee::minutesLatitude, {"", "x", "60", "-5", "30.5"}, 0, 59},
        {ChampVisee::LongitudeDeg, &ChampsVisee::degresLongitude, {"", "ouest", "181", "-3", "3.25"}, 0, 180},
        {ChampVisee::LongitudeMin, &ChampsVisee::minutesLongitude, {"", "x", "60", "15,5"}, 0, 59},
        {ChampVisee::HauteurOeil, &ChampsVisee::hauteurOeil, {"", "2 m", "-1", "1000,1", "99999999", "1e12", "2,5,0", "0x10"}, 0, 1000},
        {ChampVisee::Collimation, &ChampsVisee::collimation, {"", "un", "-61", "60,5", "1e12", "--1"}, -60, 60},
        {ChampVisee::DegresSextant, &ChampsVisee::degresSextant, {"", "trente", "91", "-5", "1e9", "52.5"}, 0, 90},
        {ChampVisee::MinutesSextant, &ChampsVisee::minutesSextant, {"", "x", "61", "-1", "17,5"}, 0, 59},
        {ChampVisee::FractionSextant, &ChampsVisee::fractionSextant, {"x", "-5", "75", "60", "  ", "000", "5.", " 5", "\x01"}, 0, 59},
    };
    for (const auto& champ : champs) {
        for (const char* texte : champ.refuses) {
            SCOPED_TRACE(std::to_string(static_cast<int>(champ.champ)) + " \"" + texte + "\"");
            ChampsVisee c = champsDeBase();
            c.*champ.texte = QString::fromLatin1(texte);
            // The last field at fault as well: the first one is named.
            if (champ.champ != ChampVisee::FractionSextant)
                c.fractionSextant = QStringLiteral("x");
            const Visee v = LitVisee(c);
            ASSERT_TRUE(v.refus.has_value());
            EXPECT_EQ(v.refus->champ, champ.champ);
            const bool vide = QString::fromLatin1(texte).trimmed().isEmpty();
            EXPECT_EQ(v.refus->motif, vide ? MotifRefus::ChampVide : MotifRefus::ValeurRefusee);
            EXPECT_EQ(v.refus->minimum, champ.minimum);
            EXPECT_EQ(v.refus->maximum, champ.maximum);
            EXPECT_EQ(v.refus->texte, v.refus->champ == ChampVisee::FractionSextant && std::strlen(texte) == 1
                                          ? QString::fromLatin1(texte) + QLatin1Char('0')
                                          : QString::fromLatin1(texte));
        }
    }
    QLocale::setDefault(QLocale::c());
}

// What the checks accept: the bounds themselves, the readings of a field
// left by the navigator or written by a file, and the horizon and unit of
// the sextant.
TEST(LectureVisee, ValeursAcceptees)
{
    const struct {
        QString ChampsVisee::*texte;
        const char* valeur;
        Horizon horizon = Horizon::Normal;
        UniteFraction unite = UniteFraction::Secondes;
    } cas[] = {
        {&ChampsVisee::jour, "01"},           {&ChampsVisee::jour, "5,00"},   // zeros after the separator
        {&ChampsVisee::annee, "5000"},        {&ChampsVisee::heure, "00"},
        {&ChampsVisee::heure, "23"},          {&ChampsVisee::minute, "59"},
        {&ChampsVisee::degresLatitude, "90"}, {&ChampsVisee::minutesLatitude, "0"},
        {&ChampsVisee::degresLongitude, "180"}, {&ChampsVisee::hauteurOeil, "0"},
        {&ChampsVisee::hauteurOeil, "1000"},  {&ChampsVisee::hauteurOeil, "2.5"},
        {&ChampsVisee::collimation, "-60"},   {&ChampsVisee::collimation, "60,0"},
        {&ChampsVisee::degresSextant, "90"},  {&ChampsVisee::degresSextant, "0"},
        {&ChampsVisee::degresSextant, "180", Horizon::Artificiel},
        {&ChampsVisee::fractionSextant, ""},  {&ChampsVisee::fractionSextant, "5"},   // 00 and 50
        {&ChampsVisee::fractionSextant, "59"}, {&ChampsVisee::fractionSextant, "99", Horizon::Normal, UniteFraction::Centiemes},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        ChampsVisee champs = champsDeBase();
        // Degrees at their limit with no minutes (the angle as a whole is
        // bounded: LectureVisee.AngleEtSesMinutes).
        champs.minutesLatitude = champs.minutesLongitude = QStringLiteral("00");
        if (c.texte == &ChampsVisee::degresSextant && std::string(c.valeur) != "0")
            champs.minutesSextant = champs.fractionSextant = QStringLiteral("00");
        champs.*c.texte = QString::fromLatin1(c.valeur);
        champs.horizon = c.horizon;
        champs.unite = c.unite;
        EXPECT_FALSE(LitVisee(champs).refus.has_value());
    }
    ChampsVisee artificiel = champsDeBase();
    artificiel.degresSextant = QStringLiteral("181");
    artificiel.horizon = Horizon::Artificiel;
    EXPECT_EQ(LitVisee(artificiel).refus->champ, ChampVisee::DegresSextant);
}

// Day, month and year each accepted but no date of the calendar: the day is
// named, with the date as typed.
TEST(LectureVisee, DateQuiNExistePas)
{
    const struct {
        const char *jour, *mois, *annee;
        bool existe;
    } cas[] = {
        {"31", "02", "2025", false}, {"29", "02", "2025", false}, {"29", "02", "2024", true},
        {"31", "11", "2026", false}, {"30", "11", "2026", true},  {"31", "12", "5000", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.jour) + "/" + c.mois + "/" + c.annee);
        ChampsVisee champs = champsDeBase();
        champs.jour = QString::fromLatin1(c.jour);
        champs.mois = QString::fromLatin1(c.mois);
        champs.annee = QString::fromLatin1(c.annee);
        const Visee v = LitVisee(champs);
        EXPECT_EQ(!v.refus, c.existe);
        if (v.refus) {
            EXPECT_EQ(v.refus->champ, ChampVisee::Jour);
            EXPECT_EQ(v.refus->motif, MotifRefus::DateInexistante);
            EXPECT_EQ(v.refus->texte, QString::fromLatin1(c.jour) + '/' + c.mois + '/' + c.annee);
        }
    }
}

// Degrees and minutes are one angle: each field within its bounds, the
// angle within its limit (a latitude of 90° 00' at most, a longitude of
// 180° 00', a sextant reading of 90° 00' 00'' on the sea horizon and 180° on
// the artificial one). The first of the minutes and the seconds that passes
// it is named, with the angle as read.
TEST(LectureVisee, AngleEtSesMinutes)
{
    const struct {
        const char *degres, *minutes, *fraction;
        QString ChampsVisee::*champDegres;
        QString ChampsVisee::*champMinutes;
        Horizon horizon;
        UniteFraction unite;
        std::optional<ChampVisee> refuse;   // none: accepted
        const char* angle;
        int limite;
    } cas[] = {
        {"90", "00", "", &ChampsVisee::degresLatitude, &ChampsVisee::minutesLatitude, Horizon::Normal, UniteFraction::Secondes, std::nullopt, "", 90},
        {"89", "59", "", &ChampsVisee::degresLatitude, &ChampsVisee::minutesLatitude, Horizon::Normal, UniteFraction::Secondes, std::nullopt, "", 90},
        {"90", "59", "", &ChampsVisee::degresLatitude, &ChampsVisee::minutesLatitude, Horizon::Normal, UniteFraction::Secondes, ChampVisee::LatitudeMin, "90° 59'", 90},
        {"90", "1", "", &ChampsVisee::degresLatitude, &ChampsVisee::minutesLatitude, Horizon::Normal, UniteFraction::Secondes, ChampVisee::LatitudeMin, "90° 01'", 90},
        {"180", "00", "", &ChampsVisee::degresLongitude, &ChampsVisee::minutesLongitude, Horizon::Normal, UniteFraction::Secondes, std::nullopt, "", 180},
        {"180", "59", "", &ChampsVisee::degresLongitude, &ChampsVisee::minutesLongitude, Horizon::Normal, UniteFraction::Secondes, ChampVisee::LongitudeMin, "180° 59'", 180},
        {"90", "00", "00", &ChampsVisee::degresSextant, &ChampsVisee::minutesSextant, Horizon::Normal, UniteFraction::Secondes, std::nullopt, "", 90},
        {"89", "59", "59", &ChampsVisee::degresSextant, &ChampsVisee::minutesSextant, Horizon::Normal, UniteFraction::Secondes, std::nullopt, "", 90},
        {"90", "59", "59", &ChampsVisee::degresSextant, &ChampsVisee::minutesSextant, Horizon::Normal, UniteFraction::Secondes, ChampVisee::MinutesSextant, "90° 59' 59''", 90},
        {"90", "00", "30", &ChampsVisee::degresSextant, &ChampsVisee::minutesSextant, Horizon::Normal, UniteFraction::Secondes, ChampVisee::FractionSextant, "90° 00' 30''", 90},
        {"90", "00", "5", &ChampsVisee::degresSextant, &ChampsVisee::minutesSextant, Horizon::Normal, UniteFraction::Centiemes, ChampVisee::FractionSextant, "90° 00.50'", 90},
        {"91", "00", "00", &ChampsVisee::degresSextant, &ChampsVisee::minutesSextant, Horizon::Artificiel, UniteFraction::Secondes, std::nullopt, "", 180},
        {"180", "00", "00", &ChampsVisee::degresSextant, &ChampsVisee::minutesSextant, Horizon::Artificiel, UniteFraction::Secondes, std::nullopt, "", 180},
        {"180", "00", "01", &ChampsVisee::degresSextant, &ChampsVisee::minutesSextant, Horizon::Artificiel, UniteFraction::Secondes, ChampVisee::FractionSextant, "180° 00' 01''", 180},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.degres) + " " + c.minutes + " " + c.fraction);
        ChampsVisee champs = champsDeBase();
        champs.*c.champDegres = QString::fromLatin1(c.degres);
        champs.*c.champMinutes = QString::fromLatin1(c.minutes);
        champs.fractionSextant = QString::fromLatin1(c.fraction);
        champs.horizon = c.horizon;
        champs.unite = c.unite;
        for (const std::optional<Refus>& refus : {LitVisee(champs).refus, refusDesValeurs(champs)}) {
            ASSERT_EQ(refus.has_value(), c.refuse.has_value());
            if (!refus)
                continue;
            EXPECT_EQ(refus->champ, *c.refuse);
            EXPECT_EQ(refus->motif, MotifRefus::AngleHorsLimite);
            EXPECT_EQ(refus->maximum, c.limite);
            EXPECT_EQ(refus->texte, QString::fromUtf8(c.angle));
        }
    }
}

// The values of a stored line's fields are checked as a sight's are, an
// empty field passing: the first field whose text its reading refuses.
TEST(LectureVisee, RefusDesValeursSeules)
{
    ChampsVisee c;
    EXPECT_FALSE(refusDesValeurs(c).has_value());
    c.degresLatitude = QStringLiteral("90");   // its minutes empty: no angle to check
    EXPECT_FALSE(refusDesValeurs(c).has_value());
    c.jour = QStringLiteral("31");
    c.mois = QStringLiteral("02");   // no year: no date to check
    EXPECT_FALSE(refusDesValeurs(c).has_value());
    c.heure = QStringLiteral("14.4");
    c.minutesLatitude = QStringLiteral("59");
    ASSERT_TRUE(refusDesValeurs(c).has_value());
    EXPECT_EQ(refusDesValeurs(c)->champ, ChampVisee::Heure);
    c.heure = QStringLiteral("14");
    EXPECT_EQ(refusDesValeurs(c)->champ, ChampVisee::LatitudeMin);
    c.annee = QStringLiteral("26");
    EXPECT_EQ(refusDesValeurs(c)->motif, MotifRefus::DateInexistante);
    EXPECT_FALSE(refusDesValeurs(champsDeBase()).has_value());
}

// Every field accepted and a reading of 0, or no reading typed at all (the
// degrees and minutes empty, the seconds empty or 0): the sight was not
// taken, a position noted before the reading. A reading begun (one of the
// three typed) names its empty field. The reductions stop on the reader's
// refusal, then on a reading of 0, then on a setting without a value (a
// Visee built by hand).
TEST(LectureVisee, LectureNulleEtRefusDuSextant)
{
    const struct {
        const char *degres, *minutes, *fraction;
        std::optional<ChampVisee> vide;   // the field named empty; none for no reading
    } cas[] = {
        {"00", "00", "00", std::nullopt}, {"", "", "", std::nullopt},        {" ", "\t", "0", std::nullopt},
        {"", "12", "", ChampVisee::DegresSextant}, {"34", "", "", ChampVisee::MinutesSextant},
        {"", "", "40", ChampVisee::DegresSextant},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(std::string("\"") + k.degres + "\" \"" + k.minutes + "\" \"" + k.fraction + "\"");
        ChampsVisee c = champsDeBase();
        c.degresSextant = QString::fromLatin1(k.degres);
        c.minutesSextant = QString::fromLatin1(k.minutes);
        c.fractionSextant = QString::fromLatin1(k.fraction);
        const Visee v = LitVisee(c);
        ASSERT_TRUE(v.refus.has_value());
        EXPECT_EQ(v.refus->champ, k.vide.value_or(ChampVisee::DegresSextant));
        EXPECT_EQ(v.refus->motif, k.vide ? MotifRefus::ChampVide : MotifRefus::LectureNulle);
        EXPECT_EQ(refusSextant(v)->motif, v.refus->motif);
        EXPECT_FALSE(refusDesValeurs(c).has_value());
    }
    ChampsVisee c = champsDeBase();
    c.degresSextant = c.minutesSextant = QString();
    c.heure = QStringLiteral("24");   // any other field at fault is named first
    EXPECT_EQ(LitVisee(c).refus->champ, ChampVisee::Heure);

    Visee v = LitVisee(champsDeBase());
    EXPECT_FALSE(refusSextant(v).has_value());
    v.hauteurOeilM.reset();
    v.collimationMinArc.reset();
    EXPECT_EQ(refusSextant(v)->champ, ChampVisee::HauteurOeil);
    EXPECT_EQ(refusSextant(v)->maximum, 1000);
    v.hauteurOeilM = 2.0;
    EXPECT_EQ(refusSextant(v)->champ, ChampVisee::Collimation);
    EXPECT_EQ(refusSextant(v)->motif, MotifRefus::ValeurRefusee);
    v.refus = Refus{ChampVisee::Minute, MotifRefus::ChampVide, 0, 59};
    EXPECT_EQ(refusSextant(v)->champ, ChampVisee::Minute);
}

} // namespace
} // namespace pelmora
