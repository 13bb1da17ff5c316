// Sight entry through the window: the checks as the navigator leaves a
// field, "Calcul", "Top", the function keys, the choice of body and limb.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "FenetreTest.h"
#include "core/LectureVisee.h"
#include "core/Nombres.h"
#include "reduction/TextesReduction.h"
#include "reduction/TextesRefus.h"

namespace pelmora::test {
namespace {

// The chart as the window drives it.
struct CarteEnregistree : CarteDonnees {
    std::vector<DroiteHauteur> droites;
    std::vector<ChampsPositionEstimee> graduations;
    int cartes = 0;
    void traceFeuille(const DroiteHauteur& d, const ChampsPositionEstimee& g, int) override
    {
        droites.push_back(d);
        graduations.push_back(g);
    }
    void OuvreCartes() override { ++cartes; }
    void Efface() override { ++effacements; }
    void fixeSansGrille(bool sans) override { sansGrille = sans; }
    int effacements = 0;
    bool sansGrille = false;
};

// A stand-in reduction: every result depends on every field of the sight,
// so that a sight read wrongly from the window gives another result.
ResultatReduction ReductionTemoin(const Visee& v)
{
    ResultatReduction r;
    const double hs = v.hsDeg;
    if (hs == 0)
        return r;
    r.droite.existe = true;
    r.droite.ZnDeg = static_cast<float>(std::fmod(v.heureViseeH * 15 + v.lonEstimeeDeg + 10 * static_cast<int>(v.type)
                                                      + v.etoile.size() + static_cast<int>(v.bord)
                                                      + static_cast<int>(v.horizon),
                                                  360.0));
    r.hauteurCalculeeDeg = static_cast<float>(hs - v.latEstimeeDeg / 100);
    r.droite.InterceptMilles = static_cast<float>(60 * (hs - r.hauteurCalculeeDeg) + v.hauteurOeilM.value_or(0)
                                                  + v.collimationMinArc.value_or(0) + v.lue.jour + v.lue.mois);
    r.droite.latEstimeeDeg = v.latEstimeeDeg;
    r.droite.lonEstimeeDeg = v.lonEstimeeDeg;
    r.droite.type = v.type;
    r.depressionDeg = v.hauteurOeilM.value_or(0);
    return r;
}

ServicesDonnees ServicesTemoins(std::shared_ptr<CarteEnregistree> carte = std::make_shared<CarteEnregistree>())
{
    ServicesDonnees s;
    s.Calcul_DroiteSOL = s.Calcul_DroiteLUN = s.Calcul_DroitePLA = s.Calcul_DroiteSTAR =
        [](const Visee& v) { return ReductionTemoin(v); };
    // The first entries of the catalogue and two unnamed ones (The Nautical
    // Almanac's Bayer letters: Acamar theta Eri, Achernar alpha Eri, Acrux
    // alpha Cru, Adhara epsilon CMa).
    s.InitEtoiles = [] {
        return std::vector<EntreeCatalogue>{{QStringLiteral("Acamar"), QStringLiteral("q Eri")},
                                            {QStringLiteral("Achenar"), QStringLiteral("a Eri")},
                                            {QStringLiteral("Acrux"), QStringLiteral("a Cru")},
                                            {QStringLiteral("Adara"), QStringLiteral("e CMa")},
                                            {QString(), QStringLiteral("b Cas")},
                                            {QString(), QStringLiteral("g Peg")}};
    };
    s.ListeEtoilesVisibles = [](const Visee&) {
        return ListeVisible{std::nullopt, {QStringLiteral("Acrux"), QStringLiteral("Adara")}};
    };
    s.carte = carte;
    return s;
}

struct Saisie : ::testing::Test {
    void SetUp() override
    {
        ServicesDonnees services = ServicesTemoins(carte);
        f = std::make_unique<Fenetre>(QSize(1280, 1024), services);
        d = &f->demarre();
        ASSERT_TRUE(f->montreActive());
    }
    QLineEdit* champ(const char* nom, int index = -1) { return f->c<QLineEdit>(nom, index); }
    QRadioButton* option(const char* nom, int index) { return f->c<QRadioButton>(nom, index); }
    void tape(QLineEdit* c, const QString& texte) { Fenetre::tape(c, texte); }
    void clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }

