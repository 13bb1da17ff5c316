// The slot record in the settings store: a save read back under French and
// English locales, keys without case, an older store's decimal comma, what
// an erase keeps and clears, and the slots a reading must call damaged.
#include "storedlines/MemoireDroite.h"

#include "planets/LocaleFixe.h"
#include "platform/Reglages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pelmora {
namespace {

// A Moon sight as the navigator typed it: 12 May 2009, 14:03:27 UT, 47°30' N
// 3°05' W, upper limb, hundredths, an intercept and azimuth with every digit
// a single-precision value holds.
MemoireDroite visee()
{
    MemoireDroite m;
    ChampsVisee& c = m.champs;
    c.jour = QStringLiteral("12");
    c.mois = QStringLiteral("05");
    c.annee = QStringLiteral("2009");
    c.heure = QStringLiteral("14");
    c.minute = QStringLiteral("03");
    c.seconde = QStringLiteral("27");
    c.degresLatitude = QStringLiteral("47");
    c.minutesLatitude = QStringLiteral("30");
    c.nord = true;
    c.sud = false;
    c.degresLongitude = QStringLiteral("03");
    c.minutesLongitude = QStringLiteral("05");
    c.est = false;
    c.degresSextant = QStringLiteral("32");
    c.minutesSextant = QStringLiteral("14");
    c.fractionSextant = QStringLiteral("57");
    c.unite = UniteFraction::Centiemes;
    c.hauteurOeil = QStringLiteral("2,5");
    c.collimation = QStringLiteral("-1,2");
    c.horizon = Horizon::Normal;
    c.bord = Bord::Superieur;
    c.type = TypeAstre::Lune;
    m.nom = QStringLiteral("Lune du soir");
    m.ZnDeg = 247.123456f;
    m.InterceptMilles = -2.3456f;
    return m;
}

QString cle(ReglagesMemoire& r, const char* nom, int memoire)
{
    return r.GetSetting(SectionMemoires, cleMemoire(nom, memoire));
}

void attendsMemesChamps(const MemoireDroite& lu, const MemoireDroite& ecrit)
{
    EXPECT_TRUE(lu.champs == ecrit.champs);
    EXPECT_EQ(lu.nom, ecrit.nom);
    EXPECT_EQ(lu.ZnDeg, ecrit.ZnDeg);                     // to the last bit
    EXPECT_EQ(lu.InterceptMilles, ecrit.InterceptMilles);
}

TEST(MemoireDroite, UnEnregistrementSeRelitIdentiqueSousToutesLesLocales)
{
    for (const QLocale& ecriture : {test::localeFrancaise(), test::localeAnglaise()})
        for (const QLocale& lecture : {test::localeFrancaise(), test::localeAnglaise()}) {
            SCOPED_TRACE(ecriture.name().toStdString() + " -> " + lecture.name().toStdString());
            ReglagesMemoire r;
            {
                const test::LocaleFixe locale(ecriture);
                EcritMemoire(r, 2, visee());
            }
            const test::LocaleFixe locale(lecture);
            const LectureMemoire l = LitMemoire(r, 2, 156);
            ASSERT_EQ(l.etat, EtatMemoire::Enregistree);
            attendsMemesChamps(l.memoire, visee());
            EXPECT_EQ(cle(r, "In", 2).indexOf(QLatin1Char(',')), -1);   // never a decimal comma
        }
}

TEST(MemoireDroite, LesClesDansLOrdreEtSansCasse)
{
    ReglagesMemoire r;
    MemoireDroite etoile = visee();
    etoile.champs.type = TypeAstre::Etoile;
    etoile.positionEtoile = 41;
    EcritMemoire(r, 1, etoile);
    const QStringList attendues{"as(1)",  "combo6(1)", "bord(1)", "hor(1)", "o4(1)",  "nom(1)", "t3(1)",
                                "t4(1)",  "t5(1)",     "td0(1)",  "td1(1)", "td2(1)", "t6(1)",  "t7(1)",
                                "t8(1)",  "t9(1)",     "t10(1)",  "t11(1)", "t12(1)", "t13(1)", "t25(1)",
                                "hem(1)", "lon(1)",    "in(1)",   "az(1)"};
    QStringList ecrites;
    for (const QString& c : r.ecritures())
        ecrites << c.section(QLatin1Char('/'), 1);
    EXPECT_EQ(ecrites, attendues);   // a star: Combo6, never Combo7
    EXPECT_EQ(r.GetSetting(QStringLiteral("VALEURS"), QStringLiteral("IN(1)")), cle(r, "In", 1));
    EXPECT_EQ(cle(r, "AS", 1), QStringLiteral("3"));
    EXPECT_EQ(cle(r, "Combo6", 1), QStringLiteral("41"));
    EXPECT_EQ(cle(r, "Bord", 1), QStringLiteral("0"));
    EXPECT_EQ(cle(r, "O4", 1), QStringLiteral("1"));
    EXPECT_EQ(cle(r, "Hem", 1), QStringLiteral("Nord"));
    EXPECT_EQ(cle(r, "Lon", 1), QStringLiteral("Ouest"));
    // -2.3456 as a single-precision number, times 1000, exactly.
    EXPECT_EQ(litNombreMemoire(cle(r, "In", 1)).value(), static_cast<double>(-2.3456f) * 1000.0);
}

// An older store wrote In and Az as its locale wrote numbers: "-2345,6" in
// a French one. It reads -2.3456 miles now (the thousandth and what follows).
TEST(MemoireDroite, UnAncienEnregistrementAVirguleSeRelit)
{
    ReglagesMemoire r;
    EcritMemoire(r, 0, visee());
    r.SaveSetting(SectionMemoires, QStringLiteral("In(0)"), QStringLiteral("-2345,6"));
    r.SaveSetting(SectionMemoires, QStringLiteral("Az(0)"), QStringLiteral("247123,5"));
    const LectureMemoire l = LitMemoire(r, 0, 156);
    ASSERT_EQ(l.etat, EtatMemoire::Enregistree);
    EXPECT_FLOAT_EQ(l.memoire.InterceptMilles, -2.3456f);
    EXPECT_FLOAT_EQ(l.memoire.ZnDeg, 247.1235f);
}

TEST(MemoireDroite, LEffacementGardeCeQuIlDoitGarder)
{
    ReglagesMemoire r;
    MemoireDroite planete = visee();
    planete.champs.type = TypeAstre::Planete;
    planete.champs.indexPlanete = 2;
    EcritMemoire(r, 3, planete);
    EffaceMemoire(r, 3);
    for (const char* nom : {"AS", "Bord", "Hor", "T3", "T4", "T5", "Td0", "Td1", "Td2", "T6", "T7", "T8", "T9",
                            "T10", "T11", "T12", "T13", "Hem", "Lon"})
        EXPECT_EQ(cle(r, nom, 3), QString()) << nom;
    EXPECT_EQ(cle(r, "In", 3), QStringLiteral("0"));
    EXPECT_EQ(cle(r, "Az", 3), QStringLiteral("0"));
    EXPECT_EQ(cle(r, "Nom", 3), QStringLiteral("(F8)"));
    EXPECT_EQ(cle(r, "O4", 3), QStringLiteral("1"));      // kept
    EXPECT_EQ(cle(r, "T25", 3), QStringLiteral("57"));    // kept
    EXPECT_EQ(cle(r, "Combo7", 3), QStringLiteral("2"));  // kept
    EXPECT_EQ(LitMemoire(r, 3, 156).etat, EtatMemoire::Vide);
    EXPECT_EQ(LitMemoire(r, 0, 156).etat, EtatMemoire::Vide);   // never saved
    EXPECT_EQ(nomMemoireEffacee(0), QStringLiteral("(F5)"));
}

TEST(MemoireDroite, UneMemoireEndommageeEstDite)
{
    struct Cas {
        const char* cle;
        QString valeur;
        EtatMemoire attendu;
    };
    const Cas cas[] = {
        {"AS(0)", QStringLiteral("4"), EtatMemoire::Endommagee},        // a save with no body chosen
        {"AS(0)", QStringLiteral("-1"), EtatMemoire::Endommagee},
        {"AS(0)", QStringLiteral("Lune"), EtatMemoire::Endommagee},
        {"AS(0)", QStringLiteral("1.5"), EtatMemoire::Endommagee},
        {"AS(0)", QStringLiteral(""), EtatMemoire::Enregistree},         // empty: the Sun
        {"Bord(0)", QStringLiteral("3"), EtatMemoire::Endommagee},
        {"Bord(0)", QStringLiteral(""), EtatMemoire::Enregistree},       // empty: the lower limb
        {"Hor(0)", QStringLiteral("2"), EtatMemoire::Endommagee},
        {"O4(0)", QStringLiteral("7"), EtatMemoire::Endommagee},
        {"In(0)", QStringLiteral("deux"), EtatMemoire::Endommagee},
        {"In(0)", QStringLiteral("1e300"), EtatMemoire::Endommagee},
        {"In(0)", QStringLiteral("nan"), EtatMemoire::Endommagee},
        {"Az(0)", QStringLiteral("-5"), EtatMemoire::Endommagee},
        {"Az(0)", QStringLiteral("360000"), EtatMemoire::Enregistree},
        {"Nom(0)", QString(300, QLatin1Char('x')), EtatMemoire::Endommagee},
        {"T3(0)", QString(300, QLatin1Char('1')), EtatMemoire::Endommagee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.cle) + " = " + c.valeur.left(20).toStdString());
        ReglagesMemoire r;
        EcritMemoire(r, 0, visee());
        r.SaveSetting(SectionMemoires, QString::fromLatin1(c.cle), c.valeur);
        EXPECT_EQ(LitMemoire(r, 0, 156).etat, c.attendu);
    }
    // The star and planet positions against their lists.
    const struct {
        TypeAstre type;
        const char* cle;
        const char* valeur;
        EtatMemoire attendu;
    } listes[] = {
        {TypeAstre::Etoile, "Combo6(0)", "155", EtatMemoire::Enregistree},
        {TypeAstre::Etoile, "Combo6(0)", "156", EtatMemoire::Endommagee},
        {TypeAstre::Etoile, "Combo6(0)", "-1", EtatMemoire::Enregistree},   // no star chosen: the reduction says so
        {TypeAstre::Etoile, "Combo6(0)", "-2", EtatMemoire::Endommagee},
        {TypeAstre::Planete, "Combo7(0)", "3", EtatMemoire::Enregistree},
        {TypeAstre::Planete, "Combo7(0)", "4", EtatMemoire::Endommagee},
        {TypeAstre::Soleil, "Combo7(0)", "9", EtatMemoire::Enregistree},   // not the Sun's
    };
    for (const auto& c : listes) {
        SCOPED_TRACE(std::string(c.cle) + " = " + c.valeur);
        ReglagesMemoire r;
        MemoireDroite m = visee();
        m.champs.type = c.type;
        EcritMemoire(r, 0, m);
        r.SaveSetting(SectionMemoires, QString::fromLatin1(c.cle), QString::fromLatin1(c.valeur));
        EXPECT_EQ(LitMemoire(r, 0, 156).etat, c.attendu);
    }
}

