// The sight read from its fields (LitVisee): without any QApplication.
#include "core/LectureVisee.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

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

    // The date fields by the plain reading: an empty or unreadable field
    // reads 0, "2026,5" reads 2026.
    c.jour = QString();
    c.mois = QStringLiteral("x");
    c.annee = QStringLiteral("2026,5");
    v = LitVisee(c);
    EXPECT_EQ(v.lue.jour, 0);
    EXPECT_EQ(v.lue.mois, 0);
    EXPECT_EQ(v.lue.annee, 2026);
    EXPECT_FALSE(v.instant.has_value());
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
        {"13", "1", "0", "7", false, "year 0"},
        {"13", "1", "2020", "24", false, "hour 24"},
        {"13", "1", "99999999999999999999", "7", false, "a year beyond any whole number"},
        {"13.7", "1", "2020", "7.9", true, "fractions taken to the whole unit below"},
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
    ChampsVisee fractions = champsDeBase();
    fractions.jour = QStringLiteral("13.7");
    fractions.heure = QStringLiteral("7.9");
    const Visee v = LitVisee(fractions);
    EXPECT_EQ(v.instant->jour, 13);
    EXPECT_EQ(v.instant->heure, 7);
    EXPECT_EQ(v.lue.jour, 13.7);   // the Sun and Moon take the reading as it stands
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
        {"12,5", "1", "00", UniteFraction::Centiemes, 12 + 1 / 60.0, "00", false},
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
        EXPECT_EQ(litReglageSextant(QStringLiteral("2,5")), 2.5);
        EXPECT_EQ(litReglageSextant(QStringLiteral("2.5")), 2.5);
        EXPECT_EQ(litReglageSextant(QStringLiteral("-1,2")), -1.2);
        EXPECT_EQ(litReglageSextant(QString()), 0.0);
        EXPECT_EQ(litReglageSextant(QStringLiteral("  ")), 0.0);
        EXPECT_FALSE(litReglageSextant(QStringLiteral("2 m")).has_value());
        EXPECT_FALSE(litReglageSextant(QStringLiteral("deux")).has_value());
    }
    QLocale::setDefault(QLocale::c());
}

TEST(LectureVisee, RefusDuSextantParOrdre)
{
    // A reading of 0 first (nothing to say), then the height of eye, then the
    // index correction: each refusal names its field.
    const struct {
        const char *degres, *oeil, *collimation;
        std::optional<ChampVisee> champ;
        MotifRefus motif;
    } cas[] = {
        {"0", "2 m", "un", ChampVisee::DegresSextant, MotifRefus::LectureNulle},
        {"30", "2 m", "un", ChampVisee::HauteurOeil, MotifRefus::HauteurOeilIllisible},
        {"30", "2", "un", ChampVisee::Collimation, MotifRefus::CollimationIllisible},
        {"30", "2", "", std::nullopt, MotifRefus::LectureNulle},
    };
    for (const auto& c : cas) {
        ChampsVisee champs = champsDeBase();
        champs.degresSextant = QString::fromLatin1(c.degres);
        champs.minutesSextant = QStringLiteral("00");
        champs.fractionSextant = QStringLiteral("00");
        champs.hauteurOeil = QString::fromLatin1(c.oeil);
        champs.collimation = QString::fromLatin1(c.collimation);
        const std::optional<Refus> refus = refusSextant(LitVisee(champs));
        ASSERT_EQ(refus.has_value(), c.champ.has_value()) << c.degres << c.oeil << c.collimation;
        if (refus) {
            EXPECT_EQ(refus->champ, *c.champ);
            EXPECT_EQ(refus->motif, c.motif);
        }
    }
}

} // namespace
} // namespace pelmora