    std::shared_ptr<CarteEnregistree> carte = std::make_shared<CarteEnregistree>();
    std::unique_ptr<Fenetre> f;
    Donnees* d = nullptr;
};

// The check on leaving: an accepted value takes its field's picture; a
// refused text stays as typed, marked red as a refused value is, until it
// changes.
TEST_F(Saisie, ControleEnQuittantLeChamp)
{
    struct Cas {
        const char* champ;
        const char* tape;
        const char* attendu;   // nullptr: refused, kept as typed
    };
    const Cas cas[] = {
        {"Text3", "7", "07"},      {"Text3", "24", nullptr},  {"Text4", "60,7", nullptr}, {"Text5", "59", "59"},
        {"Text8", "95", nullptr},  {"Text8", "45", "45"},     {"Text6", "181", nullptr},  {"Text10", "2.5", "2,5"},
        {"Text11", "-61", nullptr}, {"Text13", "95", nullptr}, {"Text12", "7", "07"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        tape(champ(c.champ), QString::fromUtf8(c.tape));
        EXPECT_EQ(champ(c.champ)->text(), QString::fromUtf8(c.tape));   // nothing is checked while typing
        QTest::keyClick(champ(c.champ), Qt::Key_Tab);
        EXPECT_EQ(champ(c.champ)->text(), QString::fromUtf8(c.attendu ? c.attendu : c.tape));
        EXPECT_EQ(champ(c.champ)->palette().color(QPalette::Text), QColor(c.attendu ? Qt::black : Qt::red));
    }
    // The mark goes with the text it marked.
    tape(champ("Text8"), QStringLiteral("9"));
    EXPECT_EQ(champ("Text8")->palette().color(QPalette::Text), QColor(Qt::black));
    // The date: re-written from the plain reading, the weekday follows.
    tape(champ("TDate", 0), QStringLiteral("31"));
    QTest::keyClick(champ("TDate", 0), Qt::Key_Tab);
    tape(champ("TDate", 1), QStringLiteral("11"));
    QTest::keyClick(champ("TDate", 1), Qt::Key_Tab);
    EXPECT_EQ(f->c<QLabel>("Label1")->text(), QStringLiteral("Jour :"));   // 31/11 is no date
    tape(champ("TDate", 2), QStringLiteral("9"));
    QTest::keyClick(champ("TDate", 2), Qt::Key_Tab);
    EXPECT_EQ(champ("TDate", 2)->text(), QStringLiteral("2009"));
    tape(champ("TDate", 0), QStringLiteral("1"));
    QTest::keyClick(champ("TDate", 0), Qt::Key_Tab);
    EXPECT_EQ(f->c<QLabel>("Label1")->text(), QStringLiteral("Dimanche :"));   // 1 November 2009
    // The sextant's fraction is checked in the unit chosen: 75 is refused
    // as seconds and taken as hundredths, whichever comes first.
    tape(champ("Text25"), QStringLiteral("75"));
    QTest::keyClick(champ("Text25"), Qt::Key_Tab);
    EXPECT_EQ(champ("Text25")->palette().color(QPalette::Text), QColor(Qt::red));
    clique(option("Option4", 1));
    EXPECT_EQ(champ("Text25")->text(), QStringLiteral("75"));
    EXPECT_EQ(champ("Text25")->palette().color(QPalette::Text), QColor(Qt::black));
    clique(option("Option4", 0));
    EXPECT_EQ(champ("Text25")->palette().color(QPalette::Text), QColor(Qt::red));
    clique(option("Option4", 1));
    // With the artificial horizon the sextant degrees go to 180.
    clique(option("Option5", 1));
    tape(champ("Text13"), QStringLiteral("95"));
    QTest::keyClick(champ("Text13"), Qt::Key_Tab);
    EXPECT_EQ(champ("Text13")->text(), QStringLiteral("95"));
    tape(champ("Text25"), QStringLiteral("123"));
    EXPECT_EQ(champ("Text25")->text(), QStringLiteral("12"));
}

// "Calcul" with a field at fault: the field is checked as it is left, the
// sight refused as a whole. Nothing is drawn (no sheet, no map), the results
// of the last sight leave the screen, the message names the field and the
// text refused, and the focus goes there.
TEST_F(Saisie, CalculRefuseUnChampFautif)
{
    f->completeVisee();
    tape(champ("Text13"), QStringLiteral("30"));
    clique(f->c<QPushButton>("Command2"));
    ASSERT_EQ(carte->droites.size(), 1u);
    f->c<QPushButton>("Command26")->click();   // the details shown
    ASSERT_TRUE(f->c<QWidget>("Frame9")->isVisible());
    const int cartes = carte->cartes;
    const double heure = d->HeureVisee();

    tape(champ("Text4"), QStringLiteral("60,7"));   // would show 61: kept as typed when left
    clique(f->c<QPushButton>("Command2"));
    EXPECT_EQ(champ("Text4")->text(), QStringLiteral("60,7"));
    EXPECT_EQ(carte->droites.size(), 1u);
    EXPECT_EQ(carte->cartes, cartes);
    EXPECT_EQ(d->HeureVisee(), heure);   // the time of the last sight reduced
    for (const char* resultat : {"Affichage_Azimuth", "Affichage_Intercept"})
        EXPECT_TRUE(f->c<QLabel>(resultat)->text().isEmpty()) << resultat;
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(f->c<QLabel>("Label70", k)->text().isEmpty()) << k;
    EXPECT_TRUE(f->c<QLabel>("Label14")->toolTip().isEmpty());
    EXPECT_FALSE(f->c<QWidget>("Frame9")->isVisible());
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte,
              QStringLiteral("Minutes : « 60,7 » n'est pas accepté. Tapez une valeur de 0 à 59. "
                             "Ce champ ne prend que des nombres entiers."));
    EXPECT_EQ(f->messages.affichages[0].icone, IconeMessage::Exclamation);
    EXPECT_EQ(QApplication::focusWidget(), champ("Text4"));
    // "Détails" has nothing to show.
    f->c<QPushButton>("Command26")->click();
    EXPECT_FALSE(f->c<QWidget>("Frame9")->isVisible());

    // Mended, the sight is reduced again.
    tape(champ("Text4"), QStringLiteral("5"));
    clique(f->c<QPushButton>("Command2"));
    EXPECT_EQ(carte->droites.size(), 2u);
    EXPECT_FALSE(f->c<QLabel>("Affichage_Azimuth")->text().isEmpty());
    EXPECT_EQ(f->messages.affichages.size(), 1);
}

// A text a field refuses, typed and left, then "Calcul": the field keeps
// the text as typed, marked red, and the box names it as typed, never as an
// empty field; a whole-number field refused for its fraction says so, the
// sextant minutes where their tenths go. The sextant's seconds (75) are
// marked as every field is (they stayed black). In both interface languages.
TEST_F(Saisie, LeRefusNommeLeTexteTape)
{
    f->completeVisee();
    champ("Text13")->setText(QStringLiteral("30"));
    const QString longueur400 = QStringLiteral("1") + QString(399, QLatin1Char('0'));
    const struct {
        const char* nom;
        int index;
        QString texte;
        const char* francais;
        const char* anglais;
    } cas[] = {
        {"Text3", -1, QStringLiteral("14.4"),
         "Heure : « 14.4 » n'est pas accepté. Tapez une valeur de 0 à 23. Ce champ ne prend que des nombres entiers.",
         "Hour: \"14.4\" is not accepted. Type a value from 0 to 23. This field takes whole numbers only."},
        {"Text12", -1, QStringLiteral("12,4"),
         "Hauteur lue (minutes) : « 12,4 » n'est pas accepté. Tapez une valeur de 0 à 59. Ce champ ne prend que des "
         "nombres entiers. Les dixièmes de minute vont dans le champ des secondes ou des centièmes.",
         "Sextant reading (minutes): \"12,4\" is not accepted. Type a value from 0 to 59. This field takes whole "
         "numbers only. Tenths of a minute go in the seconds or hundredths field."},
        {"Text4", -1, QStringLiteral("-0"), "Minutes : « -0 » n'est pas accepté. Tapez une valeur de 0 à 59.",
         "Minutes: \"-0\" is not accepted. Type a value from 0 to 59."},
        {"TDate", 0, QStringLiteral("32"), "Jour : « 32 » n'est pas accepté. Tapez une valeur de 1 à 31.",
         "Day: \"32\" is not accepted. Type a value from 1 to 31."},
        {"TDate", 1, QStringLiteral("1r"), "Mois : « 1r » n'est pas accepté. Tapez une valeur de 1 à 12.",
         "Month: \"1r\" is not accepted. Type a value from 1 to 12."},
        {"TDate", 2, QStringLiteral("26.5"),
         "Année : « 26.5 » n'est pas accepté. Tapez une valeur de 1 à 5000. Ce champ ne prend que des nombres entiers.",
         "Year: \"26.5\" is not accepted. Type a value from 1 to 5000. This field takes whole numbers only."},
        {"Text8", -1, QStringLiteral("95"), "Latitude (degrés) : « 95 » n'est pas accepté. Tapez une valeur de 0 à 90.",
         "Latitude (degrees): \"95\" is not accepted. Type a value from 0 to 90."},
        {"Text6", -1, longueur400,
         "Longitude (degrés) : « 10000000000000000000… » n'est pas accepté. Tapez une valeur de 0 à 180.",
         "Longitude (degrees): \"10000000000000000000…\" is not accepted. Type a value from 0 to 180."},
        {"Text10", -1, QStringLiteral("deux"),
         "Hauteur de l'oeil (mètres) : « deux » n'est pas accepté. Tapez une valeur de 0 à 1000.",
         "Height of eye (metres): \"deux\" is not accepted. Type a value from 0 to 1000."},
        {"Text11", -1, QStringLiteral("-61"),
         "Collimation (minutes) : « -61 » n'est pas accepté. Tapez une valeur de -60 à 60.",
         "Index correction (minutes): \"-61\" is not accepted. Type a value from -60 to 60."},
        {"Text13", -1, QStringLiteral("95"),
         "Hauteur lue (degrés) : « 95 » n'est pas accepté. Tapez une valeur de 0 à 90.",
         "Sextant reading (degrees): \"95\" is not accepted. Type a value from 0 to 90."},
        {"Text25", -1, QStringLiteral("75"),
         "Hauteur lue (secondes ou centièmes) : « 75 » n'est pas accepté. Tapez une valeur de 0 à 59.",
         "Sextant reading (seconds or hundredths): \"75\" is not accepted. Type a value from 0 to 59."},
    };
    for (const bool anglais : {false, true}) {
        clique(f->c<QLabel>("Image10", anglais ? 1 : 0));
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + (c.index >= 0 ? std::to_string(c.index) : "") + " "
                         + c.texte.left(20).toStdString() + (anglais ? " (English)" : ""));
            QLineEdit* fautif = champ(c.nom, c.index);
            const QString bon = fautif->text();
            tape(fautif, c.texte);
            QTest::keyClick(fautif, Qt::Key_Tab);
            EXPECT_EQ(fautif->text(), c.texte);
            EXPECT_EQ(fautif->palette().color(QPalette::Text), QColor(Qt::red));
            f->messages.affichages.clear();
            clique(f->c<QPushButton>("Command2"));
            ASSERT_EQ(f->messages.affichages.size(), 1);
            EXPECT_EQ(f->messages.affichages[0].texte, QString::fromUtf8(anglais ? c.anglais : c.francais))
                << f->messages.affichages[0].texte.toStdString();
            EXPECT_EQ(QApplication::focusWidget(), fautif);
            EXPECT_EQ(fautif->text(), c.texte);
            fautif->setText(bon);
            EXPECT_EQ(fautif->palette().color(QPalette::Text), QColor(Qt::black));
        }
    }
}

