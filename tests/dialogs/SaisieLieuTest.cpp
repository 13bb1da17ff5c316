// A place from the places editor's fields and back: the coordinate texts of
// the places file, the checks of every field, the carry of hundredths that
// round to 100. Widget-free.
#include "dialogs/modeles/SaisieLieu.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

// Rows from the places file's definition and its worked examples: 45°30' N
// is +45.50, 5°15' E is -05.25, 20' is .33, 123°27' W is +123.45; the
// others follow from "hundredths of a degree, rounded" and the carry.
TEST(SaisieLieu, TexteCoordonnee)
{
    struct Cas {
        const char* source;
        const char* degres;
        const char* minutes;
        bool positif;
        int MinouCent;
        int degresMax;
        const char* attendu;   // nullptr: refused
    } cas[] = {
        {"45°30' North", "45", "30", true, 60, 90, "+45.50"},
        {"5°15' East (West positive)", "5", "15", false, 60, 180, "-05.25"},
        {"20' is .33", "45", "20", true, 60, 90, "+45.33"},
        {"123°27' West", "123", "27", true, 60, 180, "+123.45"},
        {"hundredths taken as typed", "45", "30", true, 100, 90, "+45.30"},
        {"hundredths rounded", "45", "33.4", true, 100, 90, "+45.33"},
        {"minutes with a comma", "10", "30,5", true, 60, 90, "+10.51"},
        {"empty minutes are 0", "7", "", false, 60, 90, "-07.00"},
        {"59.8' carries into the degrees", "45", "59.8", true, 60, 90, "+46.00"},
        {"99.5 hundredths carry", "45", "99.5", true, 100, 90, "+46.00"},
        {"89°59.9' reaches 90 exactly", "89", "59.9", true, 60, 90, "+90.00"},
        {"180° of longitude", "180", "0", false, 60, 180, "-180.00"},
        {"degrees with blanks around", " 8 ", " 6 ", true, 60, 90, "+08.10"},
        {"90°01' is beyond the pole", "90", "1", true, 60, 90, nullptr},
        {"90°00.5' rounds to 90.01", "90", "0.5", true, 60, 90, nullptr},
        {"180°01' of longitude", "180", "1", true, 60, 180, nullptr},
        {"91° of latitude", "91", "0", true, 60, 90, nullptr},
        {"60 minutes", "45", "60", true, 60, 90, nullptr},
        {"100 hundredths", "45", "100", true, 100, 90, nullptr},
        {"negative minutes", "45", "-1", true, 60, 90, nullptr},
        {"minutes not a number", "45", "3O", true, 60, 90, nullptr},
        {"empty degrees", "", "30", true, 60, 90, nullptr},
        {"decimal degrees", "45.5", "0", true, 60, 90, nullptr},
        {"signed degrees", "-45", "0", true, 60, 90, nullptr},
        {"four digits of degrees", "0045", "0", true, 60, 90, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source);
        const std::optional<QString> texte = TexteCoordonnee(QString::fromUtf8(c.degres), QString::fromUtf8(c.minutes),
                                                             c.positif, c.MinouCent, c.degresMax);
        if (!c.attendu) {
            EXPECT_FALSE(texte) << texte->toStdString();
            continue;
        }
        ASSERT_TRUE(texte);
        EXPECT_EQ(*texte, QString::fromLatin1(c.attendu));
    }
}

// What a stored text shows in the fields, in either unit.
TEST(SaisieLieu, AfficheCoordonnee)
{
    struct Cas {
        const char* source;
        const char* texte;
        int MinouCent;
        const char* degres;
        const char* minutes;
        bool positif;
    } cas[] = {
        {"45°30' North", "+45.50", 60, "45", "30", true},
        {"5°15' East", "-05.25", 60, "05", "15", false},
        {".33 shows back 20'", "+45.33", 60, "45", "20", true},
        {".33 in hundredths", "+45.33", 100, "45", "33", true},
        {"123°27' West", "+123.45", 60, "123", "27", true},
        {"exactly 0 shows South, or East", "+00.00", 60, "00", "00", false},
        {"a hand-written text with more decimals carries", "+45.999", 60, "46", "00", true},
        {"a hand-written text without sign", "12.5", 60, "12", "30", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source);
        const CoordonneeAffichee a = AfficheCoordonnee(QString::fromLatin1(c.texte), c.MinouCent);
        EXPECT_EQ(a.degres, QString::fromLatin1(c.degres));
        EXPECT_EQ(a.minutes, QString::fromLatin1(c.minutes));
        EXPECT_EQ(a.positif, c.positif);
    }
}

