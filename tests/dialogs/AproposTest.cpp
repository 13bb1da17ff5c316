// The about box: its language sections, the version line and the mail's
// subject, the links handed to the desktop, the second author's message,
// the picture swap (at once, then at most every 0.864 s, across midnight
// too), "Retour" and a fresh box at each opening; its own pictures; and
// screenshots in both languages.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "dialogs/AproposProgramme.h"
#include "dialogs/ImagesApropos.h"
#include "dialogs/apropos.h"
#include "OutilsDialogues.h"
#include "platform/Bureau.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"

namespace pelmora {
namespace {

using test::DossierDonnees;

struct Banc {
    std::unique_ptr<apropos> boite(const char* langFile = "\\FR.txt")
    {
        auto b = std::make_unique<apropos>(boites, messages, bureau, horloge, VersionProgramme{2, 0, 7},
                                           DossierDonnees);
        b->Form_Load(QString::fromLatin1(langFile));
        return b;
    }
    template <class T> static T* c(const apropos& a, const char* nom, int index = -1)
    {
        return test::Controle<T>(&a, nom, index);
    }
    MessagesScriptes boites;
    TableMessages messages = test::TableDeLangue("FR.txt");
    BureauScripte bureau;
    HorlogeFigee horloge{QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59, 500), Qt::UTC)};
};

TEST(Apropos, SectionsDesFichiersDeLangue)
{
    Banc b;
    for (const char* nom : {"/FR.txt", "/EN.txt"}) {
        SCOPED_TRACE(nom);
        auto a = b.boite();
        const int lignes = test::VerifieSectionLangue(a.get(), nom);
        EXPECT_GE(lignes, 8);
    }
    auto anglais = b.boite("\\EN.txt");
    EXPECT_EQ(Banc::c<QPushButton>(*anglais, "Command1")->text(), QStringLiteral("Back"));
    EXPECT_EQ(Banc::c<QLabel>(*anglais, "Label2", 4)->text(), QStringLiteral("of the Sun by the method"));
    EXPECT_EQ(Banc::c<QLabel>(*anglais, "Label5")->text(), QStringLiteral("PELMORA web site"));
    auto francais = b.boite("\\FR.txt");
    EXPECT_EQ(Banc::c<QPushButton>(*francais, "Command1")->text(), QStringLiteral("Retour"));
}

