#include "mainwin/Icones.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPointer>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace pelmora {

namespace {

// The picture kept under its key in Qt's pixmap cache, drawn the first time.
template <class Dessin> QPixmap memorisee(const QString& cle, Dessin&& dessine)
{
    QPixmap image;
    if (!QPixmapCache::find(cle, &image)) {
        image = dessine();
        QPixmapCache::insert(cle, image);
    }
    return image;
}

QPixmap dessineAstre(int typeAstre);
QPixmap dessineDrapeau(int langue);
QPixmap dessineFermeture();

// The standard icons read so far from one style, owned by the application
// (so that they go with it).
class IconesLues : public QObject {
public:
    using QObject::QObject;
    const QStyle* style = nullptr;
    QHash<int, QIcon> icones;
};

} // namespace

QPixmap ImageAstre(int typeAstre)
{
    return memorisee(QStringLiteral("pelmora-astre-%1").arg(typeAstre), [=] { return dessineAstre(typeAstre); });
}

QPixmap ImageDrapeau(int langue)
{
    return memorisee(QStringLiteral("pelmora-drapeau-%1").arg(langue), [=] { return dessineDrapeau(langue); });
}

QPixmap ImageFermeture()
{
    return memorisee(QStringLiteral("pelmora-fermeture"), [] { return dessineFermeture(); });
}

QIcon IconeStandard(const QStyle& style, QStyle::StandardPixmap image)
{
    static QPointer<IconesLues> lues;
    if (!lues)
        lues = new IconesLues(QCoreApplication::instance());
    if (lues->style != &style) {
        lues->icones.clear();
        lues->style = &style;
    }
    auto trouvee = lues->icones.constFind(image);
    if (trouvee == lues->icones.cend())
        trouvee = lues->icones.insert(image, style.standardIcon(image));
    return *trouvee;
}

namespace {

QPixmap dessineAstre(int typeAstre)
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (typeAstre) {
    case 0:
        p.setPen(QPen(QColor(230, 140, 0), 2));
        for (int i = 0; i < 8; ++i) {
            const double a = i * std::numbers::pi / 4;
            p.drawLine(QPointF(16 + 10 * std::cos(a), 16 + 10 * std::sin(a)),
                       QPointF(16 + 15 * std::cos(a), 16 + 15 * std::sin(a)));
        }
        p.setBrush(QColor(255, 200, 0));
        p.drawEllipse(QPointF(16, 16), 8, 8);
        break;
    case 1: {
        QPainterPath disque, ombre;
        disque.addEllipse(QPointF(16, 16), 13, 13);
        ombre.addEllipse(QPointF(22, 13), 12, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 170, 190));
        p.drawPath(disque.subtracted(ombre));
        break;
    }
    case 2:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 120, 60));
        p.drawEllipse(QPointF(16, 16), 9, 9);
        p.setPen(QPen(QColor(120, 80, 40), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 15, 5);
        break;
    default: {
        QPolygonF etoile;
        for (int i = 0; i < 10; ++i) {
            const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double r = i % 2 == 0 ? 15 : 6;
            etoile << QPointF(16 + r * std::cos(a), 16 + r * std::sin(a));
        }
        p.setPen(QColor(60, 60, 140));
        p.setBrush(QColor(120, 140, 230));
        p.drawPolygon(etoile);
    }
    }
    return image;
}

QPixmap dessineDrapeau(int langue)
{
    QPixmap image(32, 25);
    QPainter p(&image);
    if (langue == 0) {
        p.fillRect(0, 0, 11, 25, QColor(0, 35, 149));
        p.fillRect(11, 0, 10, 25, Qt::white);
        p.fillRect(21, 0, 11, 25, QColor(237, 41, 57));
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(image.rect(), QColor(1, 33, 105));
        p.setPen(QPen(Qt::white, 6));
        p.drawLine(0, 0, 32, 25);
        p.drawLine(32, 0, 0, 25);
        p.setPen(QPen(QColor(200, 16, 46), 2));
        p.drawLine(0, 0, 32, 25);
        p.drawLine(32, 0, 0, 25);
        p.fillRect(12, 0, 8, 25, Qt::white);
        p.fillRect(0, 9, 32, 7, Qt::white);
        p.fillRect(14, 0, 4, 25, QColor(200, 16, 46));
        p.fillRect(0, 10, 32, 5, QColor(200, 16, 46));
    }
    p.setPen(Qt::gray);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(0, 0, 31, 24);
    return image;
}

QPixmap dessineFermeture()
{
    QPixmap image(19, 19);
    image.fill(QColor(212, 208, 200));
    QPainter p(&image);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, 18, 18);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(5, 5, 13, 13);
    p.drawLine(13, 5, 5, 13);
    return image;
}

} // namespace

} // namespace pelmora
