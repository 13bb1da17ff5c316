// The settings file through the program's own start-up (Assemblage, as
// app/main.cpp runs it) and exit: lines the store does not write and keys
// written by hand in another case are read and kept; a file it cannot read
// is said with its reason and left as it is; no temporary folder is needed;
// what a killed write left is removed; a file size limit makes a save fail
// with its reason instead of ending the program; a file system that does
// not lock saves without the lock, and a lock another instance holds is
// said; a slot whose save is refused shows what the file holds.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <string>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/time.h>
#include <unistd.h>

#include "mainwin/Assemblage.h"
#include "mainwin/Donnees.h"
#include "platform/Bureau.h"
#include "platform/Horloge.h"
#include "platform/Imprimante.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"
#include "support/DisqueEtTubes.h"
#include "support/Environnement.h"
#include "support/FichiersEssai.h"
#include "support/LiensEtrangers.h"
#include "support/SansVerrous.h"
#include "windowkit/ChargeLangue.h"

namespace pelmora::test {
namespace {

// The settings a navigator leaves: a position, a height of eye, the language.
const QByteArray FichierNavigateur = "[valeurs]\nt8=47\nt9=30\nhem=Nord\nt6=03\nt7=30\nlon=Ouest\nt10=\"2,5\"\nlangue=0\n";

// The program on the settings file at Chemin (the user's own store when
// empty), the rest of its platform scripted.
struct Programme {
    explicit Programme(const QString& chemin)
        : reglages(chemin.isEmpty() ? std::make_unique<ReglagesQt>() : std::make_unique<ReglagesQt>(chemin)),
          assemblage({horloge, *reglages, messages, bureau, imprimante, DossierProgramme(), VersionProgramme{1, 2, 3},
                      QSize(1280, 1024)})
    {
        assemblage.donnees().surFin([this] { ++fins; });
    }
    Donnees& d() { return assemblage.donnees(); }
    QString texte(const char* nom) { return d().controle<QLineEdit>(QString::fromLatin1(nom))->text(); }
    // A sight of the Sun at the clock's time, from the restored position,
    // stored into slot 1 as the navigator stores it: "Enregistrer" chosen,
    // then the slot's button.
    void memorise()
    {
        for (const auto& [nom, valeur] : {std::pair{"Text11", "0,0"}, {"Text13", "20"}, {"Text12", "00"}, {"Text25", "00"}})
            d().controle<QLineEdit>(QString::fromLatin1(nom))->setText(QString::fromLatin1(valeur));
        d().controle<QRadioButton>(QStringLiteral("Option1"), 0)->setChecked(true);
        d().controle<QPushButton>(QStringLiteral("Droite"), 0)->click();
    }
    // What slot Memoire shows: the date and time of its labels, its
    // button's tooltip, its labels' colour.
    QString montre(int memoire)
    {
        const QLabel* date = d().controle<QLabel>(QStringLiteral("Ldate"), memoire);
        const QLabel* heure = d().controle<QLabel>(QStringLiteral("LHeure"), memoire);
        return QStringList{date->text(), heure->text(),
                           d().controle<QPushButton>(QStringLiteral("Droite"), memoire)->toolTip(),
                           date->palette().color(QPalette::WindowText).name(),
                           heure->palette().color(QPalette::WindowText).name()}
            .join(QLatin1Char('|'));
    }
    // Slot Memoire shown ("Afficher", then the slot's button): the hour,
    // height of eye, index correction and sextant degrees the fields then
    // hold.
    QString rappelle(int memoire)
    {
        d().controle<QRadioButton>(QStringLiteral("Option1"), 2)->setChecked(true);
        d().controle<QPushButton>(QStringLiteral("Droite"), memoire)->click();
        return QStringList{texte("Text3"), texte("Text10"), texte("Text11"), texte("Text13")}.join(QLatin1Char('|'));
    }
    // The texts of the boxes shown since the first Depuis.
    QStringList dits(qsizetype depuis = 0) const
    {
        QStringList textes;
        for (qsizetype i = depuis; i < messages.affichages.size(); ++i)
            textes.append(messages.affichages[i].texte);
        return textes;
    }
    // "Quitter", Yes: true when the program ended without a box beyond
    // the question.
    bool quitte()
    {
        messages.repondra(ReponseMessage::Oui);
        const qsizetype avant = messages.affichages.size();
        d().Sortie_Click();
        return fins == 1 && messages.affichages.size() == avant + 1;
    }

    HorlogeFigee horloge{QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9), Qt::UTC)};
    std::unique_ptr<ReglagesQt> reglages;
    MessagesScriptes messages;
    BureauScripte bureau;
    ImprimanteScriptee imprimante;
    Assemblage assemblage;
    int fins = 0;
};

struct ReglagesFichier : ::testing::Test {
    QString chemin() const { return dossier.filePath(QStringLiteral("Pelmora.ini")); }
    // The restored settings on screen.
    static void exigeRestitues(Programme& p)
    {
        EXPECT_EQ(p.texte("Text8"), QStringLiteral("47"));
        EXPECT_EQ(p.texte("Text9"), QStringLiteral("30"));
        EXPECT_EQ(p.texte("Text6"), QStringLiteral("03"));
        EXPECT_EQ(p.texte("Text10"), QStringLiteral("2,5"));
        EXPECT_TRUE(p.d().controle<QRadioButton>(QStringLiteral("OptN"), 0)->isChecked());
    }
    QTemporaryDir dossier;
};

