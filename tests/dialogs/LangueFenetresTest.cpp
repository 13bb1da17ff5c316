// The interface language across the program's windows, wired as the program
// wires them: after a click on a language flag, every window shows that
// language when it is next shown (the sky view and the file chooser too,
// which may have been created before the click), with a title in that
// language; the message lines of a window's section reach the program's
// message table; and both language files carry every text they can carry.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "OutilsDialogues.h"
#include "dialogs/AproposProgramme.h"
#include "dialogs/ChoixFichierFSelect.h"
#include "dialogs/ImpressionProgramme.h"
#include "dialogs/UtilisateurProgramme.h"
#include "mainwin/FenetreTest.h"
#include "mainwin/ServicesProgramme.h"
#include "platform/Bureau.h"
#include "platform/Imprimante.h"
#include "sky/widgets/Ciel.h"
#include "windowkit/ChargeLangue.h"

namespace pelmora {
namespace {

using test::Controle;

// The main window with the program's own windows behind its buttons, as
// the program starts them, over a program folder of the test's choice.
struct Programme {
    explicit Programme(const QString& dossier = test::DossierDonnees)
        : choix(std::make_shared<ChoixFichierFSelect>(f.messages, dossier)),
          impression(std::make_shared<ImpressionProgramme>(f.messages, imprimante, [] { return QImage(); })),
          lieux(std::make_shared<UtilisateurProgramme>(f.messages, lieuxDossier.filePath(QStringLiteral("Utilisateur.txt")),
                                                       dossier)),
          apropos(std::make_shared<AproposProgramme>(f.messages, bureau, f.horloge, VersionProgramme{2, 0, 0}, dossier))
    {
        ServicesDonnees services = ServicesProgramme();
        services.choixFichier = choix;
        services.lignesImpression = impression;
        services.Impression = [this](const QIcon& icone) { impression->affiche(icone); };
        services.Utilisateur = [this] { lieux->affiche(); };
        services.apropos = [this] { apropos->affiche(); };
        f.services_ = std::move(services);
        f.dossierProgramme = dossier;
        Donnees& d = f.demarre();
        auto langFile = [&d] { return d.LangFile(); };
        choix->relie(&d, d.tableMessages(), langFile);
        impression->relie(&d, d.tableMessages());
        lieux->relie(&d, d.tableMessages(), langFile, {[&d](bool actif) { d.Timer1Actif(actif); }, [&d] { d.show(); }, {}});
        apropos->relie(&d, d.tableMessages(), langFile);
        d.show();
    }
    ~Programme()
    {
        if (Ciel* c = ciel())
            c->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Donnees& d() { return *f.donnees; }
    // A click on a flag of the toolbar: 0 French, 1 English.
    void drapeau(int index)
    {
        QLabel* image = f.c<QLabel>("Image10", index);
        ASSERT_TRUE(image->isVisible());
        QTest::mouseClick(image, Qt::LeftButton);
    }
    Ciel* ciel()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = dynamic_cast<Ciel*>(w); c && c->isVisible())
                return c;
        return nullptr;
    }
    // The modal window that Ouvre opens, handed to Regarde while it is
    // shown, then closed with its own button Fermeture.
    void regardeModale(const std::function<void()>& ouvre, const char* fermeture,
                       const std::function<void(QWidget*)>& regarde)
    {
        bool vue = false;
        QTimer::singleShot(0, &d(), [&] {
            QWidget* modale = QApplication::activeModalWidget();
            ASSERT_NE(modale, nullptr);
            vue = true;
            regarde(modale);
            Controle<QPushButton>(modale, fermeture)->click();
        });
        ouvre();
        EXPECT_TRUE(vue);
    }
    std::function<void()> clic(const char* bouton)
    {
        return [this, bouton] { f.c<QPushButton>(bouton)->click(); };
    }
    std::function<void()> aPropos()
    {
        return [this] { d().findChild<QAction*>(QStringLiteral("PU_Apropos"))->trigger(); };
    }