// Every field of the sight against the values a navigator mistypes, typed
// (the check keeps the text as it is left) or written by a file or a
// stored line (no check ran): each "Calcul" draws nothing, clears the
// results and names the field, and puts the focus there.
TEST_F(Saisie, CalculRefuseChaqueChampFautif)
{
    f->completeVisee();
    champ("Text13")->setText(QStringLiteral("30"));
    const struct {
        const char* nom;
        int index;
        ChampVisee champ;
        std::vector<const char*> fautifs;
    } champs[] = {
        {"TDate", 0, ChampVisee::Jour, {"abc", "", "0", "32", "99999999999", "-5"}},
        {"TDate", 1, ChampVisee::Mois, {"mai", "", "0", "13", "99999999999", "-1"}},
        {"TDate", 2, ChampVisee::Annee, {"an", "", "5001", "99999999999", "-2025"}},
        {"Text3", -1, ChampVisee::Heure, {"h", "", "24", "45", "99999999999", "-1"}},
        {"Text4", -1, ChampVisee::Minute, {"m", "", "60", "99999999999", "-1"}},
        {"Text5", -1, ChampVisee::Seconde, {"s", "", "60", "99999999999", "-1"}},
        {"Text8", -1, ChampVisee::LatitudeDeg, {"abc", "", "95", "99999999999", "-10"}},
        {"Text9", -1, ChampVisee::LatitudeMin, {"x", "", "61", "99999999999", "-1"}},
        {"Text6", -1, ChampVisee::LongitudeDeg, {"abc", "", "181", "99999999999", "-10"}},
        {"Text7", -1, ChampVisee::LongitudeMin, {"x", "", "60", "99999999999", "-1"}},
        {"Text10", -1, ChampVisee::HauteurOeil, {"deux", "", "1000,1", "99999999", "1e12", "-1"}},
        {"Text11", -1, ChampVisee::Collimation, {"un", "", "61", "99999999999", "-61"}},
        {"Text13", -1, ChampVisee::DegresSextant, {"abc", "", "91", "99999999999", "-5"}},
        {"Text12", -1, ChampVisee::MinutesSextant, {"x", "", "61", "99999999999", "-1"}},
        {"Text25", -1, ChampVisee::FractionSextant, {"ab", "x", "75", "60", "-5"}},   // two characters at most
    };
    for (const bool tapee : {true, false}) {
        for (const auto& c : champs) {
            QLineEdit* fautif = champ(c.nom, c.index);
            const QString bon = fautif->text();
            for (const char* texte : c.fautifs) {
                SCOPED_TRACE(std::string(c.nom) + (c.index >= 0 ? std::to_string(c.index) : "") + " \"" + texte
                             + (tapee ? "\" typed" : "\" written"));
                // The last sight's results on screen.
                clique(f->c<QPushButton>("Command2"));
                ASSERT_EQ(f->c<QLabel>("Affichage_Azimuth")->text().isEmpty(), false);
                const std::size_t droites = carte->droites.size();
                const int cartes = carte->cartes;
                f->messages.affichages.clear();

                if (tapee) {
                    tape(fautif, QString::fromLatin1(texte));
                } else {
                    fautif->setText(QString::fromLatin1(texte));
                }
                clique(f->c<QPushButton>("Command2"));
                EXPECT_EQ(carte->droites.size(), droites);
                EXPECT_EQ(carte->cartes, cartes);
                EXPECT_TRUE(f->c<QLabel>("Affichage_Azimuth")->text().isEmpty());
                EXPECT_TRUE(f->c<QLabel>("Affichage_Intercept")->text().isEmpty());
                EXPECT_TRUE(f->c<QLabel>("Label70", 0)->text().isEmpty());
                ASSERT_EQ(f->messages.affichages.size(), 1);
                EXPECT_TRUE(f->messages.affichages[0].texte.startsWith(nomChamp(c.champ, d->tableMessages()) + " : "))
                    << f->messages.affichages[0].texte.toStdString();
                EXPECT_EQ(QApplication::focusWidget(), fautif);
                fautif->setText(bon);
            }
        }
    }
}

