#include "dialogs/PlacementTwips.h"

#include <QFontMetricsF>
#include <QLabel>
#include <cmath>

namespace pelmora {

int pixelsDepuisTwips(int twips)
{
    return static_cast<int>(std::lround(twips / TwipsParPixel));
}

QRect placeTwips(int gauche, int haut, int largeur, int hauteur)
{
    return {pixelsDepuisTwips(gauche), pixelsDepuisTwips(haut), pixelsDepuisTwips(largeur),
            pixelsDepuisTwips(hauteur)};
}

void ajustePoliceALaLargeur(QLabel* etiquette, const QFont& policeDessin)
{
    QFont police = policeDessin;
    const QRectF place = etiquette->contentsRect();
    auto depasse = [&] {
        const QFontMetricsF mesure(police);
        return mesure.horizontalAdvance(etiquette->text()) + 2.0 > place.width() || mesure.height() > place.height();
    };
    while (depasse() && police.pointSizeF() > 5.0)
        police.setPointSizeF(police.pointSizeF() - 0.5);
    etiquette->setFont(police);
}

} // namespace pelmora
