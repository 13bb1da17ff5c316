#include "dialogs/ImagesApropos.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace pelmora {

namespace {

const QColor Laiton(176, 141, 60);
const QColor LaitonSombre(110, 84, 30);

QPointF SurCercle(QPointF centre, double rayon, double angleDeg)
{
    const double a = qDegreesToRadians(angleDeg);
    return centre + QPointF(rayon * std::cos(a), rayon * std::sin(a));
}

// The chart: sea, graticule, a stretch of coast with soundings, a rose.
void DessineCarteMarine(QPainter& p, const QSize& taille)
{
    p.fillRect(QRect(QPoint(0, 0), taille), QColor(223, 238, 247));
    p.setPen(QPen(QColor(155, 184, 204), 1));
    for (int x = 20; x < taille.width(); x += 45)
        p.drawLine(x, 0, x, taille.height());
    for (int y = 25; y < taille.height(); y += 45)
        p.drawLine(0, y, taille.width(), y);

    QPainterPath cote;
    cote.moveTo(0, 205);
    cote.cubicTo(40, 190, 60, 230, 95, 238);
    cote.cubicTo(140, 250, 150, 285, 205, 292);
    cote.cubicTo(250, 298, 300, 280, 380, 300);
    cote.lineTo(380, 320);
    cote.lineTo(0, 320);
    cote.closeSubpath();
    p.setPen(QPen(QColor(201, 222, 236), 9));   // the shallows along the coast
    p.drawPath(cote);
    p.setPen(QPen(QColor(138, 122, 80), 1.5));
    p.setBrush(QColor(239, 227, 192));
    p.drawPath(cote);

    QFont petite = p.font();
    petite.setPixelSize(9);
    petite.setItalic(true);
    p.setFont(petite);
    p.setPen(QColor(70, 100, 130));
    const struct {
        int x, y;
        const char* sonde;
    } sondes[] = {{40, 170, "12"}, {120, 205, "9"}, {200, 250, "14"}, {290, 255, "21"}, {330, 220, "36"},
                  {60, 120, "48"}, {250, 170, "52"}, {340, 160, "60"}};
    for (const auto& s : sondes)
        p.drawText(s.x, s.y, QString::fromLatin1(s.sonde));

    // The rose, at the top right.
    const QPointF centre(322, 62);
    p.setPen(QPen(QColor(120, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 40, 40);
    p.drawEllipse(centre, 34, 34);
    for (int k = 0; k < 8; ++k) {
        const double angle = -90.0 + 45.0 * k;
        const double longueur = k % 2 == 0 ? 38.0 : 22.0;
        QPolygonF pointe{SurCercle(centre, longueur, angle), SurCercle(centre, 6, angle + 90),
                         centre, SurCercle(centre, 6, angle - 90)};
        p.setBrush(k % 2 == 0 ? QColor(150, 40, 40) : QColor(230, 200, 200));
        p.drawPolygon(pointe);
    }
    QFont nord = p.font();
    nord.setPixelSize(11);
    nord.setItalic(false);
    nord.setBold(true);
    p.setFont(nord);
    p.drawText(QRectF(centre.x() - 8, centre.y() - 58, 16, 14), Qt::AlignCenter, QStringLiteral("N"));
}

// A sextant lying on the chart: its frame, arc, index arm, mirrors,
// telescope and handle.
void DessineSextant(QPainter& p)
{
    const QPointF pivot(150, 88);
    const double rayon = 150;
    const double debut = 60, fin = 120;   // the arc, below the pivot
    p.setBrush(Qt::NoBrush);

    // Frame: two arms and the arc, with a web of bars.
    p.setPen(QPen(LaitonSombre, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, SurCercle(pivot, rayon, debut));
    p.drawLine(pivot, SurCercle(pivot, rayon, fin));
    QRectF cercle(pivot.x() - rayon, pivot.y() - rayon, 2 * rayon, 2 * rayon);
    p.drawArc(cercle, static_cast<int>(-debut * 16), static_cast<int>(-(fin - debut) * 16));
    p.setPen(QPen(Laiton, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, SurCercle(pivot, rayon, debut));
    p.drawLine(pivot, SurCercle(pivot, rayon, fin));
    p.drawArc(cercle, static_cast<int>(-debut * 16), static_cast<int>(-(fin - debut) * 16));
    p.setPen(QPen(Laiton, 3));
    p.drawLine(SurCercle(pivot, 90, debut), SurCercle(pivot, 90, fin));
    p.drawLine(SurCercle(pivot, 90, debut), SurCercle(pivot, rayon - 4, 90));
    p.drawLine(SurCercle(pivot, 90, fin), SurCercle(pivot, rayon - 4, 90));

    // The graduated limb.
    p.setPen(QPen(QColor(60, 45, 20), 1));
    for (int k = 0; k <= 30; ++k) {
        const double angle = debut + (fin - debut) * k / 30.0;
        const double longueur = k % 5 == 0 ? 9 : 5;
        p.drawLine(SurCercle(pivot, rayon + 3, angle), SurCercle(pivot, rayon + 3 + longueur, angle));
    }

    // The index arm, its vernier and the index mirror.
    const double index = 82;
    p.setPen(QPen(QColor(90, 90, 95), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, SurCercle(pivot, rayon + 10, index));
    p.setPen(QPen(QColor(60, 60, 65), 1));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(pivot.x() - 9, pivot.y() - 14, 18, 22));
    p.setBrush(QColor(120, 120, 130));
    p.drawEllipse(pivot, 5, 5);

    // The horizon mirror and the telescope, across the frame.
    const QPointF horizon = SurCercle(pivot, 55, debut + 4);
    p.setBrush(QColor(190, 215, 230));
    p.drawRect(QRectF(horizon.x() - 6, horizon.y() - 10, 12, 20));
    p.setPen(QPen(QColor(40, 40, 45), 10, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(horizon.x() - 100, horizon.y() + 4), QPointF(horizon.x() - 20, horizon.y() + 4));
    p.setPen(QPen(QColor(90, 90, 95), 12, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(horizon.x() - 108, horizon.y() + 4), QPointF(horizon.x() - 96, horizon.y() + 4));

    // The handle behind the frame.
    p.setPen(QPen(QColor(95, 55, 25), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(SurCercle(pivot, 70, 105), SurCercle(pivot, 120, 108));
}

// The lighthouse on its rock, its foot at Pied; lit, its lantern glows.
void DessinePhare(QPainter& p, QPointF pied, bool allume)
{
    p.setPen(QPen(QColor(60, 55, 50), 1));
    p.setBrush(QColor(110, 100, 90));
    QPainterPath rocher;
    rocher.moveTo(pied.x() - 48, pied.y() + 22);
    rocher.cubicTo(pied.x() - 40, pied.y() - 4, pied.x() + 38, pied.y() - 8, pied.x() + 50, pied.y() + 22);
    rocher.closeSubpath();
    p.drawPath(rocher);

    // The tower, narrowing upwards, in red and white bands.
    const double bas = pied.y() + 2, haut = pied.y() - 110;
    const double demiBas = 17, demiHaut = 11;
    const int bandes = 5;
    for (int b = 0; b < bandes; ++b) {
        const double y0 = bas - (bas - haut) * b / bandes, y1 = bas - (bas - haut) * (b + 1) / bandes;
        const double d0 = demiBas - (demiBas - demiHaut) * b / bandes;
        const double d1 = demiBas - (demiBas - demiHaut) * (b + 1) / bandes;
        QPolygonF bande{{pied.x() - d0, y0}, {pied.x() + d0, y0}, {pied.x() + d1, y1}, {pied.x() - d1, y1}};
        p.setBrush(b % 2 == 0 ? QColor(200, 40, 40) : QColor(250, 250, 245));
        p.drawPolygon(bande);
    }
    p.setBrush(QColor(60, 60, 65));
    p.drawRect(QRectF(pied.x() - 15, haut - 4, 30, 5));   // the gallery
    p.setBrush(allume ? QColor(255, 226, 90) : QColor(200, 225, 240));
    p.drawRect(QRectF(pied.x() - 9, haut - 20, 18, 16));   // the lantern
    p.setBrush(QColor(60, 60, 65));
    QPolygonF toit{{pied.x() - 12, haut - 20}, {pied.x() + 12, haut - 20}, {pied.x(), haut - 32}};
    p.drawPolygon(toit);
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(pied.x() - 4, bas - 24, 8, 14));   // the door
}

QPixmap Toile(int largeur, int hauteur)
{
    QPixmap image(largeur, hauteur);
    image.fill(Qt::white);
    return image;
}

} // namespace

QPixmap ImageFondApropos()
{
    QPixmap image = Toile(380, 320);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DessineCarteMarine(p, image.size());
    DessineSextant(p);
    return image;
}

QPixmap ImagePhareJour()
{
    QPixmap image = Toile(122, 183);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ciel(0, 0, 0, 140);
    ciel.setColorAt(0, QColor(120, 180, 230));
    ciel.setColorAt(1, QColor(205, 230, 248));
    p.fillRect(0, 0, 122, 150, ciel);
    p.fillRect(0, 150, 122, 33, QColor(40, 100, 160));
    p.setPen(QPen(QColor(230, 240, 250), 1));
    for (int x = 4; x < 122; x += 18)
        p.drawArc(QRectF(x, 160, 12, 6), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QRectF(8, 22, 34, 12));
    p.drawEllipse(QRectF(22, 16, 30, 14));
    DessinePhare(p, QPointF(61, 148), false);
    return image;
}

QPixmap ImagePhareNuit()
{
    QPixmap image = Toile(180, 183);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 0, 180, 150, QColor(15, 25, 60));
    p.fillRect(0, 150, 180, 33, QColor(10, 30, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 220));
    const QPointF etoiles[] = {{14, 18}, {40, 40}, {95, 12}, {150, 28}, {170, 70}, {128, 60}, {20, 80}, {160, 110}};
    for (const QPointF& e : etoiles)
        p.drawEllipse(e, 1.3, 1.3);
    // The beams, from the lantern.
    const QPointF lanterne(61, 26);
    QLinearGradient faisceau(lanterne, QPointF(180, 26));
    faisceau.setColorAt(0, QColor(255, 235, 120, 210));
    faisceau.setColorAt(1, QColor(255, 235, 120, 0));
    p.setBrush(faisceau);
    p.drawPolygon(QPolygonF{lanterne, {180, 4}, {180, 60}});
    QLinearGradient retour(lanterne, QPointF(0, 26));
    retour.setColorAt(0, QColor(255, 235, 120, 150));
    retour.setColorAt(1, QColor(255, 235, 120, 0));
    p.setBrush(retour);
    p.drawPolygon(QPolygonF{lanterne, {0, 14}, {0, 40}});
    p.setPen(QPen(QColor(255, 235, 120, 120), 1));
    for (int x = 70; x < 180; x += 22)
        p.drawLine(x, 166, x + 10, 166);
    DessinePhare(p, QPointF(61, 148), true);
    return image;
}

QCursor CurseurLienApropos()
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // An arrow with a small wave under it: a way out to the sea.
    QPolygonF fleche{{1, 1}, {1, 20}, {6, 15}, {10, 24}, {14, 22}, {10, 14}, {17, 14}};
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(QColor(0, 0, 120));
    p.drawPolygon(fleche);
    p.setPen(QPen(QColor(0, 0, 120), 1.2));
    p.drawPolygon(fleche);
    p.setPen(QPen(QColor(0, 90, 170), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath vague;
    vague.moveTo(14, 28);
    vague.cubicTo(17, 24, 20, 24, 23, 28);
    vague.cubicTo(26, 32, 29, 32, 31, 28);
    p.drawPath(vague);
    p.end();
    return QCursor(image, 1, 1);
}

} // namespace pelmora
