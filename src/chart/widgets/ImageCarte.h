#pragma once
// ImageCarte: the chart picture Image1. It shows the chart's SurfaceImage and
// hands its mouse events on in twips, with the buttons numbered 1 (left) and
// 2 (right), as the chart's handlers take them.  It holds no chart logic.
#include "chart/SurfaceImage.h"

#include <QWidget>

namespace pelmora {

class ImageCarte : public QWidget {
    Q_OBJECT
public:
    explicit ImageCarte(QWidget* parent = nullptr, double twipsParPixel = TwipsParPixelEcran);

    SurfaceImage& surface() { return surface_; }
    double twipsParPixel() const { return surface_.twipsParPixel(); }
    // The cross pointer while the distance tool is on.
    void curseurCroix(bool croix);
    // Pixels of the widget to twips of the chart, and back.
    double versTwips(double pixels) const { return pixels * surface_.twipsParPixel(); }
    QPoint versPixels(double xTwips, double yTwips) const;

    // The times the picture was painted on screen since it was made: what
    // a redraw costs the window (a redraw paints it once).
    int peintures() const { return peintures_; }

    QSize sizeHint() const override;
    // The surface takes the picture's present size (a hidden widget gets no
    // resize event until it is shown); call before drawing.
    void ajusteSurface();

signals:
    void MouseDown(int bouton, double xTwips, double yTwips);
    void MouseMove(int boutons, double xTwips, double yTwips);
    void MouseUp(int bouton, double xTwips, double yTwips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SurfaceImage surface_;
    int peintures_ = 0;
};

} // namespace pelmora
