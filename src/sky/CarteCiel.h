#pragma once
// CarteCiel: the sky map of the sky view, in twips, as a model the window
// only paints and feeds with events.
//
// It holds what the map shows: the Sun's and the Moon's pictures, the sky
// colour, the marker (a filled circle) and the label of each of the 246
// catalogue stars, the four planet markers and labels, the list of the stars
// drawn, the readouts of the lower panel (name, Bayer letter and
// constellation, azimuth and altitude of the dials). AffCiel recomputes it
// for the estimated position and the present instant; Dessine draws it on a
// surface: the sky colour, the constellation figures and the scale (the
// picture's own drawing), then the pictures, markers and labels over them.
// The pointer handlers and the choice in the star list change the readouts
// and the colours of markers and labels, which last until the next redraw
// (the labels of stars outside the navigation list keep their colour across
// redraws: only a highlight or a choice changes it).
//
// Colours are &HBBGGRR. Stars: a marker is white above the horizon and blue
// at or below it; a navigation star's marker is green and 200 twips wide,
// its label green, bold, 14 points. A star's marker and label remember, in
// their "tag" colour, what they go back to after a highlight: the altitude
// colour for the marker (also for a navigation star), the label's colour
// for the label (white at creation; green for a navigation star).
#include "chart/Surface.h"
#include "core/TempsSideral.h"
#include "core/TempsUniversel.h"
#include "sky/ProjectionCiel.h"
#include "sky/SourceCiel.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace pelmora {

inline constexpr Couleur CouleurCielJour = 0xFF0000;
inline constexpr Couleur CouleurCielNuit = 0x800000;
inline constexpr Couleur CouleurEtoileLevee = 0xFFFFFF;
inline constexpr Couleur CouleurEtoileCouchee = 0xFF0000;
inline constexpr Couleur CouleurNavigation = 0x00FF00;
inline constexpr Couleur CouleurSurlignage = 0x0000FF;
inline constexpr Couleur CouleurModeleEtoile = 0x00FFFF;     // markers before the first redraw
inline constexpr Couleur CouleurModeleLegende = 0xC0C0C0;    // labels until a highlight
inline constexpr double TailleMarqueurTwips = 105;
inline constexpr double TailleMarqueurNavigationTwips = 200;
inline constexpr double TaillePoliceLegende = 8.25;
inline constexpr double TaillePoliceNavigation = 14;
inline constexpr double TaillePolicePlanete = 12;

// The estimated position: degrees, North and West positive.
struct LieuEstime {
    float latitudeDeg = 0.0f;
    float longitudeOuestDeg = 0.0f;
};

// The map's settings the window holds: the pan scroll bar and the map type.
struct ReglageCiel {
    int defilement = 0;          // HScroll1, 0 to 200
    bool horizontale = true;     // Option1(1)
};

// A box on the map, twips.
struct BoiteTwips {
    double gaucheTwips = 0.0;
    double hautTwips = 0.0;
    double largeurTwips = 0.0;
    double hauteurTwips = 0.0;
    bool contient(double xTwips, double yTwips) const
    {
        return xTwips >= gaucheTwips && xTwips < gaucheTwips + largeurTwips && yTwips >= hautTwips &&
               yTwips < hautTwips + hauteurTwips;
    }
    PointTwips centre() const { return {gaucheTwips + largeurTwips / 2, hautTwips + hauteurTwips / 2}; }
};

// A label of the map: its caption, font, colour and box.
struct LegendeCiel {
    QString texte;
    BoiteTwips boite;
    double taillePoints = TaillePoliceLegende;
    bool grasse = false;
    Couleur couleur = CouleurModeleLegende;
    // Drawn on a background of that colour (the label last pointed at);
    // none: transparent.
    std::optional<Couleur> fond;
};

// Star i of the catalogue: marker Shet(i) and label Laet(i).
struct EtoileCiel {
    QString nom;                  // NomEtoile(i), empty for entries 157 to 246
    QString bayer;                // Bayer(i), the label's tooltip
    bool navigation = false;      // one of the 26 navigation stars
    PointTwips centre;            // the marker's centre, the star's map point
    double tailleTwips = TailleMarqueurTwips;
    Couleur couleur = CouleurModeleEtoile;
    Couleur tagMarqueur = CouleurModeleEtoile;
    LegendeCiel legende;
    Couleur tagLegende = CouleurEtoileLevee;
    // The altitude and azimuth of the last redraw.
    double hauteurDeg = 0.0;
    float azimutDeg = 0.0f;
};

// Planet i (0 Venus, 1 Mars, 2 Jupiter, 3 Saturne): marker Shapla(i), label LaP(i).
struct PlaneteCiel {
    QString cle;                  // "VENUS", "MARS", "JUPITER", "SATURNE"
    Couleur couleur = CouleurNoire;
    BoiteTwips marqueur;          // 330 x 315 twips
    LegendeCiel legende;
    double hauteurDeg = 0.0;
    float azimutDeg = 0.0f;
};

// The Sun's and the Moon's pictures SOL and Lune.
struct ImageCiel {
    QImage image;
    BoiteTwips boite;
    double hauteurDeg = 0.0;
    float azimutDeg = 0.0f;
};

