#include "windowkit/PoliceALaLargeur.h"

#include <QFontMetricsF>
#include <QLabel>

namespace pelmora {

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

void ajustePoliceALaHauteur(QLabel* etiquette, const QFont& policeDessin)
{
    // The label's own measure of its wrapped text, font by font.
    QFont police = policeDessin;
    etiquette->setFont(police);
    while (etiquette->heightForWidth(etiquette->width()) > etiquette->height() && police.pointSizeF() > 5.0) {
        police.setPointSizeF(police.pointSizeF() - 0.5);
        etiquette->setFont(police);
    }
}

} // namespace pelmora