// Every text the editor writes shows back what was typed, in minutes to the
// nearest hundredth of a degree (0.6'), and is written again unchanged.
TEST(SaisieLieu, AllerRetourDesMinutes)
{
    for (int degres : {0, 1, 45, 89, 123, 179})
        for (int minutes = 0; minutes < 60; ++minutes) {
            SCOPED_TRACE(QStringLiteral("%1°%2'").arg(degres).arg(minutes).toStdString());
            const std::optional<QString> texte =
                TexteCoordonnee(QString::number(degres), QString::number(minutes), true, 60, 180);
            ASSERT_TRUE(texte);
            const CoordonneeAffichee a = AfficheCoordonnee(*texte, 60);
            const double ecartMinArc = (a.degres.toInt() * 60 + a.minutes.toInt()) - (degres * 60 + minutes);
            EXPECT_LE(std::abs(ecartMinArc), 1.0);
            EXPECT_EQ(TexteCoordonnee(a.degres, a.minutes, true, 60, 180), texte);
        }
}

TEST(SaisieLieu, RayonEtNom)
{
    EXPECT_EQ(LitRayon(QStringLiteral("3")), 3);
    EXPECT_EQ(LitRayon(QStringLiteral(" 0 ")), 0);
    EXPECT_EQ(LitRayon(QStringLiteral("2.5")), 2);   // halves to the even one
    EXPECT_EQ(LitRayon(QStringLiteral("3,5")), 4);
    EXPECT_EQ(LitRayon(QStringLiteral("999")), 999);
    for (const char* refuse : {"", "-1", "1000", "40000", "trois", "3 milles"})
        EXPECT_FALSE(LitRayon(QString::fromLatin1(refuse))) << refuse;

    for (const char* nom : {"Pointe Nord", "Île d'Yeu", " Bouée 3 ", "Cap; feu vert"})
        EXPECT_TRUE(NomLieuValide(QString::fromUtf8(nom))) << nom;
    const QString refuses[] = {QString(), QStringLiteral("   "), QStringLiteral("a\tb"), QStringLiteral("a\r\nb"),
                               QString::fromUtf8("Phare €"), QString::fromUtf8("Cœur"),
                               QString(QChar(0x85)) + QStringLiteral("x"), QString(LongueurMaxNomLieu + 1, u'x')};
    for (const QString& nom : refuses)
        EXPECT_FALSE(NomLieuValide(nom)) << nom.toStdString();
    EXPECT_TRUE(NomLieuValide(QString(LongueurMaxNomLieu, u'x')));
}

// The fields checked in their order; the Part's example place built whole.
TEST(SaisieLieu, LieuDesChamps)
{
    SaisieLieu s;
    s.nom = QStringLiteral("Pointe Nord");
    s.degresLatitude = QStringLiteral("45");
    s.minutesLatitude = QStringLiteral("30");
    s.nord = true;
    s.degresLongitude = QStringLiteral("5");
    s.minutesLongitude = QStringLiteral("15");
    s.est = true;
    s.rayon = QStringLiteral("3");
    const LieuSaisi lu = LitSaisieLieu(s, MinutesArc);
    ASSERT_TRUE(lu.lieu);
    EXPECT_EQ(LigneLieu(*lu.lieu), QByteArray("+45.50 -05.25 3 Pointe Nord"));

    // Switching the unit leaves the typed numbers as they are: 30 stored in
    // the hundredths unit gives .30.
    EXPECT_EQ(LitSaisieLieu(s, CentiemesDegre).lieu->LatUtil, QStringLiteral("+45.30"));

    const SaisieLieu affiche = SaisieDepuisLieu(*lu.lieu, MinutesArc);
    EXPECT_EQ(affiche.degresLongitude, QStringLiteral("05"));
    EXPECT_EQ(affiche.minutesLongitude, QStringLiteral("15"));
    EXPECT_TRUE(affiche.est);
    EXPECT_TRUE(affiche.nord);
    EXPECT_EQ(affiche.rayon, QStringLiteral("3"));
    EXPECT_EQ(affiche.nom, s.nom);

    SaisieLieu tout = s;
    tout.nom.clear();
    tout.degresLatitude = QStringLiteral("95");
    EXPECT_EQ(LitSaisieLieu(tout, MinutesArc).refuse, ChampRefuse::Nom);
    tout.nom = s.nom;
    EXPECT_EQ(LitSaisieLieu(tout, MinutesArc).refuse, ChampRefuse::Latitude);
    tout.degresLatitude = s.degresLatitude;
    tout.degresLongitude = QStringLiteral("181");
    EXPECT_EQ(LitSaisieLieu(tout, MinutesArc).refuse, ChampRefuse::Longitude);
    tout.degresLongitude = s.degresLongitude;
    tout.rayon = QStringLiteral("-2");
    EXPECT_EQ(LitSaisieLieu(tout, MinutesArc).refuse, ChampRefuse::Rayon);
    EXPECT_FALSE(LitSaisieLieu(tout, MinutesArc).lieu);
}

} // namespace
} // namespace pelmora