    QTemporaryDir lieuxDossier;
    test::Fenetre f;
    ImprimanteScriptee imprimante;
    BureauScripte bureau;
    std::shared_ptr<ChoixFichierFSelect> choix;
    std::shared_ptr<ImpressionProgramme> impression;
    std::shared_ptr<UtilisateurProgramme> lieux;
    std::shared_ptr<AproposProgramme> apropos;
};

// The texts each window shows in one language, and its title.
struct TextesFenetres {
    const char *titreCiel, *rafraichir, *titreCadranAzimut;             // the sky view
    const char *titreSauver, *titreCharger, *liste, *annuler;           // the file chooser
    const char *titreLieux, *nouveau, *titreApropos, *retour, *titreImpression;
};
const TextesFenetres Francais{"Ciel", "Rafraichir", "Azimut", "Sauvegarder le FICHIER", "Charger un FICHIER ",
                              "&Liste", "&Annuler", "Lieux définis par l'utilisateur", "Nouveau",
                              "A propos de Pelmora", "Retour", "Feuille d'impression"};
const TextesFenetres Anglais{"Sky", "Refresh", "Azimuth", "Save the FILE", "Load a FILE", "&List", "&Cancel",
                             "User-defined places", "New", "About Pelmora", "Back", "Print sheet"};

QString U(const char* texte)
{
    return QString::fromUtf8(texte);
}

// Each window as the navigator opens it shows the language of the flag
// last clicked, and its title in that language; the print sheet keeps its
// design texts. The file chooser, created before the switch and hidden
// since, follows.
TEST(LangueFenetres, ChaqueFenetreMontreLaLangueDuDrapeau)
{
    Programme p;
    // A whole sight, which "Sauve" writes.
    p.f.completeVisee();
    p.f.c<QLineEdit>("Text13")->setText(QStringLiteral("30"));
    // The chooser first opened in French.
    p.regardeModale(p.clic("Command4"), "Quitter", [](QWidget* fs) {
        EXPECT_EQ(fs->windowTitle(), U(Francais.titreCharger));
        EXPECT_EQ(Controle<QLabel>(fs, "Label2")->text(), U(Francais.liste));
    });

    for (const auto& langue : {std::pair{1, Anglais}, std::pair{0, Francais}}) {
        const TextesFenetres& t = langue.second;
        SCOPED_TRACE(t.titreCiel);
        p.drapeau(langue.first);

        p.f.c<QPushButton>("Command13")->click();
        Ciel* ciel = p.ciel();
        ASSERT_NE(ciel, nullptr);
        EXPECT_EQ(ciel->windowTitle(), U(t.titreCiel));
        EXPECT_EQ(Controle<QPushButton>(ciel, "Command1")->text(), U(t.rafraichir));
        // The dial's title whole, not cut to the width of the other language's.
        QLabel* titre = Controle<QLabel>(ciel, "Label35");
        EXPECT_EQ(titre->text(), U(t.titreCadranAzimut));
        EXPECT_GE(titre->width(), titre->fontMetrics().horizontalAdvance(titre->text()));
        ciel->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // unloaded when closed

        for (const auto& demande : {std::pair{"Command3", t.titreSauver}, std::pair{"Command4", t.titreCharger}})
            p.regardeModale(p.clic(demande.first), "Quitter", [&](QWidget* fs) {
                EXPECT_EQ(fs->windowTitle(), U(demande.second));
                EXPECT_EQ(Controle<QLabel>(fs, "Label2")->text(), U(t.liste));
                EXPECT_EQ(Controle<QPushButton>(fs, "Quitter")->text(), U(t.annuler));
            });

        p.f.c<QPushButton>("Command18")->click();
        Utilisateur* lieux = p.lieux->fenetre();
        ASSERT_NE(lieux, nullptr);
        EXPECT_EQ(lieux->windowTitle(), U(t.titreLieux));
        EXPECT_EQ(Controle<QPushButton>(lieux, "Command1")->text(), U(t.nouveau));
        lieux->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // unloaded when closed

        p.regardeModale(p.aPropos(), "Command1", [&](QWidget* boite) {
            EXPECT_EQ(boite->windowTitle(), U(t.titreApropos));
            EXPECT_EQ(Controle<QPushButton>(boite, "Command1")->text(), U(t.retour));
        });

        p.f.c<QPushButton>("Command11")->click();
        Impression& feuille = p.impression->fenetre();
        EXPECT_TRUE(feuille.isVisible());
        EXPECT_EQ(feuille.windowTitle(), U(t.titreImpression));
        EXPECT_EQ(Controle<QPushButton>(&feuille, "Command1")->text(), QStringLiteral("Imprimer"));
        EXPECT_EQ(Controle<QLabel>(&feuille, "Label16", 0)->text(), QStringLiteral("heure"));
        feuille.hide();
    }
}

// The sky view left open through a change of language takes it when it is
// shown again, and keeps what the navigator set on it: the map kind, the pan
// and the refresh.
TEST(LangueFenetres, CielOuvertGardeSonEtat)
{
    Programme p;
    p.f.c<QPushButton>("Command13")->click();
    Ciel* ciel = p.ciel();
    ASSERT_NE(ciel, nullptr);
    Controle<QRadioButton>(ciel, "Option1", 0)->click();
    Controle<QScrollBar>(ciel, "HScroll1")->setValue(50);
    QCheckBox* rafraichissement = Controle<QCheckBox>(ciel, "Check2");
    QTest::mouseClick(rafraichissement, Qt::LeftButton, {}, QPoint(5, rafraichissement->height() / 2));
    ASSERT_FALSE(rafraichissement->isChecked());

    p.drapeau(1);
    p.f.c<QPushButton>("Command13")->click();
    ASSERT_EQ(p.ciel(), ciel);
    EXPECT_EQ(ciel->windowTitle(), QStringLiteral("Sky"));
    EXPECT_EQ(Controle<QRadioButton>(ciel, "Option1", 0)->text(), QStringLiteral("Equatorial"));
    EXPECT_TRUE(Controle<QRadioButton>(ciel, "Option1", 0)->isChecked());
    EXPECT_FALSE(ciel->carte().cadre().horizontale);
    EXPECT_EQ(Controle<QScrollBar>(ciel, "HScroll1")->value(), 50);
    EXPECT_FALSE(rafraichissement->isChecked());
    EXPECT_FALSE(ciel->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
}

// A message line in the section of the sky view, the file chooser, the
// places editor or the about box replaces that message of the program's
// table, as a line of the main window's section does: the places editor's
// title (message 25) and the about box's second author (message 23) show
// the texts of their own sections.
TEST(LangueFenetres, LignesDeMessagesDesSectionsDesFenetres)
{
    QTemporaryDir dossier;
    QFile source(test::DossierDonnees + QStringLiteral("/FR.txt"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile langue(dossier.filePath(QStringLiteral("FR.txt")));
    ASSERT_TRUE(langue.open(QIODevice::WriteOnly));
    langue.write(source.readAll());
    langue.write("Form=Ciel\r\nMSG\\Azimut vu du ciel : \\21\r\n"
                 "Form=FSelect\r\nMSG\\Effacer \xab %1 \xbb ?\\76\r\n"
                 "Form=Utilisateur\r\nMSG\\Mes lieux\\25\r\n"
                 "Form=apropos\r\nMSG\\Un second auteur\\23\r\n");
    langue.close();

    Programme p(dossier.path());
    EXPECT_EQ(p.d().MSG(21), QStringLiteral("Azimut : "));
    p.f.c<QPushButton>("Command13")->click();
    EXPECT_EQ(p.d().MSG(21), QStringLiteral("Azimut vu du ciel : "));

    p.regardeModale(p.clic("Command4"), "Quitter", [](QWidget*) {});
    EXPECT_EQ(p.d().MSG(76), QString::fromUtf8("Effacer « %1 » ?"));

    p.f.c<QPushButton>("Command18")->click();
    ASSERT_NE(p.lieux->fenetre(), nullptr);
    EXPECT_EQ(p.lieux->fenetre()->windowTitle(), QStringLiteral("Mes lieux"));
    p.lieux->fenetre()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    p.regardeModale(p.aPropos(), "Command1", [](QWidget* boite) {
        QLabel* auteur = Controle<QLabel>(boite, "Label4");
        QTest::mouseClick(auteur, Qt::LeftButton, {}, QPoint(4, auteur->height() / 2));
    });
    ASSERT_FALSE(p.f.messages.affichages.isEmpty());
    EXPECT_EQ(p.f.messages.affichages.back().texte, QStringLiteral("Un second auteur"));
}

// The lines of Contenu's sections for the window named Fenetre.
QList<LigneControle> LignesDeSection(const QByteArray& contenu, const QString& fenetre)
{
    QList<LigneControle> lignes;
    TableMessages table;
    LitSectionsLangue(contenu, fenetre, table, [&](const LigneControle& l) { lignes.append(l); });
    return lignes;
}

// Every text of the five windows that a language file can carry (a
// caption, a text or a tooltip holding a letter) is carried by both of the
// program's files, but for those the program writes itself: the zoom, the
// planet list, the slots' numbers and keys, the dials' readouts, the
// program's name and its version, the drives of the machine.
TEST(LangueFenetres, LesDeuxFichiersPortentChaqueTexte)
{
    Programme p;
    p.f.c<QPushButton>("Command13")->click();
    ASSERT_NE(p.ciel(), nullptr);
    FSelect& fs = p.choix->fenetre();
    p.f.c<QPushButton>("Command18")->click();
    ASSERT_NE(p.lieux->fenetre(), nullptr);
    TableMessages table;
    apropos boite(p.f.messages, table, p.bureau, p.f.horloge, VersionProgramme{2, 0, 0}, test::DossierDonnees);

    const struct {
        const char* fenetre;
        const char* controle;
        int index;   // -1: every element
    } ecritsParLeProgramme[] = {
        {"Données", "Label32", -1}, {"Données", "Combo7", -1}, {"Données", "Droite", -1},
        {"Données", "Label35", -1}, {"Données", "Label36", -1}, {"apropos", "Label1", -1},
        {"apropos", "Label2", 3}, {"FSelect", "Drive1", -1},   // the machine's drives
    };
    QTemporaryDir dossier;
    for (QWidget* fenetre : std::initializer_list<QWidget*>{&p.d(), p.ciel(), &fs, p.lieux->fenetre(), &boite}) {
        const QString nom = fenetre->objectName();
        SCOPED_TRACE(nom.toStdString());
        ASSERT_TRUE(GenereFichierLangue(fenetre, dossier.path()));
        QFile modele(dossier.path() + QStringLiteral("/lang") + nom + QStringLiteral(".txt"));
        ASSERT_TRUE(modele.open(QIODevice::ReadOnly));
        const QList<LigneControle> controles =
            LignesDeSection(EncodeWindows1252(QStringLiteral("Form=") + nom) + modele.readAll(), nom);
        ASSERT_GT(controles.size(), 5);
        for (const char* fichier : {"/FR.txt", "/EN.txt"}) {
            SCOPED_TRACE(fichier);
            QFile langue(test::DossierDonnees + QString::fromLatin1(fichier));
            ASSERT_TRUE(langue.open(QIODevice::ReadOnly));
            const QList<LigneControle> lignes = LignesDeSection(langue.readAll(), nom);
            for (const LigneControle& c : controles) {
                const QString textes = c.legende.value_or(QString()) + c.texte.value_or(QString()) +
                                       c.infoBulle.value_or(QString());
                if (!textes.contains(QRegularExpression(QStringLiteral("\\p{L}"))))
                    continue;
                std::optional<int> index;
                if (!c.index) {
                    // A caption broken over two lines: its first piece names
                    // the control, the second nothing.
                    const QObject* controle = fenetre->findChild<QObject*>(c.nom);
                    if (!controle || controle->property("Index").isValid())
                        continue;
                } else if (!c.index->isEmpty()) {
                    index = c.index->toInt();
                }
                bool exclu = false;
                for (const auto& e : ecritsParLeProgramme)
                    exclu = exclu || (nom == QString::fromUtf8(e.fenetre) && c.nom == QLatin1String(e.controle) &&
                                      (e.index < 0 || index == e.index));
                if (exclu)
                    continue;
                bool porte = false;
                for (const LigneControle& l : lignes)
                    porte = porte || LigneAtteint(l, c.nom, index);
                EXPECT_TRUE(porte) << c.nom.toStdString() << " " << index.value_or(-1) << " " << textes.toStdString();
            }
        }
    }
}

} // namespace
} // namespace pelmora
