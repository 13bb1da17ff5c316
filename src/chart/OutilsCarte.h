#pragma once
// OutilsCarte: what the mouse does on the chart, without any widget.
//
// - A left press opens the popup menu at the cursor (after MajMenuPopup), or,
//   while a floating panel is picked up, moves that panel there.
// - The cursor readout (ModeCoord) shows the latitude and longitude under the
//   cursor, by the inverse of the chart projection, in a label that keeps to
//   the side of the cursor nearer the chart's middle.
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
// Positions in twips of the chart, x right, y down. The labels and the list
// are kept here as texts; the window copies them into its controls.
#include "chart/CadreCarte.h"
#include "chart/Surface.h"

#include <QString>
#include <QStringList>

namespace pelmora {

// Mouse buttons as the chart's events number them.
inline constexpr int BoutonGauche = 1;
inline constexpr int BoutonDroit = 2;

// Floating panel codes (ModuleDeplace); 0 none.
enum class CodeModule {
    Aucun = 0, Frame1 = 1, Frame2 = 2, Frame9 = 3, Frame4 = 4, Frame7 = 7, Frame8 = 8,
    FOptionCarte = 9, Frame10 = 10,
};

// What the window must do after a mouse press or move.
struct ActionSouris {
    enum class Genre { Rien, OuvrirMenu, DeplacerModule };
    Genre genre = Genre::Rien;
    int ModuleDeplace = 0;       // panel to move (its code), for DeplacerModule
    double xTwips = 0.0, yTwips = 0.0;
};

// Which panels are shown, for the popup's check marks.
struct VisibiliteModules {
    bool FOptionCarte = false, Frame8 = false, Frame2 = false, Frame10 = false, Frame4 = false,
         Frame7 = false;
};

// State of the popup items when the menu opens (MajMenuPopup).
struct EtatMenuPopup {
    bool PU_CentreActif = false;
    bool PU_C = false, PU_S = false, PU_Caps = false, PU_DM = false, PU_E = false, PU_D = false;
    bool PU_Distance = false, PU_Coord = false;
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

    // The distance panel Frame1 and its texts.
    bool Frame1Visible = false;
    QString Label56;   // leg distance
    QString Label15;   // route total
    QString Label17;   // leg course
    QStringList List1; // recorded legs
    int totalMilles = 0;

    // The cursor readout LabC: caption, shown, top left corner.
    QString LabC;
    bool LabCVisible = false;
    double LabCGaucheTwips = 0, LabCHautTwips = 0;
    // The hint Label62 shown while a panel is moved.
    bool Label62Visible = false;
    double Label62GaucheTwips = 0, Label62HautTwips = 0;
    // The chart shows the cross pointer (distance tool on).
    bool curseurCroix = false;

    ActionSouris Image1_MouseDown(int bouton, double xTwips, double yTwips, const CadreCarte& cadre,
                                  Surface& surface);
    // boutons: the buttons held (1 = left). largeurLabCTwips: the readout
    // label's width for its new caption.
    ActionSouris Image1_MouseMove(int boutons, double xTwips, double yTwips, const CadreCarte& cadre,
                                  double largeurImageTwips, double largeurLabCTwips);
    void Image1_MouseUp(int bouton, double xTwips, double yTwips, Surface& surface);

    EtatMenuPopup MajMenuPopup(const CadreCarte& cadre, const VisibiliteModules& modules) const;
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
};

// A leg row of the list: " 012  :  047  :  005 °".
QString ligneTroncon(int distMilles, int totalMilles, int capDeg);

} // namespace pelmora
