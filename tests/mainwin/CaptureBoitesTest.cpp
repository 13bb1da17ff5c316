// The program's message boxes as the navigator sees them: real boxes, each
// grabbed to a picture and answered by a press on one of its buttons.
// Pictures are written to $PELMORA_CAPTURES when it is set.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>
#include <unistd.h>

#include "FenetreTest.h"
#include "chart/widgets/CarteFeuille.h"
#include "mainwin/ServicesProgramme.h"
#include "platform/widgets/MessagesQt.h"
#include "support/GardeBoites.h"

namespace pelmora::test {
namespace {

class BoitesCapturees final : public Messages {
public:
    struct Boite {
        QString texte;
        QStringList boutons;
        QImage image;
    };

    explicit BoitesCapturees(QString prefixe) : prefixe_(std::move(prefixe)) {}
    // The captions of the buttons to press, in order; then the first button.
    std::deque<QString> aPresser;
    QList<Boite> boites;

    ReponseMessage MsgBox(const QString& texte, BoutonsMessage boutons, const QString& titre,
                          IconeMessage icone) override
    {
        const BoitesAttendues attendue;
        repondra();
        return qt_.MsgBox(texte, boutons, titre, icone);
    }
    int Choix(const QString& texte, const QStringList& boutons, const QString& titre, IconeMessage icone) override
    {
        const BoitesAttendues attendue;
        repondra();
        return qt_.Choix(texte, boutons, titre, icone);
    }
    void Beep() override {}

private:
    void repondra()
    {
        QTimer::singleShot(0, [this] { repond(); });
    }
    // Once the box is up: its picture, its text and buttons, and the press.
    void repond()
    {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible()) {
            QTimer::singleShot(10, [this] { repond(); });
            return;
        }
        {
            Boite vue{boite->text(), {}, boite->grab().toImage()};
            QAbstractButton* presse = nullptr;
            for (QAbstractButton* bouton : boite->buttons()) {
                vue.boutons << bouton->text();
                if (!aPresser.empty() && bouton->text() == aPresser.front())
                    presse = bouton;
            }
            if (!aPresser.empty())
                aPresser.pop_front();
            const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
            if (!dossier.isEmpty())
                vue.image.save(QString::fromLocal8Bit(dossier) + QStringLiteral("/%1-%2.png").arg(prefixe_).arg(boites.size() + 1));
            boites.append(vue);
            (presse ? presse : boite->buttons().front())->click();
        }
    }

    QString prefixe_;
    MessagesQt qt_;
};

// The Yes button's caption as Qt shows it now: Qt's own texts follow the
// interface language where its translation is installed.
QString TexteOui()
{
    QMessageBox boite;
    boite.setStandardButtons(QMessageBox::Yes);
    return boite.button(QMessageBox::Yes)->text();
}

// Started without its data folder: the box that names the missing language
// file and the exit question both speak the chosen language.
TEST(CaptureBoites, SansDossierDeDonnees)
{
    struct Cas {
        int langue;
        const char* prefixe;
        const char* absent;
        const char* quitter;
    };
    for (const Cas& c : {Cas{0, "sans-donnees-fr", "Fichier absent.\n", "Voulez-vous quitter le logiciel ?"},
                         Cas{1, "sans-donnees-en", "File not found.\n", "Do you want to quit the program?"}}) {
        SCOPED_TRACE(c.prefixe);
        HorlogeFigee horloge;
        ReglagesMemoire reglages;
        reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("Langue"), QString::number(c.langue));
        BoitesCapturees boites(QString::fromLatin1(c.prefixe));
        ServicesDonnees services = ServicesProgramme();
        services.carte = std::make_shared<CarteFeuille>();
        Donnees d(horloge, reglages, boites, services, QSize(1280, 1024), QStringLiteral("/nulle/part"));
        int fins = 0;
        d.surFin([&fins] { ++fins; });
        d.Form_Load();
        d.show();
        ASSERT_EQ(boites.boites.size(), 1);
        EXPECT_TRUE(boites.boites[0].texte.startsWith(QString::fromUtf8(c.absent)));
        // F4: the map layers, cities and places are missing too.
        d.Form_KeyDown(Qt::Key_F4);
        const int avantSortie = boites.boites.size();
        EXPECT_GT(avantSortie, 1);
        boites.aPresser = {TexteOui()};
        d.Sortie_Click();
        ASSERT_EQ(boites.boites.size(), avantSortie + 1);
        EXPECT_EQ(boites.boites.back().texte, QString::fromUtf8(c.quitter));
        for (const auto& b : boites.boites) {
            EXPECT_FALSE(b.image.isNull());
            EXPECT_FALSE(b.texte.trimmed().isEmpty());
        }
        EXPECT_EQ(fins, 1);
    }
}

// The settings file cannot be written (read-only; for a user who may write
// anything, a file in a folder that cannot be created): the exit box names
// the file and offers to try again; going back keeps every field.
TEST(CaptureBoites, SortieReglagesEnLectureSeule)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QString chemin = dossier.filePath(QStringLiteral("Pelmora.ini"));
    if (geteuid() == 0) {
        QFile obstacle(dossier.filePath(QStringLiteral("Pelmora")));
        ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
        chemin = obstacle.fileName() + QStringLiteral("/Pelmora.ini");
    } else {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write("[valeurs]\nlangue=0\n");
        fichier.close();
        ASSERT_TRUE(fichier.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    HorlogeFigee horloge;
    ReglagesQt reglages(chemin);
    BoitesCapturees boites(QStringLiteral("sortie-reglages"));
    Donnees d(horloge, reglages, boites, {}, QSize(1280, 1024), QString::fromUtf8(PELMORA_SOURCE_DIR "/data"));
    d.surFin([] {});
    d.Form_Load();
    d.show();
    d.controle<QLineEdit>(QStringLiteral("Text8"))->setText(QStringLiteral("47"));
    boites.aPresser = {TexteOui(), QString::fromUtf8("Réessayer"), QStringLiteral("Revenir au logiciel")};
    d.Sortie_Click();
    ASSERT_EQ(boites.boites.size(), 3);
    for (int i : {1, 2}) {
        EXPECT_TRUE(boites.boites[i].texte.contains(QDir::toNativeSeparators(chemin)));
        EXPECT_EQ(boites.boites[i].boutons, (QStringList{QString::fromUtf8("Réessayer"), QStringLiteral("Quitter sans enregistrer"),
                                                         QStringLiteral("Revenir au logiciel")}));
    }
    EXPECT_FALSE(d.termine());
    EXPECT_EQ(d.controle<QLineEdit>(QStringLiteral("Text8"))->text(), QStringLiteral("47"));
}

} // namespace
} // namespace pelmora::test
