// The print sheet: its four line rows written and hidden as the program
// writes them, the chart copied at each activation, the clicks that hide it,
// printing without its button and the message when nothing was printed; the
// sheet printed to PDF through its print button and the print dialog, on one
// landscape page, rendered back to a picture with poppler-utils; and a
// screenshot.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "chart/widgets/CarteFeuille.h"
#include "dialogs/Impression.h"
#include "dialogs/ImpressionProgramme.h"
#include "OutilsDialogues.h"
#include "platform/Imprimante.h"
#include "platform/Messages.h"
#include "platform/widgets/ImprimanteQt.h"
#include "support/DisqueEtTubes.h"
#include "support/DroitsEssai.h"
#include "support/GardeBoites.h"
#include "support/LiensEtrangers.h"

namespace pelmora {
namespace {

LigneImpression LigneExemple(const char* heure, float Zn, float intercept)
{
    LigneImpression l;
    l.heure = QString::fromLatin1(heure);
    l.minute = QStringLiteral("05");
    l.seconde = QStringLiteral("09");
    l.position = {QStringLiteral("47"), QStringLiteral("30"), true, QStringLiteral("003"), QStringLiteral("12"), false};
    l.droite.existe = true;
    l.droite.ZnDeg = Zn;
    l.droite.InterceptMilles = intercept;
    return l;
}

// A sheet over a chart with a plotted line (or a flat colour), French
// numbers, scripted boxes and printer.
class Feuille : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        fenetre.resize(1100, 700);
        image = static_cast<ImageCarte*>(carte.creeImage1(&fenetre));
        image->setGeometry(0, 0, 1008, 622);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        DroiteHauteur droite;   // 47°30' N, 3°12' W
        droite.existe = true;
        droite.ZnDeg = 230.0f;
        droite.InterceptMilles = 4.5f;
        droite.latEstimeeDeg = 47.5f;
        droite.lonEstimeeDeg = 3.2f;
        droite.type = TypeAstre::Soleil;
        const ChampsPositionEstimee graduation{QStringLiteral("47"), QStringLiteral("30"), true,
                                               QStringLiteral("03"), QStringLiteral("12"), false};
        carte.traceFeuille(droite, graduation, 200);
        feuille = std::make_unique<Impression>(boites, messages, imprimante, [this] { return imageCarte(); });
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    QImage imageCarte() const { return uni.isNull() ? image->surface().image() : uni; }
    template <class T> T* c(const char* nom, int index = -1) const { return test::Controle<T>(feuille.get(), nom, index); }
    bool rangeeVisible(int i) const { return c<QGroupBox>("Frame4", i)->isVisibleTo(feuille.get()); }

    QWidget fenetre;
    CarteFeuille carte;
    ImageCarte* image = nullptr;
    QImage uni;   // a flat chart in place of the plotted one, when set
    MessagesScriptes boites;
    TableMessages messages = test::TableDeLangue("FR.txt");
    ImprimanteScriptee imprimante;
    std::unique_ptr<Impression> feuille;
};

// Row i shows its title number and the line's values; hiding keeps the
// texts; a later write to a row replaces it; every text fits its label.
TEST_F(Feuille, RangeesEcritesEtCachees)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(rangeeVisible(i));
    feuille->afficheRangee(0, 1, LigneExemple("14", 123.456f, 0.5f));
    ASSERT_TRUE(rangeeVisible(0));
    EXPECT_EQ(c<QGroupBox>("Frame4", 0)->title(), QString::fromUtf8("    1°  Droite :"));
    EXPECT_EQ(c<QLabel>("Label32", 0)->text(), QStringLiteral("14 : 05 : 09"));
    EXPECT_EQ(c<QLabel>("Label33", 0)->text(), QString::fromUtf8("47° 30' N"));
    EXPECT_EQ(c<QLabel>("Label34", 0)->text(), QString::fromUtf8("003° 12' W"));
    EXPECT_EQ(c<QLabel>("Label35", 0)->text(), QStringLiteral("123,46"));
    EXPECT_EQ(c<QLabel>("Label36", 0)->text(), QStringLiteral("0,5"));

