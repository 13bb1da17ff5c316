// The stored lines through the main window: save, recall, erase, the slot
// labels, the lines shown, centred and removed and the transports on a
// recorded chart, the dead-reckoning panel and the course-and-distance panel.
//
// A stand-in reduction makes each line easy to find on the drawing: twice
// the sextant degrees are the azimuth (plus 10 per body type), the sextant
// minutes the intercept.
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "FenetreTest.h"
#include "chart/Carte.h"
#include "chart/SurfaceEnregistreuse.h"
#include "chart/TraceDroites.h"
#include "planets/LocaleFixe.h"
#include "platform/ChoixFichier.h"
#include "storedlines/MemoireDroite.h"

namespace pelmora::test {
namespace {

// The plotting sheet on a recorded surface, drawn by the chart's own routines.
struct CarteEnregistreuse : CarteDonnees {
    SurfaceEnregistreuse surface{15000, 9000};
    Carte carte{surface};
    int feuilles = 0, cartes = 0;
    CarteEnregistreuse() { carte.initialise(); }
    void traceFeuille(const DroiteHauteur& d, const ChampsPositionEstimee& g, int zoom) override
    {
        carte.cadre().zoomMilles = zoom;
        carte.dessine(QString(), [this, d, g] { TraceDroites(carte.etat(), surface, d, g); });
        ++feuilles;
    }
    void ajouteDroite(const DroiteHauteur& d, const ChampsPositionEstimee& g) override { carte.ajouteDroite(d, g); }
    void traceTransport(const DroiteHauteur& d, const std::optional<RouteEstime>& r) override
    {
        carte.transporte(d, r);
    }
    void OuvreCartes() override { ++cartes; }
    void Efface() override { carte.efface(); }
    void metSansCarte() override { carte.cadre().metSansCarte(); }
    const CadreCarte* cadre() const override { return &carte.etat().cadre; }

    // Where a position (degrees, North and West positive) lies on the sheet.
    PointTwips point(double lat, double lon) const { return carte.etat().cadre.positionVersTwips({lat, lon}); }
    // The circles drawn since the last clear, of a colour.
    std::vector<Trace> cercles(Couleur couleur) const
    {
        std::vector<Trace> c;
        for (const Trace& t : surface.traces(GenreTrace::Cercle))
            if (t.couleur == couleur)
                c.push_back(t);
        return c;
    }
    // The lines of position of a colour drawn since the sheet was last
    // cleared (each 2H/3 long, at right angles to its azimuth): each by its
    // middle, the end of its intercept, as a position (degrees, North and
    // West positive), and its direction on the sheet (degrees, 0 to 180).
    struct LigneDePosition {
        double latDeg, lonDeg, directionDeg;
    };
    std::vector<LigneDePosition> lignesDePosition(Couleur couleur) const
    {
        std::vector<LigneDePosition> lignes;
        for (const Trace& t : depuisEffacement(couleur)) {
            const double dx = t.x2Twips - t.x1Twips, dy = t.y2Twips - t.y1Twips;
            if (std::fabs(std::hypot(dx, dy) - 2 * surface.hauteurTwips() / 3) > 1)
                continue;
            const PositionCarte milieu = carte.etat().cadre.twipsVersPosition(
                {(t.x1Twips + t.x2Twips) / 2, (t.y1Twips + t.y2Twips) / 2});
            const double direction = std::fmod(std::atan2(dx, -dy) * 180 / M_PI + 360, 180);
            lignes.push_back({milieu.latitudeDeg, milieu.longitudeOuestDeg, direction});
        }
        return lignes;
    }
    // The drawing since the sheet was last cleared.
    std::vector<Trace> depuisEffacement(Couleur couleur) const
    {
        std::vector<Trace> lignes;
        for (const Trace& t : surface.traces()) {
            if (t.genre == GenreTrace::Efface)
                lignes.clear();
            else if (t.genre == GenreTrace::Ligne && t.couleur == couleur)
                lignes.push_back(t);
        }
        return lignes;
    }
};

ResultatReduction ReductionLisible(const Visee& v)
{
    ResultatReduction r;
    if (v.hsDeg == 0) {
        r.refus = Refus{ChampVisee::DegresSextant, MotifRefus::LectureNulle};
        return r;
    }
    const double degres = std::floor(v.hsDeg);
    // 59 minutes: no line, and no reason given.
    if (std::lround((v.hsDeg - degres) * 60) == 59)
        return r;
    r.droite.existe = true;
    r.droite.ZnDeg = static_cast<float>(2 * degres + 10 * static_cast<int>(v.type));
    r.droite.InterceptMilles = static_cast<float>((v.hsDeg - degres) * 60);
    r.droite.latEstimeeDeg = v.latEstimeeDeg;
    r.droite.lonEstimeeDeg = v.lonEstimeeDeg;
    r.droite.type = v.type;
    r.droite.instant = v.lue;
    r.sextantLu = true;
    return r;
}

struct Memoires : ::testing::Test {
    void SetUp() override { demarre(); }
    // A window of its own, on a chart of its own, for each case of a table.
    void demarre()
    {
        d = nullptr;
        f.reset();
        carte = std::make_shared<CarteEnregistreuse>();
        lignes = std::make_shared<LignesImpressionEnregistrees>();
        choix = std::make_shared<ChoixFichierScripte>();
        ServicesDonnees s;
        s.Calcul_DroiteSOL = s.Calcul_DroiteLUN = s.Calcul_DroitePLA = s.Calcul_DroiteSTAR = ReductionLisible;
        s.InitEtoiles = [] {
            return std::vector<EntreeCatalogue>{{QStringLiteral("Acamar"), QString()},
                                                {QStringLiteral("Achenar"), QString()},
                                                {QStringLiteral("Acrux"), QString()}};
        };
        s.ListeEtoilesVisibles = [](const Visee&) { return ListeVisible{}; };
        s.carte = carte;
        s.lignesImpression = lignes;
        s.choixFichier = choix;
        f = std::make_unique<Fenetre>(QSize(1280, 1024), s);
        d = &f->demarre();
        d->show();
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        f->messages.affichages.clear();
    }
    QLineEdit* champ(const char* nom, int index = -1) { return f->c<QLineEdit>(nom, index); }
    QRadioButton* option(const char* nom, int index) { return f->c<QRadioButton>(nom, index); }
    QLabel* etiquette(const char* nom, int index) { return f->c<QLabel>(nom, index); }
    QColor couleur(const char* nom, int index) { return etiquette(nom, index)->palette().color(QPalette::WindowText); }
    // A sight: 13 December 2026 at Heure:Minute:00 UT, at LatMin minutes
    // North and LonMin minutes West of 47° N 3° W; Zn (even, 0 to 180) and
    // I from the sextant (degrees, minutes).
    void visee(const char* heure, const char* minute, int latMin, int lonMin, int Zn, int intercept, int type = 0)
    {
        champ("TDate", 0)->setText(QStringLiteral("13"));
        champ("TDate", 1)->setText(QStringLiteral("12"));
        champ("TDate", 2)->setText(QStringLiteral("2026"));
        champ("Text3")->setText(QString::fromLatin1(heure));
        champ("Text4")->setText(QString::fromLatin1(minute));
        champ("Text5")->setText(QStringLiteral("00"));
        const int lat = 47 * 60 + latMin, lon = 3 * 60 + lonMin;
        champ("Text8")->setText(QString::number(lat / 60));
        champ("Text9")->setText(QString::number(lat % 60));
        option("OptN", 0)->setChecked(true);
        champ("Text6")->setText(QString::number(lon / 60));
        champ("Text7")->setText(QString::number(lon % 60));
        option("OptE", 1)->setChecked(true);
        champ("Text10")->setText(QStringLiteral("2"));
        champ("Text11")->setText(QStringLiteral("0"));
        champ("Text13")->setText(QString::number(Zn / 2));
        champ("Text12")->setText(QString::number(intercept));
        champ("Text25")->setText(QStringLiteral("00"));
        option("Option7", type)->setChecked(true);
        // A reading beyond 90° (Zn 180, some minutes) is one of the
        // artificial horizon: the sea horizon's stops at 90° 00'.
        option("Option5", Zn / 2 * 60 + intercept > 90 * 60 ? 1 : 0)->setChecked(true);
    }
    void action(int index) { option("Option1", index)->setChecked(true); }
    void presse(int memoire) { f->c<QPushButton>("Droite", memoire)->click(); }
    // Stores a sight into a slot as the navigator does: "Calcul", then
    // "Enregistrer" and the slot button.
    void enregistre(int memoire, const char* heure, int latMin, int lonMin, int Zn, int intercept)
    {
        visee(heure, "00", latMin, lonMin, Zn, intercept);
        f->c<QPushButton>("Command2")->click();
        action(0);
        presse(memoire);
    }
    // The same for a star sight (Zn 100, 3 miles), the star at Position in
    // the list: Acamar, Achenar, Acrux.
    void enregistreEtoile(int memoire, const char* heure, int latMin, int position)
    {
        visee(heure, "00", latMin, 0, 100, 3, 3);
        f->c<QComboBox>("Combo6")->setCurrentIndex(position);
        f->c<QPushButton>("Command2")->click();
        action(0);
        presse(memoire);
    }
    QString cle(const char* nom, int memoire)
    {
        return f->reglages.GetSetting(SectionMemoires, cleMemoire(nom, memoire));
    }
    void zoom(int valeur) { f->c<QScrollBar>("HScroll1")->setValue(valeur); }
    // Two slots stored, the chart cleared, "Afficher" chosen: slot 1 at
    // 47°00' N 3°00' W, Zn 090, 5 miles; slot 2 20 miles north, Zn 180, 3 miles.
    void deuxDroitesAAfficher()
    {
        enregistre(0, "08", 0, 0, 90, 5);
        enregistre(1, "11", 20, 0, 180, 3);
        f->c<QPushButton>("Command6")->click();
        action(2);
    }
    // The dead-reckoning run to Heure:Minute on Cap at Vitesse knots, the
    // speed typed as the given quantity.
    void parcoursEstime(const char* heure, const char* minute, const char* cap, const char* vitesse)
    {
        f->c<QComboBox>("Combo3")->setEditText(QString::fromLatin1(heure));
        f->c<QComboBox>("Combo4")->setEditText(QString::fromLatin1(minute));
        champ("Text1")->setText(QString::fromLatin1(cap));
        champ("Text2")->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(champ("Text2"), QString::fromLatin1(vitesse));
    }
    // The run shown beside the dead-reckoning point.
    QString routeEstime()
    {
        const QLabel* route = f->c<QLabel>("LabRouteEst");
        return route ? route->text() : QStringLiteral("(no run shown)");
    }
    const CadreCarte& cadre() const { return carte->carte.etat().cadre; }
    // The window as a person sees it, into $PELMORA_CAPTURES when it is set.
    void capture(const char* nom)
    {
        const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
        if (!dossier.isEmpty())
            d->grab().save(QString::fromLocal8Bit(dossier) + QLatin1Char('/') + QString::fromLatin1(nom));
    }
    // The morning of a running fix: a Sun sight at 10:00 from 47°00' N
    // 3°00' W (Zn 090, 4 miles), "Calcul", stored in slot 4; in the
    // dead-reckoning panel the end 13:00, course 000, and the speed 6 (the
    // speed field taking the focus) or the distance 18 given: 18' north,
    // N47.18 W003.00.
    void matinDUnPointCourant(bool vitesseDonnee)
    {
        visee("10", "00", 0, 0, 90, 4);
        f->c<QPushButton>("Command2")->click();
        action(0);
        presse(3);
        f->c<QPushButton>("Command22")->click();
        f->c<QComboBox>("Combo3")->setEditText(QStringLiteral("13"));
        f->c<QComboBox>("Combo4")->setEditText(QStringLiteral("00"));
        champ("Text1")->setText(QStringLiteral("0"));
        QLineEdit* donnee = champ(vitesseDonnee ? "Text2" : "Text15");
        donnee->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(donnee, vitesseDonnee ? QStringLiteral("6") : QStringLiteral("18"));
    }
    // The panel holds the morning's point and run, as matinDUnPointCourant
    // left them.
    void verifiePointDuMatin()
    {
        EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N47.18"));
        EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W003.00"));
        EXPECT_EQ(champ("Text2")->text(), QStringLiteral("6"));
        EXPECT_EQ(champ("Text15")->text(), QStringLiteral("18"));
        EXPECT_EQ(f->c<QPushButton>("Command15")->toolTip(), QStringLiteral("Temps route = 03:00:00"));
        EXPECT_TRUE(option("Option1", 4)->isEnabled());
    }
    // Slot Memoire carried to the dead-reckoning point at LatDeg, LonDeg
    // (North and West positive), the transport to it chosen: the point's
    // red mark there, the slot's line in green, its middle EstMilles east
    // and SudMilles south of the point, at DirectionDeg on the sheet (0 to
    // 180), each within 0.01'.
    void verifieTransportAuPoint(int memoire, double latDeg, double lonDeg, double estMilles, double sudMilles,
                                 double directionDeg)
    {
        carte->surface.oublie();
        presse(memoire);
        const double mille = cadre().echelleYTwipsParMin;
        const PointTwips point = carte->point(latDeg, lonDeg);
        const auto marques = carte->cercles(CouleurRouge);
        ASSERT_EQ(marques.size(), 1u);
        EXPECT_NEAR(marques[0].x1Twips, point.xTwips, 0.01 * mille);
        EXPECT_NEAR(marques[0].y1Twips, point.yTwips, 0.01 * mille);
        const auto lignesVertes = carte->lignesDePosition(CouleurVerte);
        ASSERT_EQ(lignesVertes.size(), 1u);
        const PointTwips milieu = carte->point(lignesVertes[0].latDeg, lignesVertes[0].lonDeg);
        EXPECT_NEAR(milieu.xTwips, point.xTwips + estMilles * mille, 0.01 * mille);
        EXPECT_NEAR(milieu.yTwips, point.yTwips + sudMilles * mille, 0.01 * mille);
        EXPECT_NEAR(lignesVertes[0].directionDeg, directionDeg, 0.01);
    }
    // Slot Memoire (Zn 090, 4 miles) carried to the dead-reckoning point:
    // the point's mark at LatDeg (47°18' N, the morning's run) 3°00' W, the
    // line 4 miles east of it at right angles to 090.
    void verifieTransportAuPointDuMatin(int memoire, double latDeg = 47 + 18.0 / 60)
    {
        action(4);
        verifieTransportAuPoint(memoire, latDeg, 3.0, 4, 0, 0);
    }

