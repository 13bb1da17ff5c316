// The picture surface: twips to pixels, pen width and dash style (the style
// shows only with a 1-pixel pen), circles, texts placed by their top left
// corner, and clearing to white.
#include "chart/SurfaceImage.h"

#include "OutilsTest.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

int pixelsDeCouleur(const QImage& image, int y, QRgb couleur)
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += image.pixel(x, y) == couleur ? 1 : 0;
    return n;
}

TEST(SurfaceImage, TraitsCerclesTextesEtEffacement)
{
    SurfaceImage surface(QSize(200, 100));   // 15 twips per pixel
    EXPECT_DOUBLE_EQ(surface.largeurTwips(), 3000.0);
    EXPECT_DOUBLE_EQ(surface.hauteurTwips(), 1500.0);
    EXPECT_EQ(surface.image().pixel(10, 10), qRgb(255, 255, 255));

    // A solid red line across at 10 pixels (150 twips): &HBBGGRR 255 is red.
    surface.ligne(0, 150, 2985, 150, CouleurRouge);
    EXPECT_GE(pixelsDeCouleur(surface.image(), 10, qRgb(255, 0, 0)), 195);
    EXPECT_DOUBLE_EQ(surface.position().xTwips, 2985);

    // Dash-dot at 1 pixel leaves gaps; at 2 pixels the line is solid.
    surface.styleTrait(StyleTrait::TiretPoint);
    surface.ligne(0, 450, 2985, 450, CouleurBleue);
    const int tirets = pixelsDeCouleur(surface.image(), 30, qRgb(0, 0, 255));
    EXPECT_GT(tirets, 60);
    EXPECT_LT(tirets, 185);
    surface.largeurTrait(2);
    EXPECT_EQ(surface.styleVisible(), StyleTrait::Plein);
    surface.ligne(0, 750, 2985, 750, CouleurBleue);
    EXPECT_GE(pixelsDeCouleur(surface.image(), 50, qRgb(0, 0, 255)), 195);
    surface.largeurTrait(1);
    surface.styleTrait(StyleTrait::Plein);

    // A circle of radius 20 pixels around (100, 50): its rim, not its inside.
    surface.cercle(1500, 750, 300, CouleurVerte);
    EXPECT_EQ(surface.image().pixel(120, 50), qRgb(0, 128, 0));
    EXPECT_EQ(surface.image().pixel(110, 45), qRgb(255, 255, 255));
    EXPECT_DOUBLE_EQ(surface.position().yTwips, 750);

    // A text starts at its top left corner and moves the position on.
    surface.efface();
    EXPECT_EQ(surface.image().pixel(100, 10), qRgb(255, 255, 255));
    surface.couleurTexte(CouleurNoire);
    surface.placePosition(300, 300);
    surface.imprime(QStringLiteral("MMMM"));
    EXPECT_GT(surface.position().xTwips, 300 + 4 * 15);
    int encre = 0, dessus = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (surface.image().pixel(x, y) != qRgb(255, 255, 255))
                (y < 20 ? dessus : encre) += 1;
    EXPECT_EQ(dessus, 0);
    EXPECT_GT(encre, 10);
}

// The chart picture is built again only when its size really changes: a
// resize to the same size, as the window gives at start-up, keeps the very
// picture; another size keeps the drawing where it fits, white elsewhere.
TEST(SurfaceImage, RedimensionneSeulementPourUneAutreTaille)
{
    SurfaceImage surface(QSize(200, 100));
    surface.ligne(0, 150, 2985, 150, CouleurRouge);
    const qint64 avant = surface.image().cacheKey();
    surface.redimensionne(QSize(200, 100));
    EXPECT_EQ(surface.image().cacheKey(), avant) << "the same picture, not a copy";

    surface.redimensionne(QSize(300, 150));
    EXPECT_EQ(surface.image().size(), QSize(300, 150));
    EXPECT_NE(surface.image().cacheKey(), avant);
    EXPECT_EQ(surface.image().pixel(50, 10), qRgb(255, 0, 0));
    EXPECT_EQ(surface.image().pixel(250, 10), qRgb(255, 255, 255));
}