    // A loaded sight file writes the second row with the number 1, then a
    // stored line the same row with its own number: the later write wins.
    feuille->afficheRangee(1, 1, LigneExemple("09", 0.0f, 3.0f));
    EXPECT_EQ(c<QGroupBox>("Frame4", 1)->title(), QString::fromUtf8("    1°  Droite :"));
    EXPECT_EQ(c<QLabel>("Label35", 1)->text(), QStringLiteral("0"));   // no lone separator
    EXPECT_EQ(c<QLabel>("Label36", 1)->text(), QStringLiteral("3"));
    feuille->afficheRangee(1, 2, LigneExemple("10", 45.0f, -12.25f));
    EXPECT_EQ(c<QGroupBox>("Frame4", 1)->title(), QString::fromUtf8("    2°  Droite :"));
    EXPECT_EQ(c<QLabel>("Label36", 1)->text(), QStringLiteral("-12,25"));

    feuille->cacheRangee(0);
    EXPECT_FALSE(rangeeVisible(0));
    EXPECT_EQ(c<QLabel>("Label32", 0)->text(), QStringLiteral("14 : 05 : 09"));
    feuille->afficheRangee(7, 1, LigneExemple("11", 1, 1));   // no such row
    feuille->cacheRangee(-1);
    EXPECT_TRUE(rangeeVisible(1));
    feuille->cacheRangees();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(rangeeVisible(i));

    for (QLabel* etiquette : feuille->findChildren<QLabel*>()) {
        if (etiquette->objectName() == QLatin1String("Image1"))
            continue;
        const QFontMetricsF mesure(etiquette->font());
        EXPECT_LE(mesure.horizontalAdvance(etiquette->text()), etiquette->width())
            << etiquette->objectName().toStdString() << " " << etiquette->text().toStdString();
    }
}