// The fields a slot keeps are read as the sight's fields are: a value
// their reading refuses makes the slot damaged and names the field; an
// empty field is the recall's to refuse.
TEST(MemoireDroite, ChampsLusCommeLaVisee)
{
    const struct {
        const char* cle;
        const char* valeur;
        std::optional<ChampVisee> champ;   // none: sound
        MotifRefus motif = MotifRefus::ValeurRefusee;
    } cas[] = {
        {"T3(0)", "14.4", ChampVisee::Heure},
        {"T4(0)", "-0", ChampVisee::Minute},
        {"Td1(0)", "1r", ChampVisee::Mois},
        {"Td2(0)", "26", std::nullopt},                               // 2026
        {"T9(0)", "59", std::nullopt},                                // 47° 59'
        {"T8(0)", "90", ChampVisee::LatitudeMin, MotifRefus::AngleHorsLimite},   // 90° with its minutes
        {"T13(0)", "90", ChampVisee::MinutesSextant, MotifRefus::AngleHorsLimite},
        {"T25(0)", "000", ChampVisee::FractionSextant},
        {"Td0(0)", "31", ChampVisee::Jour, MotifRefus::DateInexistante},
        {"T5(0)", "", std::nullopt},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.cle) + " = " + c.valeur);
        ReglagesMemoire r;
        MemoireDroite m = visee();
        m.champs.mois = QStringLiteral("11");   // 30 days
        EcritMemoire(r, 0, m);
        r.SaveSetting(SectionMemoires, QString::fromLatin1(c.cle), QString::fromLatin1(c.valeur));
        const LectureMemoire lu = LitMemoire(r, 0, 156);
        EXPECT_EQ(lu.etat, c.champ ? EtatMemoire::Endommagee : EtatMemoire::Enregistree);
        ASSERT_EQ(lu.refus.has_value(), c.champ.has_value());
        if (lu.refus) {
            EXPECT_EQ(lu.refus->champ, *c.champ);
            EXPECT_EQ(lu.refus->motif, c.motif);
        }
    }
}

