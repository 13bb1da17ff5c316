// ImageCarte: the chart picture on screen.
#include "chart/widgets/ImageCarte.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace pelmora {
namespace {

int codeBouton(Qt::MouseButton bouton)
{
    switch (bouton) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int codeBoutons(Qt::MouseButtons boutons)
{
    int code = 0;
    if (boutons & Qt::LeftButton)
        code |= 1;
    if (boutons & Qt::RightButton)
        code |= 2;
    if (boutons & Qt::MiddleButton)
        code |= 4;
    return code;
}

} // namespace

ImageCarte::ImageCarte(QWidget* parent, double twipsParPixel)
    : QWidget(parent), surface_(QSize(640, 400), twipsParPixel)
{
    setObjectName(QStringLiteral("Image1"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.police(font());
}

void ImageCarte::curseurCroix(bool croix)
{
    if (croix)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

QPoint ImageCarte::versPixels(double xTwips, double yTwips) const
{
    return QPoint(static_cast<int>(std::lround(xTwips / surface_.twipsParPixel())),
                  static_cast<int>(std::lround(yTwips / surface_.twipsParPixel())));
}

QSize ImageCarte::sizeHint() const
{
    return surface_.taillePixels();
}

void ImageCarte::ajusteSurface()
{
    surface_.redimensionne(size());
}

void ImageCarte::paintEvent(QPaintEvent*)
{
    ++peintures_;
    QPainter peintre(this);
    surface_.montreSur(peintre, QPoint(0, 0));
}

void ImageCarte::resizeEvent(QResizeEvent* event)
{
    // The picture is built again only for another size (not for the resize
    // the window sends when first shown, at the size already set).
    surface_.redimensionne(event->size());
    QWidget::resizeEvent(event);
}

void ImageCarte::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(codeBouton(event->button()), versTwips(event->position().x()),
                   versTwips(event->position().y()));
}

void ImageCarte::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(codeBoutons(event->buttons()), versTwips(event->position().x()),
                   versTwips(event->position().y()));
}

void ImageCarte::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(codeBouton(event->button()), versTwips(event->position().x()),
                 versTwips(event->position().y()));
}

} // namespace pelmora