// Each activation copies the chart as it stands then, and gives the sheet
// the print button's picture.
TEST_F(Feuille, ActivationCopieLaCarte)
{
    QPixmap icone(32, 32);
    icone.fill(Qt::red);
    feuille->fixeIcone(QIcon(icone));
    feuille->Form_Activate();
    QLabel* Image1 = c<QLabel>("Image1");
    EXPECT_EQ(Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              image->surface().image().convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(feuille->windowIcon().isNull());
    EXPECT_TRUE(c<QFrame>("Frame1")->isVisibleTo(feuille.get()));

    carte.Efface();   // the chart changes: the copy follows at the next activation only
    EXPECT_NE(Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              image->surface().image().convertToFormat(QImage::Format_RGB32));
    feuille->Form_Activate();
    EXPECT_EQ(Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              image->surface().image().convertToFormat(QImage::Format_RGB32));
}

// A click on the chart copy or on the bare sheet hides it; a click on a row
// does not.
TEST_F(Feuille, ClicsQuiCachent)
{
    feuille->afficheRangee(0, 1, LigneExemple("14", 1, 1));
    feuille->show();
    QTest::mouseClick(c<QLabel>("Label33", 0), Qt::LeftButton);
    EXPECT_TRUE(feuille->isVisible());
    QTest::mouseClick(c<QLabel>("Image1"), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_FALSE(feuille->isVisible());
    feuille->show();
    QTest::mouseClick(feuille.get(), Qt::LeftButton, {}, QPoint(feuille->width() - 5, feuille->height() - 5));
    EXPECT_FALSE(feuille->isVisible());
}

// The page goes to the printer without the print button, which is back on
// screen afterwards; nothing printed is said, a cancelled dialog is not.
TEST_F(Feuille, ImprimerSansLeBouton)
{
    uni = QImage(1200, 800, QImage::Format_RGB32);
    uni.fill(QColor(200, 220, 255));
    feuille->Form_Activate();
    feuille->show();
    QPushButton* Command1 = c<QPushButton>("Command1");
    Command1->click();
    ASSERT_EQ(imprimante.pages.size(), 1);
    const QImage page = imprimante.pages[0];
    EXPECT_EQ(page.size(), feuille->size() * 3);
    const QPoint milieu = Command1->mapTo(feuille.get(), Command1->rect().center()) * 3;
    EXPECT_EQ(page.pixelColor(milieu), QColor(200, 220, 255));
    EXPECT_TRUE(c<QFrame>("Frame1")->isVisible());
    EXPECT_TRUE(boites.affichages.isEmpty());

    imprimante.reponse = ResultatImpression::Annulee;
    Command1->click();
    EXPECT_TRUE(boites.affichages.isEmpty());

    imprimante.reponse = ResultatImpression::Echec;   // no printer and no PDF chosen, or an error
    Command1->click();
    ASSERT_EQ(boites.affichages.size(), 1);
    EXPECT_EQ(boites.affichages[0].texte, QString::fromUtf8("L'impression a échoué."));   // message 24
    EXPECT_EQ(boites.affichages[0].boutons, BoutonsMessage::Ok);
    EXPECT_TRUE(c<QFrame>("Frame1")->isVisible());
}

// How many times, 10 ms apart, a helper below looks for its window before
// it gives up (5 s): a window that never comes leaves nothing waiting to
// answer a later one.
constexpr int EssaisFenetre = 500;

// The print dialog's question when the PDF file is already there: replace
// it. The question is expected until then (Attendue); any other box is not,
// and is closed.
void ConfirmeRemplacement(std::shared_ptr<const test::BoitesAttendues> attendue, int essais = EssaisFenetre)
{
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!question || !question->isVisible()) {
        ASSERT_GT(essais, 0) << "no question to replace the file came";
        QTimer::singleShot(10, [attendue, essais] { ConfirmeRemplacement(attendue, essais - 1); });
        return;
    }
    QAbstractButton* oui = question->button(QMessageBox::Yes);
    if (!oui) {
        ADD_FAILURE() << "Not the question to replace the file, closed: "
                      << test::DecritFenetre(*question).toStdString();
        test::FermeFenetre(*question);
        return;
    }
    oui->click();
}

// The print dialog as the navigator fills it: the PDF file (the only choice
// without a printer, the last of the list with one) named Chemin, then its
// print button, and yes to replace a file already there; or, with an empty
// Chemin, its cancel button.
void RemplitDialogueImpression(const QString& chemin, int essais = EssaisFenetre)
{
    auto* dialogue = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialogue || !dialogue->isVisible()) {
        ASSERT_GT(essais, 0) << "no print dialog came";
        QTimer::singleShot(10, [chemin, essais] { RemplitDialogueImpression(chemin, essais - 1); });
        return;
    }
    auto* boutons = dialogue->findChild<QDialogButtonBox*>();
    ASSERT_NE(boutons, nullptr);
    if (chemin.isEmpty()) {
        boutons->button(QDialogButtonBox::Cancel)->click();
        return;
    }
    auto* imprimantes = dialogue->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* fichier = dialogue->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_TRUE(imprimantes && fichier) << "the print dialog's printer list and file name";
    imprimantes->setCurrentIndex(imprimantes->count() - 1);
    fichier->setText(chemin);
    if (QFileInfo::exists(chemin))
        QTimer::singleShot(0, [attendue = std::make_shared<const test::BoitesAttendues>()] {
            ConfirmeRemplacement(attendue);
        });
    boutons->button(QDialogButtonBox::Ok)->click();
}