// A day, month and year each accepted that form no date: the day is named.
// A sight that was not taken (both sextant fields empty, or a reading of 0)
// is said to have no reading.
TEST_F(Saisie, CalculRefuseUneDateQuiNExistePasEtUneLectureNulle)
{
    f->completeVisee();
    champ("Text13")->setText(QStringLiteral("30"));
    tape(champ("TDate", 0), QStringLiteral("31"));
    tape(champ("TDate", 1), QStringLiteral("2"));
    tape(champ("TDate", 2), QStringLiteral("2025"));
    clique(f->c<QPushButton>("Command2"));
    EXPECT_TRUE(carte->droites.empty());
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte,
              QStringLiteral("La date 31/02/2025 n'existe pas : vérifiez le jour, le mois et l'année."));
    EXPECT_EQ(QApplication::focusWidget(), champ("TDate", 0));

    tape(champ("TDate", 0), QStringLiteral("28"));
    champ("Text13")->clear();
    champ("Text12")->clear();
    clique(f->c<QPushButton>("Command2"));
    EXPECT_TRUE(carte->droites.empty());
    EXPECT_TRUE(f->messages.affichages.back().texte.startsWith(
        QString::fromUtf8("Les champs de la hauteur lue au sextant sont vides")));
    EXPECT_EQ(QApplication::focusWidget(), champ("Text13"));
    champ("Text13")->setText(QStringLiteral("0"));
    champ("Text12")->setText(QStringLiteral("0"));
    clique(f->c<QPushButton>("Command2"));
    EXPECT_TRUE(carte->droites.empty());
    EXPECT_TRUE(f->messages.affichages.back().texte.startsWith(QStringLiteral("La hauteur lue au sextant est nulle")));
}

TEST_F(Saisie, ToucheDeFonctionAvecLeFocusDansUnChamp)
{
    f->horloge.regle(QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5), Qt::UTC));
    tape(champ("Text8"), QStringLiteral("4"));
    QTest::keyClick(champ("Text8"), Qt::Key_F3);
    EXPECT_EQ(champ("Text3")->text(), QStringLiteral("03"));
    EXPECT_EQ(champ("TDate", 2)->text(), QStringLiteral("2027"));
    EXPECT_EQ(f->c<QLabel>("Label1")->text(), QStringLiteral("Samedi :"));
    EXPECT_TRUE(champ("Text13")->hasFocus());
    EXPECT_EQ(champ("Text8")->text(), QStringLiteral("04"));   // left, so checked

    const int valeur = f->c<QScrollBar>("HScroll1")->value();
    QTest::keyClick(champ("Text13"), Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(f->c<QScrollBar>("HScroll1")->value(), valeur + 2000);
    EXPECT_EQ(d->Zoom(), (valeur + 2000) / 10.0);
    f->c<QScrollBar>("HScroll1")->setValue(29000);
    QTest::keyClick(champ("Text13"), Qt::Key_F9);
    EXPECT_EQ(f->c<QScrollBar>("HScroll1")->value(), 29000);
    f->c<QScrollBar>("HScroll1")->setValue(1000);
    QTest::keyClick(champ("Text13"), Qt::Key_F10);
    EXPECT_EQ(f->c<QScrollBar>("HScroll1")->value(), 1000);

    // F4 draws the map, F5 to F8 press the slot buttons, Shift or not: with
    // "Afficher" chosen and no slot saved, each says its slot is empty.
    const int cartes = carte->cartes;
    QTest::keyClick(champ("Text13"), Qt::Key_F4);
    EXPECT_EQ(carte->cartes, cartes + 1);
    f->messages.affichages.clear();
    for (const Qt::Key touche : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8})
        QTest::keyClick(champ("Text13"), touche, Qt::ShiftModifier);
    ASSERT_EQ(f->messages.affichages.size(), 4);
    EXPECT_EQ(f->messages.affichages[3].titre, QStringLiteral("Erreur"));
    f->messages.affichages.clear();

    f->messages.repondra(ReponseMessage::Non);
    QTest::keyClick(champ("Text13"), Qt::Key_F2);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].boutons, BoutonsMessage::OuiNon);
    EXPECT_TRUE(d->isVisible());
}

