// Screenshots of the main window in each language, for a person to look at:
// written to $PELMORA_CAPTURES when it is set.
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include "FenetreTest.h"

namespace pelmora::test {

TEST(Capture, FenetreDansChaqueLangue)
{
    const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
    for (int langue = 0; langue < 2; ++langue) {
        Fenetre f(QSize(1280, 1024));
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("Langue"), QString::number(langue));
        Donnees& d = f.demarre();
        for (const char* panneau : {"Frame9", "Frame10", "Frame4", "Frame8", "FOptionCarte"})
            f.c<QWidget>(panneau)->show();
        const QImage image = d.grab().toImage();
        EXPECT_EQ(image.size(), d.size());
        if (!dossier.isEmpty()) {
            const QString nom = QString::fromLocal8Bit(dossier) + (langue == 0 ? "/donnees-fr" : "/donnees-en");
            image.save(nom + ".png");
            image.copy(0, 0, 640, 700).save(nom + "-gauche.png");
        }
    }
}

} // namespace pelmora::test