// The sheet to PDF by the program's own road: its print button, the print
// dialog, the PDF file chosen there. One landscape page holding the chart
// and the rows, rendered back to a picture with poppler-utils
// ($PELMORA_CAPTURES keeps it); nothing said. The dialog cancelled prints
// nothing, and says so only when there was no printer to cancel.
TEST_F(Feuille, PdfSurUnePagePaysage)
{
    ImprimanteQt imprimanteQt;
    Impression surPdf(boites, messages, imprimanteQt, [this] { return imageCarte(); });
    surPdf.afficheRangee(0, 1, LigneExemple("14", 123.456f, 0.5f));
    surPdf.afficheRangee(1, 1, LigneExemple("15", 231.5f, -4.25f));
    surPdf.show();
    surPdf.Form_Activate();
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("feuille.pdf"));
    QPushButton* Command1 = test::Controle<QPushButton>(&surPdf, "Command1");
    QTimer::singleShot(0, [pdf] { RemplitDialogueImpression(pdf); });
    Command1->click();
    EXPECT_TRUE(boites.affichages.isEmpty());
    ASSERT_TRUE(QFileInfo(pdf).size() > 0);

    QTimer::singleShot(0, [] { RemplitDialogueImpression(QString()); });
    Command1->click();
    ASSERT_EQ(boites.affichages.size(), QPrinterInfo::defaultPrinter().isNull() ? 1 : 0);
    if (!boites.affichages.isEmpty()) {
        EXPECT_EQ(boites.affichages[0].texte, QString::fromUtf8("L'impression a échoué."));   // message 24
    }

    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdfinfo.isEmpty() || pdftoppm.isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    QProcess info;
    info.start(pdfinfo, {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString sortie = QString::fromLocal8Bit(info.readAllStandardOutput());
    EXPECT_TRUE(sortie.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << sortie.toStdString();
    const QRegularExpressionMatch taille =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(sortie);
    ASSERT_TRUE(taille.hasMatch()) << sortie.toStdString();
    EXPECT_GT(taille.captured(1).toDouble(), taille.captured(2).toDouble());   // landscape

    const QString racine = dossier.filePath(QStringLiteral("page"));
    QProcess rendu;
    rendu.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, racine});
    ASSERT_TRUE(rendu.waitForFinished(60000));
    QImage page(racine + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    // Ink in the chart's part of the page and in the rows' part.
    auto encre = [&page](double haut, double bas) {
        int sombres = 0;
        for (int y = static_cast<int>(page.height() * haut); y < page.height() * bas; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    ++sombres;
        return sombres;
    };
    EXPECT_GT(encre(0.05, 0.6), 200);
    EXPECT_GT(encre(0.6, 0.8), 200);
    const QByteArray captures = qgetenv("PELMORA_CAPTURES");
    if (!captures.isEmpty())
        page.save(QString::fromLocal8Bit(captures) + QStringLiteral("/impression-pdf.png"));
}

// A PDF file the disk cuts short (a file size limit, as a full disk): the
// sheet says nothing was printed and why, and the PDF file that was there
// stays as it was, with nothing left beside it.
TEST_F(Feuille, PdfCoupeParLeDisque)
{
    ImprimanteQt imprimanteQt;
    Impression surPdf(boites, messages, imprimanteQt, [this] { return imageCarte(); });
    surPdf.afficheRangee(0, 1, LigneExemple("14", 123.456f, 0.5f));
    surPdf.show();
    surPdf.Form_Activate();
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("feuille.pdf"));
    const QByteArray ancien = "%PDF-1.4\n% the sheet printed yesterday\n";
    {
        QFile fichier(pdf);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(ancien);
    }
    QPushButton* Command1 = test::Controle<QPushButton>(&surPdf, "Command1");
    test::SousLimiteDeTailleIci(2000, [&] {
        QTimer::singleShot(0, [pdf] { RemplitDialogueImpression(pdf); });
        Command1->click();
    });
    ASSERT_EQ(boites.affichages.size(), 1);
    EXPECT_EQ(boites.affichages[0].texte,
              QString::fromUtf8("L'impression a échoué.\nLe fichier PDF « %1 » n'a pas pu être écrit : disque plein, "
                                "ou fichier plus grand que le système ne le permet.")
                  .arg(QDir::toNativeSeparators(pdf)));   // messages 24, 179 and 105
    QFile fichier(pdf);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll(), ancien);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("feuille.pdf")});
}