// A Sun sight and a star sight typed into the fields give, through
// "Calcul", what the reduction gives for the same sight built by hand.
TEST_F(Saisie, CalculDonneLeResultatDeLaReduction)
{
    struct Cas {
        int type;
        const char* etoile;
    };
    for (const Cas& c : {Cas{0, ""}, Cas{3, "Acrux"}}) {
        SCOPED_TRACE(c.type);
        tape(champ("TDate", 0), QStringLiteral("21"));
        tape(champ("TDate", 1), QStringLiteral("6"));
        tape(champ("TDate", 2), QStringLiteral("2026"));
        tape(champ("Text3"), QStringLiteral("10"));
        tape(champ("Text4"), QStringLiteral("30"));
        tape(champ("Text5"), QStringLiteral("15"));
        tape(champ("Text8"), QStringLiteral("47"));
        tape(champ("Text9"), QStringLiteral("30"));
        clique(option("OptN", 0));
        tape(champ("Text6"), QStringLiteral("3"));
        tape(champ("Text7"), QStringLiteral("15"));
        clique(option("OptE", 1));
        tape(champ("Text10"), QStringLiteral("2.5"));
        tape(champ("Text11"), QStringLiteral("-1"));
        tape(champ("Text13"), QStringLiteral("52"));
        tape(champ("Text12"), QStringLiteral("17"));
        tape(champ("Text25"), QStringLiteral("3"));
        clique(option("Option7", c.type));
        if (c.type == 3) {
            clique(f->c<QCheckBox>("Check3"));   // the whole catalogue
            f->c<QComboBox>("Combo6")->setCurrentIndex(2);
        }
        clique(f->c<QPushButton>("Command2"));

        ChampsVisee v;
        v.jour = QStringLiteral("21");
        v.mois = QStringLiteral("06");
        v.annee = QStringLiteral("2026");
        v.heure = QStringLiteral("10");
        v.minute = QStringLiteral("30");
        v.seconde = QStringLiteral("15");
        v.degresLatitude = QStringLiteral("47");
        v.minutesLatitude = QStringLiteral("30");
        v.degresLongitude = QStringLiteral("03");
        v.minutesLongitude = QStringLiteral("15");
        v.degresSextant = QStringLiteral("52");
        v.minutesSextant = QStringLiteral("17");
        v.fractionSextant = QStringLiteral("30");   // one digit completed
        v.hauteurOeil = QStringLiteral("2,5");
        v.collimation = QStringLiteral("-1,0");
        v.bord = c.type == 0 ? Bord::Inferieur : Bord::Centre;
        v.type = static_cast<TypeAstre>(c.type);
        v.etoile = QString::fromUtf8(c.etoile);
        const Visee lue = LitVisee(v);
        EXPECT_EQ(lue.heureViseeH, (10.0 / 24 + 30.0 / 1440 + 15.0 / 86400) * 24);
        EXPECT_EQ(lue.latEstimeeDeg, 47.5f);
        EXPECT_EQ(lue.lonEstimeeDeg, 3.25f);
        const ResultatReduction direct = ReductionTemoin(lue);
        EXPECT_EQ(d->Zn(), direct.droite.ZnDeg);
        EXPECT_EQ(d->Hc(), static_cast<float>(direct.hauteurCalculeeDeg));
        EXPECT_EQ(d->Intercept(), direct.droite.InterceptMilles);
        // The body's formatter writes the numbers out.
        const DetailsReduction details = DetailsReductionAstre(lue.type, direct, d->tableMessages());
        EXPECT_EQ(f->c<QLabel>("Affichage_Azimuth")->text(), details.azimut);
        EXPECT_EQ(f->c<QLabel>("Affichage_Intercept")->text(), details.intercept);
        EXPECT_EQ(f->c<QLabel>("Label70", 0)->text(), details.lignes[0]);
        EXPECT_EQ(d->LatEstimee(), 47.5f);
        EXPECT_EQ(d->LonEstimee(), 3.25f);
        // The line goes to the chart as the reduction made it, with the
        // estimated position's fields for the sheet's graduation.
        ASSERT_FALSE(carte->droites.empty());
        EXPECT_EQ(carte->droites.back().ZnDeg, direct.droite.ZnDeg);
        EXPECT_EQ(carte->droites.back().InterceptMilles, direct.droite.InterceptMilles);
        EXPECT_EQ(carte->droites.back().latEstimeeDeg, 47.5f);
        EXPECT_EQ(carte->graduations.back().degresLongitude, QStringLiteral("03"));
        EXPECT_TRUE(carte->graduations.back().nord);
        EXPECT_FALSE(carte->graduations.back().est);
        EXPECT_EQ(f->c<QComboBox>("Combo1")->currentText(), QStringLiteral("10"));
        EXPECT_EQ(f->c<QComboBox>("Combo2")->currentText(), QStringLiteral("30"));
    }
    EXPECT_EQ(carte->cartes, 2);   // "Toujours Visible" is ticked: the map after each sheet
}

