#pragma once
// CadreCarte: the chart frame, the one projection between latitude and
// longitude and twips of the chart picture.
//
// Every drawing on the chart (plotting sheet, added lines, map layers,
// cities and places, the Sun's icon, stored lines) and every mouse tool
// places its points through this frame.
//
// Conventions:
//   - latitudes in degrees, North positive; longitudes in degrees, WEST
//     positive (the sight fields' convention);
//   - twips of the chart picture, origin top left, x to the right, y down;
//     North is up and East to the right;
//   - EchelleY: twips per minute of latitude (per nautical mile);
//     EchelleX: twips per minute of longitude.
//
// The sheet projection (a plate carrée around the centre):
//     x = XCentre + ecart(LonCentre, lon) * 60 * EchelleX
//     y = YCentre + (LatCentre - lat) * 60 * EchelleY
// and its inverse
//     lat = LatCentre - (y - YCentre) / (60 * EchelleY)
//     lon = LonCentre - (x - XCentre) / (60 * EchelleX)
// where ecart(a, b) is the longitude difference a - b taken the short way
// round, in [-180, 180): a sheet around 179° W shows what lies at 179° E
// beside it, not 358° away.  The inverse gives longitudes in (-180, 180].
//
// States of the frame:
//   - no sheet: LatCentre = 100 and LonCentre = 300 (the no-chart marker).
//     The map layers then draw the whole world (any LonCentre of 200 or more
//     means the world view) and set the world-view scales; the mouse tools,
//     cities and places then project around latitude 0, longitude 0;
//   - a sheet around an estimated position: the centre is that position,
//     EchelleY = H / Zoom and EchelleX = EchelleY * cos(latitude);
//   - a re-centred sheet: another centre, the same scales.
//
// Zoom: nautical miles spanned by the chart's height, 8 to 3000, the zoom
// scroll bar's value / 10.
//
// Degrees become radians with kDegEnRad for the latitude of the sheet, and
// the azimuth and the compass rose take pi to twelve decimals
// (core/Constantes.h); longitudes wrap through core/Angles.h.
#include "chart/Surface.h"
#include "core/Angles.h"
#include "core/Constantes.h"

namespace pelmora {

// A position on the chart: degrees, North and West positive.
struct PositionCarte {
    double latitudeDeg = 0.0;
    double longitudeOuestDeg = 0.0;
};

// The no-chart marker.
inline constexpr float LatSansCarteDeg = 100.0f;
inline constexpr float LonSansCarteDeg = 300.0f;
// Any LonCentre from this value on means the world view of the map layers.
inline constexpr float LonVueMondeDeg = 200.0f;

// The zoom scroll bar: range of its value and the zoom it gives.
inline constexpr int DefilementZoomMin = 80;
inline constexpr int DefilementZoomMax = 30000;
inline constexpr int DefilementZoomDepart = 2000;   // start-up value: Zoom 200
inline constexpr int DefilementZoomPetitPas = 10;
inline constexpr int DefilementZoomGrandPas = 100;
inline constexpr int DefilementZoomTouche = 2000;   // F9 / F10
inline constexpr int ZoomMinMilles = 8;
inline constexpr int ZoomMaxMilles = 3000;

// Zoom for a scroll bar value: value / 10 rounded to the nearest whole
// number, a half to the even neighbour (2005 -> 200, 2015 -> 202).
int zoomDepuisDefilement(int valeurDefilement);

class CadreCarte {
public:
    // The frame's variables, single precision as the sheet keeps them.
    float latCentreDeg = 0.0f;        // LatCentre, North positive
    float lonCentreDeg = 0.0f;        // LonCentre, West positive
    float xCentreTwips = 0.0f;        // XCentre
    float yCentreTwips = 0.0f;        // YCentre
    float echelleYTwipsParMin = 0.0f; // EchelleY
    float echelleXTwipsParMin = 0.0f; // EchelleX
    int zoomMilles = 0;               // Zoom

    // True when the frame holds the no-chart marker (100, 300).
    bool sansCarte() const;
    // True when the map layers must draw the whole world (LonCentre >= 200).
    bool vueMonde() const { return lonCentreDeg >= LonVueMondeDeg; }
    // Puts the no-chart marker; the scales are kept.
    void metSansCarte();
    // Both scales are set (> 0): the mouse tools and re-centring work.
    bool echellesPosees() const;

    // XCentre = W / 2, YCentre = H / 2.
    void centreSurImage(double largeurTwips, double hauteurTwips);
    // The sheet's scales: EchelleY = H / Zoom, EchelleX = EchelleY *
    // cos(latitude * 0.017453292). Zoom must be set.
    void echellesFeuille(double hauteurTwips, double latitudeFeuilleDeg);
    // The world view's scales: EchelleX = sqrt(2) / 2 (single precision),
    // EchelleY = 1.
    void echellesMonde();

    // The point the projections turn around: (LatCentre, LonCentre) on a
    // sheet, latitude 0 when LatCentre is above 90 and longitude 0 when
    // LonCentre is above 200 (no sheet).
    PositionCarte reference() const;

    // The sheet projection around reference() (see ProjectionFeuille), and
    // its inverse.
    PointTwips positionVersTwips(PositionCarte position) const;
    PositionCarte twipsVersPosition(PointTwips point) const;

    // The map layers' world view (no sheet): the poles on the top and bottom
    // edges, y = H * (90 - lat) / 180, and x = XCentre + East longitude *
    // 60 * sqrt(2) / 2.
    PointTwips positionVersTwipsMonde(PositionCarte position, double hauteurTwips) const;
};

// The sheet projection of a frame, its values read once: the map layers
// project hundreds of thousands of points through it. The frame's own
// positionVersTwips is this projection.
class ProjectionFeuille {
public:
    explicit ProjectionFeuille(const CadreCarte& cadre)
        : reference_(cadre.reference()), xCentreTwips_(cadre.xCentreTwips), yCentreTwips_(cadre.yCentreTwips),
          echelleXTwipsParMin_(cadre.echelleXTwipsParMin), echelleYTwipsParMin_(cadre.echelleYTwipsParMin)
    {
    }

    PointTwips operator()(PositionCarte position) const
    {
        PointTwips point;
        point.xTwips = xCentreTwips_
            + ecartLongitudeDeg(reference_.longitudeOuestDeg, position.longitudeOuestDeg) * 60.0 * echelleXTwipsParMin_;
        point.yTwips = yCentreTwips_ + (reference_.latitudeDeg - position.latitudeDeg) * 60.0 * echelleYTwipsParMin_;
        return point;
    }

private:
    PositionCarte reference_;
    // Single precision, as the frame keeps them.
    float xCentreTwips_, yCentreTwips_, echelleXTwipsParMin_, echelleYTwipsParMin_;
};

} // namespace pelmora