// The lines the store does not write (an empty section, a NaN written by
// QSettings for a double, a NUL inside a comma list, escaped or as it is)
// and keys written by hand in another case: the values are read, and the
// exit saves, every foreign line kept byte for byte, a key in another case
// in its own spelling.
TEST_F(ReglagesFichier, LignesEtrangeresEtCasseGardees)
{
    const struct {
        const char* nom;
        QByteArray avant;
        QByteArray garde;   // what the save keeps as it stands
    } cas[] = {
        {"an empty section", FichierNavigateur + "[]\nx=1\n", "[]\nx=1\n"},
        {"a NaN @Variant", FichierNavigateur + "[autre]\nnan=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n",
         "nan=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n"},
        {"a NUL inside a comma list", FichierNavigateur + "[autre]\nliste=a\\0b, c\n", "[autre]\nliste=a\\0b, c\n"},
        {"a NUL byte inside a comma list", FichierNavigateur + QByteArray("[autre]\nliste=a\0b, c\n", 21),
         QByteArray("liste=a\0b, c\n", 13)},
        {"keys in another case", "[Valeurs]\nT8=47\nT9=30\nHem=Nord\nT6=03\nT7=30\nLon=Ouest\nT10=\"2,5\"\n",
         "[Valeurs]\nT8=48\nT9=30\nHem=Nord\nT6=03\nT7=30\nLon=Ouest\nT10=\"2,5\"\n"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        EcritFichier(chemin(), k.avant);
        {
            Programme p(chemin());
            ASSERT_TRUE(p.assemblage.demarre());
            EXPECT_TRUE(p.messages.affichages.isEmpty());
            exigeRestitues(p);
            p.d().controle<QLineEdit>(QStringLiteral("Text8"))->setText(QStringLiteral("48"));
            EXPECT_TRUE(p.quitte()) << p.messages.affichages.last().texte.toStdString();
        }
        const QByteArray apres = LitFichier(chemin());
        EXPECT_TRUE(apres.contains(k.garde)) << apres.toStdString();
        const ReglagesQt relus(chemin());
        EXPECT_EQ(relus.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T8")), QStringLiteral("48"));
        EXPECT_EQ(relus.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T10")), QStringLiteral("2,5"));
        EXPECT_EQ(Noms(dossier.path()), QStringList{QStringLiteral("Pelmora.ini")});
    }
}

// No temporary folder (none, or a file in its place): the settings are read
// and saved all the same, through no other folder.
TEST_F(ReglagesFichier, SansDossierTemporaire)
{
    EcritFichier(dossier.filePath(QStringLiteral("fichier")), "x");
    for (const char* temporaire : {"absent", "fichier"}) {
        SCOPED_TRACE(temporaire);
        const Environnement tmp("TMPDIR", dossier.filePath(QString::fromLatin1(temporaire)));
        EcritFichier(chemin(), FichierNavigateur);
        {
            Programme p(chemin());
            ASSERT_TRUE(p.assemblage.demarre());
            EXPECT_TRUE(p.messages.affichages.isEmpty());
            exigeRestitues(p);
            p.d().controle<QLineEdit>(QStringLiteral("Text8"))->setText(QStringLiteral("48"));
            EXPECT_TRUE(p.quitte());
        }
        EXPECT_EQ(ReglagesQt(chemin()).GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T8")),
                  QStringLiteral("48"));
    }
}

// A settings file the store cannot read: the start-up says where it is,
// why, and what the navigator can do. Started on the defaults, the exit's
// save says the same reason and writes nothing; quitting at start-up ends
// the program there, the window never shown. The file stays as it was.
TEST_F(ReglagesFichier, FichierIllisibleDitSaRaisonEtResteTelQuel)
{
    const QByteArray tropGrand = FichierNavigateur + ';' + QByteArray(ReglagesQt::TailleMaxFichier, 'x') + '\n';
    const struct {
        const char* nom;
        const char* raison;
        bool dossierALaPlace;
        bool illisible;
    } cas[] = {
        {"too large",
         "il fait 1048650 octets, plus que les 1048576 octets qu'un fichier de réglages peut faire", false, false},
        {"a folder", "ce n'est pas un fichier ordinaire (c'est un dossier, un tube ou un périphérique)", true, false},
        {"no right to read", "accès refusé (droits insuffisants, ou disque protégé en écriture)", false, true},
    };
    ASSERT_EQ(tropGrand.size(), 1048650);
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        if (k.illisible && ::geteuid() == 0) {
            std::cout << "Not checked: " << k.nom << " (run as root, who may read any file)\n";
            continue;
        }
        const QString ini = chemin();
        const auto remet = [&] {
            QFile::remove(ini);
            QDir(dossier.path()).rmdir(QStringLiteral("Pelmora.ini"));
            if (k.dossierALaPlace) {
                ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Pelmora.ini")));
                return;
            }
            EcritFichier(ini, k.illisible ? FichierNavigateur : tropGrand);
            if (k.illisible) {
                ASSERT_TRUE(QFile::setPermissions(ini, QFileDevice::WriteOwner));
            }
        };
        const auto exigeInchange = [&] {
            EXPECT_EQ(Noms(dossier.path()), QStringList{QStringLiteral("Pelmora.ini")});
            if (k.dossierALaPlace) {
                EXPECT_TRUE(QFileInfo(ini).isDir());
            } else if (!k.illisible) {
                EXPECT_EQ(LitFichier(ini), tropGrand);
            } else {
                EXPECT_EQ(QFileInfo(ini).size(), FichierNavigateur.size());
            }
        };
        const QString depart = QString::fromUtf8("Le fichier des réglages ne peut pas être lu :\n%1\n%2.\n"
                                                 "Le logiciel peut démarrer avec les réglages par défaut : il laisse "
                                                 "ce fichier tel quel et n'y enregistre rien tant qu'il ne peut pas "
                                                 "le lire. Pour retrouver vos réglages et vos droites mémorisées, "
                                                 "quittez, réparez le fichier ou rendez-le lisible, puis relancez le "
                                                 "logiciel.")
                                   .arg(ini, QString::fromUtf8(k.raison));
        const QStringList boutons{QString::fromUtf8("Démarrer avec les réglages par défaut"), QStringLiteral("Quitter")};

        // Started on the defaults, then the exit.
        remet();
        {
            Programme p(ini);
            p.messages.choisira(0);
            ASSERT_TRUE(p.assemblage.demarre());
            EXPECT_TRUE(p.d().isVisible());
            ASSERT_EQ(p.messages.affichages.size(), 1);
            EXPECT_EQ(p.messages.affichages[0].texte, depart);
            EXPECT_EQ(p.messages.affichages[0].choix, boutons);
            EXPECT_EQ(p.messages.affichages[0].icone, IconeMessage::Exclamation);
            EXPECT_TRUE(p.texte("Text8").isEmpty());
            p.messages.repondra(ReponseMessage::Oui);
            p.messages.choisira(1);   // quit without saving
            p.d().Sortie_Click();
            ASSERT_EQ(p.messages.affichages.size(), 3);
            EXPECT_EQ(p.messages.affichages[2].texte,
                      QString::fromUtf8("Les réglages n'ont pas pu être enregistrés.\n%1\n%2\nCe fichier ne peut pas "
                                        "être lu : il n'est pas remplacé. Réparez-le ou rendez-le lisible (ou "
                                        "mettez-le de côté pour repartir des réglages par défaut), puis réessayez.")
                          .arg(ini, QString::fromUtf8(k.raison)));
            EXPECT_EQ(p.fins, 1);
        }
        exigeInchange();

        // Quit at start-up.
        {
            Programme p(ini);
            p.messages.choisira(1);
            EXPECT_FALSE(p.assemblage.demarre());
            EXPECT_FALSE(p.d().isVisible());
            EXPECT_TRUE(p.d().termine());
            EXPECT_EQ(p.fins, 1);
            ASSERT_EQ(p.messages.affichages.size(), 1);
            EXPECT_EQ(p.messages.affichages[0].texte, depart);
        }
        exigeInchange();
        QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// Sets the times of Chemin an hour back, as a file left long ago.
void Vieillit(const QString& chemin)
{
    const timeval heure{::time(nullptr) - 3600, 0};
    const timeval temps[2] = {heure, heure};
    ASSERT_EQ(::utimes(QFile::encodeName(chemin).constData(), temps), 0) << chemin.toStdString();
}

// The user's own store at start-up: the temporary that a killed save left
// beside the settings file goes (one that another instance is writing, and
// so holds locked, stays); so do the copies the former store left in the
// temporary folder, and only those that surely are: private folders of its
// name, holding its "lu.ini" or "ecrit.ini" and nothing else, left long
// ago. An empty folder of that name ("Pelmora-backup") is no copy, and stays.
TEST_F(ReglagesFichier, TemporairesAbandonnesRetiresAuDemarrage)
{
    const Environnement config("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")));
    const QString tmp = dossier.filePath(QStringLiteral("tmp"));
    const Environnement temporaire("TMPDIR", tmp);
    const QString pelmora = dossier.filePath(QStringLiteral("config/Pelmora"));
    ASSERT_TRUE(QDir().mkpath(pelmora));
    EcritFichier(pelmora + QStringLiteral("/Pelmora.ini"), FichierNavigateur);
    EcritFichier(pelmora + QStringLiteral("/.pelmora-abandon1.tmp"), "[valeurs]\nt8=");
    EcritFichier(pelmora + QStringLiteral("/.pelmora-encours1.tmp"), "[valeurs]\nt8=4");
    const int tenu = ::open(QFile::encodeName(pelmora + QStringLiteral("/.pelmora-encours1.tmp")).constData(),
                            O_RDONLY | O_CLOEXEC);
    ASSERT_GE(tenu, 0);
    ASSERT_EQ(::flock(tenu, LOCK_EX), 0);

    const struct {
        const char* nom;
        QStringList fichiers;
        bool prive;
        bool ancien;
    } copies[] = {
        {"Pelmora-Ab12Cd", {QStringLiteral("lu.ini")}, true, true},
        {"Pelmora-Ab12Ce", {QStringLiteral("ecrit.ini"), QStringLiteral("lu.ini")}, true, true},
        {"Pelmora-backup", {}, true, true},
        {"Pelmora-Ef34Gh", {QStringLiteral("ecrit.ini"), QStringLiteral("autre.txt")}, true, true},
        {"Pelmora-Ij56Kl", {QStringLiteral("lu.ini")}, true, false},
        {"Pelmora-Mn78Op", {QStringLiteral("lu.ini")}, false, true},
        {"Pelmora-Qr90", {QStringLiteral("lu.ini")}, true, true},
        {"Autre-Ab12Cd", {QStringLiteral("lu.ini")}, true, true},
    };
    for (const auto& c : copies) {
        const QString d = tmp + QLatin1Char('/') + QString::fromLatin1(c.nom);
        ASSERT_TRUE(QDir().mkpath(d));
        for (const QString& f : c.fichiers) {
            EcritFichier(d + QLatin1Char('/') + f, "[valeurs]\nt8=47\n");
            if (c.ancien)
                Vieillit(d + QLatin1Char('/') + f);
        }
        ASSERT_TRUE(QFile::setPermissions(d, c.prive ? QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner
                                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                           QFileDevice::ExeGroup));
        if (c.ancien)
            Vieillit(d);
    }
    {
        Programme p({});
        ASSERT_TRUE(p.assemblage.demarre());
        exigeRestitues(p);
        EXPECT_EQ(Noms(pelmora), QStringList({QStringLiteral(".pelmora-encours1.tmp"), QStringLiteral("Pelmora.ini")}));
        EXPECT_EQ(Noms(tmp), QStringList({QStringLiteral("Autre-Ab12Cd"), QStringLiteral("Pelmora-Ef34Gh"),
                                          QStringLiteral("Pelmora-Ij56Kl"), QStringLiteral("Pelmora-Mn78Op"),
                                          QStringLiteral("Pelmora-Qr90"), QStringLiteral("Pelmora-backup")}));
        EXPECT_TRUE(p.quitte());
    }
    ::close(tenu);
    EXPECT_EQ(Noms(pelmora), QStringList({QStringLiteral(".pelmora-encours1.tmp"), QStringLiteral("Pelmora.ini")}));
}

// The settings folder on a full disk, shown by a file size limit of a
// single byte: nothing can be written there, the save's lock included. A
// slot save and the exit's save say that the disk is full, as a sight file
// saved there does, not that the disk could not write it, the slot save
// that its line is not stored; the file keeps
// every byte, and nothing is left beside it. Without the limit, the exit
// saves the slot.
TEST_F(ReglagesFichier, DisquePleinDitSaRaisonAChaqueEnregistrement)
{
    EcritFichier(chemin(), FichierNavigateur);
    Programme p(chemin());
    ASSERT_TRUE(p.assemblage.demarre());
    const ResultatEnfant enfant = SousLimiteDeTaille(1, [&p] {
        p.memorise();
        p.messages.repondra(ReponseMessage::Oui);
        p.messages.choisira(1);   // quit without saving
        p.d().Sortie_Click();
        return p.dits().join(QLatin1Char('|')).toUtf8();
    });
    ASSERT_TRUE(enfant.termine) << "ended by signal " << enfant.signal;
    const QString nonEnregistres = QString::fromUtf8("Les réglages n'ont pas pu être enregistrés.\n%1\n"
                                                     "disque plein, ou fichier plus grand que le système ne le permet")
                                       .arg(chemin());
    const QString memoireNonEnregistree = nonEnregistres + QString::fromUtf8(
        "\nLa droite n'est pas enregistrée dans la mémoire n° 1, qui garde ce qu'elle tenait.");
    EXPECT_EQ(enfant.sortie.toStdString(),
              QStringList({memoireNonEnregistree, QStringLiteral("Voulez-vous quitter le logiciel ?"), nonEnregistres})
                  .join(QLatin1Char('|'))
                  .toStdString());
    EXPECT_EQ(LitFichier(chemin()), FichierNavigateur);
    EXPECT_EQ(Noms(dossier.path()), QStringList{QStringLiteral("Pelmora.ini")});
    p.memorise();   // here, without the limit
    EXPECT_TRUE(p.quitte());
    EXPECT_EQ(ReglagesQt(chemin()).GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T13(0)")), QStringLiteral("20"));
}

// A settings file just within what the store reads (1,048,500 bytes, lines
// it does not write making the most of it) that a save would take beyond
// it: the slot save and the exit's save are refused, each saying how large
// the file would be, that it is kept and what to do, in the interface
// language, the slot save that its line is not stored; the slot shows
// nothing stored, as the file holds none, and showing it says it is empty;
// the file keeps every byte, and the next start-up reads it as before,
// without a word.
TEST_F(ReglagesFichier, FichierQueLeMagasinNeRelitPasJamaisEcrit)
{
    QByteArray presquePlein = FichierNavigateur + ';';
    presquePlein += QByteArray(1048500 - presquePlein.size() - 1, 'x') + '\n';
    ASSERT_EQ(presquePlein.size(), 1048500);
    EcritFichier(chemin(), presquePlein);
    // The size the save would make: %2, read back from the text.
    const char* attendus[] = {
        "Les réglages n'ont pas pu être enregistrés.\n%1\nil ferait %2 octets, plus que les 1048576 octets qu'un "
        "fichier de réglages peut faire, et ne pourrait plus être lu : il est gardé tel quel. Retirez-en les lignes "
        "que le logiciel n'écrit pas (ou mettez-le de côté pour repartir des réglages par défaut), puis réessayez.",
        "The settings could not be saved.\n%1\nit would be %2 bytes long, more than the 1048576 bytes a settings file "
        "may be, and could no longer be read: it is kept as it was. Remove from it the lines the program does not "
        "write (or move it aside to start again from the default settings), then try again.",
    };
    // Suite: what a slot's box adds.
    const auto exigeRefus = [&](const QString& texte, int langue, const char* suite = "") {
        const QString attendu =
            QString::fromUtf8(attendus[langue]).arg(chemin(), QStringLiteral("TAILLE")) + QString::fromUtf8(suite);
        const QString modele =
            QRegularExpression::escape(attendu).replace(QStringLiteral("TAILLE"), QStringLiteral("(\\d+)"));
        const QRegularExpressionMatch m =
            QRegularExpression(QRegularExpression::anchoredPattern(modele)).match(texte);
        ASSERT_TRUE(m.hasMatch()) << texte.toStdString();
        EXPECT_GT(m.captured(1).toLongLong(), ReglagesQt::TailleMaxFichier);
    };
    {
        Programme p(chemin());
        ASSERT_TRUE(p.assemblage.demarre());
        exigeRestitues(p);
        EXPECT_TRUE(p.messages.affichages.isEmpty());
        const QString vide = p.montre(0);
        p.memorise();
        ASSERT_EQ(p.messages.affichages.size(), 1);
        exigeRefus(p.messages.affichages[0].texte, 0,
                   "\nLa droite n'est pas enregistrée dans la mémoire n° 1, qui garde ce qu'elle tenait.");
        EXPECT_EQ(LitFichier(chemin()), presquePlein);
        EXPECT_EQ(p.montre(0), vide);
        p.rappelle(0);
        EXPECT_EQ(p.dits(1), QStringList{QStringLiteral("Cette mémoire est vide.")});

        p.d().Image10_Click(1);
        p.messages.repondra(ReponseMessage::Oui);
        p.messages.choisira(1);   // quit without saving
        p.d().Sortie_Click();
        ASSERT_EQ(p.messages.affichages.size(), 4);
        exigeRefus(p.messages.affichages[3].texte, 1);
        EXPECT_EQ(p.fins, 1);
    }
    EXPECT_EQ(LitFichier(chemin()), presquePlein);
    EXPECT_EQ(Noms(dossier.path()), QStringList{QStringLiteral("Pelmora.ini")});
    Programme relance(chemin());
    ASSERT_TRUE(relance.assemblage.demarre());
    EXPECT_TRUE(relance.messages.affichages.isEmpty());
    exigeRestitues(relance);
}

// A file size limit smaller than the settings file (ulimit -f): the exit's
// save fails and says why, in the program as it starts (the limit's signal
// would otherwise end it midway through the write); the file keeps every
// byte, every stored line with it, and nothing is left beside it.
TEST_F(ReglagesFichier, LimiteDeTailleDitPourquoi)
{
    QByteArray ancien = FichierNavigateur;
    for (int i = 0; i < 4; ++i) {
        const QByteArray n = '(' + QByteArray::number(i) + ")=";
        ancien += "td0" + n + "13\ntd1" + n + "12\ntd2" + n + "2026\nt3" + n + "1" + QByteArray::number(i) + "\nt4" +
                  n + "05\nt5" + n + "09\nt13" + n + "34\nt12" + n + "12\nt25" + n + "40\nnom" + n + "Soleil 1" +
                  QByteArray::number(i) + "h05\n";
    }
    ASSERT_GT(ancien.size(), 500);
    EcritFichier(chemin(), ancien);
    Programme p(chemin());
    ASSERT_TRUE(p.assemblage.demarre());
    p.d().controle<QLineEdit>(QStringLiteral("Text8"))->setText(QStringLiteral("48"));
    // Room for the save's lock beside the file, not for the file.
    const ResultatEnfant enfant = SousLimiteDeTaille(ancien.size() / 2, [&p] {
        p.messages.repondra(ReponseMessage::Oui);
        p.messages.choisira(1);   // quit without saving
        p.d().Sortie_Click();
        QStringList dits;
        for (const MessagesScriptes::Affichage& a : p.messages.affichages)
            dits.append(a.texte);
        return dits.join(QLatin1Char('|')).toUtf8();
    });
    ASSERT_TRUE(enfant.termine) << "ended by signal " << enfant.signal;
    EXPECT_EQ(enfant.sortie.toStdString(),
              QString::fromUtf8("Voulez-vous quitter le logiciel ?|Les réglages n'ont pas pu être enregistrés.\n%1\n"
                                "disque plein, ou fichier plus grand que le système ne le permet")
                  .arg(chemin())
                  .toStdString());
    EXPECT_EQ(LitFichier(chemin()), ancien);
    EXPECT_EQ(Noms(dossier.path()), QStringList{QStringLiteral("Pelmora.ini")});
    EXPECT_TRUE(p.quitte());   // here, without the limit
    EXPECT_EQ(ReglagesQt(chemin()).GetSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(3)")),
              QStringLiteral("Soleil 13h05"));
}

// The settings folder on a file system that does not lock (flock fails as
// it fails on a network home without its lock service, or where the file
// system has no locks at all): a slot save and the exit's save write the
// file without a word, and leave no lock file beside it.
TEST_F(ReglagesFichier, SystemeSansVerrousEnregistre)
{
    for (const auto& [nom, numero] : {std::pair{"ENOLCK", ENOLCK}, {"EOPNOTSUPP", EOPNOTSUPP}}) {
        SCOPED_TRACE(nom);
        EcritFichier(chemin(), FichierNavigateur);
        {
            const SansVerrous sansVerrous(numero);
            Programme p(chemin());
            ASSERT_TRUE(p.assemblage.demarre());
            p.memorise();
            EXPECT_EQ(p.dits(), QStringList());
            EXPECT_EQ(Noms(dossier.path()), QStringList{QStringLiteral("Pelmora.ini")});
            EXPECT_EQ(ReglagesQt(chemin()).GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T13(0)")),
                      QStringLiteral("20"));
            p.d().controle<QLineEdit>(QStringLiteral("Text8"))->setText(QStringLiteral("48"));
            EXPECT_TRUE(p.quitte()) << p.dits().join(QLatin1Char('|')).toStdString();
            EXPECT_GT(sansVerrous.refus(), 0);
        }
        EXPECT_EQ(Noms(dossier.path()), QStringList{QStringLiteral("Pelmora.ini")});
        const ReglagesQt relus(chemin());
        EXPECT_EQ(relus.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T8")), QStringLiteral("48"));
        EXPECT_EQ(relus.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T13(0)")), QStringLiteral("20"));
    }
}

// Another instance of the program saving the settings all the while a save
// waits for it (it holds the save's lock): the slot save and the exit's
// save say so, in the interface language, without advice about rights, the
// slot save that its line is not stored; the file keeps every byte, the other's lock file stays, and the slot
// shows nothing stored. Once the other has let go, the save works.
TEST_F(ReglagesFichier, VerrouTenuParUnAutreExemplaire)
{
    EcritFichier(chemin(), FichierNavigateur);
    const QString verrou = chemin() + QStringLiteral(".lock");
    EcritFichier(verrou, {});
    const int autre = ::open(QFile::encodeName(verrou).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(autre, 0);
    ASSERT_EQ(::flock(autre, LOCK_EX), 0);
    Programme p(chemin());
    ASSERT_TRUE(p.assemblage.demarre());
    const QString vide = p.montre(0);
    p.memorise();
    EXPECT_EQ(p.dits(), QStringList{QString::fromUtf8("Les réglages n'ont pas pu être enregistrés.\n%1\nun autre "
                                                     "exemplaire du logiciel enregistre les réglages dans ce fichier "
                                                     "en ce moment ; réessayez dans un instant.\nLa droite n'est pas "
                                                     "enregistrée dans la mémoire n° 1, qui garde ce qu'elle tenait.")
                                        .arg(chemin())});
    EXPECT_EQ(p.montre(0), vide);
    EXPECT_EQ(LitFichier(chemin()), FichierNavigateur);

    p.d().Image10_Click(1);   // English
    p.messages.repondra(ReponseMessage::Oui);
    p.messages.choisira(2);   // back to the program
    p.d().Sortie_Click();
    EXPECT_EQ(p.dits(1), QStringList({QStringLiteral("Do you want to quit the program?"),
                                      QStringLiteral("The settings could not be saved.\n%1\nanother instance of the "
                                                     "program is saving the settings to this file at this moment; try "
                                                     "again in a moment.")
                                          .arg(chemin())}));
    EXPECT_EQ(p.fins, 0);
    EXPECT_EQ(LitFichier(chemin()), FichierNavigateur);
    EXPECT_EQ(Noms(dossier.path()), QStringList({QStringLiteral("Pelmora.ini"), QStringLiteral("Pelmora.ini.lock")}));

    // The other lets go, removing its lock file as it does.
    ASSERT_TRUE(QFile::remove(verrou));
    ::close(autre);
    p.messages.affichages.clear();
    p.memorise();
    EXPECT_EQ(p.dits(), QStringList());
    EXPECT_TRUE(p.quitte());
    EXPECT_EQ(Noms(dossier.path()), QStringList{QStringLiteral("Pelmora.ini")});
    EXPECT_EQ(ReglagesQt(chemin()).GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T13(0)")),
              QStringLiteral("20"));
}

// Slot 1 stored (the Sun at the clock's 14:05:09, 13 December 2026, the
// sextant at 20°) and shown; then a save over it (another hour, height of
// eye and index correction) or its erase is refused: by the size the file
// would have (1 MiB), a full disk, or the lock another instance holds. The
// box says, in the interface language, that the settings were not saved,
// the file, why, and that the slot's line was not stored or the slot not
// erased. The file keeps every byte; the slot shows what it holds, its
// date, time, tooltip and colour as before; showing it again recalls the
// file's line; and the program started again on the file shows the same.
TEST_F(ReglagesFichier, MemoireRefuseeMontreCeQueTientLeFichier)
{
    enum class Echec { TropGrand, DisquePlein, VerrouTenu };
    const struct {
        const char* nom;
        bool efface;   // an erase, else a save over the slot
        Echec echec;
    } cas[] = {
        {"a save that would pass 1 MiB", false, Echec::TropGrand},
        {"a save on a full disk", false, Echec::DisquePlein},
        {"a save while another holds the lock", false, Echec::VerrouTenu},
        {"an erase on a full disk", true, Echec::DisquePlein},
        {"an erase while another holds the lock", true, Echec::VerrouTenu},
    };
    const struct {
        const char* langue;   // the settings' "Langue": 0 French, 1 English
        const char* entete;   // message 35
        const char* tropGrand;   // message 155, %1 the size the save would make
        const char* disquePlein;   // message 105
        const char* verrou;   // message 110
        const char* nonEnregistree;   // message 136, slot 1
        const char* nonEffacee;   // message 137, slot 1
    } langues[] = {
        {"0", "Les réglages n'ont pas pu être enregistrés.",
         "il ferait %1 octets, plus que les 1048576 octets qu'un fichier de réglages peut faire, et ne pourrait plus "
         "être lu : il est gardé tel quel. Retirez-en les lignes que le logiciel n'écrit pas (ou mettez-le de côté "
         "pour repartir des réglages par défaut), puis réessayez.",
         "disque plein, ou fichier plus grand que le système ne le permet",
         "un autre exemplaire du logiciel enregistre les réglages dans ce fichier en ce moment ; réessayez dans un "
         "instant.",
         "La droite n'est pas enregistrée dans la mémoire n° 1, qui garde ce qu'elle tenait.",
         "La mémoire n° 1 n'est pas effacée : elle garde ce qu'elle tenait."},
        {"1", "The settings could not be saved.",
         "it would be %1 bytes long, more than the 1048576 bytes a settings file may be, and could no longer be "
         "read: it is kept as it was. Remove from it the lines the program does not write (or move it aside to "
         "start again from the default settings), then try again.",
         "disk full, or the file is larger than the system allows",
         "another instance of the program is saving the settings to this file at this moment; try again in a "
         "moment.",
         "The line is not stored in slot no. 1, which keeps what it held.",
         "Slot no. 1 is not erased: it keeps what it held."},
    };
    for (const auto& l : langues)
        for (const auto& k : cas) {
            SCOPED_TRACE(std::string(k.nom) + ", language " + l.langue);
            const QByteArray navigateur =
                QByteArray(FichierNavigateur).replace("langue=0", QByteArray("langue=") + l.langue);
            QFile::remove(chemin());
            EcritFichier(chemin(), navigateur);
            Programme p(chemin());
            ASSERT_TRUE(p.assemblage.demarre());
            p.memorise();
            ASSERT_EQ(p.dits(), QStringList());
            const QString rappel = p.rappelle(0);
            EXPECT_EQ(rappel, QStringLiteral("14|2,5|0,0|20"));
            const QString avant = p.montre(0);
            EXPECT_TRUE(avant.startsWith(QStringLiteral("13 / 12 / 2026|14:05:09|"))) << avant.toStdString();
            p.messages.affichages.clear();

            const auto action = [&k](Programme& q) {
                if (k.efface) {
                    q.d().controle<QRadioButton>(QStringLiteral("Option1"), 3)->setChecked(true);
                    q.messages.repondra(ReponseMessage::Oui);
                } else {
                    for (const auto& [nom, valeur] :
                         {std::pair{"Text3", "15"}, {"Text10", "12,25"}, {"Text11", "-1,25"}})
                        q.d().controle<QLineEdit>(QString::fromLatin1(nom))->setText(QString::fromLatin1(valeur));
                    q.d().controle<QRadioButton>(QStringLiteral("Option1"), 0)->setChecked(true);
                }
                q.d().controle<QPushButton>(QStringLiteral("Droite"), 0)->click();
            };
            QString raison;
            switch (k.echec) {
            case Echec::TropGrand: {
                // The size the save would give the file: the same save on
                // the same file with room grows it by some bytes; the lines
                // it does not write, kept byte for byte, take it to 1 MiB
                // first, so it would be 1048576 bytes and as many more.
                const QByteArray sansPlein = LitFichier(chemin());
                const QString place = dossier.filePath(QStringLiteral("Place.ini"));
                EcritFichier(place, sansPlein);
                Programme ailleurs(place);
                ASSERT_TRUE(ailleurs.assemblage.demarre());
                ailleurs.memorise();
                ASSERT_EQ(LitFichier(place), sansPlein);
                action(ailleurs);
                const qint64 croissance = LitFichier(place).size() - sansPlein.size();
                ASSERT_GT(croissance, 0);
                QFile::remove(place);
                raison = QString::fromUtf8(l.tropGrand).arg(ReglagesQt::TailleMaxFichier + croissance);
                // Lines the store does not write, up to the largest file it reads.
                QByteArray plein = sansPlein + ';';
                plein += QByteArray(ReglagesQt::TailleMaxFichier - plein.size() - 1, 'x') + '\n';
                EcritFichier(chemin(), plein);
                break;
            }
            case Echec::DisquePlein: raison = QString::fromUtf8(l.disquePlein); break;
            case Echec::VerrouTenu: raison = QString::fromUtf8(l.verrou); break;
            }
            const QByteArray fichier = LitFichier(chemin());
            switch (k.echec) {
            case Echec::TropGrand: action(p); break;
            case Echec::DisquePlein: SousLimiteDeTailleIci(1, [&] { action(p); }); break;
            case Echec::VerrouTenu: {
                const QString verrou = chemin() + QStringLiteral(".lock");
                EcritFichier(verrou, {});
                const int autre = ::open(QFile::encodeName(verrou).constData(), O_RDONLY | O_CLOEXEC);
                ASSERT_GE(autre, 0);
                ASSERT_EQ(::flock(autre, LOCK_EX), 0);
                action(p);
                QFile::remove(verrou);
                ::close(autre);
                break;
            }
            }
            const QStringList dits = p.dits();
            ASSERT_FALSE(dits.isEmpty());
            const QStringList boite = {QString::fromUtf8(l.entete), chemin(), raison,
                                       QString::fromUtf8(k.efface ? l.nonEffacee : l.nonEnregistree)};
            EXPECT_EQ(dits.last().toStdString(), boite.join(QLatin1Char('\n')).toStdString());
            EXPECT_EQ(LitFichier(chemin()), fichier);
            EXPECT_EQ(p.montre(0), avant);
            EXPECT_EQ(p.rappelle(0), rappel);

            Programme relance(chemin());
            ASSERT_TRUE(relance.assemblage.demarre());
            EXPECT_EQ(relance.montre(0).section(QLatin1Char('|'), 0, 2), avant.section(QLatin1Char('|'), 0, 2));
            EXPECT_EQ(relance.rappelle(0), rappel);
        }
}

// What stands in the settings' lock file's place and cannot serve, said at
// the exit's save for what it is, in both languages, without advice about
// rights, the file kept byte for byte and the lock file's place as it was:
// a link (it used to be said "a folder, a pipe or a device", as if of the
// settings file), a folder, and another user's lock file that he holds (it
// used to be said another instance of the program's).
TEST_F(ReglagesFichier, VerrouDesReglagesNommePourCeQuIlEst)
{
    const QString verrou = chemin() + QStringLiteral(".lock");
    const struct {
        const char* nom;
        bool autreUtilisateur;   // the lock file another user's, which he holds
        const char* francais;
        const char* anglais;
    } cas[] = {
        {"un lien", false,
         "son fichier de verrou (le même nom, suivi de « .lock ») est un lien, que le logiciel ne suit pas : retirez "
         "ce lien, puis réessayez.",
         "its lock file (the same name followed by \".lock\") is a link, which the program does not follow: remove that "
         "link, then try again."},
        {"un dossier", false,
         "son fichier de verrou (le même nom, suivi de « .lock ») n'est pas un fichier ordinaire (c'est un dossier, un "
         "tube ou un périphérique) : retirez-le, puis réessayez.",
         "its lock file (the same name followed by \".lock\") is not an ordinary file (it is a folder, a pipe or a "
         "device): remove it, then try again."},
        {"le fichier d'un autre, qu'il tient", true,
         "son fichier de verrou (le même nom, suivi de « .lock ») appartient à un autre utilisateur, qui le tient "
         "verrouillé ou ne le laisse pas ouvrir : demandez-lui de le retirer, puis réessayez.",
         "its lock file (the same name followed by \".lock\") belongs to another user, who holds it locked or does not "
         "let it be opened: ask that user to remove it, then try again."},
    };
    bool sansAdministrateur = false;
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        EcritFichier(chemin(), FichierNavigateur);
        int tenu = -1;
        if (std::string(k.nom) == "un lien") {
            ASSERT_TRUE(QFile::link(chemin() + QStringLiteral(".ailleurs"), verrou));
        } else if (std::string(k.nom) == "un dossier") {
            ASSERT_TRUE(QDir().mkdir(verrou));
        } else {
            EcritFichier(verrou, {});
            ASSERT_EQ(::chmod(QFile::encodeName(verrou).constData(), 0666), 0);
            if (!Donne(verrou, AutreUtilisateur())) {
                sansAdministrateur = true;
                ASSERT_TRUE(QFile::remove(verrou));
                continue;
            }
            tenu = ::open(QFile::encodeName(verrou).constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(tenu, 0);
            ASSERT_EQ(::flock(tenu, LOCK_EX), 0);
        }
        const QStringList avant = Noms(dossier.path());
        {
            Programme p(chemin());
            ASSERT_TRUE(p.assemblage.demarre());
            for (int langue : {0, 1}) {
                p.d().Image10_Click(langue);
                const qsizetype depuis = p.messages.affichages.size();
                p.messages.repondra(ReponseMessage::Oui);
                p.messages.choisira(2);   // back to the program
                p.d().Sortie_Click();
                const QString entete = langue ? QStringLiteral("The settings could not be saved.")
                                              : QString::fromUtf8("Les réglages n'ont pas pu être enregistrés.");
                ASSERT_EQ(p.dits(depuis).size(), 2);
                EXPECT_EQ(p.dits(depuis)[1].toStdString(),
                          (entete + QLatin1Char('\n') + chemin() + QLatin1Char('\n')
                           + QString::fromUtf8(langue ? k.anglais : k.francais))
                              .toStdString());
                EXPECT_EQ(p.fins, 0);
            }
        }
        if (tenu >= 0)
            ::close(tenu);
        EXPECT_EQ(LitFichier(chemin()), FichierNavigateur);
        EXPECT_EQ(Noms(dossier.path()), avant);
        EXPECT_FALSE(QFile::exists(chemin() + QStringLiteral(".ailleurs")));
        QFileInfo(verrou).isDir() ? QDir(verrou).removeRecursively() : QFile::remove(verrou);
    }
    if (sansAdministrateur)
        GTEST_SKIP() << BesoinAdministrateur;
}

// The settings reached through a link that another user put in a shared
// folder (everyone may write there, each one's entries his alone), naming
// the navigator's own folder: the exit's save is refused with that reason,
// before any lock file is made in his folder (one used to be, and the save
// was refused only at the write), and his file keeps every byte.
TEST_F(ReglagesFichier, ReglagesParLeLienDUnAutre)
{
    const QString navigation = dossier.filePath(QStringLiteral("navigation"));
    const QString partage = dossier.filePath(QStringLiteral("partage"));
    ASSERT_TRUE(QDir().mkdir(navigation));
    ASSERT_TRUE(CreeDossier(partage, 01777));
    EcritFichier(navigation + QStringLiteral("/Pelmora.ini"), FichierNavigateur);
    if (!CreeLien(navigation, partage + QStringLiteral("/releves"), AutreUtilisateur()))
        GTEST_SKIP() << BesoinAdministrateur;
    // The start-up reads the settings through the system's own walk.
    if (SystemeGardeLesLiensPartages())
        GTEST_SKIP() << GardeDuSysteme;
    const QString ini = partage + QStringLiteral("/releves/Pelmora.ini");
    Programme p(ini);
    ASSERT_TRUE(p.assemblage.demarre());
    const int veille = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(veille, 0);
    ASSERT_GE(::inotify_add_watch(veille, QFile::encodeName(navigation).constData(), IN_CREATE), 0);
    p.messages.repondra(ReponseMessage::Oui);
    p.messages.choisira(2);   // back to the program
    p.d().Sortie_Click();
    EXPECT_EQ(p.dits(), QStringList({QStringLiteral("Voulez-vous quitter le logiciel ?"),
                                     QString::fromUtf8("Les réglages n'ont pas pu être enregistrés.\n%1\nc'est un lien "
                                                       "qu'un autre utilisateur a mis dans un dossier partagé, et le "
                                                       "logiciel ne le suit pas")
                                         .arg(ini)}));
    alignas(inotify_event) char evenements[4096];
    EXPECT_LT(::read(veille, evenements, sizeof evenements), 0) << "a file was made in the navigator's folder";
    ::close(veille);
    EXPECT_EQ(LitFichier(navigation + QStringLiteral("/Pelmora.ini")), FichierNavigateur);
    EXPECT_EQ(Noms(navigation), QStringList{QStringLiteral("Pelmora.ini")});
}

} // namespace
} // namespace pelmora::test