// What the pointer or a click reaches on the map.
struct CibleCiel {
    enum class Genre { Carte, Soleil, Lune, Planete, Etoile };
    Genre genre = Genre::Carte;
    int index = 0;   // Planete: 0 to 3; Etoile: catalogue entry
    bool operator==(const CibleCiel&) const = default;
};

// The readouts of the lower panel.
struct LecturesCiel {
    QString Label2;               // name of the body
    QString Bayer1;               // Bayer letter (the Latin letter the Symbol font shows as Greek)
    QString Bayer2;               // constellation
    bool cadransVisibles = true;  // PicAZ, PicHE, Label35, Label36
    // The azimuth and altitude last shown on the dials; none before.
    std::optional<AzimutHauteur> cadrans;
};

inline constexpr int NombrePlanetesCiel = 4;

class CarteCiel {
public:
    // Creates the 246 stars with the catalogue's names and Bayer fields
    // (the markers off the map until the first redraw).
    explicit CarteCiel(const SourceCiel& source);

    // The pictures of the Sun and the Moon, drawn at twipsParPixel twips a
    // pixel.
    void fixeImages(const QImage& soleil, const QImage& lune, double twipsParPixel);

    // AffCiel: the Sun, the sky colour, the Moon, the 246 stars and the list
    // of the stars drawn, the four planets, for the estimated position and
    // the present instant of the clock, on a map of the surface's size; then
    // draws the whole map on the surface. The star chosen in the list stays
    // chosen when it is still listed (by name), and its choice runs again.
    void AffCiel(Surface& Picture1, const ReglageCiel& reglage, const Horloge& horloge, const LieuEstime& lieu);

    // Draws the map as it stands: the sky colour, the figures and the scale,
    // the Sun, the Moon, the planets, the stars' markers and labels (the
    // label last pointed at on top).
    void Dessine(Surface& Picture1) const;

    // What lies under the map point (twips): the label last pointed at, the
    // star labels, the planet labels, the Moon, the Sun, else the map.
    CibleCiel cibleEn(double xTwips, double yTwips) const;

    // Pointer moves: the readouts for what lies under the pointer (the map
    // point in twips); over a star label, its whole constellation red.
    void Laet_MouseMove(int index);
    void LaP_MouseMove(int index);
    void SOL_MouseMove(double xTwips, double yTwips);
    void Lune_MouseMove(double xTwips, double yTwips);
    void Picture1_MouseMove(double xTwips, double yTwips);
    // The handler of whatever lies under the point.
    void survole(double xTwips, double yTwips);

    // A name chosen in the star list: that star red, every other star back to
    // its tag colours, its readouts, and on the horizontal map its azimuth
    // and altitude on the dials.
    void List1_Click(const QString& nom);

    const QStringList& List1() const { return List1_; }
    // The name chosen in the list, if any.
    const std::optional<QString>& choixListe() const { return choixListe_; }
    void oublieChoixListe() { choixListe_.reset(); }

    const LecturesCiel& lectures() const { return lectures_; }
    // The azimuth last read on the horizontal map (the sky view's own Zn).
    float Zn() const { return Zn_; }
    Couleur couleurCiel() const { return couleurCiel_; }
    const CadreCiel& cadre() const { return cadre_; }
    const ImageCiel& SOL() const { return SOL_; }
    const ImageCiel& Lune() const { return Lune_; }
    const EtoileCiel& Shet(int index) const { return etoiles_[index]; }
    const PlaneteCiel& Shapla(int index) const { return planetes_[index]; }
    // The label last pointed at, drawn on top (0 for none).
    int legendeDevant() const { return legendeDevant_; }

private:
    void placeEtoile(Surface& surface, int index, const DateHeureTu& instant, const LieuEstime& lieu);
    void placePlanete(Surface& surface, int index, const Horloge& horloge, const LieuEstime& lieu);
    PointTwips projette(double azimutDeg, double hauteurDeg, double adDeg, double decDeg) const;
    // A star's or planet's azimuth and altitude for the observer, and its
    // point on the map.
    struct VueAstre {
        float azimutDeg;
        float hauteurDeg;
        PointTwips point;
    };
    VueAstre vueDe(const PositionEquatoriale& place, const DateHeureTu& instant, const LieuEstime& lieu) const;
    // The label's box: its caption's size in its font, centred across on x
    // and kept within the map, its top at hautTwips.
    void placeLegende(Surface& surface, LegendeCiel& legende, double xTwips, double hautTwips) const;
    // The dials for a map point: on the horizontal map the azimuth and
    // altitude read there (Zn kept); on the equatorial map hidden.
    void lisCadrans(double xTwips, double yTwips);
    void retablitCouleurs(int index);

    const SourceCiel& source_;
    std::array<EtoileCiel, NombreEtoiles + 1> etoiles_;   // entry 0 unused
    std::array<PlaneteCiel, NombrePlanetesCiel> planetes_;
    ImageCiel SOL_, Lune_;
    Couleur couleurCiel_ = CouleurBleue;
    CadreCiel cadre_;
    QStringList List1_;
    std::optional<QString> choixListe_;
    LecturesCiel lectures_;
    float Zn_ = 0.0f;
    int legendeDevant_ = 0;
};

} // namespace pelmora
