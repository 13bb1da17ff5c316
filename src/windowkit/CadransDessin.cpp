#include "windowkit/CadransDessin.h"

#include "core/Constantes.h"
#include "core/Nombres.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace pelmora {

namespace {

// π and the full turn as the dials write them.
constexpr double Pi = kPiDouzeDecimales;
constexpr double TourComplet = kDeuxPiDouzeDecimales;

// Pen and position state of a picture surface, in twips.
class Trace {
public:
    Trace(QPainter& peintre, const SurfaceTwips& surface) : p_(peintre), s_(surface) {}

    QPointF pixels(double xTwips, double yTwips) const
    {
        return {xTwips / s_.twipsParPixel, yTwips / s_.twipsParPixel};
    }
    void style(Qt::PenStyle style) { style_ = style; }
    void epaisseur(int pixels) { epaisseur_ = pixels; }
    void ligne(double x1, double y1, double x2, double y2, const QColor& couleur)
    {
        p_.setPen(stylo(couleur));
        p_.drawLine(pixels(x1, y1), pixels(x2, y2));
    }
    // A needle from the pivot (x, y): its shaft, longueur along angleRad,
    // then the triangle from its point to the corners of its base, at base
    // from the pivot along angle1Rad and angle2Rad: its two sides, then the
    // base. Angles clockwise from the positive x axis (y downward).
    void aiguille(double x, double y, double angleRad, double longueur, double base, double angle1Rad,
                  double angle2Rad, const QColor& couleur)
    {
        const double pointeX = x + longueur * std::cos(angleRad);
        const double pointeY = y + longueur * std::sin(angleRad);
        ligne(x, y, pointeX, pointeY, couleur);
        const double x1 = x + base * std::cos(angle1Rad), y1 = y + base * std::sin(angle1Rad);
        const double x2 = x + base * std::cos(angle2Rad), y2 = y + base * std::sin(angle2Rad);
        ligne(pointeX, pointeY, x1, y1, couleur);
        ligne(x2, y2, pointeX, pointeY, couleur);
        ligne(x2, y2, x1, y1, couleur);
    }
    void cercle(double xc, double yc, double rayonTwips, const QColor& couleur)
    {
        p_.setPen(stylo(couleur));
        p_.setBrush(Qt::NoBrush);
        const double r = rayonTwips / s_.twipsParPixel;
        p_.drawEllipse(pixels(xc, yc), r, r);
    }
    // An arc of the circle from debutRad to finRad, counter-clockwise from
    // the positive x axis.
    void arc(double xc, double yc, double rayonTwips, double debutRad, double finRad, const QColor& couleur)
    {
        p_.setPen(stylo(couleur));
        p_.setBrush(Qt::NoBrush);
        const double r = rayonTwips / s_.twipsParPixel;
        const QPointF centre = pixels(xc, yc);
        // Qt counts angles in sixteenths of a degree.
        const double seiziemes = 16 * 180 / Pi;
        p_.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), qRound(debutRad * seiziemes),
                   qRound((finRad - debutRad) * seiziemes));
    }
    // Text with its top left corner at (x, y).
    void texte(double x, double y, const QString& t, const QColor& couleur)
    {
        p_.setPen(couleur);
        const QFontMetricsF mesures(p_.font());
        p_.drawText(pixels(x, y) + QPointF(0, mesures.ascent()), t);
    }

private:
    QPen stylo(const QColor& couleur) const
    {
        QPen pen(couleur);
        pen.setWidth(epaisseur_);
        // A dashed or dotted style shows only with a 1-pixel pen.
        pen.setStyle(epaisseur_ == 1 ? style_ : Qt::SolidLine);
        pen.setCapStyle(Qt::FlatCap);
        return pen;
    }

    QPainter& p_;
    const SurfaceTwips& s_;
    Qt::PenStyle style_ = Qt::SolidLine;
    int epaisseur_ = 1;
};

void efface(QPainter& peintre, const SurfaceTwips& s, const QColor& fond)
{
    peintre.fillRect(QRectF(0, 0, s.largeurTwips / s.twipsParPixel, s.hauteurTwips / s.twipsParPixel), fond);
}

} // namespace

void dessineCompasAzimut(QPainter& peintre, const SurfaceTwips& s, double azDeg, const QColor& fond,
                         const QColor& couleurTexte)
{
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, true);
    const double W = s.largeurTwips;
    const double H = s.hauteurTwips;
    const double cx = W / 2;
    const double cy = W / 2 - 80;
    Trace t(peintre, s);
    efface(peintre, s, fond);

    t.style(Qt::DotLine);
    t.epaisseur(1);
    t.ligne(350, cy, W - 300, cy, CouleurGraduations);
    t.ligne(cx, 300, cx, H - 400, CouleurGraduations);

    t.style(Qt::DashLine);
    for (int i = 0; i <= 12; ++i) {
        const double angle = TourComplet * i / 12;
        t.cercle(cx + std::sin(angle) * W / 3, cy + std::cos(angle) * W / 3, W / 75, CouleurGraduations);
    }

    const double a = (azDeg - 90) * Pi / 180;
    const double r = W / 3.5;
    t.epaisseur(2);
    t.aiguille(cx, cy, a, r, 200, (azDeg - 75) * Pi / 180, (azDeg - 105) * Pi / 180, CouleurAiguilleAzimut);
    t.ligne(cx, cy, cx - r * std::cos(a), cy - r * std::sin(a), CouleurAiguilleAzimut);

    t.texte(cx - 50, 0, QStringLiteral("N"), couleurTexte);
    t.texte(cx - 50, H - 250, QStringLiteral("S"), couleurTexte);
    t.texte(50, cy - 100, QStringLiteral("O"), couleurTexte);
    t.texte(W - 200, cy - 100, QStringLiteral("E"), couleurTexte);
    peintre.restore();
}

void dessineQuartHauteur(QPainter& peintre, const SurfaceTwips& s, double htDeg, const QColor& fond,
                         MarquesHauteur marques)
{
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, true);
    const double W = s.largeurTwips;
    const double hx = W - 200;
    const double hy = W - 200;
    Trace t(peintre, s);
    efface(peintre, s, fond);

    t.style(Qt::DashLine);
    t.epaisseur(1);
    const double rayon = W / 1.5;
    for (double i = 6; i <= 9; i += 0.5) {
        const double angle = TourComplet * i / 12;
        const double x = hx + std::sin(angle) * rayon, y = hy + std::cos(angle) * rayon;
        if (marques == MarquesHauteur::Arcs)
            t.arc(x, y, 30, 1.0, TourComplet, CouleurGraduations);
        else
            t.cercle(x, y, 30, CouleurGraduations);
    }

    t.style(Qt::DotLine);
    t.ligne(500, hy, hx, hy, CouleurGraduations);
    t.ligne(hx, 400, hx, hy, CouleurGraduations);
    t.style(Qt::SolidLine);

    const double b = (htDeg - 180) * Pi / 180;
    const double r = W / 1.7;
    t.epaisseur(2);
    t.aiguille(hx, hy, b, r, 500, b - 0.15, b + 0.15, CouleurAiguilleHauteur);
    peintre.restore();
}

QString texteCadranAzimut(const TableMessages& msg, double azDeg)
{
    return msg.MSG(21) + FormatNombre(azDeg, QStringLiteral("##0.00")) + QStringLiteral(" °");
}

QString texteCadranHauteur(const TableMessages& msg, double htDeg)
{
    return msg.MSG(22) + FormatNombre(htDeg, QStringLiteral("##0.00")) + QStringLiteral(" °");
}

} // namespace pelmora
