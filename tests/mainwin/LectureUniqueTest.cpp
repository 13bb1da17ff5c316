// One reading of each field on every road into the reduction, through the
// window and with the program's own reductions: typing then F6 with the
// field not yet left, "Calcul", "Ouvre" of a sight file, a recalled slot, a
// start with stored settings. A two-digit year is the year the field shows
// once left; a time or an angle is never taken to another value than the
// field shows (a fraction or a sign is refused); degrees and minutes are
// checked together; the azimuth lies in [0, 360).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "FenetreTest.h"
#include "mainwin/ServicesProgramme.h"
#include "platform/ChoixFichier.h"
#include "storedlines/MemoireDroite.h"

namespace pelmora::test {
namespace {

// The chart as the window drives it: the lines of the sheets drawn.
struct Feuilles : CarteDonnees {
    std::vector<DroiteHauteur> droites;
    void traceFeuille(const DroiteHauteur& d, const ChampsPositionEstimee&, int) override { droites.push_back(d); }
    void ajouteDroite(const DroiteHauteur& d, const ChampsPositionEstimee&) override { droites.push_back(d); }
};

struct LectureUnique : ::testing::Test {
    void SetUp() override
    {
        if (!std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()).starts_with("Demarrage"))
            demarre();
    }
    void demarre()
    {
        ServicesDonnees s = ServicesProgramme();
        s.carte = carte;
        s.choixFichier = choix;
        f = std::make_unique<Fenetre>(QSize(1280, 1024), s);
        for (const auto& [cle, valeur] : reglages)
            f->reglages.SaveSetting(QStringLiteral("Valeurs"), cle, valeur);
        d = &f->demarre();
        ASSERT_TRUE(f->montreActive());
    }
    QLineEdit* champ(const char* nom, int index = -1) { return f->c<QLineEdit>(nom, index); }
    QRadioButton* option(const char* nom, int index) { return f->c<QRadioButton>(nom, index); }
    void tape(QLineEdit* c, const QString& texte) { Fenetre::tape(c, texte); }
    // A Sun sight on 21 June 2026 at 11:30:00 UT from 47°30' N 3°15' W, the
    // lower limb at 62°17' (the Sun near the meridian, well above the
    // horizon); every field as a navigator leaves it.
    void visee()
    {
        const std::pair<const char*, const char*> textes[] = {
            {"Text3", "11"}, {"Text4", "30"}, {"Text5", "00"},   {"Text8", "47"},  {"Text9", "30"},
            {"Text6", "03"}, {"Text7", "15"}, {"Text10", "2,5"}, {"Text11", "0,0"}, {"Text13", "62"},
            {"Text12", "17"}, {"Text25", "00"},
        };
        for (const auto& [nom, texte] : textes)
            champ(nom)->setText(QString::fromLatin1(texte));
        champ("TDate", 0)->setText(QStringLiteral("21"));
        champ("TDate", 1)->setText(QStringLiteral("06"));
        champ("TDate", 2)->setText(QStringLiteral("2026"));
        option("OptN", 0)->setChecked(true);
        option("OptE", 1)->setChecked(true);
        option("Option7", 0)->setChecked(true);
        d->SelAstre(0);
        option("Option5", 0)->setChecked(true);
        d->Option5_MouseUp();
        option("Option4", 0)->setChecked(true);
    }
    DroiteHauteur calcul()
    {
        f->c<QPushButton>("Command2")->click();
        return carte->droites.empty() ? DroiteHauteur{} : carte->droites.back();
    }
    LectureMemoire memoire(int index) { return LitMemoire(f->reglages, index, 246); }
    QStringList dits() const
    {
        QStringList textes;
        for (const MessagesScriptes::Affichage& a : f->messages.affichages)
            textes.append(a.texte);
        return textes;
    }