// A picture nothing was drawn on holds no pixels, whatever its size, yet
// shows and reads as its background colour; the first drawing gives it its
// pixels, the background around what is drawn.
TEST(SurfaceImage, ImageViergeSansPixels)
{
    SurfaceImage surface(QSize(200, 100));
    surface.redimensionne(QSize(1920, 1080));
    EXPECT_TRUE(surface.vierge());
    EXPECT_DOUBLE_EQ(surface.largeurTwips(), 1920 * 15.0);
    QImage ecran(QSize(1920, 1080), QImage::Format_RGB32);
    ecran.fill(Qt::black);
    {
        QPainter peintre(&ecran);
        surface.montreSur(peintre, QPoint(0, 0));
    }
    EXPECT_EQ(ecran.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(ecran.pixel(1919, 1079), qRgb(255, 255, 255));
    EXPECT_TRUE(surface.vierge());

    surface.ligne(0, 150, 2985, 150, CouleurRouge);
    EXPECT_FALSE(surface.vierge());
    EXPECT_EQ(surface.image().size(), QSize(1920, 1080));
    EXPECT_EQ(surface.image().pixel(100, 10), qRgb(255, 0, 0));
    EXPECT_EQ(surface.image().pixel(100, 500), qRgb(255, 255, 255));
    {
        QPainter peintre(&ecran);
        surface.montreSur(peintre, QPoint(0, 0));
    }
    EXPECT_EQ(ecran.pixel(100, 10), qRgb(255, 0, 0));
}

// Filled shapes, pictures, the background colour and the font's size and
// weight, as the sky map uses them.
TEST(SurfaceImage, FormesPleinesImagesFondEtPolice)
{
    SurfaceImage surface(QSize(200, 100));
    surface.couleurFond(0x800000);   // dark blue
    surface.efface();
    EXPECT_EQ(surface.image().pixel(5, 5), qRgb(0, 0, 128));

    // A disc of 20 pixels around (50, 50): yellow inside, black rim.
    surface.ellipsePleine(600, 600, 300, 300, 0x00FFFF, CouleurNoire);
    EXPECT_EQ(surface.image().pixel(50, 50), qRgb(255, 255, 0));
    EXPECT_EQ(surface.image().pixel(50, 40), qRgb(0, 0, 0));
    EXPECT_EQ(surface.image().pixel(50, 35), qRgb(0, 0, 128));
    EXPECT_EQ(surface.position().xTwips, 0);   // shapes leave the position alone

    surface.rectanglePlein(1500, 0, 150, 150, CouleurRouge);
    EXPECT_EQ(surface.image().pixel(105, 5), qRgb(255, 0, 0));
    EXPECT_EQ(surface.image().pixel(111, 5), qRgb(0, 0, 128));

    QImage vert(4, 4, QImage::Format_RGB32);
    vert.fill(qRgb(0, 255, 0));
    surface.afficheImage(2250, 750, 120, 120, vert);   // 8 x 8 pixels at (150, 50)
    EXPECT_EQ(surface.image().pixel(157, 57), qRgb(0, 255, 0));
    EXPECT_EQ(surface.image().pixel(159, 59), qRgb(0, 0, 128));

    const QString texte = QStringLiteral("Sirius");
    surface.taillePolice(8);
    const double petite = surface.largeurTexteTwips(texte);
    const double hauteurPetite = surface.hauteurTexteTwips();
    surface.taillePolice(18);
    EXPECT_GT(surface.largeurTexteTwips(texte), 1.8 * petite);
    EXPECT_GT(surface.hauteurTexteTwips(), 1.5 * hauteurPetite);
    surface.taillePolice(8);
    surface.gras(true);
    EXPECT_GT(surface.largeurTexteTwips(texte), petite);
}

TEST(SurfaceImage, UnNombreImprimeCommeUnNombre)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(texteNombreImprime(10), QStringLiteral(" 10 "));
    EXPECT_EQ(texteNombreImprime(0), QStringLiteral(" 0 "));
    EXPECT_EQ(texteNombreImprime(-3.5), QStringLiteral("-3,5 "));
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace pelmora