    std::shared_ptr<CarteEnregistreuse> carte = std::make_shared<CarteEnregistreuse>();
    std::shared_ptr<LignesImpressionEnregistrees> lignes = std::make_shared<LignesImpressionEnregistrees>();
    std::shared_ptr<ChoixFichierScripte> choix = std::make_shared<ChoixFichierScripte>();
    std::unique_ptr<Fenetre> f;
    Donnees* d = nullptr;
};

const QColor Bleu(0, 0, 128), Rouge(255, 0, 0), Vert(0, 128, 0);

TEST_F(Memoires, EnregistrementPuisRappelSousLesDeuxLocales)
{
    for (const QLocale& locale : {localeFrancaise(), localeAnglaise()}) {
        SCOPED_TRACE(locale.name().toStdString());
        const LocaleFixe fixe(locale);
        enregistre(1, "09", 30, 45, 120, 7);
        EXPECT_TRUE(f->messages.affichages.isEmpty());
        EXPECT_EQ(cle("T3", 1), QStringLiteral("09"));
        EXPECT_EQ(cle("In", 1), QStringLiteral("7000"));
        EXPECT_EQ(cle("Az", 1), QStringLiteral("120000"));
        EXPECT_TRUE(option("Option1", 2)->isChecked());   // "Afficher" after a save
        EXPECT_FALSE(f->c<QComboBox>("Combo5")->isEnabled());
        EXPECT_EQ(f->c<QComboBox>("Combo1")->currentText(), QStringLiteral("09"));
        EXPECT_EQ(etiquette("Ldate", 1)->text(), QStringLiteral("13 / 12 / 2026"));
        EXPECT_EQ(etiquette("LHeure", 1)->text(), QStringLiteral("09:00:00"));

        // Other fields, a cleared chart, then "Afficher" on the slot.
        visee("15", "45", 0, 0, 34, 1, 1);
        f->c<QPushButton>("Command6")->click();
        presse(1);
        EXPECT_EQ(champ("Text3")->text(), QStringLiteral("09"));
        EXPECT_EQ(champ("Text4")->text(), QStringLiteral("00"));
        EXPECT_EQ(champ("Text9")->text(), QStringLiteral("30"));
        EXPECT_EQ(champ("Text7")->text(), QStringLiteral("45"));
        EXPECT_TRUE(option("Option7", 0)->isChecked());
        EXPECT_EQ(d->Zn(), 120.0f);
        EXPECT_EQ(d->Intercept(), 7.0f);
        EXPECT_FLOAT_EQ(cadre().latCentreDeg, 47.5f);      // the sheet around the slot
        EXPECT_FLOAT_EQ(cadre().lonCentreDeg, 3.75f);
        EXPECT_EQ(couleur("Ldate", 1), Vert);
        EXPECT_EQ(couleur("LHeure", 1), Vert);
        EXPECT_EQ(f->c<QComboBox>("Combo5")->currentText(), QStringLiteral("2"));
        EXPECT_TRUE(f->messages.affichages.isEmpty());
    }
}

// A star slot recalled, then the keyboard through the body buttons. The
// keys reach the window as the navigator types them (each to the control
// that has the focus at that moment). Tab from "Collim." enters the body
// buttons on the body chosen, and the focus alone changes nothing: the
// panel keeps the star and its list, and "Calcul" reduces that star. The
// arrow keys choose another body, and the panel follows.
TEST_F(Memoires, TabulationSurLesAstresNeChangeRien)
{
    visee("10", "00", 0, 0, 100, 2, 3);
    f->c<QComboBox>("Combo6")->setCurrentIndex(2);
    f->c<QPushButton>("Command2")->click();
    action(0);
    presse(0);
    ASSERT_EQ(cle("AS", 0), QStringLiteral("3"));
    QTest::mouseClick(option("Option7", 0), Qt::LeftButton, {}, QPoint(8, 8));   // the Sun
    ASSERT_TRUE(etiquette("ImAstre", 0)->isVisible());
    presse(0);   // "Afficher": the star comes back
    ASSERT_TRUE(option("Option7", 3)->isChecked());
    QComboBox* Combo6 = f->c<QComboBox>("Combo6");
    auto montreLEtoile = [&](int ligne) {
        SCOPED_TRACE(ligne);
        EXPECT_TRUE(option("Option7", 3)->isChecked());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(etiquette("ImAstre", i)->isVisible(), i == 3) << i;
        EXPECT_TRUE(Combo6->isVisible());
        EXPECT_EQ(Combo6->currentText(), QStringLiteral("Acrux"));
        EXPECT_FALSE(f->c<QComboBox>("Combo8")->isVisible());
        EXPECT_FALSE(option("Option6", 0)->isEnabled());   // a star's limb: the centre
    };
    montreLEtoile(__LINE__);

    QWindow* fenetre = d->windowHandle();
    QTest::mouseClick(champ("Text11"), Qt::LeftButton);
    ASSERT_TRUE(champ("Text11")->hasFocus());
    QTest::keyClick(fenetre, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), option("Option7", 3));
    montreLEtoile(__LINE__);
    QTest::keyClick(fenetre, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(champ("Text11")->hasFocus());
    QTest::keyClick(fenetre, Qt::Key_Tab);
    QTest::keyClick(fenetre, Qt::Key_Tab);   // on and out of the body buttons
    EXPECT_FALSE(option("Option7", 3)->hasFocus());
    montreLEtoile(__LINE__);
    f->c<QPushButton>("Command2")->click();
    EXPECT_EQ(d->Zn(), 130.0f);   // the star's line (2 x 50 + 10 x 3)

    // Up from the stars: the planets, their list and "Centre"; Down: the
    // stars again, with the visible-star list.
    option("Option7", 3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fenetre, Qt::Key_Up);
    EXPECT_TRUE(option("Option7", 2)->isChecked());
    EXPECT_TRUE(option("Option7", 2)->hasFocus());
    EXPECT_TRUE(etiquette("ImAstre", 2)->isVisible());
    EXPECT_FALSE(etiquette("ImAstre", 3)->isVisible());
    EXPECT_TRUE(f->c<QComboBox>("Combo7")->isVisible());
    QTest::keyClick(fenetre, Qt::Key_Down);
    EXPECT_TRUE(option("Option7", 3)->isChecked());
    EXPECT_TRUE(etiquette("ImAstre", 3)->isVisible());
    EXPECT_FALSE(f->c<QComboBox>("Combo7")->isVisible());
    EXPECT_TRUE(f->c<QComboBox>("Combo8")->isVisible());
}

// The save stores the line of the fields as they are: reduced first when
// they changed since "Calcul", never the last line of another body; no line,
// nothing stored.
TEST_F(Memoires, EnregistrementReduitDAbordOuRefuse)
{
    visee("10", "00", 0, 0, 100, 2);
    f->c<QPushButton>("Command2")->click();
    option("Option7", 3)->setChecked(true);   // a star now, not computed
    f->c<QComboBox>("Combo6")->setCurrentIndex(2);
    action(0);
    presse(0);
    EXPECT_EQ(cle("AS", 0), QStringLiteral("3"));
    EXPECT_EQ(cle("Combo6", 0), QStringLiteral("2"));
    EXPECT_EQ(cle("Az", 0), QStringLiteral("130000"));   // the star's line, not the Sun's 100
    EXPECT_TRUE(f->messages.affichages.isEmpty());

    // A sight refused: the refusal names the field, nothing is stored (a
    // sextant reading begun, its degrees empty).
    champ("Text13")->setText(QString());
    champ("Text12")->setText(QStringLiteral("61"));
    action(0);
    presse(2);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_TRUE(f->messages.affichages[0].texte.startsWith(QString::fromUtf8("Hauteur lue")));
    EXPECT_EQ(cle("T3", 2), QString());
    EXPECT_TRUE(option("Option1", 0)->isChecked());   // the navigator may try again

    // A sight whose fields are all accepted but that gives no line, and no
    // reason: the slot keeps its fields and position, without a line, and
    // the save says so.
    champ("Text13")->setText(QStringLiteral("20"));
    champ("Text12")->setText(QStringLiteral("59"));
    f->messages.affichages.clear();
    presse(2);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte,
              QString::fromUtf8("La mémoire n° 3 garde la position estimée et les champs de cette visée, sans droite "
                                "de hauteur : la visée n'en donne pas."));
    EXPECT_EQ(cle("T3", 2), QStringLiteral("10"));
    EXPECT_EQ(cle("In", 2), QString());
}

// A star line added to the sheet gives the title the star's name; a Sun
// line drawn after it, added or on a sheet of its own, takes it away: the
// title names the sight last drawn, or no body. A Sun sight stored
// afterwards is not stored under the star's name, nor is another star's
// sight: each goes by its own body. The recall of a slot titles the window
// with the name of the sight it holds, also for a slot an older store wrote
// under a star's name.
TEST_F(Memoires, LeNomEnregistreEstCeluiDeLAstreDeLaVisee)
{
    enregistre(0, "08", 0, 0, 90, 5);
    enregistreEtoile(1, "09", 10, 1);   // Achenar
    f->c<QPushButton>("Command6")->click();
    action(2);
    presse(0);   // the sheet around slot 1
    presse(1);   // the star added: the title takes its name
    EXPECT_EQ(d->NomCourant(), QStringLiteral("Achenar"));
    // The Sun's slot added again, the last line drawn: no star in the title
    // (it used to keep Achenar's name).
    presse(0);
    EXPECT_EQ(d->NomCourant(), QString());
    presse(1);
    EXPECT_EQ(d->NomCourant(), QStringLiteral("Achenar"));

    // The Sun now, on a sheet of its own without Achenar, stored with F7;
    // then another star, Acrux, with F8.
    visee("10", "00", 20, 0, 120, 4, 0);
    f->c<QPushButton>("Command2")->click();
    EXPECT_EQ(d->NomCourant(), QString());
    action(0);
    QTest::keyClick(d, Qt::Key_F7);
    visee("11", "00", 30, 0, 140, 6, 3);
    f->c<QComboBox>("Combo6")->setCurrentIndex(2);
    f->c<QPushButton>("Command2")->click();
    action(0);
    QTest::keyClick(d, Qt::Key_F8);
    EXPECT_TRUE(f->messages.affichages.isEmpty());
    EXPECT_EQ(cle("AS", 2), QStringLiteral("0"));
    EXPECT_EQ(cle("Nom", 2), QString());
    EXPECT_EQ(f->c<QPushButton>("Droite", 2)->toolTip(), QStringLiteral("(F7)"));
    EXPECT_EQ(cle("Nom", 3), QStringLiteral("Acrux"));
    EXPECT_EQ(f->c<QPushButton>("Droite", 3)->toolTip(), QStringLiteral("Acrux"));

    // The Sun's slot recalled on a new sheet: no star in the title, which
    // names the Sun (it used to end at "Visée : ").
    f->c<QPushButton>("Command6")->click();
    action(2);
    QTest::keyClick(d, Qt::Key_F7);
    EXPECT_TRUE(option("Option7", 0)->isChecked());
    EXPECT_EQ(d->NomCourant(), QString());
    d->Timer1_Timer();
    EXPECT_TRUE(d->windowTitle().endsWith(QString::fromUtf8("Visée : Soleil"))) << d->windowTitle().toStdString();
    // A star's slot recalled: its own name.
    f->c<QPushButton>("Command6")->click();
    QTest::keyClick(d, Qt::Key_F8);
    EXPECT_EQ(d->NomCourant(), QStringLiteral("Acrux"));
    // A Sun sight an older store keeps under a star's name.
    f->reglages.SaveSetting(SectionMemoires, QStringLiteral("Nom(0)"), QStringLiteral("Acamar"));
    f->c<QPushButton>("Command6")->click();
    QTest::keyClick(d, Qt::Key_F5);
    EXPECT_EQ(d->NomCourant(), QString());
}

// Fields that give no line (the sextant reading 0: a position noted with its
// time) are kept in their slot with the position, without a line, and the
// save says so; a field the reading refuses is still refused. Shown or
// transported, such a slot says it has no line; as a target of a transport
// and in the course-and-distance panel its position serves.
TEST_F(Memoires, UneMemoireSansDroiteGardeSaPosition)
{
    enregistre(0, "08", 0, 0, 90, 5);   // a line at 47°00' N 3°00' W
    visee("09", "30", 60, 0, 0, 0);     // 48°00' N 3°00' W, sextant 0° 0'
    action(0);
    presse(1);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte,
              QString::fromUtf8("La mémoire n° 2 garde la position estimée et les champs de cette visée, sans droite "
                                "de hauteur : la visée n'en donne pas.\nLa hauteur lue au sextant est nulle : "
                                "tapez-la avant le calcul."));
    EXPECT_EQ(cle("T8", 1), QStringLiteral("48"));
    EXPECT_EQ(cle("T4", 1), QStringLiteral("30"));
    EXPECT_EQ(cle("In", 1), QString());
    EXPECT_EQ(cle("Az", 1), QString());
    EXPECT_EQ(etiquette("LHeure", 1)->text(), QStringLiteral("09:30:00"));
    EXPECT_TRUE(option("Option1", 2)->isChecked());
    EXPECT_EQ(f->c<QComboBox>("Combo1")->currentText(), QStringLiteral("09"));

