// The program's one reader and one writer of files: what they refuse and
// why, checked against what the system itself does; a write the disk cuts
// short (a file size limit in a child process) keeps the old file byte for
// byte, and so does the settings store's save.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/FichierDisque.h"
#include "platform/Reglages.h"
#include "support/DisqueEtTubes.h"
#include "support/Environnement.h"
#include "support/FichiersEssai.h"
#include "support/LiensEtrangers.h"

namespace pelmora::test {
namespace {

struct FichierDisque : ::testing::Test {
    QString chemin(const char* nom) const { return dossier.filePath(QString::fromLatin1(nom)); }
    QTemporaryDir dossier;
};

// Within the limit, the file whole; beyond it, one byte more than the limit
// and no further (the caller tells a file too long); an empty file is read
// as empty.
TEST_F(FichierDisque, LectureDansLaLimite)
{
    const QByteArray octets = QByteArray("0123456789").repeated(1000);
    EcritFichier(chemin("f.txt"), octets);
    EcritFichier(chemin("vide.txt"), {});
    const struct {
        const char* nom;
        qsizetype limite;
        QByteArray attendu;
    } cas[] = {
        {"f.txt", 20000, octets},
        {"f.txt", 10000, octets},
        {"f.txt", 9999, octets},
        {"f.txt", 100, octets.left(101)},
        {"f.txt", 0, octets.left(1)},
        {"vide.txt", 10, {}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.limite);
        const LectureDisque lu = LitFichierBorne(chemin(k.nom), k.limite);
        EXPECT_FALSE(lu.erreur.has_value());
        EXPECT_EQ(lu.octets, k.attendu);
    }
}

// What cannot be read, and why: no file, a folder, a pipe that no one
// writes to (refused, never opened, so that nothing waits on it), a name
// longer than the system takes, a file without the right to read it.
TEST_F(FichierDisque, LecturesRefuseesEtLeurRaison)
{
    GuetteTube tube(chemin("tube"));
    ASSERT_TRUE(tube.cree());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dossier")));
    const QString tropLong = dossier.filePath(QString(300, QLatin1Char('n')));
    const struct {
        QString chemin;
        ErreurFichier raison;
    } cas[] = {
        {chemin("absent"), ErreurFichier::Introuvable},
        {chemin("absent/f.txt"), ErreurFichier::Introuvable},
        {chemin("dossier"), ErreurFichier::PasUnFichier},
        {chemin("tube"), ErreurFichier::PasUnFichier},
        {QStringLiteral("/dev/zero"), ErreurFichier::PasUnFichier},
        {tropLong, ErreurFichier::NomTropLong},
        {QString(), ErreurFichier::Introuvable},
        {chemin("nul") + QChar(0) + QStringLiteral("x"), ErreurFichier::Introuvable},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.chemin.toStdString());
        const LectureDisque lu = LitFichierBorne(k.chemin, 100);
        EXPECT_EQ(lu.erreur, k.raison);
        EXPECT_TRUE(lu.octets.isEmpty());
    }
    EXPECT_FALSE(tube.ouvert());

    if (::geteuid() != 0) {   // root may read anything
        EcritFichier(chemin("secret.txt"), "x");
        ASSERT_TRUE(QFile::setPermissions(chemin("secret.txt"), QFileDevice::WriteOwner));
        EXPECT_EQ(LitFichierBorne(chemin("secret.txt"), 100).erreur, ErreurFichier::AccesRefuse);
    }
}

// A file written whole: new, or in place of an old one, which keeps its
// permissions; through a link, the file it names is replaced and the link
// stays; nothing else is left in the folder.
TEST_F(FichierDisque, EcritureEntiere)
{
    EXPECT_EQ(EcritFichierEntier(chemin("neuf.txt"), "abc\r\n"), std::nullopt);
    EXPECT_EQ(LitFichier(chemin("neuf.txt")), "abc\r\n");

    EcritFichier(chemin("ancien.txt"), QByteArray(5000, 'x'));
    const QFileDevice::Permissions droits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(chemin("ancien.txt"), droits));
    EXPECT_EQ(EcritFichierEntier(chemin("ancien.txt"), "court"), std::nullopt);
    EXPECT_EQ(LitFichier(chemin("ancien.txt")), "court");
    const auto sansUtilisateur = [](QFileDevice::Permissions p) { return p.toInt() & 0x7077; };   // owner, group, others
    EXPECT_EQ(sansUtilisateur(QFile::permissions(chemin("ancien.txt"))), sansUtilisateur(droits));