    std::shared_ptr<Feuilles> carte = std::make_shared<Feuilles>();
    std::shared_ptr<ChoixFichierScripte> choix = std::make_shared<ChoixFichierScripte>();
    std::vector<std::pair<QString, QString>> reglages;
    std::unique_ptr<Fenetre> f;
    Donnees* d = nullptr;
    QTemporaryDir dossier;
};

void ExigeMemeDroite(const DroiteHauteur& a, const DroiteHauteur& b)
{
    EXPECT_TRUE(a.existe);
    EXPECT_EQ(a.ZnDeg, b.ZnDeg);
    EXPECT_EQ(a.InterceptMilles, b.InterceptMilles);
    EXPECT_EQ(a.instant.annee, b.instant.annee);
}

// "26" typed in the year and F6 before the field is left stores the line of
// 2026, as the field shows the year once left; so does a sight file whose
// year line holds "26".
TEST_F(LectureUnique, AnneeADeuxChiffresSurChaqueRoute)
{
    visee();
    const DroiteHauteur reference = calcul();
    ASSERT_TRUE(reference.existe);
    ASSERT_EQ(reference.instant.annee, 2026);

    tape(champ("TDate", 2), QStringLiteral("26"));
    option("Option1", 0)->setChecked(true);   // "Enregistrer"
    QTest::keyClick(champ("TDate", 2), Qt::Key_F6);
    const LectureMemoire stockee = memoire(1);
    ASSERT_EQ(stockee.etat, EtatMemoire::Enregistree);
    EXPECT_EQ(stockee.memoire.champs.annee, QStringLiteral("26"));
    EXPECT_EQ(stockee.memoire.ZnDeg, reference.ZnDeg);
    EXPECT_EQ(stockee.memoire.InterceptMilles, reference.InterceptMilles);
    EXPECT_TRUE(dits().isEmpty()) << dits().join('\n').toStdString();

    // The same sight in a file, its year "26".
    visee();
    const QString chemin = dossier.filePath(QStringLiteral("annee.LoP"));
    choix->repondra(FichierChoisi{dossier.path() + QLatin1Char('/'), QStringLiteral("annee.LoP")});
    f->c<QPushButton>("Command3")->click();
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    QList<QByteArray> lignes = fichier.readAll().split('\n');
    fichier.close();
    ASSERT_EQ(lignes[5], QByteArray("2026\r"));
    lignes[5] = "26\r";
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(lignes.join('\n'));
    fichier.close();
    champ("TDate", 2)->setText(QStringLiteral("2000"));
    calcul();
    choix->repondra(FichierChoisi{dossier.path() + QLatin1Char('/'), QStringLiteral("annee.LoP")});
    f->c<QPushButton>("Command4")->click();
    EXPECT_EQ(champ("TDate", 2)->text(), QStringLiteral("26"));
    ExigeMemeDroite(carte->droites.back(), reference);
}

// A time or a date typed with a fraction, a sign or a letter, and F6 before
// the field is left: nothing stored, the field named. Before, "14.4" was
// stored as 14:24 (14 once the field is left), "-.4" as a UT of -0.4 h, a
// month "1r" as January.
TEST_F(LectureUnique, F6RefuseCeQueLeChampRefuseEnPartant)
{
    const struct {
        const char* nom;
        int index;
        const char* texte;
        const char* champNomme;
    } cas[] = {
        {"Text3", -1, "14.4", "Heure : "},
        {"Text3", -1, "-.4", "Heure : "},
        {"Text4", -1, "-0", "Minutes : "},
        {"TDate", 1, "1r", "Mois : "},
        {"Text9", -1, "30.5", "Latitude (minutes) : "},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(std::string(k.nom) + " " + k.texte);
        visee();
        calcul();
        f->messages.affichages.clear();
        const std::size_t feuilles = carte->droites.size();
        tape(champ(k.nom, k.index), QString::fromLatin1(k.texte));
        option("Option1", 0)->setChecked(true);
        QTest::keyClick(champ(k.nom, k.index), Qt::Key_F6);
        EXPECT_EQ(memoire(1).etat, EtatMemoire::Vide);
        EXPECT_EQ(carte->droites.size(), feuilles);
        ASSERT_EQ(f->messages.affichages.size(), 1);
        EXPECT_TRUE(f->messages.affichages[0].texte.startsWith(QString::fromUtf8(k.champNomme)))
            << f->messages.affichages[0].texte.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), champ(k.nom, k.index));
    }
}

// Degrees and minutes each within their bounds, together beyond the limit:
// "Calcul" refuses the sight, names the minutes (the seconds when the
// minutes are 0) and draws nothing. Before, a latitude of 90°59' and a
// sextant reading of 90°59'59'' on the sea horizon were reduced.
TEST_F(LectureUnique, DegresEtMinutesEnsemble)
{
    const struct {
        const char *degres, *nomDegres, *minutes, *nomMinutes, *secondes;
        const char* message;
    } cas[] = {
        {"90", "Text8", "59", "Text9", "00",
         "Latitude (minutes) : 90° 59' dépasse 90°. Degrés et minutes ensemble vont de 0 à 90°."},
        {"180", "Text6", "59", "Text7", "00",
         "Longitude (minutes) : 180° 59' dépasse 180°. Degrés et minutes ensemble vont de 0 à 180°."},
        {"90", "Text13", "59", "Text12", "59",
         "Hauteur lue (minutes) : 90° 59' 59'' dépasse 90°. Degrés et minutes ensemble vont de 0 à 90°."},
        {"90", "Text13", "00", "Text12", "30",
         "Hauteur lue (secondes ou centièmes) : 90° 00' 30'' dépasse 90°. Degrés et minutes ensemble vont de 0 à 90°."},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.message);
        visee();
        ASSERT_TRUE(calcul().existe);
        f->messages.affichages.clear();
        const std::size_t feuilles = carte->droites.size();
        tape(champ(k.nomDegres), QString::fromLatin1(k.degres));
        tape(champ(k.nomMinutes), QString::fromLatin1(k.minutes));
        champ("Text25")->setText(QString::fromLatin1(k.secondes));
        QTest::keyClick(champ(k.nomMinutes), Qt::Key_Tab);   // each field accepted as it is left
        EXPECT_EQ(champ(k.nomMinutes)->text(), QString::fromLatin1(k.minutes));
        f->c<QPushButton>("Command2")->click();
        EXPECT_EQ(carte->droites.size(), feuilles);
        EXPECT_TRUE(f->c<QLabel>("Affichage_Azimuth")->text().isEmpty());
        EXPECT_EQ(dits(), QStringList{QString::fromUtf8(k.message)});
    }
}