    // A latitude of 95 degrees is refused: named, nothing stored.
    champ("Text8")->setText(QStringLiteral("95"));
    f->messages.affichages.clear();
    action(0);
    presse(2);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_TRUE(f->messages.affichages[0].texte.startsWith(QStringLiteral("Latitude"))) 
        << f->messages.affichages[0].texte.toStdString();
    EXPECT_EQ(cle("T3", 2), QString());

    // Shown: the fields come back to be completed, nothing is drawn.
    f->c<QPushButton>("Command6")->click();
    visee("15", "00", 0, 0, 100, 2);
    f->messages.affichages.clear();
    action(2);
    presse(1);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte,
              QString::fromUtf8("La mémoire n° 2 ne garde pas de droite de hauteur, seulement une position estimée "
                                "et les champs d'une visée."));
    EXPECT_TRUE(cadre().sansCarte());
    EXPECT_EQ(champ("Text8")->text(), QStringLiteral("48"));
    EXPECT_EQ(champ("Text3")->text(), QStringLiteral("09"));
    EXPECT_EQ(couleur("LHeure", 1), Bleu);
    EXPECT_FALSE(lignes->rangees[1].visible);

    // Transported: said, nothing drawn. As a target: slot 1's line carried
    // to its position.
    presse(0);
    action(1);
    f->c<QComboBox>("Combo5")->setEditText(QStringLiteral("1"));
    f->messages.affichages.clear();
    carte->surface.oublie();
    presse(1);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte,
              QString::fromUtf8("La mémoire n° 2 ne garde pas de droite de hauteur, seulement une position estimée "
                                "et les champs d'une visée."));
    EXPECT_TRUE(carte->cercles(CouleurVerte).empty());
    EXPECT_TRUE(d->droitesAffichees().transports().empty());
    f->c<QComboBox>("Combo5")->setEditText(QStringLiteral("2"));
    f->messages.affichages.clear();
    presse(0);
    EXPECT_TRUE(f->messages.affichages.isEmpty());
    const auto cercles = carte->cercles(CouleurVerte);
    ASSERT_EQ(cercles.size(), 1u);
    const PointTwips cible = carte->point(48, 3);
    EXPECT_NEAR(cercles[0].x1Twips, cible.xTwips, 0.5);
    EXPECT_NEAR(cercles[0].y1Twips, cible.yTwips, 0.5);

    // Course and distance: slot 2's position to slot 1's, 60 miles south.
    f->c<QPushButton>("Command9")->click();
    QTest::keyClick(d, Qt::Key_F6);
    QTest::keyClick(d, Qt::Key_F5);
    EXPECT_EQ(champ("Text14")->text(), QStringLiteral("48"));
    EXPECT_EQ(champ("Text20")->text(), QStringLiteral("47"));
    f->c<QPushButton>("Command10")->click();
    EXPECT_TRUE(f->messages.affichages.isEmpty());
    EXPECT_EQ(champ("Text24")->text(), QStringLiteral("180"));
    EXPECT_EQ(champ("Text23")->text(), QStringLiteral("060,0"));
}

// A position noted before the reading, the sextant fields as the start-up
// leaves them (empty): stored without a line, as with a reading of 0, and
// shown back into the fields without one. A reading begun (the minutes
// typed, the degrees empty) is refused, its field named.
TEST_F(Memoires, UnePositionSansLectureAuxChampsDuSextantVides)
{
    ASSERT_TRUE(champ("Text13")->text().isEmpty());   // as the start-up leaves them
    ASSERT_TRUE(champ("Text12")->text().isEmpty());
    const QString seconde = champ("Text25")->text();
    // Saved, shown, then a reading begun: what each press says.
    const auto dit = [this, seconde](int memoire, int choix, const char* heure, const char* minutesSextant) {
        visee(heure, "30", 60, 0, 0, 0);
        champ("Text13")->clear();
        champ("Text12")->setText(QString::fromLatin1(minutesSextant));
        champ("Text25")->setText(seconde);
        f->messages.affichages.clear();
        action(choix);
        presse(memoire);
        return f->messages.affichages.size() == 1 ? f->messages.affichages[0].texte : QStringLiteral("?");
    };
    EXPECT_EQ(dit(1, 0, "09", ""),
              QString::fromUtf8("La mémoire n° 2 garde la position estimée et les champs de cette visée, sans droite "
                                "de hauteur : la visée n'en donne pas.\nLes champs de la hauteur lue au sextant "
                                "sont vides : tapez-la avant le calcul."));
    EXPECT_EQ(cle("T8", 1), QStringLiteral("48"));
    EXPECT_EQ(cle("T13", 1) + cle("T12", 1) + cle("In", 1), QString());

    EXPECT_EQ(dit(1, 2, "15", ""), QString::fromUtf8("La mémoire n° 2 ne garde pas de droite de hauteur, seulement "
                                                     "une position estimée et les champs d'une visée."));
    EXPECT_EQ(champ("Text3")->text(), QStringLiteral("09"));   // the slot's fields back, to be completed
    EXPECT_EQ(champ("Text13")->text(), QString());

    EXPECT_EQ(dit(2, 0, "10", "30"),
              QString::fromUtf8("Hauteur lue (degrés) : le champ est vide. Tapez une valeur de 0 à 90."));
    EXPECT_EQ(cle("T3", 2), QString());
}

TEST_F(Memoires, RappelDUneMemoireVideOuEndommagee)
{
    visee("10", "00", 0, 0, 100, 2);
    presse(3);   // "Afficher", slot 4 never saved
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte, QString::fromUtf8("Cette mémoire est vide."));
    EXPECT_EQ(f->messages.affichages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(champ("Text3")->text(), QStringLiteral("10"));   // the fields as they were
    EXPECT_EQ(champ("Text13")->text(), QStringLiteral("50"));

    enregistre(2, "08", 0, 0, 90, 1);
    visee("10", "00", 0, 0, 100, 2);
    f->reglages.SaveSetting(SectionMemoires, QStringLiteral("Bord(2)"), QStringLiteral("7"));
    f->messages.affichages.clear();
    presse(2);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte,
              QString::fromUtf8("La droite n° 3 est illisible : ses valeurs enregistrées sont endommagées. "
                                "Valeur illisible : Bord(2) = « 7 »."));
    EXPECT_EQ(champ("Text3")->text(), QStringLiteral("10"));
    EXPECT_EQ(couleur("LHeure", 2), Bleu);

    // A value longer than any field's names its field, or its key.
    f->reglages.SaveSetting(SectionMemoires, QStringLiteral("Bord(2)"), QStringLiteral("1"));
    const struct {
        const char* cle;
        QString valeur;
        const char* attendu;
    } longues[] = {
        {"T8(2)", QStringLiteral("1") + QString(399, QLatin1Char('0')),
         "La droite n° 3 ne peut pas servir : la visée qu'elle tient est refusée. Latitude (degrés) : "
         "« 10000000000000000000… » n'est pas accepté. Tapez une valeur de 0 à 90."},
        {"Nom(2)", QString(300, QLatin1Char('x')),
         "La droite n° 3 est illisible : ses valeurs enregistrées sont endommagées. Valeur illisible : Nom(2) = "
         "« xxxxxxxxxxxxxxxxxxxx… »."},
    };
    for (const auto& l : longues) {
        SCOPED_TRACE(l.cle);
        const QString avant = f->reglages.GetSetting(SectionMemoires, QString::fromLatin1(l.cle));
        f->reglages.SaveSetting(SectionMemoires, QString::fromLatin1(l.cle), l.valeur);
        f->messages.affichages.clear();
        presse(2);
        ASSERT_EQ(f->messages.affichages.size(), 1);
        EXPECT_EQ(f->messages.affichages[0].texte, QString::fromUtf8(l.attendu));
        EXPECT_EQ(champ("Text3")->text(), QStringLiteral("10"));
        f->reglages.SaveSetting(SectionMemoires, QString::fromLatin1(l.cle), avant);
    }
}

TEST_F(Memoires, EffacementsEtLeursQuestions)
{
    enregistre(0, "08", 0, 0, 90, 1);
    enregistre(3, "09", 0, 0, 90, 1);
    action(3);
    f->messages.repondra(ReponseMessage::Non);
    presse(3);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].titre, QStringLiteral("Attention"));
    EXPECT_EQ(f->messages.affichages[0].boutons, BoutonsMessage::OuiNonDefautNon);
    EXPECT_EQ(cle("T3", 3), QStringLiteral("09"));
    EXPECT_TRUE(option("Option1", 3)->isChecked());   // declined: nothing changed

    f->messages.repondra(ReponseMessage::Oui);
    presse(3);
    EXPECT_EQ(cle("T3", 3), QString());
    EXPECT_EQ(cle("Nom", 3), QStringLiteral("(F8)"));
    EXPECT_EQ(f->c<QPushButton>("Droite", 3)->toolTip(), QStringLiteral("(F8)"));
    EXPECT_EQ(etiquette("LHeure", 3)->text(), QString());
    EXPECT_TRUE(option("Option1", 2)->isChecked());

    // All four: one question, then every slot erased, "Enregistrer" chosen.
    f->messages.affichages.clear();
    f->messages.repondra(ReponseMessage::Oui);
    f->c<QPushButton>("Command23")->click();   // the panel, with its erase button
    f->c<QPushButton>("Command8")->click();
    EXPECT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(cle("T3", 0), QString());
    EXPECT_EQ(etiquette("Ldate", 0)->text(), QString());
    EXPECT_TRUE(option("Option1", 0)->isChecked());
}

// A store that refuses every save (the disk full): a slot saved over (here
// with a position without a line) or erased, alone or with the other three,
// keeps what the store last saved: its labels, tooltip and colour, its line
// on the chart and in the print rows; the one box a slot gets says why, in
// the interface language, and what became of the slot, none says it was
// stored; showing it recalls the stored sight. Once the store saves again,
// a slot is stored.
TEST_F(Memoires, UneMemoireRefuseeGardeCeQuiEstEnregistre)
{
    const struct {
        int drapeau;   // the interface language's flag
        const char* refus;   // messages 35 and 105, the store's path between
        const char* nonEnregistree;   // message 136, slot 1
        const char* nonEffacee;   // message 137, slot %1
    } langues[] = {
        {0,
         "Les réglages n'ont pas pu être enregistrés.\n/essai/Pelmora.ini\n"
         "disque plein, ou fichier plus grand que le système ne le permet\n",
         "La droite n'est pas enregistrée dans la mémoire n° 1, qui garde ce qu'elle tenait.",
         "La mémoire n° %1 n'est pas effacée : elle garde ce qu'elle tenait."},
        {1,
         "The settings could not be saved.\n/essai/Pelmora.ini\n"
         "disk full, or the file is larger than the system allows\n",
         "The line is not stored in slot no. 1, which keeps what it held.",
         "Slot no. %1 is not erased: it keeps what it held."},
    };
    for (const auto& l : langues) {
        SCOPED_TRACE(l.drapeau);
        demarre();
        QTest::mouseClick(etiquette("Image10", l.drapeau), Qt::LeftButton);
        enregistre(0, "08", 0, 0, 90, 5);
        presse(0);   // shown, on the sheet of the sight's "Calcul"
        const auto montre = [this] {
            return QStringList{etiquette("Ldate", 0)->text(), etiquette("LHeure", 0)->text(),
                               f->c<QPushButton>("Droite", 0)->toolTip(), couleur("Ldate", 0).name(),
                               couleur("LHeure", 0).name()};
        };
        const QStringList avant = montre();
        ASSERT_EQ(avant.mid(0, 2), QStringList({QStringLiteral("13 / 12 / 2026"), QStringLiteral("08:00:00")}));
        ASSERT_EQ(couleur("LHeure", 0), Rouge);
        f->reglages.echecEcriture = true;
        f->reglages.erreurEcriture = ErreurFichier::DisquePlein;
        const QString refus = QString::fromUtf8(l.refus);
        const QString nonEffacee = QString::fromUtf8(l.nonEffacee);

        visee("09", "30", 60, 0, 0, 0);   // 48°00' N 3°00' W, sextant 0° 0'
        f->messages.affichages.clear();
        action(0);
        presse(0);
        ASSERT_EQ(f->messages.affichages.size(), 1);
        EXPECT_EQ(f->messages.affichages[0].texte.toStdString(), l.refus + std::string(l.nonEnregistree));
        EXPECT_EQ(montre(), avant);
        EXPECT_EQ(cle("T3", 0), QStringLiteral("08"));
        EXPECT_EQ(cle("In", 0), QStringLiteral("5000"));

        f->messages.affichages.clear();
        action(3);
        f->messages.repondra(ReponseMessage::Oui);
        presse(0);
        ASSERT_EQ(f->messages.affichages.size(), 2);   // the question, then why
        EXPECT_EQ(f->messages.affichages[1].texte.toStdString(), (refus + nonEffacee.arg(1)).toStdString());
        EXPECT_EQ(montre(), avant);
        EXPECT_EQ(cle("T3", 0), QStringLiteral("08"));
        EXPECT_TRUE(lignes->rangees[0].visible);
        EXPECT_TRUE(option("Option1", 2)->isChecked());

        // All four: the question, then each slot says it is not erased.
        f->messages.affichages.clear();
        f->messages.repondra(ReponseMessage::Oui);
        f->c<QPushButton>("Command23")->click();   // the panel, with its erase button
        f->c<QPushButton>("Command8")->click();
        ASSERT_EQ(f->messages.affichages.size(), 5);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f->messages.affichages[i + 1].texte.toStdString(), (refus + nonEffacee.arg(i + 1)).toStdString());
        EXPECT_EQ(montre(), avant);
        EXPECT_EQ(cle("T3", 0), QStringLiteral("08"));

        f->messages.affichages.clear();
        action(2);
        presse(0);   // "Afficher"
        EXPECT_TRUE(f->messages.affichages.isEmpty());
        EXPECT_EQ(champ("Text3")->text(), QStringLiteral("08"));
        EXPECT_EQ(champ("Text4")->text(), QStringLiteral("00"));
        EXPECT_EQ(champ("Text8")->text(), QStringLiteral("47"));

        f->reglages.echecEcriture = false;
        enregistre(1, "11", 20, 0, 180, 3);
        EXPECT_EQ(cle("T3", 1), QStringLiteral("11"));
        EXPECT_EQ(etiquette("LHeure", 1)->text(), QStringLiteral("11:00:00"));
    }
}