// The PDF file named in the print dialog through a link that another user
// put in a shared folder (as the temporary folder is): under its name,
// where it names a file of the navigator's, or "in" it, where it names a
// folder of his ("existe déjà ?" answered "Oui"). The box says that
// printing failed and why; the navigator's file keeps every byte, the link
// stays, nothing else is left there or in his folder.
TEST_F(Feuille, PdfNeSuitPasLeLienDUnAutre)
{
    QTemporaryDir dossier;
    const QString journal = dossier.filePath(QStringLiteral("journal.txt"));
    const QString navigation = dossier.filePath(QStringLiteral("navigation"));
    const QString partage = dossier.filePath(QStringLiteral("partage"));
    const QByteArray contenu = "le journal de bord\n";
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("navigation")));
    for (const QString& chemin : {journal, navigation + QStringLiteral("/carte.pdf")}) {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
    }
    ASSERT_TRUE(test::CreeDossier(partage, 01777));
    if (!test::CreeLien(journal, partage + QStringLiteral("/feuille.pdf"), test::AutreUtilisateur()))
        GTEST_SKIP() << test::BesoinAdministrateur;
    // Qt's print dialog opens the file through the path to see that it may
    // be written: where the system refuses the link, the dialog refuses the
    // path itself, and the program's write is never reached.
    if (test::SystemeGardeLesLiensPartages())
        GTEST_SKIP() << test::GardeDuSysteme;
    ASSERT_TRUE(test::CreeLien(navigation, partage + QStringLiteral("/releves"), test::AutreUtilisateur()));
    const auto noms = [](const QString& d) {
        return QDir(d).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    };
    const struct {
        QString pdf;
        QString fichier;   // the navigator's file the link leads to
    } cas[] = {
        {partage + QStringLiteral("/feuille.pdf"), journal},
        {partage + QStringLiteral("/releves/carte.pdf"), navigation + QStringLiteral("/carte.pdf")},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.pdf.toStdString());
        boites.affichages.clear();
        ImprimanteQt imprimanteQt;
        Impression surPdf(boites, messages, imprimanteQt, [this] { return imageCarte(); });
        surPdf.show();
        surPdf.Form_Activate();
        const QString pdf = k.pdf;
        QTimer::singleShot(0, [pdf] { RemplitDialogueImpression(pdf); });
        test::Controle<QPushButton>(&surPdf, "Command1")->click();
        ASSERT_EQ(boites.affichages.size(), 1);
        EXPECT_EQ(boites.affichages[0].texte,
                  QString::fromUtf8("L'impression a échoué.\nLe fichier PDF « %1 » n'a pas pu être écrit : c'est un lien "
                                    "qu'un autre utilisateur a mis dans un dossier partagé, et le logiciel ne le suit pas.")
                      .arg(QDir::toNativeSeparators(k.pdf)));
        QFile fichier(k.fichier);
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        EXPECT_EQ(fichier.readAll(), contenu);
        EXPECT_TRUE(QFileInfo(partage + QStringLiteral("/feuille.pdf")).isSymLink());
        EXPECT_TRUE(QFileInfo(partage + QStringLiteral("/releves")).isSymLink());
        EXPECT_EQ(noms(partage), QStringList({QStringLiteral("feuille.pdf"), QStringLiteral("releves")}));
        EXPECT_EQ(noms(navigation), QStringList{QStringLiteral("carte.pdf")});
    }
}