// "Sauve" writes only a sight the window would reduce, so that every file
// it writes loads: a month "1r" or an hour with a control character, put in
// by code (a recalled slot) and never checked, is named, and no file is
// written. Before, the file was written and "Ouvre" then refused it.
TEST_F(LectureUnique, SauveSeulementCeQueOuvreRelit)
{
    for (const auto& [nom, index, texte, champNomme] :
         {std::tuple{"TDate", 1, "1r", "Mois : "}, {"Text3", -1, "11\x0B", "Heure : "}}) {
        SCOPED_TRACE(texte);
        visee();
        champ(nom, index)->setText(QString::fromLatin1(texte));
        f->messages.affichages.clear();
        const QString fichier = QStringLiteral("refus%1.LoP").arg(index);
        choix->repondra(FichierChoisi{dossier.path() + QLatin1Char('/'), fichier});
        f->c<QPushButton>("Command3")->click();
        EXPECT_FALSE(QFile::exists(dossier.filePath(fichier)));
        ASSERT_EQ(f->messages.affichages.size(), 1);
        EXPECT_TRUE(f->messages.affichages[0].texte.startsWith(
            QString::fromUtf8("La visée n'est pas sauvegardée. ") + QString::fromUtf8(champNomme)))
            << f->messages.affichages[0].texte.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), champ(nom, index));
    }
}

// A slot whose fields hold a value their reading refuses (written by an
// older program, or by hand) changes nothing on screen when recalled, and
// says why with the field; a slot whose year is "26" is recalled as 2026.
TEST_F(LectureUnique, RappelDUneMemoire)
{
    visee();
    const DroiteHauteur reference = calcul();
    ASSERT_TRUE(reference.existe);
    MemoireDroite m;
    m.champs = d->champsDesControles();
    m.ZnDeg = reference.ZnDeg;
    m.InterceptMilles = reference.InterceptMilles;
    m.champs.annee = QStringLiteral("26");
    EcritMemoire(f->reglages, 0, m);
    m.champs.annee = QStringLiteral("2026");
    m.champs.heure = QStringLiteral("11.4");
    EcritMemoire(f->reglages, 1, m);

    f->c<QPushButton>("Command6")->click();   // no sheet: the recall builds one
    option("Option1", 2)->setChecked(true);   // "Afficher"
    QTest::keyClick(d, Qt::Key_F5);
    ExigeMemeDroite(carte->droites.back(), reference);
    EXPECT_EQ(champ("TDate", 2)->text(), QStringLiteral("26"));

    visee();
    champ("Text5")->setText(QStringLiteral("07"));
    const ChampsVisee avant = d->champsDesControles();
    const std::size_t feuilles = carte->droites.size();
    f->messages.affichages.clear();
    option("Option1", 2)->setChecked(true);
    QTest::keyClick(d, Qt::Key_F6);
    EXPECT_EQ(d->champsDesControles(), avant);
    EXPECT_EQ(carte->droites.size(), feuilles);
    EXPECT_EQ(dits(), QStringList{QString::fromUtf8("La droite n° 2 ne peut pas servir : la visée qu'elle tient est "
                                                    "refusée. Heure : « 11.4 » n'est pas accepté. Tapez une valeur "
                                                    "de 0 à 23. Ce champ ne prend que des nombres entiers.")});
}

// The estimated position restored at start-up is read as the fields read
// it: a latitude of 90° with minutes, a longitude of 180° with minutes, or
// a fraction of a degree, is not restored, and the start says so.
TEST_F(LectureUnique, DemarrageAvecReglagesEnregistres)
{
    reglages = {{QStringLiteral("T8"), QStringLiteral("90")}, {QStringLiteral("T9"), QStringLiteral("59")},
                {QStringLiteral("T6"), QStringLiteral("3.5")}, {QStringLiteral("T7"), QStringLiteral("15")}};
    demarre();
    EXPECT_EQ(champ("Text8")->text(), QStringLiteral("90"));
    EXPECT_EQ(champ("Text9")->text(), QString());
    EXPECT_EQ(champ("Text6")->text(), QString());
    EXPECT_EQ(champ("Text7")->text(), QStringLiteral("15"));
    ASSERT_FALSE(dits().isEmpty());
    const QString dit = dits().back();
    EXPECT_TRUE(dit.contains(QStringLiteral("T9")) && dit.contains(QStringLiteral("T6"))) << dit.toStdString();
}