// Slot 1 shown with no chart builds the sheet around it (green); slot 2 is
// added in red where it lies; "Afficher au centre" on slot 2 builds the
// sheet around slot 2 and brings slot 1 back in red.
TEST_F(Memoires, AfficherEtAfficherAuCentreSurLaCarte)
{
    deuxDroitesAAfficher();
    presse(0);
    EXPECT_FLOAT_EQ(cadre().latCentreDeg, 47.0f);
    EXPECT_EQ(couleur("LHeure", 0), Vert);
    const double mille = cadre().echelleYTwipsParMin;
    auto rouges = carte->depuisEffacement(CouleurRouge);
    ASSERT_FALSE(rouges.empty());
    const PointTwips p0 = carte->point(47.0, 3.0);
    EXPECT_NEAR((rouges.back().x1Twips + rouges.back().x2Twips) / 2, p0.xTwips + 5 * mille, 1);

    presse(1);
    EXPECT_FLOAT_EQ(cadre().latCentreDeg, 47.0f);   // the sheet stays
    EXPECT_EQ(couleur("LHeure", 1), Rouge);
    // Both print rows, each with its line.
    ASSERT_TRUE(lignes->rangees[0].visible && lignes->rangees[1].visible);
    EXPECT_EQ(lignes->rangees[1].numero, 2);
    EXPECT_EQ(lignes->rangees[1].ligne.heure, QStringLiteral("11"));
    EXPECT_EQ(lignes->rangees[1].ligne.position.minutesLatitude, QStringLiteral("20"));
    EXPECT_EQ(lignes->rangees[1].ligne.droite.ZnDeg, 180.0f);
    EXPECT_EQ(lignes->rangees[0].ligne.droite.InterceptMilles, 5.0f);
    rouges = carte->depuisEffacement(CouleurRouge);
    const PointTwips p1 = carte->point(47.0 + 20.0 / 60, 3.0);
    // Zn 180, 3 miles: the line 3 miles south of slot 2's position.
    EXPECT_NEAR((rouges.back().y1Twips + rouges.back().y2Twips) / 2, p1.yTwips + 3 * mille, 1);

    action(5);
    presse(1);
    EXPECT_NEAR(cadre().latCentreDeg, 47.0f + 20.0f / 60, 1e-5);
    EXPECT_EQ(couleur("LHeure", 1), Vert);
    EXPECT_EQ(couleur("LHeure", 0), Rouge);
    EXPECT_EQ(couleur("Ldate", 0), Rouge);
    rouges = carte->depuisEffacement(CouleurRouge);
    const PointTwips q0 = carte->point(47.0, 3.0);
    const bool slot1Trace = std::any_of(rouges.begin(), rouges.end(), [&](const Trace& t) {
        return std::fabs((t.x1Twips + t.x2Twips) / 2 - (q0.xTwips + 5 * mille)) < 1
               && std::fabs((t.y1Twips + t.y2Twips) / 2 - q0.yTwips) < 1;
    });
    EXPECT_TRUE(slot1Trace);
}

// A removed line stays off the chart, after its removal and after a zoom.
TEST_F(Memoires, UneDroiteRetireeResteRetiree)
{
    enregistre(0, "08", 0, 0, 90, 5);
    f->c<QPushButton>("Command6")->click();
    presse(0);
    ASSERT_FALSE(cadre().sansCarte());
    EXPECT_TRUE(lignes->rangees[0].visible);
    action(6);
    presse(0);
    EXPECT_EQ(couleur("LHeure", 0), Bleu);
    EXPECT_FALSE(lignes->rangees[0].visible);
    EXPECT_TRUE(cadre().sansCarte());
    EXPECT_TRUE(carte->depuisEffacement(CouleurRouge).empty());
    zoom(3000);
    EXPECT_TRUE(cadre().sansCarte());
    EXPECT_TRUE(carte->depuisEffacement(CouleurRouge).empty());
    // "Calcul" makes the fields' sight the current one again.
    f->c<QPushButton>("Command2")->click();
    EXPECT_FALSE(cadre().sansCarte());
}

// Removing the green centre while a red line remains: the lowest-numbered
// red slot becomes the centre. A redraw while the course-and-distance panel
// shows draws the same lines and leaves the panel's fields alone.
TEST_F(Memoires, RetirerLeCentreEtRedessinerPanneauCapsOuvert)
{
    enregistre(0, "08", 0, 0, 90, 5);
    enregistre(1, "09", 20, 0, 180, 3);
    enregistre(2, "10", -20, 0, 0, 2);
    f->c<QPushButton>("Command6")->click();
    presse(0);                                     // green, the sheet around it
    presse(2);
    presse(1);                                     // both red
    action(6);
    presse(0);
    EXPECT_EQ(couleur("LHeure", 0), Bleu);
    EXPECT_EQ(couleur("LHeure", 1), Vert);         // slot 2, not slot 3: the lowest red
    EXPECT_EQ(couleur("LHeure", 2), Rouge);
    EXPECT_NEAR(cadre().latCentreDeg, 47.0f + 20.0f / 60, 1e-5);
    EXPECT_FALSE(lignes->rangees[0].visible);

    f->c<QPushButton>("Command9")->click();       // the course-and-distance panel
    ASSERT_TRUE(f->c<QWidget>("Frame2")->isVisible());
    champ("Text14")->setText(QStringLiteral("12"));
    carte->surface.oublie();
    zoom(3000);
    EXPECT_TRUE(f->messages.affichages.isEmpty());
    EXPECT_EQ(couleur("LHeure", 1), Vert);
    EXPECT_EQ(couleur("LHeure", 2), Rouge);
    EXPECT_NEAR(cadre().latCentreDeg, 47.0f + 20.0f / 60, 1e-5);
    // Slot 3's line, Zn 000 and 2 miles, 2 miles north of its position.
    const double mille = cadre().echelleYTwipsParMin;
    const PointTwips p2 = carte->point(47.0 - 20.0 / 60, 3.0);
    const auto rouges = carte->depuisEffacement(CouleurRouge);
    EXPECT_TRUE(std::any_of(rouges.begin(), rouges.end(), [&](const Trace& t) {
        return std::fabs((t.y1Twips + t.y2Twips) / 2 - (p2.yTwips - 2 * mille)) < 1
               && std::fabs(t.y1Twips - t.y2Twips) < 1e-3;
    }));
    EXPECT_EQ(champ("Text14")->text(), QStringLiteral("12"));
    EXPECT_TRUE(f->c<QRadioButton>("Option2")->isChecked());
}

// A sight file holding the very sight of a slot taken off the chart: once
// loaded it is the current sight, and a redraw draws it.
TEST_F(Memoires, UneViseeChargeeApresUnRetraitResteSurLaCarte)
{
    const QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const FichierChoisi fichier{dossier.path() + QLatin1Char('/'), QStringLiteral("matin.LoP")};
    enregistre(0, "08", 0, 0, 90, 5);
    f->c<QPushButton>("Command6")->click();
    presse(0);
    choix->repondra(fichier);
    f->c<QPushButton>("Command3")->click();   // "Sauve"
    action(6);
    presse(0);
    ASSERT_TRUE(cadre().sansCarte());

    choix->repondra(fichier);
    f->c<QPushButton>("Command4")->click();   // "Ouvre"
    EXPECT_TRUE(f->messages.affichages.isEmpty());
    ASSERT_FALSE(cadre().sansCarte());
    zoom(3000);
    EXPECT_FALSE(cadre().sansCarte());
    EXPECT_FALSE(carte->depuisEffacement(CouleurRouge).empty());
}

// Two lines transported to two different slots: after a zoom each comes
// back at its own target; a zero intercept is transported as well.
TEST_F(Memoires, DeuxTransportsApresUnZoomChacunASaCible)
{
    enregistre(0, "08", 0, 0, 90, 0);       // intercept 0
    enregistre(1, "09", 0, 30, 46, 2);
    enregistre(2, "10", 20, 0, 0, 1);       // target of slot 1
    enregistre(3, "11", -20, 10, 0, 1);     // target of slot 2
    f->c<QPushButton>("Command6")->click();
    presse(2);                               // the sheet around slot 3
    action(1);
    EXPECT_TRUE(f->c<QComboBox>("Combo5")->isEnabled());
    f->c<QComboBox>("Combo5")->setEditText(QStringLiteral("3"));
    presse(0);
    f->c<QComboBox>("Combo5")->setEditText(QStringLiteral("4"));
    presse(1);
    EXPECT_TRUE(f->messages.affichages.isEmpty());
    ASSERT_EQ(d->droitesAffichees().transports().size(), 2u);

    for (const int valeur : {1500, 3000}) {
        SCOPED_TRACE(valeur);
        carte->surface.oublie();
        zoom(valeur);
        const auto cercles = carte->cercles(CouleurVerte);
        ASSERT_EQ(cercles.size(), 2u);
        const PointTwips cible3 = carte->point(47 + 20.0 / 60, 3);
        const PointTwips cible4 = carte->point(46 + 40.0 / 60, 3 + 10.0 / 60);
        EXPECT_NEAR(cercles[0].x1Twips, cible3.xTwips, 0.5);
        EXPECT_NEAR(cercles[0].y1Twips, cible3.yTwips, 0.5);
        EXPECT_NEAR(cercles[1].x1Twips, cible4.xTwips, 0.5);
        EXPECT_NEAR(cercles[1].y1Twips, cible4.yTwips, 0.5);
        // Slot 1's line, intercept 0 and Zn 090, runs north-south through slot 3's position.
        const auto vertes = carte->surface.lignes(CouleurVerte);
        ASSERT_EQ(vertes.size(), 2u);
        EXPECT_NEAR(vertes[0].x1Twips, cible3.xTwips, 0.5);
        EXPECT_NEAR(vertes[0].x2Twips, cible3.xTwips, 0.5);
    }
    // The clear-screen button forgets them.
    f->c<QPushButton>("Command6")->click();
    EXPECT_TRUE(d->droitesAffichees().transports().empty());

    // No target, an empty target, no chart: said, nothing drawn.
    presse(2);
    action(1);
    f->c<QComboBox>("Combo5")->setEditText(QString());
    f->messages.affichages.clear();
    presse(0);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte, QString::fromUtf8("Choisissez le numéro de la droite sur laquelle transporter."));
}

// A redraw (a zoom step, each grid button, the map panel's "Efface") draws
// the stored lines shown and their transports from the slots, each where it
// was drawn before; the sight the navigator typed since stays in the fields
// (it used to become the last slot shown, 33°44' the slot's 90°03'), with
// the results on screen, the title, the body chosen and the start of the
// dead-reckoning run.
TEST_F(Memoires, UnRedessinGardeLesChampsEtRetraceChaqueDroite)
{
    deuxDroitesAAfficher();
    presse(0);
    presse(1);
    action(1);
    f->c<QComboBox>("Combo5")->setEditText(QStringLiteral("2"));
    presse(0);                               // slot 1's line carried to slot 2's position
    ASSERT_TRUE(f->messages.affichages.isEmpty());
    const auto rougesAvant = carte->lignesDePosition(CouleurRouge);
    const auto vertesAvant = carte->lignesDePosition(CouleurVerte);
    ASSERT_EQ(rougesAvant.size(), 2u);
    ASSERT_EQ(vertesAvant.size(), 1u);

    // The navigator's next sight: the Moon, 15 h, 33°44', each field left.
    ASSERT_TRUE(f->montreActive());
    QTest::mouseClick(option("Option7", 1), Qt::LeftButton, {}, QPoint(8, 8));
    Fenetre::tape(champ("Text3"), QStringLiteral("15"));
    Fenetre::tape(champ("Text13"), QStringLiteral("33"));
    Fenetre::tape(champ("Text12"), QStringLiteral("44"));
    champ("Text10")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(champ("Text12")->text(), QStringLiteral("44"));
    const ChampsVisee tapes = d->champsDesControles();
    ASSERT_EQ(tapes.type, TypeAstre::Lune);
    const QString azimut = etiquette("Affichage_Azimuth", -1)->text();
    const QString intercept = etiquette("Affichage_Intercept", -1)->text();
    const QString nom = d->NomCourant();
    const QString debutEstime = f->c<QComboBox>("Combo1")->currentText();

    const std::pair<const char*, std::function<void()>> redessins[] = {
        {"zoom", [&] { zoom(3000); }},
        {"Command12", [&] { f->c<QPushButton>("Command12")->click(); }},   // the grid off
        {"Command14", [&] { f->c<QPushButton>("Command14")->click(); }},   // and on again
        {"Command16", [&] { f->c<QPushButton>("Command16")->click(); }},   // "Efface"
    };
    for (const auto& [quoi, redessin] : redessins) {
        SCOPED_TRACE(quoi);
        redessin();
        EXPECT_TRUE(f->messages.affichages.isEmpty());
        EXPECT_TRUE(d->champsDesControles() == tapes);
        EXPECT_EQ(champ("Text13")->text(), QStringLiteral("33"));
        EXPECT_EQ(champ("Text3")->text(), QStringLiteral("15"));
        EXPECT_EQ(etiquette("Affichage_Azimuth", -1)->text(), azimut);
        EXPECT_EQ(etiquette("Affichage_Intercept", -1)->text(), intercept);
        EXPECT_EQ(d->NomCourant(), nom);
        EXPECT_EQ(f->c<QComboBox>("Combo1")->currentText(), debutEstime);
        EXPECT_EQ(couleur("LHeure", 0), Vert);
        EXPECT_EQ(couleur("LHeure", 1), Rouge);
        // Each line where it was: the end of its intercept within 0.01' of
        // its place before, at the same angle.
        for (const auto& [avant, couleurLigne] : {std::pair{rougesAvant, CouleurRouge}, {vertesAvant, CouleurVerte}}) {
            const auto apres = carte->lignesDePosition(couleurLigne);
            ASSERT_EQ(apres.size(), avant.size());
            for (std::size_t i = 0; i < avant.size(); ++i) {
                EXPECT_NEAR(apres[i].latDeg, avant[i].latDeg, 0.01 / 60) << i;
                EXPECT_NEAR(apres[i].lonDeg, avant[i].lonDeg, 0.01 / 60) << i;
                EXPECT_NEAR(apres[i].directionDeg, avant[i].directionDeg, 0.01) << i;
            }
        }
    }
}

