#pragma once
// SurfaceImage: the chart surface painted on a QImage, the picture shown on
// screen behind the chart and copied for printing. What is drawn stays until
// the surface is cleared; clearing paints it white (its background colour).
//
// A picture nothing was drawn on yet is blank: it holds no pixels (a
// full-screen picture is some 8 MB to fill and copy at start-up) until the
// first drawing, or until its pixels are asked for.
//
// Twips become pixels by dividing by twipsParPixel (15 on a 96 dpi screen);
// pixel centres are taken at the rounded twip position / twipsParPixel.
// Texts use the surface's font (the application's default unless set).
#include "chart/Surface.h"

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QSize>
#include <memory>
#include <vector>

class QPainter;

namespace pelmora {

inline constexpr double TwipsParPixelEcran = 15.0;

class SurfaceImage : public Surface {
public:
    explicit SurfaceImage(QSize taillePixels, double twipsParPixel = TwipsParPixelEcran);
    ~SurfaceImage() override;

    double largeurTwips() const override;
    double hauteurTwips() const override;
    double largeurTexteTwips(const QString& texte) const override;
    double hauteurTexteTwips() const override;

    double twipsParPixel() const { return twipsParPixel_; }
    QSize taillePixels() const { return taille_; }
    // A new size in pixels; the drawing is kept where it fits, the rest is
    // background. The same size changes nothing.
    void redimensionne(QSize taillePixels);
    void police(const QFont& police);
    // The surface's font at the size and weight in force.
    QFont policeEnVigueur() const;

    // The picture as drawn so far (painting in progress is finished first).
    const QImage& image() const;
    // True while nothing was drawn: the picture is all its background colour.
    bool vierge() const { return image_.isNull(); }
    // Paints the picture on another painter (the widget that shows it), its
    // top left corner at the given point; a blank one as a plain rectangle.
    void montreSur(QPainter& peintre, QPoint coin) const;

protected:
    void peintEfface() override;
    void peintLigne(double x1Twips, double y1Twips, double x2Twips, double y2Twips,
                    Couleur couleur) override;
    // One pen and one call of the painter for the whole batch.
    void peintTraits(const LotTraits& lot, Couleur couleur) override;
    void peintCercle(double xCentreTwips, double yCentreTwips, double rayonTwips,
                     Couleur couleur) override;
    void peintTexte(double xTwips, double yTwips, const QString& texte) override;
    void peintEllipse(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
                      Couleur fond, Couleur bord) override;
    void peintRectangle(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
                        Couleur couleur) override;
    void peintImage(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
                    const QImage& image) override;

private:
    // One painter stays open across a whole drawing: opening one per line
    // costs several times the line itself. It is closed before the picture is
    // read, resized or its font changed.
    QPainter& peintre();
    // The painter with a pen of this colour, the surface's width and style.
    QPainter& peintreAvecStylo(Couleur couleur);
    void terminePeinture() const;
    // The pixels of a blank picture, in its colour.
    void remplitVierge() const;
    // The device texts are measured on: the picture, or one like it while blank.
    const QPaintDevice* appareilMesure() const;

    double twipsParPixel_;
    QSize taille_;
    // Null while the picture is blank, of colour couleurVierge_.
    mutable QImage image_;
    Couleur couleurVierge_ = CouleurBlanche;
    QFont police_;
    mutable std::unique_ptr<QPainter> peintre_;
    // The batch's segments in pixels, kept to spare allocating each time.
    std::vector<QLineF> segmentsPixels_;
};

} // namespace pelmora
