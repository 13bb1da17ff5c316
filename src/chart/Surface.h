#pragma once
// Surface: the chart's drawing surface, in twips.
//
// Every drawing of the plotting sheet, the map layers, the cities and places
// and the distance tool goes through this interface, never through QPainter
// directly. Units and origin:
//   - positions and lengths in twips (1/1440 inch), origin at the top left
//     corner of the picture, x to the right, y downward;
//   - pen width in pixels (1 or 2); the dash styles show only with a 1-pixel
//     pen, a 2-pixel pen always draws solid;
//   - colours as 24-bit &HBBGGRR values (255 is red, &HFF0000 blue).
//
// The surface keeps a current drawing position: a line leaves it at its end
// point, a circle at its centre, and a text is printed with the top left
// corner of its first character there (the position then moves to the end of
// the text, on the same top line).  It also keeps the current text colour,
// pen width and pen style; each drawing call uses the values in force when it
// is made.
//
// Texts are printed in the surface's font, at the size and weight last set
// (taillePolice, gras); until then the font's own.
//
// Two implementations: SurfaceImage paints a QImage (screen and printing),
// SurfaceEnregistreuse lists the calls for table tests.
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace pelmora {

// A colour as &HBBGGRR.
using Couleur = std::uint32_t;

inline constexpr Couleur CouleurNoire = 0x000000;
inline constexpr Couleur CouleurBlanche = 0xFFFFFF;
inline constexpr Couleur CouleurRouge = 0x0000FF;     // 255
inline constexpr Couleur CouleurVerte = 0x008000;     // 32768
inline constexpr Couleur CouleurBleue = 0xFF0000;
inline constexpr Couleur CouleurMagenta = 0xFF00FF;

// &HBBGGRR from its three components, 0 to 255 each.
constexpr Couleur couleurRvb(int rouge, int vert, int bleu)
{
    return static_cast<Couleur>((bleu & 0xFF) << 16 | (vert & 0xFF) << 8 | (rouge & 0xFF));
}

enum class StyleTrait { Plein = 0, Tirets = 1, Pointilles = 2, TiretPoint = 3 };

struct PointTwips {
    double xTwips = 0.0;
    double yTwips = 0.0;
};

// LotTraits: many lines of one colour handed to the surface at once, as
// runs of joined segments (a coastline between two pen-ups, cut where it
// leaves the chart). Each segment is still drawn as a line of its own, both
// ends and the dash pattern included, exactly as ligne() draws it; the batch
// only spares setting the pen and entering the painter for each.
class LotTraits {
public:
    // Starts a run at p.
    void commence(PointTwips p)
    {
        debuts_.push_back(points_.size());
        points_.push_back(p);
    }
    // A segment from the run's last point to q.
    void prolonge(PointTwips q) { points_.push_back(q); }

    bool vide() const { return points_.empty(); }
    void oublie()
    {
        points_.clear();
        debuts_.clear();
    }
    void reserve(std::size_t points) { points_.reserve(points); }

    std::size_t parcours() const { return debuts_.size(); }
    // Points of run k: indexes debut(k) to fin(k) - 1.
    std::size_t debut(std::size_t k) const { return debuts_[k]; }
    std::size_t fin(std::size_t k) const { return k + 1 < debuts_.size() ? debuts_[k + 1] : points_.size(); }
    const std::vector<PointTwips>& points() const { return points_; }
    std::size_t segments() const { return points_.size() - debuts_.size(); }

    // Calls segment(a, b, k) for each segment, run k, in order.
    template <class Action> void pourChaqueSegment(Action&& segment) const
    {
        for (std::size_t k = 0; k < debuts_.size(); ++k)
            for (std::size_t i = debut(k) + 1; i < fin(k); ++i)
                segment(points_[i - 1], points_[i], k);
    }

private:
    std::vector<PointTwips> points_;
    std::vector<std::size_t> debuts_;
};

class Surface {
public:
    virtual ~Surface() = default;

    // Current size of the picture, twips.
    virtual double largeurTwips() const = 0;
    virtual double hauteurTwips() const = 0;

    // Paints the whole picture in its background colour; the current
    // position returns to (0, 0).
    void efface();
    void couleurFond(Couleur couleur) { couleurFond_ = couleur; }
    Couleur couleurFond() const { return couleurFond_; }
    // Straight line from (x1, y1) to (x2, y2) in the given colour, with the
    // current pen width and style; the current position goes to (x2, y2).
    void ligne(double x1Twips, double y1Twips, double x2Twips, double y2Twips, Couleur couleur);
    // Every segment of the batch in the given colour, with the current pen
    // width and style, as ligne() would draw them one by one; the current
    // position goes to the last point.
    void traits(const LotTraits& lot, Couleur couleur);
    // Circle by centre and radius in the given colour, current pen width and
    // style; the current position goes to the centre.
    void cercle(double xCentreTwips, double yCentreTwips, double rayonTwips, Couleur couleur);
    // Prints the text with its top left corner at the current position, in
    // the current text colour.
    void imprime(const QString& texte);
    // Prints a number the way a picture surface prints a number (not a
    // text): a blank where a plus sign would stand, the digits as the locale
    // writes them, and a trailing blank.
    void imprimeNombre(double valeur);

    // The ellipse inscribed in the box (left, top, width, height) filled with
    // fond and outlined in bord with a solid 1-pixel pen (a filled shape of
    // the picture; the current position does not move).
    void ellipsePleine(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
                       Couleur fond, Couleur bord);
    // The box filled with one colour, without outline.
    void rectanglePlein(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
                        Couleur couleur);
    // A picture with its top left corner at (gauche, haut), scaled to the
    // given size.
    void afficheImage(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
               const QImage& image);

    void placePosition(double xTwips, double yTwips);
    PointTwips position() const { return position_; }

    void couleurTexte(Couleur couleur) { couleurTexte_ = couleur; }
    Couleur couleurTexte() const { return couleurTexte_; }
    // 1 or 2 pixels; other values are taken as 1 or 2, whichever is nearer.
    void largeurTrait(int pixels);
    int largeurTrait() const { return largeurTraitPixels_; }
    void styleTrait(StyleTrait style) { styleTrait_ = style; }
    StyleTrait styleTrait() const { return styleTrait_; }

    // The style a line really shows with: solid for any pen wider than 1.
    StyleTrait styleVisible() const
    {
        return largeurTraitPixels_ > 1 ? StyleTrait::Plein : styleTrait_;
    }

    // Size (points) and weight of the printed texts.
    void taillePolice(double points) { taillePolicePoints_ = points; }
    std::optional<double> taillePolice() const { return taillePolicePoints_; }
    void gras(bool gras) { gras_ = gras; }
    std::optional<bool> gras() const { return gras_; }

    // Width of a text printed with the surface's font, twips.
    virtual double largeurTexteTwips(const QString& texte) const = 0;
    // Height of a line of text in the surface's font, twips.
    virtual double hauteurTexteTwips() const = 0;

protected:
    virtual void peintEfface() = 0;
    virtual void peintLigne(double x1Twips, double y1Twips, double x2Twips, double y2Twips,
                            Couleur couleur) = 0;
    // A batch of lines; by default one peintLigne for each segment.
    virtual void peintTraits(const LotTraits& lot, Couleur couleur);
    virtual void peintCercle(double xCentreTwips, double yCentreTwips, double rayonTwips,
                             Couleur couleur) = 0;
    virtual void peintTexte(double xTwips, double yTwips, const QString& texte) = 0;
    virtual void peintEllipse(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
                              Couleur fond, Couleur bord) = 0;
    virtual void peintRectangle(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
                                Couleur couleur) = 0;
    virtual void peintImage(double gaucheTwips, double hautTwips, double largeurTwips, double hauteurTwips,
                            const QImage& image) = 0;

private:
    PointTwips position_;
    Couleur couleurFond_ = CouleurBlanche;
    std::optional<double> taillePolicePoints_;
    std::optional<bool> gras_;
    Couleur couleurTexte_ = CouleurNoire;
    int largeurTraitPixels_ = 1;
    StyleTrait styleTrait_ = StyleTrait::Plein;
};

// The text a picture surface prints for a number: " 10 ", "-3,5 ".
QString texteNombreImprime(double valeur);

} // namespace pelmora