// The PDF file written changes nothing of who may use it, as the navigator
// meets it through the print dialog (the administrator here, whom a
// folder's default ACL binds as it binds anyone):
//  - a new one, in a folder whose default ACL gives another user read and
//    write and everyone else nothing, has the mode and the ACL of a file any
//    program makes there, 0660 and "other::---" (it used to be 0644, its
//    mask r--: readable by all, the other user's write gone);
//  - one saved over, of the group equipe (64000) and shared by ACL with
//    that user, keeps its group, its ACL and its mode, 0660 (it came back
//    in the administrator's group, without its ACL).
TEST_F(Feuille, PdfNeChangeQueLesOctets)
{
    QTemporaryDir dossier;
    if (::geteuid() != 0)
        GTEST_SKIP() << test::BesoinAdministrateur;
    if (!test::AclsPossibles(dossier.path()))
        GTEST_SKIP() << test::SansAcl;
    const QString partage = dossier.filePath(QStringLiteral("partage"));
    ASSERT_TRUE(test::CreeDossier(partage, 0755));
    ASSERT_TRUE(test::Setfacl({QStringLiteral("-d"), QStringLiteral("-m"), QStringLiteral("u:65534:rw,o::---"), partage}));
    const QString reference = partage + QStringLiteral("/reference.txt");
    QFile autreProgramme(reference);
    ASSERT_TRUE(autreProgramme.open(QIODevice::WriteOnly));
    autreProgramme.close();
    const QString equipe = dossier.filePath(QStringLiteral("equipe.pdf"));
    QFile ancien(equipe);
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien");
    ancien.close();
    ASSERT_EQ(::chown(QFile::encodeName(equipe).constData(), 0, 64000), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(equipe).constData(), 0640), 0);
    ASSERT_TRUE(test::Setfacl({QStringLiteral("-m"), QStringLiteral("u:65534:rw"), equipe}));
    const QString aclEquipe = test::Getfacl(equipe);

    const QString neuf = partage + QStringLiteral("/feuille.pdf");
    for (const QString& pdf : {neuf, equipe}) {
        SCOPED_TRACE(pdf.toStdString());
        boites.affichages.clear();
        ImprimanteQt imprimanteQt;
        Impression surPdf(boites, messages, imprimanteQt, [this] { return imageCarte(); });
        surPdf.show();
        surPdf.Form_Activate();
        QTimer::singleShot(0, [pdf] { RemplitDialogueImpression(pdf); });
        test::Controle<QPushButton>(&surPdf, "Command1")->click();
        EXPECT_TRUE(boites.affichages.isEmpty());
        QFile fichier(pdf);
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        EXPECT_TRUE(fichier.readAll().startsWith("%PDF"));
    }
    EXPECT_EQ(test::StatutDe(neuf), (test::Statut{0660, 0, 0}));
    EXPECT_EQ(test::StatutDe(neuf), test::StatutDe(reference));
    EXPECT_EQ(test::Getfacl(neuf).toStdString(), test::Getfacl(reference).toStdString());
    EXPECT_EQ(test::StatutDe(equipe), (test::Statut{0660, 0, 64000}));
    EXPECT_EQ(test::Getfacl(equipe).toStdString(), aclEquipe.toStdString());
}

// The program's sheet: nothing to hide creates nothing; the first row
// written creates it hidden; "Imprime l'écran" shows it with the copy.
TEST_F(Feuille, CreeeAuPremierUsage)
{
    ImpressionProgramme programme(boites, imprimante, [this] { return imageCarte(); });
    programme.cacheRangees();
    programme.cacheRangee(2);
    EXPECT_FALSE(programme.creee());
    programme.afficheRangee(2, 3, LigneExemple("12", 10, 1));
    ASSERT_TRUE(programme.creee());
    EXPECT_FALSE(programme.fenetre().isVisible());
    QPixmap icone(32, 32);
    icone.fill(Qt::blue);
    programme.affiche(QIcon(icone));
    EXPECT_TRUE(programme.fenetre().isVisible());
    EXPECT_FALSE(programme.fenetre().windowIcon().isNull());
    EXPECT_FALSE(programme.fenetre().findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
    programme.cacheRangee(2);
    EXPECT_FALSE(programme.fenetre().findChildren<QGroupBox*>().at(2)->isVisibleTo(&programme.fenetre()));
}

// A screenshot of the sheet with two rows, for a person to look at. The sheet
// has no language section: its texts are the same in both languages.
TEST_F(Feuille, Capture)
{
    feuille->afficheRangee(0, 1, LigneExemple("14", 123.456f, 0.5f));
    feuille->afficheRangee(1, 1, LigneExemple("15", 231.5f, -4.25f));
    feuille->Form_Activate();
    feuille->show();
    const QImage image = feuille->grab().toImage();
    EXPECT_EQ(image.size(), feuille->size());
    const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
    if (!dossier.isEmpty())
        image.save(QString::fromLocal8Bit(dossier) + QStringLiteral("/impression.png"));
}

} // namespace
} // namespace pelmora
