// The help: its pages in both languages (every link resolves, every page is
// reached from the contents, the two languages hold the same pages), and the
// help window that F1 opens in the interface language; screenshots.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "dialogs/AideProgramme.h"
#include "dialogs/PagesAide.h"
#include "platform/Messages.h"
#include "support/DisqueEtTubes.h"

namespace pelmora {
namespace {

const QString DossierDonnees = QStringLiteral(PELMORA_SOURCE_DIR "/data");

// What a page holds, as the help window reads it.
struct Page {
    QString titre;
    QStringList liens;      // every href
    QSet<QString> ancres;   // every anchor name
};

Page LitPage(const QString& chemin)
{
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(f.readAll()));
    Page p;
    p.titre = document.metaInformation(QTextDocument::DocumentTitle);
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                p.liens << format.anchorHref();
            for (const QString& nom : format.anchorNames())
                p.ancres.insert(nom);
        }
    p.liens.removeDuplicates();
    return p;
}

QStringList PagesDe(const QString& langue)
{
    return QDir(DossierDonnees + QStringLiteral("/aide/") + langue)
        .entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

TEST(Aide, DossierSelonLaLangue)
{
    EXPECT_EQ(SommaireAide(QStringLiteral("/p"), QStringLiteral("\\FR.txt")), QStringLiteral("/p/aide/FR/index.html"));
    EXPECT_EQ(SommaireAide(QStringLiteral("/p"), QStringLiteral("\\EN.txt")), QStringLiteral("/p/aide/EN/index.html"));
    EXPECT_EQ(DossierAide(QStringLiteral("/p"), QStringLiteral("\\en.txt")), QStringLiteral("/p/aide/EN"));
    EXPECT_EQ(DossierAide(QStringLiteral("/p"), QString()), QStringLiteral("/p/aide/FR"));
}

// Every link of every page leads to a page of the same language that exists
// (and to an anchor of it when the link names one); no link leaves the help;
// every page has a title and is reached from the contents; both languages
// hold the same pages.
TEST(Aide, ChaqueLienMeneAUnePage)
{
    EXPECT_EQ(PagesDe(QStringLiteral("FR")), PagesDe(QStringLiteral("EN")));
    for (const QString& langue : {QStringLiteral("FR"), QStringLiteral("EN")}) {
        SCOPED_TRACE(langue.toStdString());
        const QString dossier = DossierDonnees + QStringLiteral("/aide/") + langue;
        const QStringList pages = PagesDe(langue);
        ASSERT_GE(pages.size(), 8);
        ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));
        QHash<QString, Page> lues;
        for (const QString& nom : pages)
            lues.insert(nom, LitPage(dossier + QLatin1Char('/') + nom));
        for (auto it = lues.cbegin(); it != lues.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            EXPECT_FALSE(it->titre.isEmpty());
            EXPECT_FALSE(it->liens.isEmpty());
            for (const QString& lien : it->liens) {
                SCOPED_TRACE(lien.toStdString());
                const QUrl url(lien);
                EXPECT_TRUE(url.isRelative()) << "a link out of the help";
                const QString cible = url.path().isEmpty() ? it.key() : url.path();
                EXPECT_TRUE(lues.contains(cible)) << "no such page";
                if (url.hasFragment() && lues.contains(cible)) {
                    EXPECT_TRUE(lues[cible].ancres.contains(url.fragment())) << "no such anchor";
                }
            }
        }
        // Every page is reached from the contents.
        QSet<QString> atteintes{QStringLiteral("index.html")};
        QStringList aVoir{QStringLiteral("index.html")};
        while (!aVoir.isEmpty()) {
            const QString nom = aVoir.takeFirst();
            for (const QString& lien : lues.value(nom).liens) {
                const QString cible = QUrl(lien).path();
                if (!cible.isEmpty() && lues.contains(cible) && !atteintes.contains(cible)) {
                    atteintes.insert(cible);
                    aVoir << cible;
                }
            }
        }
        EXPECT_EQ(atteintes.size(), pages.size());
    }
}

// The same links in both languages, page by page: a translation that lost or
// gained a link shows here.
TEST(Aide, MemesLiensDansLesDeuxLangues)
{
    for (const QString& nom : PagesDe(QStringLiteral("FR"))) {
        SCOPED_TRACE(nom.toStdString());
        QStringList fr = LitPage(DossierDonnees + QStringLiteral("/aide/FR/") + nom).liens;
        QStringList en = LitPage(DossierDonnees + QStringLiteral("/aide/EN/") + nom).liens;
        fr.sort();
        en.sort();
        EXPECT_EQ(fr, en);
    }
}

