#include "sky/widgets/VueCarteCiel.h"

#include "chart/SurfaceImage.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace pelmora {

VueCarteCiel::VueCarteCiel(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VueCarteCiel::montreImage(const QImage& image)
{
    image_ = image;
    update();
}

void VueCarteCiel::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::black);
    peintre.drawImage(0, 0, image_);
}

void VueCarteCiel::mouseMoveEvent(QMouseEvent* evenement)
{
    if (surMouvement)
        surMouvement(evenement->position().x() * TwipsParPixelEcran, evenement->position().y() * TwipsParPixelEcran);
}

void VueCarteCiel::mouseReleaseEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()) && surClic)
        surClic(evenement->position().x() * TwipsParPixelEcran, evenement->position().y() * TwipsParPixelEcran);
}

bool VueCarteCiel::event(QEvent* evenement)
{
    if (evenement->type() == QEvent::ToolTip) {
        auto* aide = static_cast<QHelpEvent*>(evenement);
        const QString texte =
            infoBulle ? infoBulle(aide->pos().x() * TwipsParPixelEcran, aide->pos().y() * TwipsParPixelEcran)
                      : QString();
        if (texte.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(aide->globalPos(), texte, this);
        return true;
    }
    return QWidget::event(evenement);
}

} // namespace pelmora
