#pragma once
// SurfaceEnregistreuse: a chart surface that lists every drawing call with
// the pen and text settings in force, for table tests of the drawings.
// Nothing is painted. A batch of lines is listed segment by segment.
#include "chart/Surface.h"

#include <QString>
#include <optional>
#include <vector>

namespace pelmora {

enum class GenreTrace { Efface, Ligne, Cercle, Texte, Ellipse, Rectangle, Image };

struct Trace {
    GenreTrace genre = GenreTrace::Ligne;
    // Ligne: from (x1, y1) to (x2, y2). Cercle: centre (x1, y1) and rayon.
    // Texte: top left corner (x1, y1). Ellipse, Rectangle, Image: the box,
    // top left (x1, y1) and bottom right (x2, y2). Twips.
    double x1Twips = 0.0, y1Twips = 0.0, x2Twips = 0.0, y2Twips = 0.0;
    double rayonTwips = 0.0;
    // Ligne, Cercle and Rectangle: the colour passed; Texte: the current text
    // colour; Ellipse: its fill (outline in couleurBord); Efface: the
    // background colour.
    Couleur couleur = CouleurNoire;
    Couleur couleurBord = CouleurNoire;
    // Texte: the font size and weight in force (none: the surface's own).
    std::optional<double> taillePolice;
    std::optional<bool> gras;
    int largeurPixels = 1;
    StyleTrait style = StyleTrait::Plein;
    QString texte;
    // Ligne: the batch it came in (numbered from 1 on the surface, 0 for a
    // line drawn alone) and its run within the batch (from 0).
    int lot = 0;
    int parcours = 0;
};

class SurfaceEnregistreuse final : public Surface {
public:
    SurfaceEnregistreuse(double largeurTwips, double hauteurTwips,
                         double largeurCaractereTwips = 100.0, double hauteurLigneTwips = 195.0);

    double largeurTwips() const override { return largeurTwips_; }
    double hauteurTwips() const override { return hauteurTwips_; }
    void redimensionne(double largeurTwips, double hauteurTwips);
    // Each character counts largeurCaractereTwips.
    double largeurTexteTwips(const QString& texte) const override;
    // Every line of text is hauteurLigneTwips high, whatever the font.
    double hauteurTexteTwips() const override { return hauteurLigneTwips_; }

    const std::vector<Trace>& traces() const { return traces_; }
    void oublie() { traces_.clear(); }

    // The recorded calls of one kind, in the order they were made.
    std::vector<Trace> traces(GenreTrace genre) const;
    // The recorded lines of one colour.
    std::vector<Trace> lignes(Couleur couleur) const;
    // The recorded texts.
    std::vector<Trace> textes() const { return traces(GenreTrace::Texte); }

protected:
    void peintEfface() override;
    void peintLigne(double x1Twips, double y1Twips, double x2Twips, double y2Twips,
                    Couleur couleur) override;
    // Each segment is listed as a line, with its batch and run.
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
    void ajouteBoite(GenreTrace genre, double gaucheTwips, double hautTwips, double largeurTwips,
                     double hauteurTwips, Couleur couleur, Couleur bord);

    Trace nouvelle(GenreTrace genre, Couleur couleur) const;

    double largeurTwips_;
    double hauteurTwips_;
    double largeurCaractereTwips_;
    double hauteurLigneTwips_;
    std::vector<Trace> traces_;
    int lots_ = 0;
};

} // namespace pelmora