// The redraws of the current sight (zoom, grid) refuse it as "Calcul" does,
// but say nothing while no sight was taken; the start-up says nothing.
TEST_F(Saisie, RedessinSansViseeNeDitRien)
{
    EXPECT_TRUE(f->messages.affichages.isEmpty());   // the start-up, with its empty fields
    QTest::keyClick(champ("Text8"), Qt::Key_F9);
    EXPECT_TRUE(f->messages.affichages.isEmpty());   // no sight taken
    EXPECT_TRUE(carte->droites.empty());

    f->completeVisee();
    champ("Text13")->setText(QStringLiteral("30"));
    QTest::keyClick(champ("Text8"), Qt::Key_F10);
    EXPECT_EQ(carte->droites.size(), 1u);
    champ("Text8")->setText(QStringLiteral("95"));   // as a stored line might hold it
    f->c<QPushButton>("Command12")->click();         // the grid: the sheet drawn again
    EXPECT_EQ(carte->droites.size(), 1u);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_TRUE(f->messages.affichages[0].texte.startsWith(QStringLiteral("Latitude (degrés) : « 95 »")));
    EXPECT_EQ(QApplication::focusWidget(), champ("Text8"));
}

TEST_F(Saisie, ChoixDeLAstre)
{
    // From the artificial horizon, which disables the limbs, to each body.
    clique(option("Option5", 1));
    EXPECT_TRUE(option("Option6", 2)->isChecked());
    EXPECT_FALSE(option("Option6", 0)->isEnabled());
    clique(option("Option7", 0));
    EXPECT_TRUE(option("Option6", 1)->isChecked());
    EXPECT_TRUE(option("Option6", 0)->isEnabled());
    EXPECT_EQ(champ("Text13")->palette().color(QPalette::Text), QColor(Qt::red));   // the horizon keeps its colour
    clique(option("Option5", 1));
    clique(option("Option7", 1));
    EXPECT_TRUE(option("Option6", 2)->isChecked());   // the Moon leaves the limb as it was
    EXPECT_TRUE(option("Option6", 1)->isEnabled());

    clique(option("Option7", 2));
    EXPECT_TRUE(f->c<QComboBox>("Combo7")->isVisible());
    EXPECT_FALSE(option("Option6", 0)->isEnabled());
    clique(option("Option7", 3));
    EXPECT_TRUE(f->c<QCheckBox>("Check3")->isChecked());
    EXPECT_TRUE(f->c<QComboBox>("Combo8")->isVisible());
    EXPECT_FALSE(f->c<QComboBox>("Combo6")->isVisible());
    EXPECT_FALSE(f->c<QComboBox>("Combo7")->isVisible());
    EXPECT_EQ(f->c<QComboBox>("Combo8")->count(), 2);
    EXPECT_EQ(f->messages.bips, 1);
    EXPECT_EQ(f->c<QComboBox>("Combo8")->currentIndex(), -1);
    EXPECT_EQ(f->c<QComboBox>("Combo6")->currentIndex(), -1);

    // A key released in the visible-star list with nothing in it chooses nothing.
    f->c<QComboBox>("Combo8")->setFocus();
    QTest::keyRelease(f->c<QComboBox>("Combo8"), Qt::Key_Shift);
    EXPECT_EQ(f->c<QComboBox>("Combo6")->currentIndex(), -1);
    EXPECT_TRUE(f->c<QLabel>("Bayer1")->text().isEmpty());
    // Choosing a visible star chooses it in the catalogue, with its Greek letter.
    f->c<QComboBox>("Combo8")->setCurrentIndex(1);
    EXPECT_EQ(f->c<QComboBox>("Combo6")->currentIndex(), 3);
    EXPECT_EQ(f->c<QLabel>("Bayer1")->text(), QString::fromUtf8("ε"));
    EXPECT_EQ(f->c<QLabel>("Bayer2")->text(), QStringLiteral("CMa"));

    // The box ticked or unticked with the mouse swaps the lists; from the
    // keyboard it changes nothing else.
    clique(f->c<QCheckBox>("Check3"));
    EXPECT_TRUE(f->c<QComboBox>("Combo6")->isVisible());
    EXPECT_FALSE(f->c<QComboBox>("Combo8")->isVisible());
    f->c<QCheckBox>("Check3")->setFocus();
    QTest::keyClick(f->c<QCheckBox>("Check3"), Qt::Key_Space);
    EXPECT_TRUE(f->c<QCheckBox>("Check3")->isChecked());
    EXPECT_TRUE(f->c<QComboBox>("Combo6")->isVisible());

    // The normal horizon by mouse selects "Bord Inf" and enables the limbs.
    clique(option("Option5", 0));
    EXPECT_TRUE(option("Option6", 1)->isChecked());
    EXPECT_TRUE(option("Option6", 0)->isEnabled());
    EXPECT_EQ(champ("Text13")->palette().color(QPalette::Text), QColor(Qt::black));

    // "1/100" shows "." between the minutes and the last field, writes "Prec".
    clique(option("Option4", 1));
    EXPECT_TRUE(f->c<QLabel>("Label69")->isVisible());
    EXPECT_FALSE(f->c<QLabel>("Label9")->isVisible());
    EXPECT_EQ(f->c<QLabel>("Label68")->text(), QStringLiteral("'"));
    EXPECT_EQ(f->reglages.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("Prec")), QStringLiteral("1"));

    // A body index from outside 0 to 3 hides every picture and goes no further.
    d->SelAstre(7);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(f->c<QLabel>("ImAstre", i)->isVisible());
}

