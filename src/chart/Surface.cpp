// Surface: the state every chart surface keeps (current position, text
// colour, pen) around the painting of each implementation.
#include "chart/Surface.h"

#include "core/Nombres.h"

namespace pelmora {

void Surface::efface()
{
    peintEfface();
    position_ = {};
}

void Surface::ligne(double x1Twips, double y1Twips, double x2Twips, double y2Twips, Couleur couleur)
{
    peintLigne(x1Twips, y1Twips, x2Twips, y2Twips, couleur);
    position_ = {x2Twips, y2Twips};
}

void Surface::traits(const LotTraits& lot, Couleur couleur)
{
    if (lot.segments() == 0)
        return;
    peintTraits(lot, couleur);
    position_ = lot.points().back();
}

void Surface::peintTraits(const LotTraits& lot, Couleur couleur)
{
    lot.pourChaqueSegment([&](PointTwips a, PointTwips b, std::size_t) {
        peintLigne(a.xTwips, a.yTwips, b.xTwips, b.yTwips, couleur);
    });
}

void Surface::cercle(double xCentreTwips, double yCentreTwips, double rayonTwips, Couleur couleur)
{
    peintCercle(xCentreTwips, yCentreTwips, rayonTwips, couleur);
    position_ = {xCentreTwips, yCentreTwips};
}

void Surface::imprime(const QString& texte)
{
    peintTexte(position_.xTwips, position_.yTwips, texte);
    position_.xTwips += largeurTexteTwips(texte);
}

void Surface::imprimeNombre(double valeur)
{
    imprime(texteNombreImprime(valeur));
}

void Surface::ellipsePleine(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
                            Couleur fond, Couleur bord)
{
    peintEllipse(gaucheTwips, hautTwips, largeurTwips, hauteurTwips, fond, bord);
}

void Surface::rectanglePlein(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
                             Couleur couleur)
{
    peintRectangle(gaucheTwips, hautTwips, largeurTwips, hauteurTwips, couleur);
}

void Surface::afficheImage(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
                    const QImage& image)
{
    peintImage(gaucheTwips, hautTwips, largeurTwips, hauteurTwips, image);
}

void Surface::placePosition(double xTwips, double yTwips)
{
    position_ = {xTwips, yTwips};
}

void Surface::largeurTrait(int pixels)
{
    largeurTraitPixels_ = pixels >= 2 ? 2 : 1;
}

QString texteNombreImprime(double valeur)
{
    const QString chiffres = TexteNombre(valeur, 7);
    return (valeur < 0 ? QString() : QStringLiteral(" ")) + chiffres + QStringLiteral(" ");
}

} // namespace pelmora
