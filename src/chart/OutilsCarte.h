#pragma once
// OutilsCarte: what the mouse does on the chart, without any widget.
//
// - A left press opens the popup menu at the cursor (after MajMenuPopup), or,
//   while a floating panel is picked up, moves that panel there.
// - The cursor readout (ModeCoord) shows the latitude and longitude under the
//   cursor, by the inverse of the chart projection, in a label that keeps to
//   the side of the cursor nearer the chart's middle. When the frame changes
//   under a still cursor (a new sheet, a zoom, a redraw, a clear), the
//   readout reads the cursor's last point on the new frame, or nothing when
//   the frame has no scales or the cursor was never over the chart.
// - The distance-and-course tool (ModeDistance) measures a route leg by leg:
//   the first right press sets the start; the cursor's last position is the
//   end of the current leg (distance in whole miles, course in whole degrees,
//   plane sailing on the sheet, EchelleY twips per mile both ways); a later
//   right press draws that leg (dash-dot, magenta) and makes its end the
//   next start, and the release that follows records it in the list and adds
//   it to the total, once.
// - Re-centring moves the frame's centre to the clicked point at the same
//   scales; beyond a pole the latitude stops at 90°, the longitude is
//   brought into (-180, 180].
//
// Positions in twips of the chart, x right, y down. What the window shows
// of the tools is plain data (AffichageOutils): the window copies it into
// its own controls.
#include "chart/CadreCarte.h"
#include "chart/Surface.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace pelmora {

// Mouse buttons as the chart's events number them.
inline constexpr int BoutonGauche = 1;
inline constexpr int BoutonDroit = 2;

// The floating panels as the pick-up code ModuleDeplace numbers them; 0 none.
enum class PanneauFlottant {
    Aucun = 0, Distance = 1, CapsDistances = 2, Details = 3, Estime = 4, Donnees = 7, Soleil = 8,
    Carte = 9, DroitesMultiples = 10,
};

// What the window must do after a mouse press or move.
struct ActionSouris {
    enum class Genre { Rien, OuvrirMenu, DeplacerModule };
    Genre genre = Genre::Rien;
    int ModuleDeplace = 0;       // panel to move (its code), for DeplacerModule
    double xTwips = 0.0, yTwips = 0.0;
};

// The chart's items of the popup menu when it opens: "centre here" usable
// (the chart has scales), the distance tool and the readout on.
struct EtatMenuCarte {
    bool centreActif = false;
    bool distance = false;
    bool coordonnees = false;
};

// What the window shows of the tools.
struct AffichageOutils {
    // The cursor readout: caption, shown, top left corner.
    QString lecture;
    bool lectureVisible = false;
    PointTwips placeLecture;
    // The hint shown while a panel is picked up and moved.
    bool indiceVisible = false;
    PointTwips placeIndice;
    // The distance-and-course panel: shown; the leg's distance (whole miles)
    // and course (whole degrees), the route's total, as the panel writes
    // them (empty before a measure and after "Reset"); the legs recorded.
    bool panneauDistanceVisible = false;
    QString distanceTroncon, capTroncon, totalRoute;
    QStringList troncons;
    // The chart shows the cross pointer (distance tool on).
    bool curseurCroix = false;
};

// The cursor readout: "N45.30   W010.05" style, degrees with the picture
// "00", ".", minutes "00" (rounded), for a position North and West positive.
QString texteCoordonnees(PositionCarte position);

// Leg course from a start to an end point on the chart (y down), whole
// degrees 0 to 359 measured from North; dN and dE in miles (absolute).
int capTroncon(double xDepart, double yDepart, double xArrivee, double yArrivee, double dNMilles,
               double dEMilles);

// PU_Centre_Click's new centre; false (nothing changed) when the scales are
// not set.
bool recentreCadre(CadreCarte& cadre, double xClicTwips, double yClicTwips);

class OutilsCarte {
public:
    // Tool state.
    bool ModeCoord = false;
    bool ModeDistance = false;
    float XDepart = 0, YDepart = 0;     // XDepart 0: the route has no start yet
    float XArrivee = 0, YArrivee = 0;
    int DistTroncon = 0;                // whole miles
    int CapTroncon = 0;                 // whole degrees
    float XClic = 0, YClic = 0;
    int ModuleDeplace = 0;

    int totalMilles = 0;
    // What the window shows.
    AffichageOutils affichage;

    ActionSouris Image1_MouseDown(int bouton, double xTwips, double yTwips, const CadreCarte& cadre,
                                  Surface& surface);
    // boutons: the buttons held (1 = left). largeurLectureTwips: the
    // readout's width as the window shows it.
    ActionSouris Image1_MouseMove(int boutons, double xTwips, double yTwips, const CadreCarte& cadre,
                                  double largeurImageTwips, double largeurLectureTwips);
    void Image1_MouseUp(int bouton, double xTwips, double yTwips, Surface& surface);
    // The frame changed: the readout reads the cursor's last point on it.
    // True when the readout's text changed.
    bool relitLecture(const CadreCarte& cadre);

    EtatMenuCarte etatMenu(const CadreCarte& cadre) const;
    void PU_Coord_Click();
    // The popup item and the panel's "Distance" button: the tool on or off.
    void PU_Distance_Click();
    // The panel's "Reset": points, labels, total and list cleared.
    void Command19_Click();

private:
    ActionSouris deplaceModule(double xTwips, double yTwips);
    void marqueDepart(Surface& surface) const;
    // A leg was drawn by a right press: its release records it.
    bool tronconATerminer_ = false;
    // The cursor's last point over the chart.
    std::optional<PointTwips> pointeur_;
};

// A leg row of the list: " 012  :  047  :  005 °".
QString ligneTroncon(int distMilles, int totalMilles, int capDeg);

} // namespace pelmora
