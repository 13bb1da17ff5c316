// The position dials: where the needles point, the label texts, and a fresh
// drawing at every call.
#include "windowkit/Cadrans.h"
#include "windowkit/CadransDessin.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace pelmora;

namespace {

constexpr double Tpp = 15.0; // twips per pixel at 96 dots per inch

QImage peintCompas(double azDeg, int coteTwips = TailleCadranTwips)
{
    QImage image(coteTwips / 15, coteTwips / 15, QImage::Format_RGB32);
    QPainter p(&image);
    dessineCompasAzimut(p, {double(coteTwips), double(coteTwips), Tpp}, azDeg, Qt::white, Qt::black);
    return image;
}

QImage peintQuart(double htDeg)
{
    QImage image(TailleCadranTwips / 15, TailleCadranTwips / 15, QImage::Format_RGB32);
    QPainter p(&image);
    dessineQuartHauteur(p, {double(TailleCadranTwips), double(TailleCadranTwips), Tpp}, htDeg, Qt::white);
    return image;
}

// True when a pixel of the colour lies within 2 pixels of (xTwips, yTwips).
bool couleurPres(const QImage& image, double xTwips, double yTwips, const QColor& couleur)
{
    const int x0 = int(std::lround(xTwips / Tpp)), y0 = int(std::lround(yTwips / Tpp));
    for (int y = y0 - 2; y <= y0 + 2; ++y)
        for (int x = x0 - 2; x <= x0 + 2; ++x)
            if (image.rect().contains(x, y)) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - couleur.red()) < 60 && std::abs(c.green() - couleur.green()) < 60
                    && std::abs(c.blue() - couleur.blue()) < 60 && c != QColor(Qt::white))
                    return true;
            }
    return false;
}

} // namespace

TEST(Cadrans, AiguilleDuCompasVersLAzimut)
{
    // Compass centre (W/2, W/2 − 80); the needle runs W/3.5 from it toward the
    // azimuth (North up, East right) and its tail as far the other way.
    const double W = TailleCadranTwips, cx = W / 2, cy = W / 2 - 80, r = W / 3.5 * 0.8;
    const struct {
        double az;
        double dx, dy; // unit vector of the needle on the surface, y down
    } cas[] = {{0, 0, -1}, {90, 1, 0}, {180, 0, 1}, {270, -1, 0}, {45, 0.7071, -0.7071}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.az);
        const QImage image = peintCompas(c.az);
        EXPECT_TRUE(couleurPres(image, cx + r * c.dx, cy + r * c.dy, CouleurAiguilleAzimut));
        EXPECT_TRUE(couleurPres(image, cx - r * c.dx, cy - r * c.dy, CouleurAiguilleAzimut)); // tail
        // Nothing blue a quarter turn away.
        EXPECT_FALSE(couleurPres(image, cx - r * c.dy, cy + r * c.dx, CouleurAiguilleAzimut));
    }
    // A larger surface: every length follows its width.
    const double W2 = 3000, cx2 = W2 / 2, cy2 = W2 / 2 - 80, r2 = W2 / 3.5 * 0.8;
    const QImage grand = peintCompas(90, int(W2));
    EXPECT_TRUE(couleurPres(grand, cx2 + r2, cy2, CouleurAiguilleAzimut));
    EXPECT_FALSE(couleurPres(grand, cx2, cy2 - r2, CouleurAiguilleAzimut));
}

TEST(Cadrans, AiguilleDeHauteurDepuisLePivot)
{
    // Pivot (W − 200, W − 200); 0° points left along the horizon, 90° up,
    // a negative altitude below the horizon guide, nothing clamped.
    const double W = TailleCadranTwips, hx = W - 200, hy = W - 200, r = W / 1.7 * 0.8;
    for (double ht : {0.0, 45.0, 90.0, -5.0}) {
        SCOPED_TRACE(ht);
        const double b = (ht - 180) * 3.141592653589 / 180;
        const QImage image = peintQuart(ht);
        EXPECT_TRUE(couleurPres(image, hx + r * std::cos(b), hy + r * std::sin(b), CouleurAiguilleHauteur));
    }
    const QImage horizon = peintQuart(0);
    EXPECT_TRUE(couleurPres(horizon, hx - r, hy, CouleurAiguilleHauteur));
    EXPECT_FALSE(couleurPres(horizon, hx, hy - r, CouleurAiguilleHauteur));
    const QImage zenith = peintQuart(90);
    EXPECT_TRUE(couleurPres(zenith, hx, hy - r, CouleurAiguilleHauteur));
    EXPECT_FALSE(couleurPres(zenith, hx - r, hy, CouleurAiguilleHauteur));
}

