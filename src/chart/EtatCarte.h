#pragma once
// EtatCarte: what the plotting sheet keeps between two drawings, and the
// sight a drawing is asked to put on it.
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

// The estimated position as its fields show it (the grid is graduated from
// these texts, read with the plain reading).
struct ChampsPositionEstimee {
    QString degresLatitude;    // Text8
    QString minutesLatitude;   // Text9
    bool nord = true;          // OptN(0) Nord, else OptN(1) Sud
    QString degresLongitude;   // Text6
    QString minutesLongitude;  // Text7
    bool est = false;          // OptE(0) Est, else OptE(1) Ouest
};

// One line of position to put on the chart.
struct DroiteCarte {
    // False when the reduction gave no line: nothing is drawn. An intercept
    // of 0 is a line like any other (it passes through the estimated
    // position).
    bool droite = false;
    float ZnDeg = 0.0f;             // true azimuth, degrees
    float InterceptMilles = 0.0f;   // nautical miles, positive toward the body
    // Estimated position (LatEstimee, LonEstimee): degrees, North and West
    // positive.
    float latEstimeeDeg = 0.0f;
    float lonEstimeeDeg = 0.0f;
    ChampsPositionEstimee champs;
    // Body type of the sight; empty keeps the previous colour.
    std::optional<TypeAstre> type;
};

// The line a reduction gave, with the estimated position it was computed for.
DroiteCarte droiteDepuisResultat(const ResultatReduction& resultat, const Visee& visee,
                                 const ChampsPositionEstimee& champs);

// Colour of the lines of a body type (CouleurAstre): Sun blue, Moon grey
// RGB(130,130,130), planets magenta, stars green &HC000.
Couleur couleurAstre(TypeAstre type);
// Sets etat.couleurIntercept for the type; no type keeps the colour.
void CouleurAstre(EtatCarte& etat, std::optional<TypeAstre> type);

} // namespace pelmora