TEST(MemoireDroite, LegendesEtDroite)
{
    ReglagesMemoire r;
    EcritMemoire(r, 1, visee());
    const LegendesMemoire l = LitLegendesMemoire(r, 1);
    EXPECT_EQ(l.date, QStringLiteral("12 / 05 / 2009"));
    EXPECT_EQ(l.heure, QStringLiteral("14:03:27"));
    EXPECT_EQ(l.nom, QStringLiteral("Lune du soir"));
    EXPECT_EQ(LitLegendesMemoire(r, 0).date, QString());

    // 47°30' N, 3°05' W: 47.5 and 3.083333 degrees, West positive.
    const DroiteHauteur d = DroiteDeMemoire(LitMemoire(r, 1, 156).memoire);
    EXPECT_TRUE(d.existe);
    EXPECT_FLOAT_EQ(d.latEstimeeDeg, 47.5f);
    EXPECT_FLOAT_EQ(d.lonEstimeeDeg, 3.0f + 5.0f / 60.0f);
    EXPECT_EQ(d.ZnDeg, 247.123456f);
    EXPECT_EQ(d.type, TypeAstre::Lune);
    EXPECT_EQ(d.instant.annee, 2009);
}

// A sight that gave no line keeps its fields and position: In and Az are
// written empty and it reads back without a line, under any locale. What an
// older store wrote (In and Az always numbers, "0" before any reduction)
// still reads as a line; one of the two empty alone reads 0.
TEST(MemoireDroite, UneMemoireSansDroiteGardeSaPosition)
{
    ReglagesMemoire r;
    MemoireDroite sansDroite = visee();
    sansDroite.aDroite = false;
    sansDroite.ZnDeg = 0.0f;
    sansDroite.InterceptMilles = 0.0f;
    {
        const test::LocaleFixe locale(test::localeFrancaise());
        EcritMemoire(r, 2, sansDroite);
    }
    EXPECT_EQ(cle(r, "In", 2), QString());
    EXPECT_EQ(cle(r, "Az", 2), QString());
    const test::LocaleFixe locale(test::localeAnglaise());
    const LectureMemoire l = LitMemoire(r, 2, 156);
    ASSERT_EQ(l.etat, EtatMemoire::Enregistree);
    EXPECT_FALSE(l.memoire.aDroite);
    attendsMemesChamps(l.memoire, sansDroite);
    const DroiteHauteur d = DroiteDeMemoire(l.memoire);
    EXPECT_FALSE(d.existe);
    EXPECT_FLOAT_EQ(d.latEstimeeDeg, 47.5f);   // the position stays
    EXPECT_FLOAT_EQ(d.lonEstimeeDeg, 3.0f + 5.0f / 60.0f);

    const struct {
        const char* in;
        const char* az;
        bool aDroite;
        float intercept;
    } anciennes[] = {
        {"0", "0", true, 0.0f},          // saved before any reduction, or a line of intercept 0
        {"", "123000", true, 0.0f},      // one empty alone reads 0
        {"1500", "", true, 1.5f},
        {" ", "", false, 0.0f},
    };
    for (const auto& c : anciennes) {
        SCOPED_TRACE(std::string(c.in) + " / " + c.az);
        ReglagesMemoire ancienne;
        EcritMemoire(ancienne, 0, visee());
        ancienne.SaveSetting(SectionMemoires, QStringLiteral("In(0)"), QString::fromLatin1(c.in));
        ancienne.SaveSetting(SectionMemoires, QStringLiteral("Az(0)"), QString::fromLatin1(c.az));
        const LectureMemoire lue = LitMemoire(ancienne, 0, 156);
        ASSERT_EQ(lue.etat, EtatMemoire::Enregistree);
        EXPECT_EQ(lue.memoire.aDroite, c.aDroite);
        EXPECT_EQ(lue.memoire.InterceptMilles, c.intercept);
    }
}