// The version line carries two numbers and wins over the language file; the
// mail's subject carries three.
TEST(Apropos, VersionEtLiens)
{
    Banc b;
    auto a = b.boite("\\EN.txt");
    EXPECT_EQ(Banc::c<QLabel>(*a, "Label2", 3)->text(), QStringLiteral("Version : 2.0"));

    QTest::mouseClick(Banc::c<QLabel>(*a, "Label3"), Qt::LeftButton);
    QTest::mouseClick(Banc::c<QLabel>(*a, "Label5"), Qt::LeftButton);
    ASSERT_EQ(b.bureau.demandes.size(), 2);
    const QUrl courriel = b.bureau.demandes[0];
    EXPECT_EQ(courriel.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(courriel.path(), QString::fromLatin1(AdresseAuteurs));
    EXPECT_EQ(courriel.query(QUrl::FullyDecoded), QStringLiteral("subject=Pelmora V2.0.7"));
    EXPECT_EQ(b.bureau.demandes[1], QUrl(QString::fromLatin1(SiteProgramme)));
    EXPECT_TRUE(b.boites.affichages.isEmpty());   // the links report nothing

    QTest::mouseClick(Banc::c<QLabel>(*a, "Label4"), Qt::LeftButton);
    ASSERT_EQ(b.boites.affichages.size(), 1);
    EXPECT_EQ(b.boites.affichages[0].texte, b.messages.MSG(MsgDeuxiemeAuteur));
    EXPECT_EQ(b.boites.affichages[0].boutons, BoutonsMessage::Ok);
    EXPECT_EQ(b.bureau.demandes.size(), 2);
    EXPECT_FALSE(Banc::c<QLabel>(*a, "Label3")->cursor().pixmap().isNull());   // the box's own pointer
}

// The pictures swap at once, then no more often than every 0.864 s of
// pointer movement, also when the last swap was just before midnight.
TEST(Apropos, EchangeDesImages)
{
    Banc b;
    auto a = b.boite();
    a->show();
    QLabel* jour = Banc::c<QLabel>(*a, "Image1", 0);
    QLabel* nuit = Banc::c<QLabel>(*a, "Image1", 1);
    ASSERT_TRUE(jour->isVisible());
    ASSERT_FALSE(nuit->isVisible());

    QTest::mouseMove(jour, QPoint(20, 20));   // 23:59:59.500, no swap before: at once
    EXPECT_TRUE(nuit->isVisible());
    EXPECT_FALSE(jour->isVisible());
    b.horloge.avance(500);   // 00:00:00.000 the next day
    a->Image1_MouseMove(1);
    EXPECT_TRUE(nuit->isVisible());
    b.horloge.avance(363);   // 0.863 s after the swap
    a->Image1_MouseMove(1);
    EXPECT_TRUE(nuit->isVisible());
    b.horloge.avance(1);     // 0.864 s
    a->Image1_MouseMove(1);
    EXPECT_TRUE(jour->isVisible());
    EXPECT_FALSE(nuit->isVisible());
    EXPECT_EQ(a->TI(), QDateTime(QDate(2026, 12, 14), QTime(0, 0, 0, 364), Qt::UTC));

    // A clock set back does not freeze the pictures.
    b.horloge.regle(QDateTime(QDate(2026, 12, 14), QTime(0, 0, 0), Qt::UTC));
    a->Image1_MouseMove(0);
    EXPECT_TRUE(nuit->isVisible());
}

// The program's box: modal, "Retour" closes it; the next opening starts from
// the design state again.
TEST(Apropos, RetourEtNouvelleOuverture)
{
    Banc b;
    AproposProgramme programme(b.boites, b.bureau, b.horloge, VersionProgramme{2, 0, 0}, DossierDonnees);
    programme.relie(nullptr, b.messages, [] { return QStringLiteral("\\FR.txt"); });
    int ouvertures = 0;
    bool imageDuJour = false;
    auto pendant = [&](bool echange) {
        QTimer::singleShot(0, [&, echange] {
            auto* a = dynamic_cast<apropos*>(QApplication::activeModalWidget());
            ASSERT_NE(a, nullptr);
            ++ouvertures;
            imageDuJour = Banc::c<QLabel>(*a, "Image1", 0)->isVisible();
            if (echange)
                a->Image1_MouseMove(0);
            Banc::c<QPushButton>(*a, "Command1")->click();
        });
    };
    pendant(true);
    programme.affiche();
    EXPECT_EQ(ouvertures, 1);
    EXPECT_TRUE(imageDuJour);
    pendant(false);
    programme.affiche();
    EXPECT_EQ(ouvertures, 2);
    EXPECT_TRUE(imageDuJour);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The pictures are the program's own drawings at their design sizes, not
// blank.
TEST(Apropos, ImagesDessinees)
{
    struct Cas {
        const char* nom;
        QPixmap image;
        QSize taille;
    } cas[] = {{"fond", ImageFondApropos(), {380, 320}},
               {"phare de jour", ImagePhareJour(), {122, 183}},
               {"phare de nuit", ImagePhareNuit(), {180, 183}},
               {"pointeur", CurseurLienApropos().pixmap(), {32, 32}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(c.image.size(), c.taille);
        const QImage image = c.image.toImage();
        QSet<QRgb> couleurs;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                couleurs.insert(image.pixel(x, y));
        EXPECT_GT(couleurs.size(), 5);
    }
}

// Screenshots in each language ($PELMORA_CAPTURES); every text fits its place.
TEST(Apropos, Captures)
{
    const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
    for (const char* langue : {"FR", "EN"}) {
        Banc b;
        auto a = b.boite(("\\" + QByteArray(langue) + ".txt").constData());
        a->show();
        for (QLabel* etiquette : a->findChildren<QLabel*>()) {
            if (!etiquette->pixmap().isNull())
                continue;
            const QFontMetricsF mesure(etiquette->font());
            EXPECT_LE(mesure.horizontalAdvance(etiquette->text()), etiquette->width())
                << langue << " " << etiquette->objectName().toStdString();
        }
        const QImage image = a->grab().toImage();
        EXPECT_EQ(image.size(), a->size());
        const QString nom = QString::fromLocal8Bit(dossier) + QStringLiteral("/apropos-") +
                            QString::fromLatin1(langue).toLower();
        if (!dossier.isEmpty())
            image.save(nom + QStringLiteral(".png"));
        a->Image1_MouseMove(0);   // the other picture
        if (!dossier.isEmpty())
            a->grab().save(nom + QStringLiteral("-survol.png"));
    }
}

} // namespace
} // namespace pelmora