// The height of eye and the index error show one picture for one value on
// every road: the settings at start-up, typed and left, a recalled slot, a
// sight file, each also after the reduction, which writes them back for the
// Sun (a star sight, which writes nothing back, shows the road's own
// picture). Written "2.5" and "0", they read "2,5" and "0,0", as the check
// on leaving shows them.
TEST_F(LectureUnique, DemarrageEtChaqueRouteUneImageDeLaHauteurDOeil)
{
    reglages = {{QStringLiteral("T10"), QStringLiteral("2.5")}, {QStringLiteral("T11"), QStringLiteral("0")}};
    demarre();
    const auto image = [this] { return champ("Text10")->text() + QLatin1Char(' ') + champ("Text11")->text(); };
    const QString attendue = QStringLiteral("2,5 0,0");
    EXPECT_EQ(image(), attendue) << "start-up";

    for (const int type : {0, 3}) {
        SCOPED_TRACE(type == 0 ? "Sun" : "star");
        const auto astre = [&] {
            option("Option7", type)->setChecked(true);
            d->SelAstre(type, false);
            if (type == 3)
                f->c<QComboBox>("Combo6")->setCurrentIndex(4);
        };
        visee();
        astre();
        tape(champ("Text10"), QStringLiteral("2.5"));
        QTest::keyClick(champ("Text10"), Qt::Key_Tab);
        tape(champ("Text11"), QStringLiteral("0"));
        QTest::keyClick(champ("Text11"), Qt::Key_Tab);
        EXPECT_EQ(image(), attendue) << "typed and left";
        const DroiteHauteur reference = calcul();
        ASSERT_TRUE(reference.existe);
        EXPECT_EQ(image(), attendue) << "typed, left and reduced";

        MemoireDroite m;
        m.champs = d->champsDesControles();
        m.positionEtoile = f->c<QComboBox>("Combo6")->currentIndex();
        m.champs.hauteurOeil = QStringLiteral("2.5");
        m.champs.collimation = QStringLiteral("0");
        m.ZnDeg = reference.ZnDeg;
        m.InterceptMilles = reference.InterceptMilles;
        EcritMemoire(f->reglages, 0, m);
        f->c<QPushButton>("Command6")->click();
        option("Option1", 2)->setChecked(true);   // "Afficher"
        QTest::keyClick(d, Qt::Key_F5);
        EXPECT_EQ(image(), attendue) << "recalled slot";

        const QString nom = QStringLiteral("image%1.LoP").arg(type);
        choix->repondra(FichierChoisi{dossier.path() + QLatin1Char('/'), nom});
        f->c<QPushButton>("Command3")->click();
        QFile fichier(dossier.filePath(nom));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        QList<QByteArray> lignes = fichier.readAll().split('\n');
        fichier.close();
        lignes[10] = "2.5\r";
        lignes[11] = "0\r";
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(lignes.join('\n'));
        fichier.close();
        visee();
        choix->repondra(FichierChoisi{dossier.path() + QLatin1Char('/'), nom});
        f->c<QPushButton>("Command4")->click();
        EXPECT_EQ(image(), attendue) << "sight file";
        ExigeMemeDroite(carte->droites.back(), reference);
    }
}

// The Sun seen from the pole: its azimuth comes out of the theory as a full
// turn; the line, the box and the chart take it in [0, 360).
TEST_F(LectureUnique, AzimutDuSoleilAuPole)
{
    visee();
    champ("TDate", 1)->setText(QStringLiteral("05"));
    champ("Text3")->setText(QStringLiteral("22"));
    champ("Text4")->setText(QStringLiteral("00"));
    champ("Text8")->setText(QStringLiteral("90"));
    champ("Text9")->setText(QStringLiteral("00"));
    champ("Text6")->setText(QStringLiteral("00"));
    champ("Text7")->setText(QStringLiteral("00"));
    champ("Text13")->setText(QStringLiteral("20"));
    const DroiteHauteur droite = calcul();
    ASSERT_TRUE(droite.existe);
    EXPECT_GE(droite.ZnDeg, 0.0f);
    EXPECT_LT(droite.ZnDeg, 360.0f);
    EXPECT_FALSE(f->c<QLabel>("Affichage_Azimuth")->text().startsWith(QStringLiteral("360")));
}

} // namespace
} // namespace pelmora::test
