// The plotting sheet in the main window after "Calcul" for a Sun sight, at
// Zoom 200 and 2000 and near the 180° meridian. Screenshots for a person to
// look at are written to $PELMORA_CAPTURES when it is set; the checks here
// are on the chart's state, not on pixels.
#include "chart/widgets/CarteFeuille.h"
#include "reduction/Calcul_DroiteSOL.h"
#include "mainwin/Donnees.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"

#include "OutilsTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

struct CasCapture {
    const char* nom;
    const char* dLat;
    const char* mLat;
    bool nord;
    const char* dLon;
    const char* mLon;
    bool est;
    int defilement;
    const char* heureTu;   // the sight's hour, so that the Sun is up there
};

class CaptureFeuille : public test::LocaleFrancaise {
protected:
    void demarre(const CasCapture& c)
    {
        ServicesDonnees services;
        carte = std::make_shared<CarteFeuille>();
        services.carte = carte;
        services.Calcul_DroiteSOL = [](const Visee& v) { return Calcul_DroiteSOL(v); };
        donnees = std::make_unique<Donnees>(horloge, reglages, messages, services, QSize(1280, 1024),
                                            QString::fromUtf8(PELMORA_SOURCE_DIR "/data"));
        donnees->surFin([] {});
        donnees->Form_Load();
        texte("Text3")->setText(QString::fromLatin1(c.heureTu));
        texte("Text8")->setText(QString::fromLatin1(c.dLat));
        texte("Text9")->setText(QString::fromLatin1(c.mLat));
        donnees->controle<QRadioButton>(QStringLiteral("OptN"), c.nord ? 0 : 1)->setChecked(true);
        texte("Text6")->setText(QString::fromLatin1(c.dLon));
        texte("Text7")->setText(QString::fromLatin1(c.mLon));
        donnees->controle<QRadioButton>(QStringLiteral("OptE"), c.est ? 0 : 1)->setChecked(true);
        donnees->controle<QRadioButton>(QStringLiteral("Option7"), 0)->setChecked(true);
        texte("Text10")->setText(QStringLiteral("2,5"));
        texte("Text11")->setText(QStringLiteral("0"));
        // A sextant reading that gives an intercept of about 4 miles: the
        // intercept moves one mile per minute of reading.
        double hsDeg = 30.0;
        for (int passe = 0; passe < 4; ++passe) {
            lecture(hsDeg);
            donnees->Command2_Click();
            hsDeg += (4.2 - donnees->Intercept()) / 60;
        }
        lecture(hsDeg);
        donnees->controle<QScrollBar>(QStringLiteral("HScroll1"))->setValue(c.defilement);
        donnees->Command2_Click();
    }
    void lecture(double hsDeg)
    {
        const double degres = std::floor(hsDeg);
        const double minutes = std::floor((hsDeg - degres) * 60);
        const double secondes = std::round(((hsDeg - degres) * 60 - minutes) * 60);
        texte("Text13")->setText(QString::number(degres));
        texte("Text12")->setText(QString::number(minutes));
        texte("Text25")->setText(QStringLiteral("%1").arg(std::min(secondes, 59.0), 2, 'f', 0, QLatin1Char('0')));
    }
    QLineEdit* texte(const char* nom) const
    {
        return donnees->controle<QLineEdit>(QString::fromLatin1(nom));
    }
    void capture(const char* nom) const
    {
        const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
        if (dossier.isEmpty())
            return;
        carte->image()->grab().toImage().save(QString::fromLocal8Bit(dossier) + QStringLiteral("/feuille-")
                                              + QString::fromLatin1(nom) + QStringLiteral(".png"));
        donnees->grab().toImage().save(QString::fromLocal8Bit(dossier) + QStringLiteral("/donnees-feuille-")
                                       + QString::fromLatin1(nom) + QStringLiteral(".png"));
    }

    HorlogeFigee horloge{QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9), Qt::UTC)};
    ReglagesMemoire reglages;
    MessagesScriptes messages;
    std::shared_ptr<CarteFeuille> carte;
    std::unique_ptr<Donnees> donnees;
};

TEST_F(CaptureFeuille, SoleilAuxZooms200Et2000EtPresDe180)
{
    const CasCapture cas[] = {
        {"soleil-zoom200", "45", "30", true, "10", "30", false, 2000, "14"},
        {"soleil-zoom2000", "45", "30", true, "10", "30", false, 20000, "14"},
        {"soleil-180", "45", "20", true, "179", "40", false, 2000, "23"},
        {"soleil-zoom50-sud-est", "33", "50", false, "151", "15", true, 500, "01"},
    };
    for (const CasCapture& c : cas) {
        SCOPED_TRACE(c.nom);
        demarre(c);
        ASSERT_NE(carte->carte(), nullptr);
        const CadreCarte& cadre = carte->carte()->cadre();
        EXPECT_EQ(cadre.zoomMilles, c.defilement / 10);
        EXPECT_FALSE(cadre.sansCarte());
        EXPECT_NEAR(cadre.latCentreDeg, donnees->LatEstimee(), 1e-6);
        EXPECT_NEAR(cadre.lonCentreDeg, donnees->LonEstimee(), 1e-6);
        EXPECT_NEAR(donnees->Intercept(), 4.2, 0.2);
        EXPECT_GT(texte("Text13")->text().toInt(), 0);   // the Sun is above the horizon
        EXPECT_EQ(donnees->controle<QLabel>(QStringLiteral("LabLon"))->text(),
                  c.est ? QStringLiteral("L O N G I T U D E   E S T")
                        : QStringLiteral("L O N G I T U D E   O U E S T"));
        // The line of position is drawn in red near the estimated position.
        const QImage pixels = carte->image()->surface().image();
        int rouges = 0;
        for (int y = 0; y < pixels.height(); y += 2)
            for (int x = 0; x < pixels.width(); x += 2)
                rouges += pixels.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
        EXPECT_GT(rouges, 20);
        capture(c.nom);
    }
}

} // namespace
} // namespace pelmora