// The lists whose text can be typed over keep the entries they were filled
// with: a text typed and confirmed with Enter is not added to them, and
// chooses the entry that reads the same.
TEST_F(Saisie, ListesSaisissablesGardentLeursArticles)
{
    clique(option("Option7", 2));
    struct Cas {
        const char* liste;
        const char* tape;
        int articles;
    };
    const Cas cas[] = {{"Combo7", "Pluton", 4}, {"Combo1", "99", 24}, {"Combo2", "75", 60},
                       {"Combo3", "99", 24}, {"Combo4", "75", 60}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.liste);
        QComboBox* liste = f->c<QComboBox>(c.liste);
        liste->parentWidget()->show();
        const int avant = liste->currentIndex();
        liste->lineEdit()->setFocus(Qt::TabFocusReason);
        liste->lineEdit()->selectAll();
        QTest::keyClicks(liste->lineEdit(), QString::fromUtf8(c.tape));
        QTest::keyClick(liste->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(liste->count(), c.articles);
        EXPECT_EQ(liste->currentIndex(), avant);
        EXPECT_EQ(liste->findText(QString::fromUtf8(c.tape)), -1);
    }
    EXPECT_EQ(f->c<QComboBox>("Combo7")->itemText(3), QStringLiteral("Saturne"));
    // A typed name of the list chooses that entry.
    QComboBox* planetes = f->c<QComboBox>("Combo7");
    planetes->lineEdit()->setFocus(Qt::TabFocusReason);
    planetes->lineEdit()->selectAll();
    QTest::keyClicks(planetes->lineEdit(), QStringLiteral("Mars"));
    QTest::keyClick(planetes->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(planetes->currentIndex(), 1);
    EXPECT_EQ(planetes->count(), 4);
}

TEST_F(Saisie, ChangerDeLangueGardeLesValeurs)
{
    tape(champ("Text8"), QStringLiteral("45"));
    tape(champ("Text13"), QStringLiteral("33"));
    clique(option("Option7", 2));
    f->c<QComboBox>("Combo7")->setCurrentIndex(1);
    const QStringList avant = [&] {
        QStringList t;
        for (QLineEdit* c : d->findChildren<QLineEdit*>())
            t << c->objectName() + QLatin1Char('=') + c->text();
        return t;
    }();
    clique(f->c<QLabel>("Image10", 1));
    EXPECT_EQ(d->LangFile(), QStringLiteral("\\EN.txt"));
    EXPECT_EQ(f->c<QPushButton>("Command2")->text(), QStringLiteral("Compute"));
    EXPECT_EQ(option("Option7", 2)->text(), QStringLiteral("Planets"));
    EXPECT_EQ(f->c<QLabel>("Label50", 14)->text(), QStringLiteral("Quit"));
    EXPECT_EQ(f->c<QPushButton>("Sortie")->toolTip(), QStringLiteral("Quit the program (F2)"));
    EXPECT_EQ(d->MSG(6), QStringLiteral("Do you want to quit the program?"));
    EXPECT_EQ(f->reglages.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("Langue")), QStringLiteral("1"));
    EXPECT_TRUE(f->c<QLabel>("Image10", 0)->isVisible());
    EXPECT_FALSE(f->c<QLabel>("Image10", 1)->isVisible());
    QStringList apres;
    for (QLineEdit* c : d->findChildren<QLineEdit*>())
        apres << c->objectName() + QLatin1Char('=') + c->text();
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(f->c<QComboBox>("Combo7")->currentIndex(), 1);
    EXPECT_TRUE(option("Option7", 2)->isChecked());
    clique(f->c<QLabel>("Image10", 0));
    EXPECT_EQ(f->c<QPushButton>("Command2")->text(), QStringLiteral("Calcul"));
}

// The weekday, Qt's own buttons and the refusals follow the interface
// language, whatever the user's locale (French here, as the test's).
TEST_F(Saisie, LeJourLesBoutonsDeQtEtLesRefusDansLaLangue)
{
    const auto boutons = [] {
        QMessageBox boite;
        boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return boite.button(QMessageBox::Yes)->text() + QLatin1Char(' ') + boite.button(QMessageBox::No)->text()
            + QLatin1Char(' ') + boite.button(QMessageBox::Cancel)->text();
    };
    EXPECT_EQ(f->c<QLabel>("Label1")->text(), QStringLiteral("Dimanche :"));   // 13 December 2026
    EXPECT_EQ(boutons(), QStringLiteral("&Oui &Non Annuler"));
    clique(f->c<QLabel>("Image10", 1));
    EXPECT_EQ(f->c<QLabel>("Label1")->text(), QStringLiteral("Sunday :"));
    EXPECT_EQ(boutons(), QStringLiteral("&Yes &No Cancel"));
    tape(champ("TDate", 0), QStringLiteral("14"));
    EXPECT_EQ(f->c<QLabel>("Label1")->text(), QStringLiteral("Monday :"));
    clique(f->c<QPushButton>("Command2"));
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte, QStringLiteral("Latitude (degrees): the field is empty. Type a value from 0 to 90."));
    clique(f->c<QLabel>("Image10", 0));
    EXPECT_EQ(f->c<QLabel>("Label1")->text(), QStringLiteral("Lundi :"));
    EXPECT_EQ(boutons(), QStringLiteral("&Oui &Non Annuler"));
}

} // namespace
} // namespace pelmora::test

namespace pelmora::test {
namespace {

// The chart's popup menu: its items in the interface language, the panel
// toggles with their marks, removing every panel, and "Quitter".
TEST_F(Saisie, MenuSurgissant)
{
    auto article = [&](const char* nom) { return d->findChild<QAction*>(QString::fromLatin1(nom)); };
    for (const char* nom : {"PU_Carte", "PU_Centre", "PU_Distance", "PU_Coord", "PU_DM", "PU_D", "PU_S", "PU_C",
                            "PU_E", "PU_Caps", "PU_Clear", "PU_Exit", "PU_Apropos", "PU_Quitter"})
        ASSERT_NE(article(nom), nullptr) << nom;
    EXPECT_EQ(article("PU_Quitter")->text(), QStringLiteral("Quitter"));

    article("PU_S")->trigger();
    EXPECT_TRUE(f->c<QWidget>("Frame8")->isVisible());
    article("PU_E")->trigger();
    EXPECT_TRUE(f->c<QWidget>("Frame4")->isVisible());
    EXPECT_TRUE(f->c<QWidget>("Frame10")->isVisible());   // brought with the dead reckoning, above it
    EXPECT_EQ(f->c<QWidget>("Frame10")->geometry().bottom() + 1, f->c<QWidget>("Frame4")->y());
    const int cartes = carte->cartes;
    article("PU_Carte")->trigger();
    EXPECT_EQ(carte->cartes, cartes + 1);

    article("PU_Clear")->trigger();
    for (const char* panneau : {"Frame4", "Frame7", "Frame8", "Frame9", "Frame10", "FOptionCarte"})
        EXPECT_FALSE(f->c<QWidget>(panneau)->isVisible()) << panneau;
    EXPECT_FALSE(f->c<QPushButton>("Command8")->isEnabled());
    article("PU_D")->trigger();
    EXPECT_TRUE(f->c<QWidget>("Frame7")->isVisible());

    clique(f->c<QLabel>("Image10", 1));
    EXPECT_EQ(article("PU_Quitter")->text(), QStringLiteral("Quit"));
    f->messages.repondra(ReponseMessage::Non);
    article("PU_Quitter")->trigger();
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte, QStringLiteral("Do you want to quit the program?"));
    EXPECT_EQ(f->fins, 0);
}

} // namespace
} // namespace pelmora::test