// A slot an earlier version stored with a two-digit year: its fields give
// today (the year 2026) another line than the one stored with it. A
// transport carries the line of its fields, as "show" draws it, and says
// once that it differs; a redraw carries it there again without a word.
TEST_F(Memoires, UnTransportPrendLaDroiteDesChampsDuJour)
{
    // The older store's keys: 13/12/26 at 10:00, 47°00' N 3°00' W, the
    // artificial horizon, 104°13.38' in hundredths; the line it stored,
    // Zn 207.21 and 4.49 miles. The stand-in reduction gives today Zn
    // 2 x 104 = 208 and 13.38 miles.
    const std::pair<const char*, const char*> ancienne[] = {
        {"AS", "0"},    {"Bord", "2"}, {"Hor", "1"},    {"O4", "1"},     {"Nom", ""},     {"T3", "10"},
        {"T4", "00"},   {"T5", "00"},  {"Td0", "13"},   {"Td1", "12"},   {"Td2", "26"},   {"T6", "3"},
        {"T7", "00"},   {"T8", "47"},  {"T9", "00"},    {"T10", "2"},    {"T11", "0"},    {"T12", "13"},
        {"T13", "104"}, {"T25", "38"}, {"Hem", "Nord"}, {"Lon", "Ouest"}, {"In", "4490"}, {"Az", "207210"},
    };
    for (const auto& [nom, valeur] : ancienne)
        f->reglages.SaveSetting(SectionMemoires, cleMemoire(nom, 0), QString::fromLatin1(valeur));
    enregistre(1, "11", 20, 0, 180, 3);       // the target: 47°20' N 3°00' W
    f->c<QPushButton>("Command6")->click();
    action(2);
    presse(1);
    action(1);
    f->c<QComboBox>("Combo5")->setEditText(QStringLiteral("2"));
    f->messages.affichages.clear();
    presse(0);
    // The line 13.38 miles from the target toward 208°, at right angles to it.
    auto verifieLigne = [&] {
        const auto vertes = carte->lignesDePosition(CouleurVerte);
        ASSERT_EQ(vertes.size(), 1u);
        const double Zn = 208 * M_PI / 180;
        const PointTwips cible = carte->point(47 + 20.0 / 60, 3);
        const double mille = cadre().echelleYTwipsParMin;
        const PointTwips milieu = carte->point(vertes[0].latDeg, vertes[0].lonDeg);
        EXPECT_NEAR(milieu.xTwips, cible.xTwips + 13.38 * mille * std::sin(Zn), 1);
        EXPECT_NEAR(milieu.yTwips, cible.yTwips - 13.38 * mille * std::cos(Zn), 1);
        EXPECT_NEAR(vertes[0].directionDeg, 208 - 90, 0.01);
    };
    verifieLigne();
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte,
              QString::fromUtf8("Droite n° 1 : ses champs donnent aujourd'hui Zn 208,0° et intercept 13,38 milles, "
                                "et non Zn 207,21° et intercept 4,49 milles comme à son enregistrement. La droite "
                                "tracée est celle de ses champs."));

    // Once: carried again, redrawn, shown, it says nothing more.
    presse(0);
    carte->surface.oublie();
    zoom(3000);
    verifieLigne();
    action(2);
    presse(0);
    EXPECT_EQ(d->Zn(), 208.0f);
    EXPECT_EQ(f->messages.affichages.size(), 1);
}

// The dead-reckoning point follows the panel's inputs, in the English
// interface: from a bare position at 06:30, 47°12' N 8°41' W, to 09:30 on
// 200° at 6 knots. A slot of 09:12 at 46°58' N 8°42' W shown puts its time
// and position into the start of the next run, and the point stays, said
// kept beside the run that gave it, until the panel's "Calcul" (showing it
// used to recompute the point from the slot at once). Plane sailing by hand:
//  - 3 h at 6 kn, 18': dlat = 18 cos 200° = -16.91', 47°12' to 46°55.09';
//    dlon = 18 sin 200° / cos 47.2° = -9.06', 8°41' W to 8°50.06' W;
//  - 18 min at 6 kn, 1.8': dlat = -1.69', 46°58' to 46°56.31'; dlon =
//    1.8 sin 200° / cos 46.967° = -0.90', 8°42' W to 8°42.90' W.
TEST_F(Memoires, LePointDEstimeSuitSesEntrees)
{
    QTest::mouseClick(etiquette("Image10", 1), Qt::LeftButton);   // English
    visee("09", "12", -2, 342, 100, 4);
    f->c<QPushButton>("Command2")->click();
    action(0);
    presse(1);
    visee("06", "30", 12, 341, 0, 0);   // a bare position, no sextant reading
    action(0);
    presse(0);
    f->messages.affichages.clear();
    f->c<QPushButton>("Command22")->click();
    ASSERT_EQ(f->c<QComboBox>("Combo1")->currentText(), QStringLiteral("06"));
    parcoursEstime("09", "30", "200", "6");   // the speed given
    EXPECT_EQ(champ("Text15")->text(), QStringLiteral("18"));
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N46.55"));
    EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W008.50"));
    // Each whole in its box, whatever font the machine has for the design's.
    for (const char* nom : {"LabLatEst", "LabLonEst"}) {
        const QLabel* boite = etiquette(nom, -1);
        EXPECT_LE(QFontMetricsF(boite->font()).horizontalAdvance(boite->text()), boite->contentsRect().width())
            << nom;
    }
    const QString route = routeEstime();
    EXPECT_TRUE(route.startsWith(QStringLiteral("Point from 06:30 to 09:30, course 200°, 18 NM, from N47.12 W008.41")))
        << route.toStdString();

    // The slot of 09:12 shown: its time and position start the next run,
    // the point stays until "Calcul".
    action(2);
    presse(1);
    EXPECT_TRUE(f->messages.affichages.isEmpty());
    EXPECT_EQ(f->c<QComboBox>("Combo1")->currentText(), QStringLiteral("09"));
    EXPECT_EQ(f->c<QComboBox>("Combo2")->currentText(), QStringLiteral("12"));
    EXPECT_EQ(champ("Text15")->text(), QStringLiteral("18"));
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N46.55"));
    EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W008.50"));
    EXPECT_TRUE(routeEstime().startsWith(QStringLiteral(
        "Point kept, from an earlier run: from 06:30 to 09:30, course 200°, 18 NM, from N47.12 W008.41")))
        << routeEstime().toStdString();
    f->c<QPushButton>("Command15")->click();
    EXPECT_EQ(champ("Text15")->text(), QStringLiteral("2"));
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N46.56"));
    EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W008.43"));
    EXPECT_TRUE(routeEstime().startsWith(QStringLiteral("Point from 09:12 to 09:30, course 200°")));
    EXPECT_TRUE(routeEstime().endsWith(QStringLiteral("NM, from N46.58 W008.42")));
    EXPECT_TRUE(option("Option1", 4)->isEnabled());
    ASSERT_TRUE(d->estime());
    EXPECT_NEAR(d->estime()->point.latitudeDeg, 46 + 56.3086 / 60, 0.001 / 60);
    EXPECT_NEAR(d->estime()->point.longitudeOuestDeg, 8 + 42.9021 / 60, 0.001 / 60);

    // A new sight at 09:30: the point stays, said kept, with its run.
    champ("Text4")->setText(QStringLiteral("30"));
    f->c<QPushButton>("Command2")->click();
    EXPECT_EQ(f->c<QComboBox>("Combo2")->currentText(), QStringLiteral("30"));
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N46.56"));
    EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W008.43"));
    EXPECT_TRUE(routeEstime().startsWith(QStringLiteral("Point kept, from an earlier run: from 09:12 to 09:30")));
    EXPECT_TRUE(option("Option1", 4)->isEnabled());
    // Carried there: the run's mark at the point shown.
    action(4);
    carte->surface.oublie();
    presse(1);
    const auto marques = carte->cercles(CouleurRouge);
    ASSERT_EQ(marques.size(), 1u);
    const PointTwips point = carte->point(46 + 56.3086 / 60, 8 + 42.9021 / 60);
    EXPECT_NEAR(marques[0].x1Twips, point.xTwips, 0.5);
    EXPECT_NEAR(marques[0].y1Twips, point.yTwips, 0.5);

    // Another end: the point of the new run, from the position shown.
    f->c<QComboBox>("Combo4")->setEditText(QStringLiteral("45"));
    EXPECT_TRUE(routeEstime().startsWith(QStringLiteral("Point from 09:30 to 09:45")));
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N46.57"));   // 1.5' on 200° from 46°58'
    // A latitude emptied and typed again for the next sight: the run still
    // starts from the sight that started it.
    champ("Text8")->clear();
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N46.57"));
    EXPECT_TRUE(option("Option1", 4)->isEnabled());
    champ("Text8")->setText(QStringLiteral("48"));
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N46.57"));
    EXPECT_TRUE(routeEstime().endsWith(QStringLiteral("from N46.58 W008.42"))) << routeEstime().toStdString();
    EXPECT_TRUE(f->messages.affichages.isEmpty());
}

// The run starts at the time and from the position of the sight that
// started it, never from a position typed since for the next sight. A
// running fix as a navigator makes it, by hand:
//  - before any sight, the fields' 47°00' N 3°00' W start the run 08:00 to
//    11:00 on 000° at 6 kn: 18' north, N47.18 W003.00; a latitude emptied to
//    be typed again leaves the point, said kept while the fields give
//    another departure;
//  - the morning sight at 08:00 from there, stored: the same point;
//  - the noon sight's estimated position typed as 47°18' N (the point
//    itself) and its time 11:00, then "Calcul": the point of the morning's
//    run stays, N47.18 and not N47.36 (18' on from the noon position);
//  - the morning line carried to the point: its mark at 47°18' N 3°00' W.
TEST_F(Memoires, LaRouteEstimeePartDeLaViseeQuiLaCommence)
{
    visee("08", "00", 0, 0, 90, 4);
    f->c<QPushButton>("Command22")->click();   // the panel
    f->c<QComboBox>("Combo1")->setEditText(QStringLiteral("08"));
    f->c<QComboBox>("Combo2")->setEditText(QStringLiteral("00"));
    parcoursEstime("11", "00", "0", "6");
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N47.18"));
    EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W003.00"));
    EXPECT_TRUE(routeEstime().startsWith(QStringLiteral("Point de 08:00"))) << routeEstime().toStdString();
    champ("Text8")->clear();
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N47.18"));
    EXPECT_TRUE(routeEstime().startsWith(QString::fromUtf8("Point gardé"))) << routeEstime().toStdString();
    EXPECT_TRUE(option("Option1", 4)->isEnabled());
    champ("Text8")->setText(QStringLiteral("47"));
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N47.18"));
    EXPECT_TRUE(routeEstime().startsWith(QStringLiteral("Point de 08:00"))) << routeEstime().toStdString();

    enregistre(0, "08", 0, 0, 90, 4);
    f->messages.affichages.clear();
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N47.18"));

    champ("Text9")->setText(QStringLiteral("18"));
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N47.18"));
    EXPECT_TRUE(routeEstime().endsWith(QStringLiteral("depuis N47.00 W003.00"))) << routeEstime().toStdString();
    champ("Text3")->setText(QStringLiteral("11"));
    f->c<QPushButton>("Command2")->click();
    EXPECT_EQ(f->c<QComboBox>("Combo1")->currentText(), QStringLiteral("11"));
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N47.18"));
    EXPECT_TRUE(routeEstime().startsWith(QString::fromUtf8("Point gardé"))) << routeEstime().toStdString();
    EXPECT_TRUE(routeEstime().endsWith(QStringLiteral("depuis N47.00 W003.00"))) << routeEstime().toStdString();
    ASSERT_TRUE(d->estime());
    EXPECT_NEAR(d->estime()->point.latitudeDeg, 47 + 18.0 / 60, 0.001 / 60);
    EXPECT_NEAR(d->estime()->point.longitudeOuestDeg, 3.0, 0.001 / 60);
    capture("fenetre-estime-gardee.png");

    action(4);
    carte->surface.oublie();
    presse(0);
    const auto marques = carte->cercles(CouleurRouge);
    ASSERT_EQ(marques.size(), 1u);
    const PointTwips point = carte->point(47 + 18.0 / 60, 3.0);
    EXPECT_NEAR(marques[0].x1Twips, point.xTwips, 0.5);
    EXPECT_NEAR(marques[0].y1Twips, point.yTwips, 0.5);
}