// F1 opens the contents in the interface language; asked again in the same
// language, the window stays on the page being read; in the other language
// it shows that language's contents. Screenshots of every page to
// $PELMORA_CAPTURES.
TEST(Aide, FenetreDansLaLangueDeLInterface)
{
    MessagesScriptes boites;
    AideProgramme aide(boites, DossierDonnees);
    aide.AfficheAide(QStringLiteral("\\FR.txt"));
    ASSERT_NE(aide.fenetre(), nullptr);
    FenetreAide& f = *aide.fenetre();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(QFileInfo(f.page()).canonicalFilePath(),
              QFileInfo(DossierDonnees + QStringLiteral("/aide/FR/index.html")).canonicalFilePath());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Aide de Pelmora"));

    f.navigateur()->setSource(f.navigateur()->source().resolved(QUrl(QStringLiteral("limites.html"))));
    EXPECT_TRUE(f.page().endsWith(QStringLiteral("/aide/FR/limites.html")));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Limites des calculs"));
    aide.AfficheAide(QStringLiteral("\\FR.txt"));
    EXPECT_TRUE(f.page().endsWith(QStringLiteral("/aide/FR/limites.html")));
    QTest::keyClick(f.navigateur(), Qt::Key_Left, Qt::AltModifier);   // back, as the help says
    EXPECT_TRUE(f.page().endsWith(QStringLiteral("/aide/FR/index.html")));

    aide.AfficheAide(QStringLiteral("\\EN.txt"));
    EXPECT_TRUE(f.page().endsWith(QStringLiteral("/aide/EN/index.html")));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Pelmora Help"));

    // Every page of both languages, as the window shows it.
    const QByteArray captures = qgetenv("PELMORA_CAPTURES");
    if (!captures.isEmpty())
        f.resize(f.width(), 2400);   // the whole page on the picture
    if (!captures.isEmpty())
        for (const QString& langue : {QStringLiteral("FR"), QStringLiteral("EN")})
            for (const QString& nom : PagesDe(langue)) {
                f.navigateur()->setSource(
                    QUrl::fromLocalFile(DossierDonnees + QStringLiteral("/aide/") + langue + QLatin1Char('/') + nom));
                f.grab().save(QString::fromLocal8Bit(captures) + QStringLiteral("/aide-") + langue.toLower() +
                              QLatin1Char('-') + QString(nom).remove(QStringLiteral(".html")) + QStringLiteral(".png"));
            }
    EXPECT_TRUE(boites.affichages.isEmpty());
}

// A program folder without its help says so, naming the page it looked for.
TEST(Aide, AideAbsente)
{
    QTemporaryDir vide;
    MessagesScriptes boites;
    AideProgramme aide(boites, vide.path());
    aide.AfficheAide(QStringLiteral("\\EN.txt"));
    EXPECT_EQ(aide.fenetre(), nullptr);
    ASSERT_EQ(boites.affichages.size(), 1);
    EXPECT_TRUE(boites.affichages[0].texte.contains(QDir::toNativeSeparators(vide.path() + QStringLiteral("/aide/EN/index.html"))));
}

// A contents page that is there but cannot be read says why, in the
// interface language, never "cannot be found": a folder, or a pipe, which
// is never opened (nothing waits on it).
TEST(Aide, AideIllisibleDitPourquoi)
{
    for (const bool tube : {false, true}) {
        SCOPED_TRACE(tube ? "pipe" : "folder");
        QTemporaryDir dossier;
        ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("aide/FR")));
        const QString sommaire = dossier.filePath(QStringLiteral("aide/FR/index.html"));
        std::unique_ptr<test::GuetteTube> guet;
        if (tube) {
            guet = std::make_unique<test::GuetteTube>(sommaire);
            ASSERT_TRUE(guet->cree());
        } else {
            ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("aide/FR/index.html")));
        }
        MessagesScriptes boites;
        AideProgramme aide(boites, dossier.path());
        aide.AfficheAide(QStringLiteral("\\FR.txt"));
        EXPECT_EQ(aide.fenetre(), nullptr);
        ASSERT_EQ(boites.affichages.size(), 1);
        EXPECT_EQ(boites.affichages[0].texte,
                  QString::fromUtf8("L'aide ne peut pas être ouverte : ce n'est pas un fichier ordinaire (c'est un "
                                    "dossier, un tube ou un périphérique). Page : ")
                      + QDir::toNativeSeparators(sommaire))
            << boites.affichages[0].texte.toStdString();
        EXPECT_FALSE(guet && guet->ouvert());
    }
}

} // namespace
} // namespace pelmora
