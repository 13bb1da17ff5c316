#pragma once
// SurfaceImage: the chart surface painted on a QImage, the picture shown on
// screen behind the chart and copied for printing. What is drawn stays until
// the surface is cleared; clearing paints it white (its background colour).
//
// Twips become pixels by dividing by twipsParPixel (15 on a 96 dpi screen);
// pixel centres are taken at the rounded twip position / twipsParPixel.
// Texts use the surface's font (the application's default unless set).
#include "chart/Surface.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <memory>

class QPainter;

namespace pelmora {

inline constexpr double TwipsParPixelEcran = 15.0;

class SurfaceImage final : public Surface {
public:
    explicit SurfaceImage(QSize taillePixels, double twipsParPixel = TwipsParPixelEcran);
    ~SurfaceImage() override;

    double largeurTwips() const override;
    double hauteurTwips() const override;
    double largeurTexteTwips(const QString& texte) const override;
    double hauteurTexteTwips() const override;

    double twipsParPixel() const { return twipsParPixel_; }
    // A new size in pixels; the drawing is kept where it fits, the rest is
    // background.
    void redimensionne(QSize taillePixels);
    void police(const QFont& police);

    // The picture as drawn so far (painting in progress is finished first).
    const QImage& image() const;

protected:
    void peintEfface() override;
    void peintLigne(double x1Twips, double y1Twips, double x2Twips, double y2Twips,
                    Couleur couleur) override;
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
    // The surface's font at the size and weight in force.
    QFont policeEnVigueur() const;
    // One painter stays open across a whole drawing: opening one per line
    // costs several times the line itself. It is closed before the picture is
    // read, resized or its font changed.
    QPainter& peintre();
    // The painter with a pen of this colour, the surface's width and style.
    QPainter& peintreAvecStylo(Couleur couleur);
    void terminePeinture() const;

    double twipsParPixel_;
    QImage image_;
    QFont police_;
    mutable std::unique_ptr<QPainter> peintre_;
};

} // namespace pelmora