// The seven altitude marks, on a surface drawn one pixel to the twip so
// that a mark of 30 twips shows its shape: full circles in the main
// window's panel; in the sky view arcs from 1 radian to a full turn
// (counter-clockwise from the positive x axis), so each mark lacks the part
// from its right (0 rad) to its upper right (1 rad, 57°).
TEST(Cadrans, MarquesDeHauteurCerclesOuArcs)
{
    const double W = TailleCadranTwips, hx = W - 200, hy = W - 200, rayon = W / 1.5;
    auto peint = [&](MarquesHauteur marques) {
        QImage image(static_cast<int>(W), static_cast<int>(W), QImage::Format_RGB32);
        QPainter p(&image);
        // The needle lies along the horizon, away from the marks above it.
        dessineQuartHauteur(p, {W, W, 1.0}, 0.0, Qt::white, marques);
        return image;
    };
    // Grey pixels on the ring of radius 30 around a mark, between two
    // angles (radians, counter-clockwise from the positive x axis, y up).
    auto gris = [](const QImage& image, double xc, double yc, double deRad, double aRad) {
        int n = 0;
        for (double a = deRad; a <= aRad; a += 0.01)
            for (double r = 28; r <= 32; r += 0.5) {
                const QColor c = image.pixelColor(int(std::lround(xc + r * std::cos(a))), int(std::lround(yc - r * std::sin(a))));
                n += c != QColor(Qt::white) && std::abs(c.red() - c.blue()) < 40 && c.red() < 230 ? 1 : 0;
            }
        return n;
    };
    const QImage cercles = peint(MarquesHauteur::Cercles);
    const QImage arcs = peint(MarquesHauteur::Arcs);
    for (double i = 6; i <= 9; i += 0.5) {
        SCOPED_TRACE(i);
        const double a = 6.283185307178 * i / 12;
        const double xc = hx + std::sin(a) * rayon, yc = hy + std::cos(a) * rayon;
        EXPECT_GT(gris(cercles, xc, yc, 0.15, 0.85), 0);     // the circle is whole
        EXPECT_EQ(gris(arcs, xc, yc, 0.15, 0.85), 0);        // the arc is open there
        EXPECT_GT(gris(arcs, xc, yc, 1.3, 2.5), 0);          // and drawn elsewhere
        EXPECT_GT(gris(arcs, xc, yc, 3.5, 5.5), 0);
    }
}

// The labels' numbers: two decimals, and a digit before the separator
// whatever the value ("0.50", "-0.31", never ".50" or "-.31").
TEST(Cadrans, TextesDesEtiquettes)
{
    TableMessages msg;
    msg.fixe(21, QStringLiteral("Azimut : "));
    msg.fixe(22, QStringLiteral("Hauteur : "));
    QLocale::setDefault(QLocale::c());
    const struct {
        double valeur;
        const char* attendu;
    } cas[] = {{45.5, "45.50"}, {-5.25, "-5.25"}, {0.5, "0.50"}, {-0.31, "-0.31"}, {359.996, "360.00"}, {0, "0.00"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        EXPECT_EQ(texteCadranAzimut(msg, c.valeur), QStringLiteral("Azimut : ") + QLatin1String(c.attendu) + QStringLiteral(" °"));
        EXPECT_EQ(texteCadranHauteur(msg, c.valeur), QStringLiteral("Hauteur : ") + QLatin1String(c.attendu) + QStringLiteral(" °"));
    }
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(texteCadranHauteur(msg, 0.5), QStringLiteral("Hauteur : 0,50 °"));
    QLocale::setDefault(QLocale::c());
}

TEST(Cadrans, ChaqueAppelRemplaceLePrecedent)
{
    TableMessages msg;
    msg.fixe(21, QStringLiteral("Az "));
    msg.fixe(22, QStringLiteral("Ht "));
    Cadrans cadrans(msg);
    EXPECT_EQ(cadrans.Label35->text(), QStringLiteral("Azimut"));
    EXPECT_EQ(cadrans.Label36->text(), QStringLiteral("Hauteur"));
    cadrans.resize(cadrans.sizeHint());
    EXPECT_EQ(cadrans.PicHE->marques(), MarquesHauteur::Cercles);   // the main window's panel

    const QString dossier = qEnvironmentVariable("PELMORA_CAPTURES");
    const struct {
        double az, ht;
    } positions[] = {{0, 0}, {135.25, 42.5}, {270, -5}, {45.5, 89}};
    for (const auto& p : positions) {
        cadrans.TraceCadrans(p.az, p.ht);
        EXPECT_EQ(cadrans.PicAZ->valeurDeg(), p.az);
        EXPECT_EQ(cadrans.PicHE->valeurDeg(), p.ht);
        EXPECT_TRUE(cadrans.Label35->text().startsWith(QStringLiteral("Az ")));
        const QImage image = cadrans.PicAZ->grab().toImage();
        EXPECT_FALSE(image.isNull());
        if (!dossier.isEmpty())
            cadrans.grab().save(QDir(dossier).filePath(QStringLiteral("cadrans-%1-%2.png").arg(p.az).arg(p.ht)));
    }
    // Two calls in a row: only the second needle shows (East, then North-East).
    cadrans.TraceCadrans(90, 30);
    cadrans.TraceCadrans(45, 10);
    const double tpp = 1440.0 / cadrans.PicAZ->logicalDpiX();
    const QImage compas = cadrans.PicAZ->grab().toImage();
    const double W = cadrans.PicAZ->width() * tpp;
    const double cx = W / 2 / tpp, cy = (W / 2 - 80) / tpp, r = W / 3.5 * 0.8 / tpp;
    auto bleu = [](const QImage& im, double x, double y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c = im.pixelColor(int(x) + dx, int(y) + dy);
                if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(bleu(compas, cx + r * 0.7071, cy - r * 0.7071));
    EXPECT_FALSE(bleu(compas, cx + r, cy));
    // The number as the machine's locale writes it ("45,00" under French).
    const QString virgule = QLocale().decimalPoint();
    EXPECT_EQ(cadrans.Label35->text(), QStringLiteral("Az 45") + virgule + QStringLiteral("00 °"));
    EXPECT_EQ(cadrans.Label36->text(), QStringLiteral("Ht 10") + virgule + QStringLiteral("00 °"));
}
