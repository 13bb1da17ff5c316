#pragma once
// EtatCarte: what the plotting sheet keeps between two drawings, and the
// estimated position its grid is graduated from.
//
// The frame (centre, scales, zoom) is the projection shared by every drawing
// on the chart; the other members are the sheet's own working values, kept
// so that the stored lines can draw their transported lines with the same
// azimuth direction, intercept length and tick rules.
#include "chart/CadreCarte.h"
#include "chart/Surface.h"
#include "core/Visee.h"

#include <QString>
#include <optional>

namespace pelmora {

// Colour of the minor grid lines, RGB(220, 220, 220).
inline constexpr Couleur CouleurGrilleDepart = couleurRvb(220, 220, 220);

struct EtatCarte {
    CadreCarte cadre;
    // Direction of the azimuth on the chart, radians: (90 - Zn) * pi / 180
    // while an intercept is drawn, (Zn - 90) * pi / 180 for the arrow.
    float angleAzimutRad = 0.0f;
    // Length of the intercept on the chart, twips, signed like the intercept:
    // H / Zoom * Intercept.
    float longueurInterceptTwips = 0.0f;
    // Divisor of the azimuth arrow's length: Zoom / 100 + 5.
    float diviseurFleche = 0.0f;
    // The sheet is drawn without its grid (grid buttons).
    bool sansGrille = false;
    Couleur couleurGrille = CouleurGrilleDepart;
    // Colour of the current body's arrow (CouleurAstre).
    Couleur couleurIntercept = CouleurNoire;
    // A stored line is being transported to another line's estimated
    // position: its intercept gets no mile ticks.
    bool transportEnCours = false;
};

// The estimated position as the sight's fields show it: a new sheet's grid
// is graduated from these texts (read with the plain reading), its axis
// captions follow the hemispheres, and the position written beside the
// mark is these texts as they stand. The line itself (core/DroiteHauteur.h)
// carries the position in numbers.
struct ChampsPositionEstimee {
    QString degresLatitude;
    QString minutesLatitude;
    bool nord = true;          // North chosen, else South
    QString degresLongitude;
    QString minutesLongitude;
    bool est = false;          // East chosen, else West
};

// Colour of the lines of a body type (CouleurAstre): Sun blue, Moon grey
// RGB(130,130,130), planets magenta, stars green &HC000.
Couleur couleurAstre(TypeAstre type);
// Sets etat.couleurIntercept for the type; no type keeps the colour.
void CouleurAstre(EtatCarte& etat, std::optional<TypeAstre> type);

} // namespace pelmora