// Only the navigator's hand in the dead-reckoning panel moves its point: a
// sight computed at any time, a redraw that reduces the fields again, a new
// sight after a transport leave the point of the morning's run, its speed
// and distance and the transport to it, and a running fix carries the
// morning line 18' north. A sight computed starts the panel's next run, so
// the point is said kept; a redraw leaves the panel's run as it was, the
// point its run's. Each used to move it, 18 to 144 miles, without a word:
//  - a noon position typed, then a zoom step, a grid button or the map's
//    "Efface": the redraw reduced the fields and ran from them (N47.36);
//  - a noon sight at 13:02: a run of 23 h 58 min, 144 miles (N49.42), or,
//    the distance given, the speed 1 (N47.36); at 15:30 and at 07:15 alike;
//  - a transport, then a star sight at 06:03 on a sheet of its own: the next
//    zoom carried the morning line from the star's position to a new point.
TEST_F(Memoires, UneViseeNeDeplacePasLePointDEstime)
{
    // The noon position typed, the field left, then a redraw.
    auto positionDeMidiPuis = [&](std::function<void()> redessin) {
        return [&, redessin] {
            Fenetre::tape(champ("Text9"), QStringLiteral("18"));
            champ("Text10")->setFocus(Qt::TabFocusReason);
            redessin();
        };
    };
    // A sight at Heure:Minute, "Calcul".
    auto calculA = [&](const char* heure, const char* minute) {
        return [&, heure, minute] {
            visee(heure, minute, 18, 0, 180, 3);
            f->c<QPushButton>("Command2")->click();
        };
    };
    const struct {
        const char* quoi;
        std::function<void()> geste;
        bool gardee;   // the panel's run is another since: the point said kept
    } cas[] = {
        {"zoom", positionDeMidiPuis([&] { zoom(3000); }), false},
        {"grille", positionDeMidiPuis([&] { f->c<QPushButton>("Command12")->click(); }), false},
        {"Efface", positionDeMidiPuis([&] { f->c<QPushButton>("Command16")->click(); }), false},
        {"midi 13:00", calculA("13", "00"), true},
        {"midi 13:02", calculA("13", "02"), true},
        {"15:30", calculA("15", "30"), true},
        {"07:15", calculA("07", "15"), true},
        {"transport puis etoile", [&] {
             action(4);
             presse(3);
             ASSERT_EQ(carte->cercles(CouleurRouge).size(), 1u);
             visee("06", "03", 40, 30, 120, 6, 3);
             f->c<QComboBox>("Combo6")->setCurrentIndex(2);
             f->c<QPushButton>("Command2")->click();
             carte->surface.oublie();
             zoom(3000);
             // The line carried on the morning's sheet stays off the star's.
             EXPECT_TRUE(carte->cercles(CouleurRouge).empty());
             EXPECT_TRUE(carte->lignesDePosition(CouleurVerte).empty());
             EXPECT_TRUE(d->droitesAffichees().transports().empty());
         }, true},
    };
    for (const bool vitesseDonnee : {true, false})
        for (const auto& [quoi, geste, gardee] : cas) {
            SCOPED_TRACE(std::string(quoi) + (vitesseDonnee ? ", la vitesse donnée" : ", la distance donnée"));
            demarre();
            ASSERT_TRUE(f->montreActive());
            matinDUnPointCourant(vitesseDonnee);
            verifiePointDuMatin();
            geste();
            EXPECT_TRUE(f->messages.affichages.isEmpty());
            verifiePointDuMatin();
            // Beside the run that gave it; said kept when the panel's start
            // or departure is now a new sight's.
            EXPECT_EQ(routeEstime(), QString::fromUtf8(gardee ? "Point gardé, d'une route antérieure : de " : "Point de ")
                                         + QString::fromUtf8("10:00 à 13:00, route 0°, 18 milles, depuis N47.00 W003.00"));
            verifieTransportAuPointDuMatin(3);
        }
}

// The running fix of the help page, by hand: the morning line carried 18'
// north, whatever the order the panel's end, course and speed (or
// distance) are typed in, the noon sight at the run's end minute or two
// minutes after it.
//  1. the morning sight computed and stored in 1;
//  2. the panel: end, course, speed or distance, "Calcul";
//  3. the noon sight from the DR position computed and stored in 2;
//  4. "CLS", "Afficher" 2; 5. "Transporter au point d'Estime" 1.
TEST_F(Memoires, LePointCourantDeLAideDansTousLesOrdres)
{
    enum Champ { Fin, Cap, VitesseOuDistance };
    std::array<Champ, 3> ordre{Fin, Cap, VitesseOuDistance};
    do {
        for (const bool vitesseDonnee : {true, false})
            for (const char* minuteMidi : {"00", "02"}) {
                SCOPED_TRACE(testing::Message() << "ordre " << ordre[0] << ordre[1] << ordre[2]
                                                << (vitesseDonnee ? ", vitesse" : ", distance") << ", midi 13:"
                                                << minuteMidi);
                demarre();
                ASSERT_TRUE(f->montreActive());
                enregistre(0, "10", 0, 0, 90, 4);
                f->c<QPushButton>("Command22")->click();
                for (const Champ champPanneau : ordre)
                    switch (champPanneau) {
                    case Fin:
                        f->c<QComboBox>("Combo3")->setEditText(QStringLiteral("13"));
                        f->c<QComboBox>("Combo4")->setEditText(QStringLiteral("00"));
                        break;
                    case Cap: Fenetre::tape(champ("Text1"), QStringLiteral("0")); break;
                    case VitesseOuDistance:
                        Fenetre::tape(champ(vitesseDonnee ? "Text2" : "Text15"),
                                      vitesseDonnee ? QStringLiteral("6") : QStringLiteral("18"));
                        break;
                    }
                f->c<QPushButton>("Command15")->click();
                verifiePointDuMatin();

                enregistre(1, "13", 18, 0, 180, 3);
                champ("Text4")->setText(QString::fromLatin1(minuteMidi));
                f->c<QPushButton>("Command2")->click();
                action(0);
                presse(1);
                f->c<QPushButton>("Command6")->click();
                action(2);
                presse(1);
                EXPECT_TRUE(f->messages.affichages.isEmpty());
                verifiePointDuMatin();
                verifieTransportAuPointDuMatin(0);
            }
    } while (std::next_permutation(ordre.begin(), ordre.end()));
}

// The pick-up chains the next leg: the point clicked into the sight's
// fields is where the panel's next run starts, and the end of the run that
// gave it is when, speed or distance given. By hand: the morning sight at
// 10:00 from 47°00' N 3°00' W, 10:00 to 13:00 on 000° at 6 kn, 18 miles
// north: 47°18' N; picked up, the start is 13:00, and "Calcul" then is a run
// of no length, which shows the point again, kept, with the transport to
// it; 13:00 to 16:00, 18 miles more: 47°36' N, the longitude unchanged, the
// run naming its departure the point picked up from the morning's run. The
// next leg used to start again from the morning sight: N47.18 again,
// "depuis N47.00"; then, the start left at 10:00, "Calcul" right after the
// pick-up ran the morning's leg again from the point: N47.36 at 13:00, the
// morning line carried there 18' off.
TEST_F(Memoires, LaRepriseDuPointEstLeDepartDeLaRouteSuivante)
{
    for (const bool vitesseDonnee : {true, false})
        for (const bool calculAussitot : {false, true}) {
            SCOPED_TRACE(std::string(vitesseDonnee ? "la vitesse donnée" : "la distance donnée")
                         + (calculAussitot ? ", Calcul aussitôt repris" : ""));
            demarre();
            matinDUnPointCourant(vitesseDonnee);
            verifiePointDuMatin();
            EXPECT_EQ(routeEstime().toStdString(), "Point de 10:00 à 13:00, route 0°, 18 milles, depuis N47.00 W003.00");

            QTest::mouseClick(etiquette("LabLatEst", -1), Qt::LeftButton);
            EXPECT_EQ(champ("Text8")->text(), QStringLiteral("47"));
            EXPECT_EQ(champ("Text9")->text(), QStringLiteral("18"));
            EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QString());
            EXPECT_FALSE(option("Option1", 4)->isEnabled());
            EXPECT_EQ(f->c<QComboBox>("Combo1")->currentText() + f->c<QComboBox>("Combo2")->currentText(),
                      QStringLiteral("1300"));

            if (calculAussitot) {
                f->c<QPushButton>("Command15")->click();
                EXPECT_TRUE(f->messages.affichages.isEmpty());
                verifiePointDuMatin();
                EXPECT_EQ(routeEstime().toStdString(), "Point gardé, d'une route antérieure : de 10:00 à 13:00, "
                                                       "route 0°, 18 milles, depuis N47.00 W003.00");
                ASSERT_TRUE(d->estime());
                EXPECT_NEAR(d->estime()->point.latitudeDeg, 47 + 18.0 / 60, 0.001 / 60);
                verifieTransportAuPointDuMatin(3);
            }

            f->c<QComboBox>("Combo3")->setEditText(QStringLiteral("16"));
            f->c<QPushButton>("Command15")->click();
            EXPECT_TRUE(f->messages.affichages.isEmpty());
            EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N47.36"));
            EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W003.00"));
            EXPECT_EQ(champ("Text2")->text(), QStringLiteral("6"));
            EXPECT_EQ(champ("Text15")->text(), QStringLiteral("18"));
            EXPECT_EQ(routeEstime().toStdString(), "Point de 13:00 à 16:00, route 0°, 18 milles, depuis N47.18 W003.00, "
                                                   "point repris de la route de 10:00 à 13:00");
            // Every line whole in its box.
            const QLabel* route = etiquette("LabRouteEst", -1);
            EXPECT_LE(route->heightForWidth(route->width()), route->height());
            capture("fenetre-estime-point-repris.png");
            ASSERT_TRUE(d->estime());
            EXPECT_NEAR(d->estime()->point.latitudeDeg, 47 + 36.0 / 60, 0.001 / 60);
            EXPECT_NEAR(d->estime()->point.longitudeOuestDeg, 3.0, 0.001 / 60);
            EXPECT_TRUE(option("Option1", 4)->isEnabled());
            verifieTransportAuPointDuMatin(3, 47 + 36.0 / 60);
        }
}

// A redraw after the pick-up draws the sheet again, and leaves the
// dead-reckoning panel as the navigator left it: the start the pick-up put,
// the times typed, the speed or distance given, the departure the point
// picked up. The next leg, its 13:00 and 16:00 typed before or after a zoom
// step, a grid button or the map's "Efface": by hand as above, 13:00 to
// 16:00 on 000° at 6 kn (or 18 miles given) from 47°18' N 3°00' W, 18'
// north: N47.36 W003.00. The redraw used to reduce the fields' sight again
// and put its 10:00 into the start: typed before, the leg ran 10:00 to
// 16:00, 36 miles, to N47.54 (the distance given, the speed turned to 3);
// typed after, the point was right but its departure named "position de la
// visée de 10:00", a sight taken at 47°00'.
TEST_F(Memoires, UnRedessinApresLaRepriseLaisseLePanneauEstime)
{
    const std::pair<const char*, std::function<void()>> redessins[] = {
        {"zoom", [&] { zoom(3000); }},
        {"grille", [&] { f->c<QPushButton>("Command12")->click(); }},
        {"Efface", [&] { f->c<QPushButton>("Command16")->click(); }},
    };
    auto heures = [&] {
        QStringList h;
        for (const char* liste : {"Combo1", "Combo2", "Combo3", "Combo4"})
            h << f->c<QComboBox>(liste)->currentText();
        return h.join(QLatin1Char(' '));
    };
    for (const bool vitesseDonnee : {true, false})
        for (const auto& [quoi, redessin] : redessins)
            for (const bool heuresAvant : {false, true}) {
                SCOPED_TRACE(std::string(quoi) + (heuresAvant ? " après les heures tapées" : " avant les heures")
                             + (vitesseDonnee ? ", la vitesse donnée" : ", la distance donnée"));
                demarre();
                ASSERT_TRUE(f->montreActive());
                matinDUnPointCourant(vitesseDonnee);
                QTest::mouseClick(etiquette("LabLatEst", -1), Qt::LeftButton);
                ASSERT_EQ(champ("Text9")->text(), QStringLiteral("18"));
                auto tapeLesHeures = [&] {
                    f->c<QComboBox>("Combo1")->setEditText(QStringLiteral("13"));
                    f->c<QComboBox>("Combo2")->setEditText(QStringLiteral("00"));
                    f->c<QComboBox>("Combo3")->setEditText(QStringLiteral("16"));
                    f->c<QComboBox>("Combo4")->setEditText(QStringLiteral("00"));
                };
                if (heuresAvant)
                    tapeLesHeures();
                carte->surface.oublie();
                redessin();
                // Drawn: the sight of the fields on its sheet.
                EXPECT_EQ(carte->lignesDePosition(CouleurRouge).size(), 1u);
                if (!heuresAvant)
                    tapeLesHeures();
                EXPECT_EQ(heures(), QStringLiteral("13 00 16 00"));
                f->c<QPushButton>("Command15")->click();
                EXPECT_TRUE(f->messages.affichages.isEmpty());
                EXPECT_EQ(heures(), QStringLiteral("13 00 16 00"));
                EXPECT_EQ(champ("Text2")->text(), QStringLiteral("6"));
                EXPECT_EQ(champ("Text15")->text(), QStringLiteral("18"));
                EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N47.36"));
                EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W003.00"));
                EXPECT_EQ(routeEstime().toStdString(),
                          "Point de 13:00 à 16:00, route 0°, 18 milles, depuis N47.18 W003.00, "
                          "point repris de la route de 10:00 à 13:00");
                ASSERT_TRUE(d->estime());
                EXPECT_NEAR(d->estime()->point.latitudeDeg, 47 + 36.0 / 60, 0.001 / 60);
                EXPECT_NEAR(d->estime()->point.longitudeOuestDeg, 3.0, 0.001 / 60);
            }
}