namespace pelmora::test {
namespace {

// The grid buttons, the clear-screen button and the map panel's buttons.
TEST_F(Saisie, BoutonsDeLaCarte)
{
    QPushButton* avec = f->c<QPushButton>("Command12");
    QPushButton* sans = f->c<QPushButton>("Command14");
    EXPECT_TRUE(avec->isVisible() && sans->isVisible());   // one over the other at start
    f->completeVisee();
    tape(champ("Text13"), QStringLiteral("30"));
    const std::size_t droites = carte->droites.size();
    const int cartes = carte->cartes;
    avec->click();
    EXPECT_TRUE(carte->sansGrille);
    EXPECT_FALSE(avec->isVisible());
    EXPECT_TRUE(sans->isVisible());
    EXPECT_EQ(carte->droites.size(), droites + 1);   // the sheet drawn again
    EXPECT_EQ(carte->cartes, cartes + 1);            // "Toujours Visible" is ticked
    sans->click();
    EXPECT_FALSE(carte->sansGrille);
    EXPECT_TRUE(avec->isVisible());
    EXPECT_FALSE(sans->isVisible());

    f->c<QRadioButton>("Option1", 0)->setChecked(true);
    f->c<QPushButton>("Command6")->click();
    EXPECT_EQ(carte->effacements, 1);
    EXPECT_TRUE(f->c<QRadioButton>("Option1", 2)->isChecked());
    EXPECT_EQ(d->LatCentre(), 100);
    EXPECT_EQ(champ("Text13")->text(), QStringLiteral("30"));   // the sight stays

    EXPECT_EQ(carte->cartes, cartes + 2);
    f->c<QPushButton>("Command17")->click();
    EXPECT_EQ(carte->cartes, cartes + 3);
}

} // namespace
} // namespace pelmora::test

namespace pelmora::test {
namespace {

struct CartePrises : CarteEnregistree {
    std::vector<std::pair<int, bool>> prises;
    void PrendModule(int code, bool indice) override { prises.push_back({code, indice}); }
};

// The program's other windows belong to the main window and may name their
// controls as its panels (the sky view has a Frame2 and a Frame8): the
// panels' toggles, "Retirer tous les modules" and the moves act on the main
// window's own panels only.
TEST(Modules, SeulementLesPanneauxDeLaFenetre)
{
    Fenetre f(QSize(1280, 1024), ServicesTemoins());
    Donnees& d = f.demarre();
    auto* autre = new QWidget(&d, Qt::Window);
    auto* homonyme = new QWidget(autre);
    homonyme->setObjectName(QStringLiteral("Frame2"));
    autre->show();
    const QPoint place = homonyme->pos();
    f.c<QPushButton>("Command9")->click();   // "Caps et distances": the window's own Frame2
    EXPECT_FALSE(f.c<QWidget>("Frame2")->isHidden());
    EXPECT_TRUE(homonyme->isVisible());
    d.DeplaceModule(2, 1500, 3000);
    EXPECT_EQ(homonyme->pos(), place);
    d.PU_Clear_Click();
    EXPECT_TRUE(homonyme->isVisible());
    EXPECT_FALSE(f.c<QWidget>("Frame7")->isVisible());
}

// A panel is picked up by a click on its own background (a details line
// counts as the details panel), the position panel also by a dial, without
// the hint; a close box puts down whatever is picked up. The chart then
// moves the panel picked up to the pointer.
TEST(Modules, PriseEtDeplacement)
{
    auto carte = std::make_shared<CartePrises>();
    Fenetre f(QSize(1280, 1024), ServicesTemoins(carte));
    Donnees& d = f.demarre();
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QWidget* Frame7 = f.c<QWidget>("Frame7");
    f.completeVisee();
    QTest::mouseClick(Frame7, Qt::LeftButton, {}, QPoint(100, 630));   // empty bottom of the panel
    QTest::mouseClick(f.c<QWidget>("Label4"), Qt::LeftButton);          // a caption: no pick-up
    f.c<QPushButton>("Command7")->click();
    QTest::mouseClick(f.c<QWidget>("PicAZ"), Qt::LeftButton);
    f.c<QLineEdit>("Text13")->setText(QStringLiteral("30"));
    f.c<QPushButton>("Command2")->click();
    f.c<QPushButton>("Command26")->click();
    QTest::mouseClick(f.c<QWidget>("Label70", 2), Qt::LeftButton);
    QTest::mouseClick(f.c<QWidget>("Image9"), Qt::LeftButton);
    EXPECT_EQ(carte->prises, (std::vector<std::pair<int, bool>>{{7, true}, {8, false}, {3, true}, {0, false}}));

    d.DeplaceModule(7, 1500, 3000);
    EXPECT_EQ(Frame7->pos(), f.c<QWidget>("Image1")->pos() + QPoint(100, 200));
    d.DeplaceModule(1, 1500, 3000);
    EXPECT_EQ(f.c<QWidget>("Frame1")->pos(), QPoint(100, 200));
}

} // namespace
} // namespace pelmora::test