// The line a slot's fields give today against the line stored with it:
// equal within the thousandth the store keeps (an older store's seven
// digits read back to the thousandth), azimuths the short way round.
TEST(MemoireDroite, UneDroiteDuJourDiffereAuDelaDeSonArrondi)
{
    MemoireDroite stockee;
    stockee.ZnDeg = 207.21f;
    stockee.InterceptMilles = -4.49f;
    const struct {
        const char* cas;
        float ZnDeg, InterceptMilles;
        bool differe;
    } cas[] = {
        {"the same line", 207.21f, -4.49f, false},
        {"a thousandth off, as a decimal comma read it back", 207.211f, -4.491f, false},
        {"Zn two thousandths off", 207.212f, -4.49f, true},
        {"the intercept two thousandths off", 207.21f, -4.492f, true},
        {"the example of a year 26 read as 2026", 208.09f, 13.38f, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        DroiteHauteur duJour;
        duJour.existe = true;
        duJour.ZnDeg = c.ZnDeg;
        duJour.InterceptMilles = c.InterceptMilles;
        EXPECT_EQ(DroiteDiffereDeMemoire(stockee, duJour), c.differe);
    }
    // 359.9995 and 0.0005 are a thousandth apart.
    stockee.ZnDeg = 359.9995f;
    DroiteHauteur nord;
    nord.existe = true;
    nord.ZnDeg = 0.0005f;
    nord.InterceptMilles = stockee.InterceptMilles;
    EXPECT_FALSE(DroiteDiffereDeMemoire(stockee, nord));
    // No line, stored or today: nothing to compare.
    nord.ZnDeg = 90.0f;
    stockee.aDroite = false;
    EXPECT_FALSE(DroiteDiffereDeMemoire(stockee, nord));
    stockee.aDroite = true;
    nord.existe = false;
    EXPECT_FALSE(DroiteDiffereDeMemoire(stockee, nord));
}

TEST(MemoireDroite, NombresDesMemoires)
{
    EXPECT_EQ(texteNombreMemoire(-2345.5), QStringLiteral("-2345.5"));
    EXPECT_EQ(texteNombreMemoire(0), QStringLiteral("0"));
    EXPECT_EQ(litNombreMemoire(QStringLiteral(" 12,5 ")).value(), 12.5);
    EXPECT_EQ(litNombreMemoire(QStringLiteral("1.5e3")).value(), 1500.0);
    EXPECT_EQ(litNombreMemoire(QString()).value(), 0.0);
    EXPECT_FALSE(litNombreMemoire(QStringLiteral("12,5,3")));
    EXPECT_FALSE(litNombreMemoire(QStringLiteral("inf")));
}

} // namespace
} // namespace pelmora