    ASSERT_TRUE(QFile::link(chemin("ancien.txt"), chemin("lien.txt")));
    EXPECT_EQ(EcritFichierEntier(chemin("lien.txt"), "par le lien"), std::nullopt);
    EXPECT_TRUE(QFileInfo(chemin("lien.txt")).isSymLink());
    EXPECT_EQ(LitFichier(chemin("ancien.txt")), "par le lien");

    EXPECT_EQ(EcritFichierEntier(chemin("vide.txt"), {}), std::nullopt);
    EXPECT_EQ(LitFichier(chemin("vide.txt")), "");
    EXPECT_EQ(Noms(dossier.path()),
              QStringList({QStringLiteral("ancien.txt"), QStringLiteral("lien.txt"), QStringLiteral("neuf.txt"),
                           QStringLiteral("vide.txt")}));
}

// What cannot be written, and why; whatever stood there is left as it was.
TEST_F(FichierDisque, EcrituresRefuseesEtLeurRaison)
{
    GuetteTube tube(chemin("tube"));
    ASSERT_TRUE(tube.cree());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dossier")));
    EcritFichier(chemin("fichier"), "garde");
    const struct {
        QString chemin;
        ErreurFichier raison;
    } cas[] = {
        {chemin("absent/f.txt"), ErreurFichier::Introuvable},
        {chemin("fichier/f.txt"), ErreurFichier::Introuvable},   // a file where a folder should be
        {chemin("dossier"), ErreurFichier::PasUnFichier},
        {chemin("tube"), ErreurFichier::PasUnFichier},
        {dossier.filePath(QString(300, QLatin1Char('n'))), ErreurFichier::NomTropLong},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.chemin.toStdString());
        EXPECT_EQ(EcritFichierEntier(k.chemin, "octets"), k.raison);
    }
    EXPECT_FALSE(tube.ouvert());
    EXPECT_TRUE(QFileInfo(chemin("dossier")).isDir());
    EXPECT_EQ(LitFichier(chemin("fichier")), "garde");

    if (::geteuid() != 0) {   // root may write anything
        EcritFichier(chemin("lecture-seule.txt"), "garde");
        ASSERT_TRUE(QFile::setPermissions(chemin("lecture-seule.txt"), QFileDevice::ReadOwner));
        EXPECT_EQ(EcritFichierEntier(chemin("lecture-seule.txt"), "autre"), ErreurFichier::AccesRefuse);
        EXPECT_EQ(LitFichier(chemin("lecture-seule.txt")), "garde");
        ASSERT_TRUE(QFile::setPermissions(dossier.filePath(QStringLiteral("dossier")),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        EXPECT_EQ(EcritFichierEntier(chemin("dossier/f.txt"), "octets"), ErreurFichier::AccesRefuse);
    }
}

// The temporaries that a write killed midway left (a file of the writer's
// name that no process holds) go with the next write in the folder. A
// temporary that another write holds locked at that moment stays, and so
// does whatever is not one: another name, a folder, a link (and the file
// it names), a pipe, which is never opened.
TEST_F(FichierDisque, EcritureRetireLesTemporairesAbandonnes)
{
    EcritFichier(chemin(".pelmora-abandon1.tmp"), "coupe");
    EcritFichier(chemin(".pelmora-abandon2.tmp"), "");
    EcritFichier(chemin(".pelmora-encours1.tmp"), "en cours");
    const int tenu = ::open(QFile::encodeName(chemin(".pelmora-encours1.tmp")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(tenu, 0);
    ASSERT_EQ(::flock(tenu, LOCK_EX), 0);
    const QStringList gardes{QStringLiteral(".pelmora-ABCD1234.tmp"), QStringLiteral(".pelmora-abc.tmp"),
                             QStringLiteral(".pelmora-abcd12345.tmp"), QStringLiteral("pelmora-abcd1234.tmp"),
                             QStringLiteral(".pelmora-abcd1234.tmp~"), QStringLiteral("cible.txt")};
    for (const QString& nom : gardes)
        EcritFichier(dossier.filePath(nom), "autre");
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral(".pelmora-dossier1.tmp")));
    ASSERT_TRUE(QFile::link(chemin("cible.txt"), chemin(".pelmora-lienlien.tmp")));
    GuetteTube tube(chemin(".pelmora-tubetube.tmp"));
    ASSERT_TRUE(tube.cree());

    EXPECT_EQ(EcritFichierEntier(chemin("f.txt"), "octets"), std::nullopt);
    ::close(tenu);
    EXPECT_FALSE(tube.ouvert());
    QStringList restent = gardes;
    restent << QStringLiteral(".pelmora-dossier1.tmp") << QStringLiteral(".pelmora-encours1.tmp")
            << QStringLiteral(".pelmora-lienlien.tmp") << QStringLiteral(".pelmora-tubetube.tmp")
            << QStringLiteral("f.txt");
    restent.sort();
    QStringList noms = Noms(dossier.path());
    noms.sort();
    EXPECT_EQ(noms, restent);
    EXPECT_EQ(LitFichier(chemin("cible.txt")), "autre");

    // Its lock let go, the temporary is abandoned in its turn.
    RetireTemporairesAbandonnes(dossier.path());
    EXPECT_FALSE(QFile::exists(chemin(".pelmora-encours1.tmp")));
}

// In a folder that anyone may write to, without the sticky bit (so that
// anyone may remove anyone's files there), a file of the writer's exact
// temporary name that another user owns is his: a write leaves it, byte
// for byte, and removes the navigator's own abandoned temporary.
TEST_F(FichierDisque, EcritureLaisseLesTemporairesDesAutres)
{
    ASSERT_TRUE(CreeDossier(chemin("ouvert"), 0777));
    EcritFichier(chemin("ouvert/.pelmora-autre001.tmp"), "le sien");
    if (!Donne(chemin("ouvert/.pelmora-autre001.tmp"), AutreUtilisateur()))
        GTEST_SKIP() << BesoinAdministrateur;
    EcritFichier(chemin("ouvert/.pelmora-abandon1.tmp"), "coupe");
    EXPECT_EQ(EcritFichierEntier(chemin("ouvert/f.txt"), "octets"), std::nullopt);
    EXPECT_EQ(Noms(chemin("ouvert")), QStringList({QStringLiteral(".pelmora-autre001.tmp"), QStringLiteral("f.txt")}));
    EXPECT_EQ(LitFichier(chemin("ouvert/.pelmora-autre001.tmp")), "le sien");
}

// A folder is swept once in a run, by its first write: a temporary
// abandoned there afterwards (by another instance, killed meanwhile) stays
// through the next writes, whatever the path to the folder (through a
// link to it too), until a sweep is asked of the folder itself.
TEST_F(FichierDisque, DossierBalayeUneFoisParExecution)
{
    EcritFichier(chemin(".pelmora-abandon1.tmp"), "coupe");
    EXPECT_EQ(EcritFichierEntier(chemin("a.txt"), "1"), std::nullopt);
    EXPECT_FALSE(QFile::exists(chemin(".pelmora-abandon1.tmp")));

    EcritFichier(chemin(".pelmora-abandon2.tmp"), "coupe");
    QTemporaryDir ailleurs;
    const QString lien = ailleurs.filePath(QStringLiteral("vers"));
    ASSERT_TRUE(QFile::link(dossier.path(), lien));
    EXPECT_EQ(EcritFichierEntier(chemin("a.txt"), "2"), std::nullopt);
    EXPECT_EQ(EcritFichierEntier(lien + QStringLiteral("/b.txt"), "3"), std::nullopt);
    EXPECT_EQ(Noms(dossier.path()),
              QStringList({QStringLiteral(".pelmora-abandon2.tmp"), QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    RetireTemporairesAbandonnes(dossier.path());
    EXPECT_FALSE(QFile::exists(chemin(".pelmora-abandon2.tmp")));
}

// The disk cuts the write short: the file may not grow beyond 50 bytes.
// Over an old file and as a new one, the write says the disk is full, the
// old file keeps every byte, and nothing new is left in the folder. A write
// within the limit still goes through.
TEST_F(FichierDisque, EcritureCoupeeGardeLAncien)
{
    const QByteArray ancien = QByteArray("ancien contenu, 99 octets ").repeated(4).left(99);
    EcritFichier(chemin("ancien.txt"), ancien);
    const ResultatEnfant enfant = SousLimiteDeTaille(50, [this] {
        QByteArray dit;
        for (const char* nom : {"ancien.txt", "neuf.txt"}) {
            const std::optional<ErreurFichier> e = EcritFichierEntier(chemin(nom), QByteArray(200, 'n'));
            dit += e ? QByteArray::number(static_cast<int>(*e)) : QByteArray("ecrit");
            dit += ' ';
        }
        dit += EcritFichierEntier(chemin("petit.txt"), "court") ? "refuse" : "ecrit";
        return dit;
    });
    ASSERT_TRUE(enfant.termine) << "ended by signal " << enfant.signal;
    const QByteArray disquePlein = QByteArray::number(static_cast<int>(ErreurFichier::DisquePlein));
    EXPECT_EQ(enfant.sortie, disquePlein + ' ' + disquePlein + " ecrit");
    EXPECT_EQ(LitFichier(chemin("ancien.txt")), ancien);
    EXPECT_EQ(Noms(dossier.path()), QStringList({QStringLiteral("ancien.txt"), QStringLiteral("petit.txt")}));
}

// The settings store's save cut short by the disk: it says it failed, and
// the file keeps every byte (every stored line with it); once there is
// room, the same store saves what it holds, the other keys of the file kept.
TEST_F(FichierDisque, ReglagesCoupesGardentLAncien)
{
    const QString ini = chemin("Pelmora.ini");
    QByteArray ancien = "[valeurs]\nt6=12\n";
    for (int i = 0; i < 4; ++i)
        ancien += "nom(" + QByteArray::number(i) + ")=droite " + QByteArray::number(i) + "\n";
    EcritFichier(ini, ancien);
    ReglagesQt reglages(ini);
    ASSERT_EQ(reglages.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(2)")), QStringLiteral("droite 2"));
    reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(3)"), QString(900, QLatin1Char('x')));
    reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T6"), QStringLiteral("13"));

    const ResultatEnfant enfant = SousLimiteDeTaille(500, [&reglages] {
        if (reglages.enregistre())
            return QByteArray("ecrit");
        return reglages.erreurEnregistrement() == ErreurFichier::DisquePlein ? QByteArray("disque plein")
                                                                             : QByteArray("refuse");
    });
    ASSERT_TRUE(enfant.termine) << "ended by signal " << enfant.signal;
    EXPECT_EQ(enfant.sortie, "disque plein");
    EXPECT_EQ(LitFichier(ini), ancien);
    EXPECT_EQ(Noms(dossier.path()), QStringList({QStringLiteral("Pelmora.ini")}));

    ASSERT_TRUE(reglages.enregistre());
    EXPECT_FALSE(reglages.erreurEnregistrement().has_value());
    const ReglagesQt relus(ini);
    EXPECT_EQ(relus.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T6")), QStringLiteral("13"));
    EXPECT_EQ(relus.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(3)")), QString(900, QLatin1Char('x')));
    EXPECT_EQ(relus.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(1)")), QStringLiteral("droite 1"));
}

// The user's own store, the one the program opens at start-up, with a pipe
// in its file's place: it is refused unopened, so that the start-up never
// waits on it, and a save says why. The store is the file QSettings names
// for the program in the user's scope.
TEST_F(FichierDisque, ReglagesDeLUtilisateurSansAttendreUnTube)
{
    const Environnement config("XDG_CONFIG_HOME", dossier.path());
    const QString ini = chemin("Pelmora/Pelmora.ini");
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Pelmora")));
    {
        GuetteTube tube(ini);
        ASSERT_TRUE(tube.cree());
        ReglagesQt reglages;
        EXPECT_EQ(reglages.emplacement(), ini);
        EXPECT_EQ(reglages.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T6"), QStringLiteral("d")),
                  QStringLiteral("d"));
        reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T6"), QStringLiteral("13"));
        EXPECT_FALSE(reglages.enregistre());
        EXPECT_EQ(reglages.erreurEnregistrement(), ErreurFichier::PasUnFichier);
        EXPECT_FALSE(tube.ouvert());
    }
    ASSERT_TRUE(QFile::remove(ini));
    const QSettings qt(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelmora"), QStringLiteral("Pelmora"));
    EXPECT_EQ(ReglagesQt().emplacement(), qt.fileName());
}

} // namespace
} // namespace pelmora::test
