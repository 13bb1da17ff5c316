#pragma once
// The sky map's picture Picture1: shows the image it is given and reports
// the pointer's moves, the clicks and the tooltip requests, in twips of the
// picture (15 to a pixel).
#include <QImage>
#include <QWidget>
#include <functional>

namespace pelmora {

class VueCarteCiel final : public QWidget {
public:
    explicit VueCarteCiel(QWidget* parent = nullptr);

    void montreImage(const QImage& image);

    std::function<void(double xTwips, double yTwips)> surMouvement;
    std::function<void(double xTwips, double yTwips)> surClic;
    // The tooltip at a point; empty: none.
    std::function<QString(double xTwips, double yTwips)> infoBulle;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    bool event(QEvent* evenement) override;

private:
    QImage image_;
};

} // namespace pelmora
