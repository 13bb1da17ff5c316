// Start-up and exit of the main window: the settings it restores and writes.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "FenetreTest.h"

namespace pelmora::test {
namespace {

const QString V = QStringLiteral("Valeurs");

TEST(Demarrage, PremierDemarrageDonneLesValeursParDefaut)
{
    Fenetre f;
    Donnees& d = f.demarre();
    EXPECT_EQ(f.c<QCheckBox>("Check2")->checkState(), Qt::Checked);
    EXPECT_FALSE(f.c<QRadioButton>("OpCarte", 0)->isChecked());
    EXPECT_TRUE(f.c<QRadioButton>("OpCarte", 1)->isChecked());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f.c<QCheckBox>("Check1", i)->checkState(), Qt::Checked) << i;
    EXPECT_TRUE(f.c<QRadioButton>("Option4", 0)->isChecked());
    EXPECT_EQ(d.LangFile(), QStringLiteral("\\FR.txt"));
    EXPECT_EQ(d.MSG(6), QStringLiteral("Voulez-vous quitter le logiciel ?"));
    for (const char* champ : {"Text6", "Text7", "Text8", "Text9", "Text10", "Text11"})
        EXPECT_TRUE(f.c<QLineEdit>(champ)->text().isEmpty()) << champ;
    EXPECT_TRUE(f.c<QRadioButton>("OptN", 1)->isChecked());   // "Sud"
    EXPECT_TRUE(f.c<QRadioButton>("OptE", 1)->isChecked());   // "Ouest"
    // The sextant fields left empty by the start-up's computation (no sight,
    // nothing said), the clock's UTC in the date and time fields, the
    // dead-reckoning interval at the sight.
    EXPECT_TRUE(f.c<QLineEdit>("Text13")->text().isEmpty());
    EXPECT_TRUE(f.c<QLineEdit>("Text12")->text().isEmpty());
    EXPECT_TRUE(f.messages.affichages.isEmpty());
    EXPECT_EQ(f.c<QLineEdit>("TDate", 0)->text(), QStringLiteral("13"));
    EXPECT_EQ(f.c<QLineEdit>("TDate", 1)->text(), QStringLiteral("12"));
    EXPECT_EQ(f.c<QLineEdit>("TDate", 2)->text(), QStringLiteral("2026"));
    EXPECT_EQ(f.c<QLineEdit>("Text3")->text(), QStringLiteral("14"));
    EXPECT_EQ(f.c<QLineEdit>("Text4")->text(), QStringLiteral("05"));
    EXPECT_EQ(f.c<QLineEdit>("Text5")->text(), QStringLiteral("09"));
    EXPECT_EQ(f.c<QLabel>("Label1")->text(), QStringLiteral("Dimanche :"));   // 13 December 2026 is a Sunday
    for (const char* liste : {"Combo1", "Combo3"})
        EXPECT_EQ(f.c<QComboBox>(liste)->currentText(), QStringLiteral("14"));
    for (const char* liste : {"Combo2", "Combo4"})
        EXPECT_EQ(f.c<QComboBox>(liste)->currentText(), QStringLiteral("05"));
    EXPECT_EQ(d.DebutEstime(), QStringLiteral("14:05"));
    EXPECT_EQ(d.DebutEstime(), d.FinEstime());
    EXPECT_EQ(f.c<QScrollBar>("HScroll1")->value(), 2000);
    EXPECT_EQ(d.Zoom(), 200);
    EXPECT_EQ(f.c<QLabel>("Label32")->text(), QStringLiteral("Zoom : 200"));
    EXPECT_EQ(d.LatCentre(), 100);
    EXPECT_EQ(d.LonCentre(), 300);
    EXPECT_TRUE(d.NomCourant().isEmpty());
    EXPECT_TRUE(f.messages.affichages.isEmpty());
    // Start-up writes back what its handlers write.
    EXPECT_EQ(f.reglages.GetSetting(V, QStringLiteral("Prec")), QStringLiteral("0"));
    EXPECT_EQ(f.reglages.GetSetting(V, QStringLiteral("Langue")), QStringLiteral("0"));
}

TEST(Demarrage, ValeursEnregistreesRestituees)
{
    struct Cas {
        const char* cle;
        const char* valeur;
        const char* champ;
        const char* attendu;
    };
    const Cas cas[] = {
        {"T8", "5", "Text8", "05"},     {"T6", "123", "Text6", "123"}, {"T7", "7", "Text7", "07"},
        {"T9", "abc", "Text9", ""},     {"T10", "2,5", "Text10", "2,5"}, {"T11", "-1,0", "Text11", "-1,0"},
    };
    Fenetre f;
    for (const Cas& c : cas)
        f.reglages.SaveSetting(V, QString::fromLatin1(c.cle), QString::fromUtf8(c.valeur));
    f.reglages.SaveSetting(V, QStringLiteral("Hem"), QStringLiteral("Nord"));
    f.reglages.SaveSetting(V, QStringLiteral("Lon"), QStringLiteral("Est"));
    f.reglages.SaveSetting(V, QStringLiteral("C2"), QStringLiteral("0"));
    f.reglages.SaveSetting(V, QStringLiteral("opCarte0"), QStringLiteral("True"));
    f.reglages.SaveSetting(V, QStringLiteral("opCarte1"), QStringLiteral("False"));
    f.reglages.SaveSetting(V, QStringLiteral("C1 2"), QStringLiteral("0"));   // written with "C", read as "c1 2"
    f.reglages.SaveSetting(V, QStringLiteral("Prec"), QStringLiteral("1"));
    f.reglages.SaveSetting(V, QStringLiteral("Langue"), QStringLiteral("1"));
    Donnees& d = f.demarre();
    for (const Cas& c : cas)
        EXPECT_EQ(f.c<QLineEdit>(c.champ)->text(), QString::fromUtf8(c.attendu)) << c.cle;
    EXPECT_TRUE(f.c<QRadioButton>("OptN", 0)->isChecked());
    EXPECT_TRUE(f.c<QRadioButton>("OptE", 0)->isChecked());
    EXPECT_EQ(f.c<QCheckBox>("Check2")->checkState(), Qt::Unchecked);
    EXPECT_TRUE(f.c<QRadioButton>("OpCarte", 0)->isChecked());
    EXPECT_FALSE(f.c<QRadioButton>("OpCarte", 1)->isChecked());
    EXPECT_EQ(f.c<QCheckBox>("Check1", 2)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.c<QCheckBox>("Check1", 1)->checkState(), Qt::Checked);
    EXPECT_TRUE(f.c<QRadioButton>("Option4", 1)->isChecked());
    EXPECT_FALSE(f.c<QLabel>("Label9")->isVisibleTo(f.c<QWidget>("Frame7")));
    EXPECT_TRUE(f.c<QLabel>("Label69")->isVisibleTo(f.c<QWidget>("Frame7")));
    EXPECT_EQ(f.c<QLabel>("Label68")->text(), QStringLiteral("'"));
    EXPECT_EQ(d.LangFile(), QStringLiteral("\\EN.txt"));
    EXPECT_EQ(f.c<QPushButton>("Command2")->text(), QStringLiteral("Compute"));
    EXPECT_TRUE(f.c<QLabel>("Image10", 0)->isVisibleTo(&d));    // the flag of the other language
    EXPECT_FALSE(f.c<QLabel>("Image10", 1)->isVisibleTo(&d));
    // "abc" is no latitude: the field is left empty, and the navigator told.
    ASSERT_EQ(f.messages.affichages.size(), 1);
    EXPECT_EQ(f.messages.affichages[0].texte,
              QStringLiteral("Stored values that could not be used, replaced by their defaults: T9"));
}

// A stored value that cannot be read as its kind gives the default.
TEST(Demarrage, ValeurIlliblePrendLeDefaut)
{
    Fenetre f;
    f.reglages.SaveSetting(V, QStringLiteral("C2"), QStringLiteral("x"));
    f.reglages.SaveSetting(V, QStringLiteral("c1 0"), QStringLiteral("7"));
    f.reglages.SaveSetting(V, QStringLiteral("opCarte1"), QStringLiteral("peut-etre"));
    f.reglages.SaveSetting(V, QStringLiteral("Prec"), QStringLiteral("3"));
    f.reglages.SaveSetting(V, QStringLiteral("Langue"), QStringLiteral("anglais"));
    Donnees& d = f.demarre();
    EXPECT_EQ(f.c<QCheckBox>("Check2")->checkState(), Qt::Checked);
    EXPECT_EQ(f.c<QCheckBox>("Check1", 0)->checkState(), Qt::Checked);
    EXPECT_TRUE(f.c<QRadioButton>("OpCarte", 1)->isChecked());
    EXPECT_TRUE(f.c<QRadioButton>("Option4", 0)->isChecked());
    EXPECT_EQ(d.LangFile(), QStringLiteral("\\FR.txt"));
    EXPECT_FALSE(d.MSG(6).isEmpty());
    EXPECT_EQ(f.reglages.GetSetting(V, QStringLiteral("Langue")), QStringLiteral("0"));
    ASSERT_EQ(f.messages.affichages.size(), 1);
    EXPECT_EQ(f.messages.affichages[0].texte,
              QString::fromUtf8("Valeurs enregistrées inutilisables, remplacées par leur valeur par défaut : "
                                "C2, opCarte1, c1 0, Prec, Langue"));
    EXPECT_EQ(f.messages.affichages[0].icone, IconeMessage::Exclamation);
}

// A restored value goes through the check of a typed one: what the field
// would refuse (out of range, not finite, beyond a double, too long to be a
// value at all) leaves the field empty, its default, and is told once. A
// value too long for the store is never handed to a field or a tooltip.
TEST(Demarrage, ValeursEndommageesPrennentLeDefaut)
{
    const QString chiffres309 = QStringLiteral("1") + QString(308, QLatin1Char('0'));
    const QString dixMillions = QString(10'000'000, QLatin1Char('5'));
    struct Cas {
        const char* cle;
        QString valeur;
        const char* champ;
    };
    const Cas cas[] = {
        {"T6", QStringLiteral("181"), "Text6"},   {"T7", chiffres309, "Text7"},
        {"T8", QStringLiteral("95"), "Text8"},    {"T9", dixMillions, "Text9"},
        {"T10", QStringLiteral("1e308"), "Text10"}, {"T11", QStringLiteral("NaN"), "Text11"},
    };
    Fenetre f;
    for (const Cas& c : cas)
        f.reglages.SaveSetting(V, QString::fromLatin1(c.cle), c.valeur);
    f.reglages.SaveSetting(V, QStringLiteral("Hem"), dixMillions);
    f.reglages.SaveSetting(V, QStringLiteral("Nom(2)"), dixMillions);
    f.reglages.SaveSetting(V, QStringLiteral("Td0(2)"), dixMillions);
    f.demarre();
    for (const Cas& c : cas)
        EXPECT_EQ(f.c<QLineEdit>(c.champ)->text(), QString()) << c.cle;
    EXPECT_TRUE(f.c<QRadioButton>("OptN", 1)->isChecked());
    EXPECT_EQ(f.c<QPushButton>("Droite", 2)->toolTip(), QStringLiteral("(F7)"));   // the design tooltip
    EXPECT_LT(f.c<QLabel>("Ldate", 2)->text().size(), 100);
    ASSERT_EQ(f.messages.affichages.size(), 1);
    EXPECT_EQ(f.messages.affichages[0].texte,
              QString::fromUtf8("Valeurs enregistrées inutilisables, remplacées par leur valeur par défaut : "
                                "T6, T7, T8, T9, T10, T11, Hem, Td0(2), Nom(2)"));

    // "Calcul" then tells what it lacks instead of drawing nothing in silence.
    Fenetre infinie;
    infinie.reglages.SaveSetting(V, QStringLiteral("T10"), QStringLiteral("inf"));
    infinie.demarre();
    EXPECT_EQ(infinie.c<QLineEdit>("Text10")->text(), QString());
    ASSERT_EQ(infinie.messages.affichages.size(), 1);
    EXPECT_TRUE(infinie.messages.affichages[0].texte.endsWith(QStringLiteral(": T10")));
}

TEST(Demarrage, DispositionCompacteSousSeptCentsPixels)
{
    for (const int hauteur : {699, 700}) {
        Fenetre f(QSize(1024, hauteur));
        Donnees& d = f.demarre();
        const bool compacte = hauteur < 700;
        SCOPED_TRACE(hauteur);
        EXPECT_EQ(f.c<QWidget>("Frame7")->y(), compacte ? 70 - 27 : 70);
        EXPECT_EQ(f.c<QWidget>("Command2")->y(), compacte ? 440 : 446);
        EXPECT_EQ(f.c<QWidget>("Label18")->isVisibleTo(&d), !compacte);
        EXPECT_EQ(f.c<QWidget>("Label72")->isVisibleTo(&d), compacte);
        EXPECT_EQ(d.height(), qRound((hauteur * 15 - 200) / 15.0));
    }
}

TEST(Sortie, OuiEcritLesQuinzeClesDansLOrdreEtTermine)
{
    Fenetre f;
    Donnees& d = f.demarre();
    f.c<QLineEdit>("Text6")->setText(QStringLiteral("4"));   // written as shown, not re-formatted
    f.c<QLineEdit>("Text8")->setText(QStringLiteral("47"));
    f.c<QRadioButton>("OptN", 0)->setChecked(true);
    f.c<QCheckBox>("Check1", 3)->setCheckState(Qt::Unchecked);
    const int avant = f.reglages.ecritures().size();
    f.messages.repondra(ReponseMessage::Oui);
    f.c<QPushButton>("Sortie")->click();
    ASSERT_EQ(f.messages.affichages.size(), 1);
    EXPECT_EQ(f.messages.affichages[0].texte, QStringLiteral("Voulez-vous quitter le logiciel ?"));
    EXPECT_EQ(f.messages.affichages[0].boutons, BoutonsMessage::OuiNon);
    const QStringList ecrites = f.reglages.ecritures().mid(avant);
    QStringList attendues;
    for (const char* cle : {"T6", "T7", "T8", "T9", "Hem", "Lon", "T10", "T11", "C2", "opCarte0", "opCarte1", "C1 0",
                            "C1 1", "C1 2", "C1 3"})
        attendues << Reglages::cleNormalisee(V, QString::fromLatin1(cle));
    EXPECT_EQ(ecrites, attendues);
    EXPECT_EQ(f.reglages.GetSetting(V, QStringLiteral("T6")), QStringLiteral("4"));
    EXPECT_EQ(f.reglages.GetSetting(V, QStringLiteral("Hem")), QStringLiteral("Nord"));
    EXPECT_EQ(f.reglages.GetSetting(V, QStringLiteral("Lon")), QStringLiteral("Ouest"));
    EXPECT_EQ(f.reglages.GetSetting(V, QStringLiteral("c1 3")), QStringLiteral("0"));
    EXPECT_EQ(f.reglages.GetSetting(V, QStringLiteral("c2")), QStringLiteral("1"));
    EXPECT_EQ(f.fins, 1);
    EXPECT_TRUE(d.termine());
    EXPECT_FALSE(d.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());   // the window's clock stops with it

    // What was written comes back at the next start.
    Fenetre suivante;
    for (const QString& cle : f.reglages.valeurs().keys())
        suivante.reglages.SaveSetting(V, cle.section(QLatin1Char('/'), 1), f.reglages.valeurs().value(cle));
    suivante.demarre();
    EXPECT_EQ(suivante.c<QLineEdit>("Text6")->text(), QStringLiteral("04"));
    EXPECT_TRUE(suivante.c<QRadioButton>("OptN", 0)->isChecked());
    EXPECT_EQ(suivante.c<QCheckBox>("Check1", 3)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(suivante.c<QRadioButton>("OpCarte", 1)->isChecked());
}

// A store that cannot be written: the box names the file and the navigator
// chooses: try again (here the second try succeeds), quit without saving,
// or go back to the program with every field as it stands.
TEST(Sortie, EchecDEcritureNommeLeFichierEtLaisseChoisir)
{
    struct Cas {
        const char* nom;
        std::vector<int> choix;   // buttons pressed: 0 try again, 1 quit, 2 go back, -1 Escape
        bool reussitAuDeuxiemeEssai;
        int boites;               // failure boxes shown
        bool termine;
    };
    const Cas cas[] = {
        {"try again, then it works", {0}, true, 1, true},
        {"try again, still failing, then quit", {0, 1}, false, 2, true},
        {"go back", {2}, false, 1, false},
        {"Escape", {-1}, false, 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Fenetre f;
        Donnees& d = f.demarre();
        d.show();
        f.c<QLineEdit>("Text8")->setText(QStringLiteral("47"));
        if (c.reussitAuDeuxiemeEssai)
            f.reglages.echecsAVenir = 1;   // the user makes the file writable while the box is open
        else
            f.reglages.echecEcriture = true;
        f.messages.repondra(ReponseMessage::Oui);
        for (int choix : c.choix)
            f.messages.choisira(choix);
        f.donnees->Sortie_Click();
        ASSERT_EQ(f.messages.affichages.size(), 1 + c.boites);
        for (int i = 1; i <= c.boites; ++i) {
            const auto& boite = f.messages.affichages[i];
            EXPECT_EQ(boite.texte, QString::fromUtf8("Les réglages n'ont pas pu être enregistrés.\n/essai/Pelmora.ini\n"
                                                     "accès refusé (droits insuffisants, ou disque protégé en écriture)\n"
                                                     "Rendez le fichier ou son dossier accessible en écriture, "
                                                     "puis réessayez."));
            EXPECT_EQ(boite.choix, (QStringList{QString::fromUtf8("Réessayer"), QStringLiteral("Quitter sans enregistrer"),
                                               QStringLiteral("Revenir au logiciel")}));
            EXPECT_EQ(boite.icone, IconeMessage::Exclamation);
        }
        EXPECT_EQ(f.fins, c.termine ? 1 : 0);
        EXPECT_EQ(d.termine(), c.termine);
        EXPECT_EQ(d.AnnuleSortie(), !c.termine);
        EXPECT_EQ(f.c<QLineEdit>("Text8")->text(), QStringLiteral("47"));   // nothing typed is lost
        if (c.reussitAuDeuxiemeEssai)
            EXPECT_EQ(f.reglages.GetSetting(V, QStringLiteral("T8")), QStringLiteral("47"));
        if (!c.termine) {
            // Closing the window asks again and, the store writable now, ends.
            f.reglages.echecEcriture = false;
            f.messages.repondra(ReponseMessage::Oui);
            EXPECT_TRUE(d.close());
            EXPECT_EQ(f.fins, 1);
        }
    }
}

// A store the disk cannot take: the exit's box and a slot's save say why,
// in the interface language, and give no advice about rights that would
// not help.
TEST(Sortie, DisquePleinDitPourquoi)
{
    Fenetre f;
    Donnees& d = f.demarre();
    d.show();
    f.reglages.echecEcriture = true;
    f.reglages.erreurEcriture = ErreurFichier::DisquePlein;
    f.messages.repondra(ReponseMessage::Oui);
    f.messages.choisira(2);   // back to the program
    f.donnees->Sortie_Click();
    ASSERT_EQ(f.messages.affichages.size(), 2);
    EXPECT_EQ(f.messages.affichages[1].texte,
              QString::fromUtf8("Les réglages n'ont pas pu être enregistrés.\n/essai/Pelmora.ini\n"
                                "disque plein, ou fichier plus grand que le système ne le permet"));

    QTest::mouseClick(f.c<QLabel>("Image10", 1), Qt::LeftButton);   // English
    f.messages.affichages.clear();
    f.messages.repondra(ReponseMessage::Oui);
    f.messages.choisira(2);
    f.donnees->Sortie_Click();
    ASSERT_EQ(f.messages.affichages.size(), 2);
    EXPECT_EQ(f.messages.affichages[1].texte, QStringLiteral("The settings could not be saved.\n/essai/Pelmora.ini\n"
                                                             "disk full, or the file is larger than the system allows"));
    EXPECT_FALSE(d.termine());
    f.reglages.echecEcriture = false;
    f.messages.repondra(ReponseMessage::Oui);
    EXPECT_TRUE(d.close());
}

TEST(Sortie, NonGardeLaFenetreEtFermerDemandeUneFois)
{
    Fenetre f;
    Donnees& d = f.demarre();
    d.show();
    const int avant = f.reglages.ecritures().size();
    f.messages.repondra(ReponseMessage::Non);
    f.donnees->Sortie_Click();
    EXPECT_TRUE(d.AnnuleSortie());
    EXPECT_EQ(f.fins, 0);
    EXPECT_EQ(f.reglages.ecritures().size(), avant);

    f.messages.repondra(ReponseMessage::Non);
    EXPECT_FALSE(d.close());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(f.messages.affichages.size(), 2);

    f.messages.repondra(ReponseMessage::Oui);
    EXPECT_TRUE(d.close());
    EXPECT_EQ(f.messages.affichages.size(), 3);   // one question for one close
    EXPECT_EQ(f.fins, 1);
    EXPECT_FALSE(d.isVisible());
}

} // namespace
} // namespace pelmora::test

namespace pelmora::test {
namespace {

// Without its language file the window says so once, naming the file, and
// runs on with its design captions and the program's own messages in the
// chosen language: every box has a text, the exit question included.
TEST(Demarrage, FichierDeLangueAbsent)
{
    struct Cas {
        const char* langue;
        const char* absent;
        const char* fichier;
        const char* quitter;
    };
    const Cas cas[] = {
        {"0", "Fichier absent.", "FR.txt", "Voulez-vous quitter le logiciel ?"},
        {"1", "File not found.", "EN.txt", "Do you want to quit the program?"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        HorlogeFigee horloge;
        ReglagesMemoire reglages;
        reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("Langue"), QString::fromLatin1(c.langue));
        MessagesScriptes messages;
        Donnees d(horloge, reglages, messages, {}, QSize(1280, 1024), QStringLiteral("/nulle/part"));
        d.surFin([] {});
        d.Form_Load();
        ASSERT_EQ(messages.affichages.size(), 1);
        EXPECT_EQ(messages.affichages[0].texte, QString::fromUtf8(c.absent) + QLatin1Char('\n') +
                                                    QDir::toNativeSeparators(QStringLiteral("/nulle/part/") +
                                                                             QString::fromLatin1(c.fichier)));
        EXPECT_EQ(d.controle<QPushButton>(QStringLiteral("Command2"))->text(), QStringLiteral("Calcul"));
        EXPECT_EQ(d.controle<QLineEdit>(QStringLiteral("TDate"), 2)->text(),
                  QString::number(horloge.instantTu().date().year()));
        messages.repondra(ReponseMessage::Oui);
        d.Sortie_Click();
        ASSERT_EQ(messages.affichages.size(), 2);
        EXPECT_EQ(messages.affichages[1].texte, QString::fromUtf8(c.quitter));
        EXPECT_TRUE(d.termine());
    }
}

// The window can go at any moment: taking its controls down (the panels
// hidden, the focus leaving a field that holds a value its check refuses)
// runs none of its handlers. Under the sanitizers a handler reaching the
// window as it goes is a failure.
TEST(Demarrage, DestructionSansGestionnaire)
{
    Fenetre f;
    Donnees& d = f.demarre();
    d.show();
    QApplication::setActiveWindow(&d);
    QLineEdit* Text8 = f.c<QLineEdit>("Text8");
    Text8->setFocus();
    ASSERT_TRUE(Text8->hasFocus());
    Text8->setText(QStringLiteral("95"));
    for (const char* bouton : {"Command7", "Command21", "Command22"})
        f.c<QPushButton>(bouton)->click();
    const int boites = f.messages.affichages.size();
    int verifications = 0;   // the field's check on leaving would empty it
    QObject::connect(Text8, &QLineEdit::textChanged, [&verifications] { ++verifications; });
    f.donnees.reset();
    EXPECT_EQ(verifications, 0);
    EXPECT_EQ(f.messages.affichages.size(), boites);
    EXPECT_EQ(f.fins, 0);
}

// A chart that keeps the links the window gave it.
class CarteLiee final : public CarteDonnees {
public:
    void relie(LiensCarte liens) override { this->liens = std::move(liens); }
    LiensCarte liens;
};

// The chart may outlive the window (the program holds it as well): once the
// window is gone, none of the links it gave the chart reaches it.
TEST(Demarrage, LaCarteSurvitSansLienVersLaFenetre)
{
    ServicesDonnees services;
    auto carte = std::make_shared<CarteLiee>();
    services.carte = carte;
    Fenetre f(QSize(1280, 1024), services);
    f.demarre();
    ASSERT_TRUE(carte->liens.action && carte->liens.outils && carte->liens.captions &&
                carte->liens.largeurLectureTwips);
    f.donnees.reset();
    EXPECT_FALSE(carte->liens.action);
    EXPECT_FALSE(carte->liens.outils);
    EXPECT_FALSE(carte->liens.captions);
    EXPECT_FALSE(carte->liens.largeurLectureTwips);
}

} // namespace
} // namespace pelmora::test
