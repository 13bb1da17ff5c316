// SurfaceImage: the chart surface painted on a QImage.
#include "chart/SurfaceImage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace pelmora {
namespace {

QColor enQColor(Couleur couleur)
{
    return QColor(static_cast<int>(couleur & 0xFF), static_cast<int>((couleur >> 8) & 0xFF),
                  static_cast<int>((couleur >> 16) & 0xFF));
}

Qt::PenStyle enStyleQt(StyleTrait style)
{
    switch (style) {
    case StyleTrait::Tirets: return Qt::DashLine;
    case StyleTrait::Pointilles: return Qt::DotLine;
    case StyleTrait::TiretPoint: return Qt::DashDotLine;
    case StyleTrait::Plein: break;
    }
    return Qt::SolidLine;
}

// Keeps far-away coordinates (lines drawn off the chart on purpose) within
// what the painter handles; such points never show anyway.
double borne(double pixels)
{
    constexpr double limite = 1.0e6;
    if (!(pixels > -limite))
        return -limite;
    return pixels < limite ? pixels : limite;
}

} // namespace

SurfaceImage::SurfaceImage(QSize taillePixels, double twipsParPixel)
    : twipsParPixel_(twipsParPixel > 0 ? twipsParPixel : TwipsParPixelEcran),
      taille_(taillePixels.expandedTo(QSize(1, 1)))
{
}

void SurfaceImage::remplitVierge() const
{
    image_ = QImage(taille_, QImage::Format_RGB32);
    image_.fill(enQColor(couleurVierge_));
}

void SurfaceImage::montreSur(QPainter& peintre, QPoint coin) const
{
    terminePeinture();
    if (vierge())
        peintre.fillRect(QRect(coin, taille_), enQColor(couleurVierge_));
    else
        peintre.drawImage(coin, image_);
}

SurfaceImage::~SurfaceImage()
{
    terminePeinture();
}

QPainter& SurfaceImage::peintre()
{
    if (!peintre_) {
        if (vierge())
            remplitVierge();
        peintre_ = std::make_unique<QPainter>(&image_);
        peintre_->setFont(police_);
    }
    return *peintre_;
}

void SurfaceImage::terminePeinture() const
{
    if (peintre_) {
        peintre_->end();
        peintre_.reset();
    }
}

QPainter& SurfaceImage::peintreAvecStylo(Couleur couleur)
{
    QPainter& peintre = this->peintre();
    QPen stylo(enQColor(couleur));
    stylo.setWidth(largeurTrait());
    stylo.setStyle(enStyleQt(styleVisible()));
    peintre.setPen(stylo);
    return peintre;
}

const QImage& SurfaceImage::image() const
{
    terminePeinture();
    if (vierge())
        remplitVierge();
    return image_;
}

void SurfaceImage::police(const QFont& police)
{
    terminePeinture();
    police_ = police;
}

double SurfaceImage::largeurTwips() const { return taille_.width() * twipsParPixel_; }
double SurfaceImage::hauteurTwips() const { return taille_.height() * twipsParPixel_; }

const QPaintDevice* SurfaceImage::appareilMesure() const
{
    // A blank picture holds no pixels and so no resolution: texts are then
    // measured on a picture of the same kind.
    static const QImage etalon(1, 1, QImage::Format_RGB32);
    return vierge() ? &etalon : &image_;
}

QFont SurfaceImage::policeEnVigueur() const
{
    QFont police = police_;
    if (taillePolice() && *taillePolice() > 0)
        police.setPointSizeF(*taillePolice());
    if (gras())
        police.setBold(*gras());
    return police;
}

double SurfaceImage::largeurTexteTwips(const QString& texte) const
{
    return QFontMetricsF(policeEnVigueur(), appareilMesure()).horizontalAdvance(texte) * twipsParPixel_;
}

double SurfaceImage::hauteurTexteTwips() const
{
    return QFontMetricsF(policeEnVigueur(), appareilMesure()).height() * twipsParPixel_;
}

