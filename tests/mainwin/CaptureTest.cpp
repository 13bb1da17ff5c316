// Screenshots of the main window in each language, for a person to look at:
// written to $PELMORA_CAPTURES when it is set. A Sun sight is computed and
// every panel shown, so that each caption and value is on the picture.
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "FenetreTest.h"
#include "chart/widgets/CarteFeuille.h"
#include "mainwin/ServicesProgramme.h"

namespace pelmora::test {

TEST(Capture, FenetreDansChaqueLangue)
{
    const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
    struct Cas {
        int langue;
        QSize ecran;
        const char* nom;
    };
    for (const Cas& c : {Cas{0, QSize(1280, 1024), "donnees-fr"}, Cas{1, QSize(1280, 1024), "donnees-en"},
                         Cas{0, QSize(1024, 699), "donnees-fr-compacte"}}) {
        SCOPED_TRACE(c.nom);
        ServicesDonnees services = ServicesProgramme();
        services.carte = std::make_shared<CarteFeuille>();
        Fenetre f(c.ecran, services);
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("Langue"), QString::number(c.langue));
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T8"), QStringLiteral("47"));
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("Hem"), QStringLiteral("Nord"));
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T6"), QStringLiteral("3"));
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T10"), QStringLiteral("2,5"));
        Donnees& d = f.demarre();
        f.completeVisee();
        f.c<QLineEdit>("Text13")->setText(QStringLiteral("19"));
        f.c<QLineEdit>("Text12")->setText(QStringLiteral("12"));
        f.c<QPushButton>("Command2")->click();
        f.c<QPushButton>("Command26")->click();
        for (const char* bouton : {"Command7", "Command21", "Command22"})
            f.c<QPushButton>(bouton)->click();
        const QImage image = d.grab().toImage();
        EXPECT_EQ(image.size(), d.size());
        if (!dossier.isEmpty()) {
            const QString nom = QString::fromLocal8Bit(dossier) + QLatin1Char('/') + QString::fromLatin1(c.nom);
            image.save(nom + ".png");
            image.copy(0, 0, 1024, 700).save(nom + "-gauche.png");
        }
    }
}

} // namespace pelmora::test