// A running fix through the pick-up, the road the point's tooltip invites:
//  1. the morning sight at 09:12 from 46°58' N 8°42' W (Zn 100, 4 miles),
//     stored in slot 4; the run 09:12 to 12:12 on 200° at 6 kn, 18 miles;
//  2. the point picked up into the sight's fields: the panel's start is
//     12:12, the end of the run; the panel's "Calcul" pressed right then to
//     see the point again, or not;
//  3. the noon sight at 12:12 computed from there: the panel's start is
//     12:12, its end too;
//  4. the panel's "Calcul", a run of no length, shows the point again, said
//     kept, and gives back "Transporter au point d'Estime";
//  5. slot 4 carried to the point.
// Plane sailing by hand from 46°58' (46.9667°), cos 46.9667° = 0.682424:
//     dlat = 18 cos 200° = 18 x -0.939693 = -16.9145'  -> 46°41.0855' N
//     dlon = 18 sin 200° / cos 46.9667° = 18 x -0.342020 / 0.682424
//          = -9.0213' (eastward is negative here: 200° runs west)
//     8°42' W + 9.0213' = 8°51.0213' W                 -> N46.41 W008.51.
// The morning line: its middle 4 miles from the point toward 100° (4 sin 100°
// = 3.9392' east, 4 cos 100° = -0.6946', south), at right angles to 100°.
// A run of no length after the pick-up used to do nothing, without a word:
// no point shown, the transport greyed. "Calcul" right after the pick-up
// used to run 09:12 to 12:12 again from the point picked up, to N46.24
// W009.00, which the noon sight kept: the morning line carried 3.3 miles
// off.
TEST_F(Memoires, LePointCourantParLaRepriseDuPoint)
{
    const double latPoint = 46 + 41.0855 / 60, lonPoint = 8 + 51.0213 / 60;
    const std::string routeGardee =
        "Point gardé, d'une route antérieure : de 09:12 à 12:12, route 200°, 18 milles, depuis N46.58 W008.42";
    for (const bool calculAussitot : {false, true}) {
        SCOPED_TRACE(calculAussitot ? "Calcul aussitôt repris" : "Calcul après la visée de midi");
        demarre();
        visee("09", "12", -2, 342, 100, 4);
        f->c<QPushButton>("Command2")->click();
        action(0);
        presse(3);
        f->c<QPushButton>("Command22")->click();
        parcoursEstime("12", "12", "200", "6");
        ASSERT_EQ(champ("Text15")->text(), QStringLiteral("18"));
        EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N46.41"));
        EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W008.51"));
        ASSERT_TRUE(d->estime());
        EXPECT_NEAR(d->estime()->point.latitudeDeg, latPoint, 0.001 / 60);
        EXPECT_NEAR(d->estime()->point.longitudeOuestDeg, lonPoint, 0.001 / 60);

        QTest::mouseClick(etiquette("LabLonEst", -1), Qt::LeftButton);
        EXPECT_EQ(champ("Text8")->text() + champ("Text9")->text(), QStringLiteral("4641"));
        EXPECT_EQ(champ("Text6")->text() + champ("Text7")->text(), QStringLiteral("0851"));
        EXPECT_TRUE(option("OptN", 0)->isChecked());
        EXPECT_TRUE(option("OptE", 1)->isChecked());
        EXPECT_EQ(f->c<QComboBox>("Combo1")->currentText() + f->c<QComboBox>("Combo2")->currentText(),
                  QStringLiteral("1212"));
        if (calculAussitot) {
            f->c<QPushButton>("Command15")->click();
            EXPECT_TRUE(f->messages.affichages.isEmpty());
            EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N46.41"));
            EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W008.51"));
            EXPECT_EQ(champ("Text15")->text(), QStringLiteral("18"));
            EXPECT_EQ(routeEstime().toStdString(), routeGardee);
            EXPECT_TRUE(option("Option1", 4)->isEnabled());
        }
        // The noon sight from the position picked up: its time and reading.
        champ("Text3")->setText(QStringLiteral("12"));
        champ("Text4")->setText(QStringLiteral("12"));
        champ("Text13")->setText(QStringLiteral("88"));
        champ("Text12")->setText(QStringLiteral("3"));
        f->c<QPushButton>("Command2")->click();
        EXPECT_NEAR(d->LatEstimee(), 46 + 41.0 / 60, 1e-5);
        EXPECT_NEAR(d->LonEstimee(), 8 + 51.0 / 60, 1e-5);
        EXPECT_EQ(f->c<QComboBox>("Combo1")->currentText() + f->c<QComboBox>("Combo2")->currentText(),
                  QStringLiteral("1212"));

        f->c<QPushButton>("Command15")->click();
        EXPECT_TRUE(f->messages.affichages.isEmpty());
        EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N46.41"));
        EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W008.51"));
        EXPECT_EQ(routeEstime().toStdString(), routeGardee);
        ASSERT_TRUE(option("Option1", 4)->isEnabled());
        QTest::mouseClick(option("Option1", 4), Qt::LeftButton);
        ASSERT_TRUE(option("Option1", 4)->isChecked());
        verifieTransportAuPoint(3, latPoint, lonPoint, 3.9392, 0.6946, 10);
        EXPECT_TRUE(f->messages.affichages.isEmpty());
    }
}

// The run says when it starts from the position of a sight taken at
// another time than its start: the noon sight at 12:12 from 46°41' N
// 8°51' W computed first, then the start typed as 09:12. The run 09:12 to
// 12:12 at 6 kn on 200° departs from the noon position (the last sight's):
// 18 miles, by hand 46°41' - 16.9145' = 46°24.0855' N, 8°51' W + 18 x
// 0.342020 / cos 46.6833° (0.686030) = 8°59.9739' W: N46.24 W009.00. The
// run line used to end at the position, as if it were the 09:12 one.
TEST_F(Memoires, LaRouteNommeLaViseeDUneAutreHeure)
{
    const struct {
        int drapeau;   // the interface language's flag
        const char* route;
        const char* routeGardee;   // after a later sight
    } cas[] = {
        {0, "Point de 09:12 à 12:12, route 200°, 18 milles, depuis N46.41 W008.51, position de la visée de 12:12",
         "Point gardé, d'une route antérieure : de 09:12 à 12:12, route 200°, 18 milles, depuis N46.41 W008.51, "
         "position de la visée de 12:12"},
        {1, "Point from 09:12 to 12:12, course 200°, 18 NM, from N46.41 W008.51, the position of the sight at 12:12",
         "Point kept, from an earlier run: from 09:12 to 12:12, course 200°, 18 NM, from N46.41 W008.51, the "
         "position of the sight at 12:12"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.drapeau);
        demarre();
        QTest::mouseClick(etiquette("Image10", c.drapeau), Qt::LeftButton);
        visee("12", "12", -19, 351, 176, 3);
        f->c<QPushButton>("Command2")->click();
        f->c<QPushButton>("Command22")->click();
        f->c<QComboBox>("Combo1")->setEditText(QStringLiteral("09"));
        f->c<QComboBox>("Combo2")->setEditText(QStringLiteral("12"));
        parcoursEstime("12", "12", "200", "6");
        EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N46.24"));
        EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W009.00"));
        EXPECT_EQ(routeEstime().toStdString(), c.route);
        EXPECT_TRUE(f->messages.affichages.isEmpty());
        capture(c.drapeau == 0 ? "fenetre-estime-autre-heure.png" : "fenetre-estime-autre-heure-en.png");
        // A sight at 12:30 since: the point kept, said so, its departure
        // still named, every line whole in its box.
        champ("Text4")->setText(QStringLiteral("30"));
        f->c<QPushButton>("Command2")->click();
        EXPECT_EQ(routeEstime().toStdString(), c.routeGardee);
        const QLabel* route = etiquette("LabRouteEst", -1);
        EXPECT_LE(route->heightForWidth(route->width()), route->height());
        capture(c.drapeau == 0 ? "fenetre-estime-autre-heure-gardee.png" : "fenetre-estime-autre-heure-gardee-en.png");
    }
}

// A redraw shows the sheet as it was: a sight computed and not stored, then
// a stored line added to its sheet in red. A zoom step, each grid button
// and the map's "Efface" used to rebuild the sheet around the stored line,
// the computed line gone.
TEST_F(Memoires, UnRedessinGardeLaFeuilleDeLaViseeCalculee)
{
    enregistre(0, "08", 0, 0, 90, 5);
    visee("11", "00", 20, 0, 180, 3);
    f->c<QPushButton>("Command2")->click();   // its own sheet, not stored
    action(2);
    presse(0);
    ASSERT_EQ(couleur("LHeure", 0), Rouge);
    const auto avant = carte->lignesDePosition(CouleurRouge);
    ASSERT_EQ(avant.size(), 2u);
    const float latCentre = cadre().latCentreDeg, lonCentre = cadre().lonCentreDeg;
    EXPECT_NEAR(latCentre, 47 + 20.0 / 60, 1e-5);

    const std::pair<const char*, std::function<void()>> redessins[] = {
        {"zoom", [&] { zoom(3000); }},
        {"Command12", [&] { f->c<QPushButton>("Command12")->click(); }},
        {"Command14", [&] { f->c<QPushButton>("Command14")->click(); }},
        {"Command16", [&] { f->c<QPushButton>("Command16")->click(); }},
    };
    for (const auto& [quoi, redessin] : redessins) {
        SCOPED_TRACE(quoi);
        redessin();
        EXPECT_TRUE(f->messages.affichages.isEmpty());
        EXPECT_EQ(cadre().latCentreDeg, latCentre);
        EXPECT_EQ(cadre().lonCentreDeg, lonCentre);
        EXPECT_EQ(couleur("LHeure", 0), Rouge);
        const auto apres = carte->lignesDePosition(CouleurRouge);
        ASSERT_EQ(apres.size(), avant.size());
        for (std::size_t i = 0; i < avant.size(); ++i) {
            EXPECT_NEAR(apres[i].latDeg, avant[i].latDeg, 0.01 / 60) << i;
            EXPECT_NEAR(apres[i].lonDeg, avant[i].lonDeg, 0.01 / 60) << i;
            EXPECT_NEAR(apres[i].directionDeg, avant[i].directionDeg, 0.01) << i;
        }
    }
    // The stored line taken off: the computed one stays, alone.
    action(6);
    presse(0);
    EXPECT_EQ(cadre().latCentreDeg, latCentre);
    const auto seule = carte->lignesDePosition(CouleurRouge);
    ASSERT_EQ(seule.size(), 1u);
    EXPECT_NEAR(seule[0].latDeg, avant[0].latDeg, 0.01 / 60);
    EXPECT_NEAR(seule[0].lonDeg, avant[0].lonDeg, 0.01 / 60);
}

// The title and the result boxes belong to a line that is drawn, in the
// English interface: a Sun slot shown on its own is titled by the Sun (it
// was "Sight: " and nothing); a star added, then taken off the sheet, leaves
// neither its name in the title nor its results in the boxes (they read the
// star's while only the Sun's line was drawn); both taken off, in either
// order, leave an empty sheet and a title that names none (it kept the Sun).
TEST_F(Memoires, LeTitreNommeUneDroiteTracee)
{
    QTest::mouseClick(etiquette("Image10", 1), Qt::LeftButton);   // English
    enregistre(3, "10", 0, 0, 90, 4);        // the Sun
    enregistreEtoile(1, "11", 20, 1);        // Achenar
    f->c<QPushButton>("Command6")->click();
    action(2);
    auto titre = [&] {
        d->Timer1_Timer();
        return d->windowTitle();
    };

    presse(3);
    EXPECT_TRUE(titre().endsWith(QStringLiteral("Sight: Sun"))) << titre().toStdString();
    presse(1);
    EXPECT_TRUE(titre().endsWith(QStringLiteral("Sight: Achenar"))) << titre().toStdString();
    EXPECT_FALSE(etiquette("Affichage_Intercept", -1)->text().isEmpty());
    action(6);
    presse(1);
    ASSERT_EQ(carte->lignesDePosition(CouleurRouge).size(), 1u);
    EXPECT_TRUE(titre().endsWith(QStringLiteral("Sight: Sun"))) << titre().toStdString();
    EXPECT_EQ(etiquette("Affichage_Azimuth", -1)->text(), QString());
    EXPECT_EQ(etiquette("Affichage_Intercept", -1)->text(), QString());
    EXPECT_TRUE(f->messages.affichages.isEmpty());
    // The Sun taken off too: the sheet is empty and the title names none.
    action(6);
    presse(3);
    EXPECT_TRUE(cadre().sansCarte());
    EXPECT_TRUE(titre().endsWith(QStringLiteral("Sight: "))) << titre().toStdString();
    // The other way round: the Sun taken off first leaves Achenar's line,
    // which the title goes on naming; then none.
    action(2);
    presse(3);
    presse(1);
    action(6);
    presse(3);
    EXPECT_FALSE(cadre().sansCarte());
    EXPECT_TRUE(titre().endsWith(QStringLiteral("Sight: Achenar"))) << titre().toStdString();
    action(6);
    presse(1);
    EXPECT_TRUE(cadre().sansCarte());
    EXPECT_TRUE(titre().endsWith(QStringLiteral("Sight: "))) << titre().toStdString();

    // On the sheet of a star computed, the Sun added and taken off: the star's.
    f->c<QPushButton>("Command6")->click();
    visee("12", "00", 20, 0, 100, 3, 3);
    f->c<QComboBox>("Combo6")->setCurrentIndex(2);   // Acrux
    f->c<QPushButton>("Command2")->click();
    action(2);
    presse(3);
    EXPECT_TRUE(titre().endsWith(QStringLiteral("Sight: Sun"))) << titre().toStdString();
    action(6);
    presse(3);
    EXPECT_TRUE(titre().endsWith(QStringLiteral("Sight: Acrux"))) << titre().toStdString();
    EXPECT_EQ(etiquette("Affichage_Intercept", -1)->text(), QString());
    // The only line taken off: the title names none.
    f->c<QPushButton>("Command6")->click();
    presse(3);
    action(6);
    presse(3);
    EXPECT_TRUE(cadre().sansCarte());
    EXPECT_TRUE(titre().endsWith(QStringLiteral("Sight: "))) << titre().toStdString();
}