void SurfaceImage::redimensionne(QSize taillePixels)
{
    taillePixels = taillePixels.expandedTo(QSize(1, 1));
    if (taillePixels == taille_)
        return;
    terminePeinture();
    taille_ = taillePixels;
    if (vierge())
        return;
    QImage nouvelle(taillePixels, QImage::Format_RGB32);
    nouvelle.fill(enQColor(couleurFond()));
    QPainter peintre(&nouvelle);
    peintre.drawImage(0, 0, image_);
    peintre.end();
    image_ = nouvelle;
}

void SurfaceImage::peintEfface()
{
    terminePeinture();
    if (vierge())
        couleurVierge_ = couleurFond();
    else
        image_.fill(enQColor(couleurFond()));
}

void SurfaceImage::peintLigne(double x1Twips, double y1Twips, double x2Twips, double y2Twips,
                              Couleur couleur)
{
    QPainter& peintre = peintreAvecStylo(couleur);
    peintre.drawLine(QPointF(borne(x1Twips / twipsParPixel_), borne(y1Twips / twipsParPixel_)),
                     QPointF(borne(x2Twips / twipsParPixel_), borne(y2Twips / twipsParPixel_)));
}

void SurfaceImage::peintTraits(const LotTraits& lot, Couleur couleur)
{
    segmentsPixels_.clear();
    segmentsPixels_.reserve(lot.segments());
    lot.pourChaqueSegment([&](PointTwips a, PointTwips b, std::size_t) {
        segmentsPixels_.emplace_back(borne(a.xTwips / twipsParPixel_), borne(a.yTwips / twipsParPixel_),
                                     borne(b.xTwips / twipsParPixel_), borne(b.yTwips / twipsParPixel_));
    });
    peintreAvecStylo(couleur).drawLines(segmentsPixels_.data(), static_cast<int>(segmentsPixels_.size()));
}

void SurfaceImage::peintCercle(double xCentreTwips, double yCentreTwips, double rayonTwips,
                               Couleur couleur)
{
    QPainter& peintre = peintreAvecStylo(couleur);
    peintre.setBrush(Qt::NoBrush);
    const double rayon = borne(std::fabs(rayonTwips) / twipsParPixel_);
    peintre.drawEllipse(QPointF(borne(xCentreTwips / twipsParPixel_),
                                borne(yCentreTwips / twipsParPixel_)),
                        rayon, rayon);
}

void SurfaceImage::peintTexte(double xTwips, double yTwips, const QString& texte)
{
    QPainter& peintre = this->peintre();
    const QFont police = policeEnVigueur();
    if (peintre.font() != police)
        peintre.setFont(police);
    peintre.setPen(enQColor(couleurTexte()));
    const QFontMetricsF mesures(police, appareilMesure());
    peintre.drawText(QPointF(borne(xTwips / twipsParPixel_),
                             borne(yTwips / twipsParPixel_) + mesures.ascent()),
                     texte);
}

void SurfaceImage::peintEllipse(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
                                Couleur fond, Couleur bord)
{
    QPainter& peintre = this->peintre();
    peintre.setPen(QPen(enQColor(bord), 1));
    peintre.setBrush(enQColor(fond));
    peintre.drawEllipse(QRectF(borne(gaucheTwips / twipsParPixel_), borne(hautTwips / twipsParPixel_),
                               borne(largeurTwips / twipsParPixel_), borne(hauteurTwips / twipsParPixel_)));
    peintre.setBrush(Qt::NoBrush);
}

void SurfaceImage::peintRectangle(double gaucheTwips, double hautTwips, double largeurTwips,
                                  double hauteurTwips, Couleur couleur)
{
    this->peintre().fillRect(QRectF(borne(gaucheTwips / twipsParPixel_), borne(hautTwips / twipsParPixel_),
                                    borne(largeurTwips / twipsParPixel_), borne(hauteurTwips / twipsParPixel_)),
                             enQColor(couleur));
}

void SurfaceImage::peintImage(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
                              const QImage& image)
{
    this->peintre().drawImage(QRectF(borne(gaucheTwips / twipsParPixel_), borne(hautTwips / twipsParPixel_),
                                     borne(largeurTwips / twipsParPixel_), borne(hauteurTwips / twipsParPixel_)),
                              image);
}

} // namespace pelmora
