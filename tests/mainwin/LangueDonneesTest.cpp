// The program's language files against the main window's own controls.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "FenetreTest.h"
#include "support/DisqueEtTubes.h"

#include "lang/FichierLangue.h"
#include "lang/TableMessages.h"
#include "windowkit/ChargeLangue.h"
#include "platform/Messages.h"

namespace pelmora::test {
namespace {

// Every control line of the program's language files names a control of the
// main window (an element that exists, for an indexed line), and no line
// writes into a field the navigator types in.
TEST(ChargeLangue, FichiersDuProgrammeNommentDesControlesDeLaFenetre)
{
    Fenetre f;
    Donnees& d = f.demarre();
    for (const char* nom : {"/data/FR.txt", "/data/EN.txt"}) {
        SCOPED_TRACE(nom);
        QFile fichier(QString::fromUtf8(PELMORA_SOURCE_DIR) + QString::fromLatin1(nom));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        TableMessages msg;
        LitSectionsLangue(fichier.readAll(), d.objectName(), msg, [&](const LigneControle& ligne) {
            if (ligne.nom.startsWith(QLatin1String("Form=")))
                return;
            int atteints = 0;
            for (QObject* c : d.findChildren<QObject*>()) {
                const QVariant index = c->property("Index");
                if (LigneAtteint(ligne, c->objectName(), index.isValid() ? std::optional<int>(index.toInt()) : std::nullopt)) {
                    ++atteints;
                    EXPECT_EQ(qobject_cast<QLineEdit*>(c), nullptr) << ligne.nom.toStdString();
                    EXPECT_EQ(qobject_cast<QComboBox*>(c), nullptr) << ligne.nom.toStdString();
                }
            }
            EXPECT_GT(atteints, 0) << ligne.nom.toStdString() << " " << ligne.indexRetenu.toStdString();
        });
    }
}

// A language file made from the main window's own template (a section line
// above it) applies the captions and tooltips it holds; the labels that show
// a picture (body, flags, close boxes, the Sun on the chart) have no caption:
// they take a tooltip and keep their picture.
TEST(ChargeLangue, ModeleDeLaFenetreGardeSesImages)
{
    Fenetre f;
    Donnees& d = f.demarre();
    QList<QLabel*> images;
    for (QLabel* e : d.findChildren<QLabel*>())
        if (!e->pixmap().isNull())
            images << e;
    ASSERT_GE(images.size(), 14);   // ImAstre(0..3), Image10(0..1), seven close boxes, Soleil
    QTemporaryDir dossier;
    ASSERT_TRUE(GenereFichierLangue(&d, dossier.path()));
    QFile modele(dossier.path() + QString::fromUtf8("/langDonnées.txt"));
    ASSERT_TRUE(modele.open(QIODevice::ReadOnly));
    QByteArray contenu = modele.readAll();
    contenu.replace("\\Sortie du logiciel (F2)\\", "\\Quitter (F2)\\");
    // A translator's line giving a picture a caption as well as a tooltip.
    contenu += "Image10\\Anglais\\\\English\\1\r\n";
    QFile langue(dossier.path() + QStringLiteral("/XX.txt"));
    ASSERT_TRUE(langue.open(QIODevice::WriteOnly));
    langue.write("Form=Donn\xe9" "es" + contenu);
    langue.close();

    TableMessages msg;
    ASSERT_TRUE(ChargeLangue(QStringLiteral("\\XX.txt"), &d, msg, f.messages, dossier.path()));
    for (QLabel* e : images) {
        SCOPED_TRACE(e->objectName().toStdString() + " " + e->property("Index").toString().toStdString());
        EXPECT_FALSE(e->pixmap().isNull());
    }
    EXPECT_EQ(f.c<QPushButton>("Sortie")->toolTip(), QStringLiteral("Quitter (F2)"));
    EXPECT_EQ(f.c<QLabel>("Image10", 1)->toolTip(), QStringLiteral("English"));
    EXPECT_EQ(f.c<QRadioButton>("Option7", 2)->text(), QString::fromUtf8("Planètes"));
    EXPECT_EQ(f.c<QLabel>("Label14")->text(), QStringLiteral("Hauteur lue"));
}

// The date at the head of the title bar is written in the interface
// language, whatever the system's locale, as the weekday label is: Sunday
// 13 December 2026, 14:05:09 local time.
TEST(ChargeLangue, DateDuTitreDansLaLangueDeLInterface)
{
    const struct {
        QLocale systeme;
        int drapeau;   // 0 French, 1 English
        const char* debut;
        const char* jour;
    } cas[] = {
        {QLocale(QLocale::French, QLocale::France), 1, "  Sunday   13   December   2026   at  14:05:09 ", "Sunday :"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 0, "  dimanche   13   décembre   2026   à  14:05:09 ",
         "Dimanche :"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.debut);
        Fenetre f;
        Donnees& d = f.demarre();
        d.show();
        QLocale::setDefault(c.systeme);
        if (c.drapeau == 0)   // the other flag first, so that the French one shows
            QTest::mouseClick(f.c<QLabel>("Image10", 1), Qt::LeftButton);
        QTest::mouseClick(f.c<QLabel>("Image10", c.drapeau), Qt::LeftButton);
        d.Timer1_Timer();
        EXPECT_TRUE(d.windowTitle().startsWith(QString::fromUtf8(c.debut))) << d.windowTitle().toStdString();
        EXPECT_EQ(f.c<QLabel>("Label1")->text(), QString::fromUtf8(c.jour));
    }
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

// The dead-reckoning panel's captions stand clear of their fields in both
// languages and whatever the machine's font: each caption's text fits
// inside its label, in the font it is shown in, and the label ends short of
// its field. The machine's own font, then the same stretched a quarter
// wider (a wider font than any the panel was drawn for); French, English,
// and French again (fitted from the window's font, not from the last fit).
TEST(ChargeLangue, LegendesDeLEstimeDegageesDeLeursChamps)
{
    const QFont initiale = QApplication::font();
    QFont large = initiale;
    large.setStretch(QFont::Expanded);
    for (const QFont& police : {initiale, large}) {
        SCOPED_TRACE(police.stretch());
        QApplication::setFont(police);
        Fenetre f;
        Donnees& d = f.demarre();
        d.show();
        std::vector<double> taillesFrancais;
        for (int drapeau : {0, 1, 0}) {
            SCOPED_TRACE(drapeau);
            QTest::mouseClick(f.c<QLabel>("Image10", drapeau), Qt::LeftButton);
            std::vector<double> tailles;
            for (const auto& [nomLegende, nomChamp] :
                 {std::pair{"Label39", "Text1"}, {"Label40", "Text2"}, {"Label41", "Text15"}}) {
                const QLabel* legende = f.c<QLabel>(nomLegende);
                const QWidget* champ = f.c<QWidget>(nomChamp);
                SCOPED_TRACE(legende->text().toStdString());
                EXPECT_LE(QFontMetricsF(legende->font()).horizontalAdvance(legende->text()),
                          legende->contentsRect().width());
                EXPECT_LT(legende->geometry().right() + 1, champ->x());
                tailles.push_back(legende->font().pointSizeF());
            }
            if (drapeau == 0) {
                if (taillesFrancais.empty())
                    taillesFrancais = tailles;
                EXPECT_EQ(tailles, taillesFrancais);
            }
        }
    }
    QApplication::setFont(initiale);
}

// A language file the main window cannot read, at start-up and at a press
// of a flag: the box says why, in the interface language, with the file's
// path; "Fichier absent." only when it is not there. A pipe in its place is
// never opened (nothing waits on it).
TEST(ChargeLangue, FichierIllisibleDitPourquoi)
{
    const struct {
        const char* quoi;
        const char* francais;
        const char* anglais;
    } cas[] = {
        {"absent", "Fichier absent.", "File not found."},
        {"dossier",
         "Le fichier de langue ne peut pas être lu : ce n'est pas un fichier ordinaire (c'est un dossier, un tube ou "
         "un périphérique).",
         "The language file cannot be read: it is not an ordinary file (it is a folder, a pipe or a device)."},
        {"tube",
         "Le fichier de langue ne peut pas être lu : ce n'est pas un fichier ordinaire (c'est un dossier, un tube ou "
         "un périphérique).",
         "The language file cannot be read: it is not an ordinary file (it is a folder, a pipe or a device)."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        QTemporaryDir dossier;
        const QString fr = dossier.filePath(QStringLiteral("FR.txt")), en = dossier.filePath(QStringLiteral("EN.txt"));
        std::unique_ptr<GuetteTube> tubes[2];
        if (QByteArrayView(c.quoi) == "dossier") {
            ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("FR.txt")));
            ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("EN.txt")));
        } else if (QByteArrayView(c.quoi) == "tube") {
            tubes[0] = std::make_unique<GuetteTube>(fr);
            tubes[1] = std::make_unique<GuetteTube>(en);
            ASSERT_TRUE(tubes[0]->cree() && tubes[1]->cree());
        }
        Fenetre f;
        f.dossierProgramme = dossier.path();
        Donnees& d = f.demarre();
        ASSERT_FALSE(f.messages.affichages.isEmpty());
        EXPECT_EQ(f.messages.affichages[0].texte,
                  QString::fromUtf8(c.francais) + QLatin1Char('\n') + QDir::toNativeSeparators(fr));
        f.messages.affichages.clear();
        d.Image10_Click(1);
        ASSERT_EQ(f.messages.affichages.size(), 1);
        EXPECT_EQ(f.messages.affichages[0].texte,
                  QString::fromUtf8(c.anglais) + QLatin1Char('\n') + QDir::toNativeSeparators(en));
        for (const auto& tube : tubes)
            EXPECT_FALSE(tube && tube->ouvert());
    }
}

} // namespace
} // namespace pelmora::test