// The dead reckoning from the sight's position, the transport of a stored
// line to its point with the run, and the point taken into the sight.
TEST_F(Memoires, EstimeEtTransportAuPointDEstime)
{
    enregistre(0, "08", 0, 0, 90, 4);
    f->c<QPushButton>("Command22")->click();   // the panel
    EXPECT_FALSE(option("Option1", 4)->isEnabled());
    // 47° N 3° W, 08:00 to 10:30 at 6 knots on 090: 15 miles, 15 / cos 47° = 21.99' of longitude.
    parcoursEstime("10", "30", "90", "6");   // the speed given
    EXPECT_EQ(champ("Text15")->text(), QStringLiteral("15"));
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N47.00"));
    EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W002.38"));
    EXPECT_EQ(f->c<QPushButton>("Command15")->toolTip(), QStringLiteral("Temps route = 02:30:00"));
    ASSERT_TRUE(d->estime());
    EXPECT_NEAR(d->estime()->point.longitudeOuestDeg, 3 - 15 / std::cos(47 * M_PI / 180) / 60, 1e-5);
    EXPECT_TRUE(option("Option1", 4)->isEnabled());

    f->c<QPushButton>("Command6")->click();
    action(2);
    presse(0);
    action(4);
    carte->surface.oublie();
    presse(0);
    const PointTwips p = carte->point(47, d->estime()->point.longitudeOuestDeg);
    const auto rouges = carte->cercles(CouleurRouge);
    ASSERT_EQ(rouges.size(), 1u);
    EXPECT_NEAR(rouges[0].x1Twips, p.xTwips, 0.5);
    const auto route = carte->surface.lignes(CouleurRouge);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back().style, StyleTrait::Pointilles);
    EXPECT_NEAR(route.back().x2Twips - route.back().x1Twips, 15 * cadre().echelleYTwipsParMin, 0.5);

    // A new run: the next redraw carries the line to the new point.
    champ("Text1")->setText(QStringLiteral("0"));
    f->c<QPushButton>("Command15")->click();
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N47.15"));
    carte->surface.oublie();
    zoom(2500);
    const PointTwips nord = carte->point(47.25, 3);
    const auto marques = carte->cercles(CouleurRouge);
    ASSERT_EQ(marques.size(), 1u);
    EXPECT_NEAR(marques[0].x1Twips, nord.xTwips, 0.5);
    EXPECT_NEAR(marques[0].y1Twips, nord.yTwips, 0.5);
    champ("Text1")->setText(QStringLiteral("90"));
    f->c<QPushButton>("Command15")->click();

    capture("fenetre-estime.png");

    // The point into the sight's fields.
    QTest::mouseClick(etiquette("LabLatEst", -1), Qt::LeftButton);
    EXPECT_EQ(champ("Text8")->text(), QStringLiteral("47"));
    EXPECT_EQ(champ("Text9")->text(), QStringLiteral("00"));
    EXPECT_EQ(champ("Text6")->text(), QStringLiteral("02"));
    EXPECT_EQ(champ("Text7")->text(), QStringLiteral("38"));
    EXPECT_TRUE(option("OptE", 1)->isChecked());
    EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QString());
    EXPECT_FALSE(option("Option1", 4)->isEnabled());
}

// The dead-reckoning panel never shows a point its fields do not give: a
// speed typed negative, a course that is no number, a speed too large for a
// run clear the point, the transport to it and the distance derived for it
// (after "1e30", "1e308" left "3000...000" there); "Calcul" names the field.
// Typing says nothing: the box would stop every keystroke.
TEST_F(Memoires, EstimeSansPointQuandUnChampEstFaux)
{
    enregistre(0, "08", 0, 0, 90, 4);
    f->c<QPushButton>("Command22")->click();
    parcoursEstime("10", "30", "90", "6");   // the speed given
    ASSERT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W002.38"));
    ASSERT_TRUE(option("Option1", 4)->isEnabled());

    // Each is typed, the point computed again at every keystroke.
    const struct {
        const char* champ;
        const char* texte;
        const char* dit;   // the box "Calcul" shows
    } cas[] = {
        {"Text2", "-6", "Vitesse : « -6 » est négatif. Tapez une valeur positive ou nulle. Le point d'estime est effacé."},
        {"Text1", "est", "Route Suivie : « est » n'est pas une route utilisable. Tapez-la en degrés, par exemple "
                         "215. Le point d'estime est effacé."},
        {"Text2", "1e308", "Vitesse : « 1e308 » n'est pas un nombre utilisable. Tapez par exemple 7,5. Le point "
                           "d'estime est effacé."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        QLineEdit* faux = champ(c.champ);
        const QString juste = faux->text();
        faux->setFocus(Qt::TabFocusReason);
        faux->selectAll();
        QTest::keyClicks(faux, QString::fromUtf8(c.texte));
        EXPECT_TRUE(f->messages.affichages.isEmpty());
        EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QString());
        EXPECT_EQ(routeEstime(), QString());
        EXPECT_FALSE(option("Option1", 4)->isEnabled());
        EXPECT_EQ(champ("Text15")->text(), QString());   // derived for no point
        f->c<QPushButton>("Command15")->click();
        EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QString());
        EXPECT_FALSE(option("Option1", 4)->isEnabled());
        EXPECT_FALSE(d->estime());
        ASSERT_EQ(f->messages.affichages.size(), 1);
        EXPECT_EQ(f->messages.affichages[0].texte, QString::fromUtf8(c.dit));
        EXPECT_TRUE(faux->hasFocus());
        EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QString());
        f->messages.affichages.clear();
        // Mended: the point again.
        faux->selectAll();
        QTest::keyClicks(faux, juste);
        f->c<QPushButton>("Command15")->click();
        EXPECT_TRUE(f->messages.affichages.isEmpty());
        EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W002.38"));
        EXPECT_EQ(champ("Text15")->text(), QStringLiteral("15"));
        EXPECT_TRUE(option("Option1", 4)->isEnabled());
    }

    // The transport chosen while the point is cleared: said, nothing drawn.
    f->c<QPushButton>("Command6")->click();
    action(2);
    presse(0);
    action(4);
    champ("Text2")->setFocus(Qt::TabFocusReason);
    champ("Text2")->selectAll();
    QTest::keyClicks(champ("Text2"), QStringLiteral("-"));
    carte->surface.oublie();
    presse(0);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte,
              QString::fromUtf8("Pas de point d'estime : calculez-le d'abord dans le module Estime."));
    EXPECT_TRUE(carte->cercles(CouleurRouge).empty());
}

// A switch of language changes the panels' texts, never their values: the
// dead-reckoning point, the run in its tooltip, the fields.
TEST_F(Memoires, UnChangementDeLangueGardeLEstime)
{
    f->c<QPushButton>("Command22")->click();
    visee("08", "00", 0, 0, 90, 4);
    f->c<QPushButton>("Command2")->click();
    parcoursEstime("10", "30", "90", "6");   // the speed given
    ASSERT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N47.00"));
    for (const int drapeau : {1, 0}) {
        SCOPED_TRACE(drapeau);
        QTest::mouseClick(etiquette("Image10", drapeau), Qt::LeftButton);
        EXPECT_EQ(etiquette("LabLatEst", -1)->text(), QStringLiteral("N47.00"));
        EXPECT_EQ(etiquette("LabLonEst", -1)->text(), QStringLiteral("W002.38"));
        EXPECT_EQ(f->c<QPushButton>("Command15")->toolTip(), QStringLiteral("Temps route = 02:30:00"));
        EXPECT_EQ(champ("Text2")->text(), QStringLiteral("6"));
        EXPECT_EQ(champ("Text15")->text(), QStringLiteral("15"));
        EXPECT_EQ(champ("Text8")->text(), QStringLiteral("47"));
        EXPECT_TRUE(option("Option1", 4)->isEnabled());
    }
    EXPECT_EQ(etiquette("Label40", -1)->text(), QStringLiteral("Vitesse"));   // the texts did change back
}

// The course-and-distance panel takes the slots' positions, whatever the
// action chosen, and computes course and distance.
TEST_F(Memoires, CapsEtDistancesDepuisLesMemoires)
{
    enregistre(0, "08", 0, 0, 90, 4);       // 47°00' N 3°00' W
    enregistre(1, "09", 60, 0, 90, 4);      // 48°00' N 3°00' W
    f->c<QPushButton>("Command9")->click();
    ASSERT_TRUE(f->c<QWidget>("Frame2")->isVisible());
    EXPECT_FALSE(f->c<QWidget>("Frame7")->isVisible());
    action(3);   // "Effacer": the panel takes the press all the same
    QTest::keyClick(d, Qt::Key_F5);
    QTest::keyClick(d, Qt::Key_F6);
    EXPECT_TRUE(f->messages.affichages.isEmpty());
    EXPECT_EQ(cle("T3", 0), QStringLiteral("08"));
    EXPECT_EQ(champ("Text14")->text(), QStringLiteral("47"));
    EXPECT_EQ(champ("Text20")->text(), QStringLiteral("48"));
    EXPECT_TRUE(option("OptE", 3)->isChecked());   // departure West
    EXPECT_TRUE(option("OptE", 4)->isChecked());   // arrival West
    EXPECT_TRUE(f->c<QRadioButton>("Option3")->isChecked());
    // An empty slot gives no position: said, and the arrival stays.
    QTest::keyClick(d, Qt::Key_F7);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte, QString::fromUtf8("Cette mémoire est vide."));
    EXPECT_EQ(champ("Text20")->text(), QStringLiteral("48"));
    EXPECT_TRUE(option("OptN", 5)->isChecked());
    f->messages.affichages.clear();
    f->c<QPushButton>("Command10")->click();
    EXPECT_EQ(champ("Text24")->text(), QStringLiteral("000"));
    EXPECT_EQ(champ("Text23")->text(), QStringLiteral("060,0"));
    EXPECT_EQ(champ("Text14")->toolTip(), QStringLiteral("47"));
    EXPECT_EQ(champ("Text17")->toolTip(), QStringLiteral("-3"));

    champ("Text20")->setText(QStringLiteral("47"));
    f->c<QPushButton>("Command10")->click();
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].texte, QStringLiteral("Le départ et l'arrivée sont le même point."));
    EXPECT_EQ(f->messages.affichages[0].titre, QStringLiteral("Caps et distances"));
    EXPECT_EQ(champ("Text24")->text(), QStringLiteral("000"));   // the results stay

    if (!qgetenv("PELMORA_CAPTURES").isEmpty()) {
        f->c<QPushButton>("Command22")->click();   // the dead-reckoning panel beside it
        capture("fenetre-caps-distances.png");
    }

    champ("Text19")->setText(QStringLiteral("trente"));
    f->c<QPushButton>("Command10")->click();
    ASSERT_EQ(f->messages.affichages.size(), 2);
    EXPECT_TRUE(f->messages.affichages[1].texte.contains(QStringLiteral("trente")));
}

// A course that rounds to 360 reads 360: from 0° N 0° E to 10° N 0°02,4' W
// the course is 360 - 0.2°.
TEST_F(Memoires, UnCapQuiArrondiA360SeLit360)
{
    f->c<QPushButton>("Command9")->click();
    for (const auto& [nom, texte] : {std::pair{"Text14", "0"}, {"Text16", "0"}, {"Text17", "0"}, {"Text18", "0"},
                                     {"Text20", "10"}, {"Text19", "0"}, {"Text22", "0"}, {"Text21", "2,4"}})
        champ(nom)->setText(QString::fromLatin1(texte));
    option("OptE", 4)->setChecked(true);   // arrival West
    f->c<QPushButton>("Command10")->click();
    EXPECT_TRUE(f->messages.affichages.isEmpty());
    EXPECT_EQ(champ("Text24")->text(), QStringLiteral("360"));
    EXPECT_EQ(champ("Text23")->text(), QStringLiteral("600,0"));
}

} // namespace
} // namespace pelmora::test
