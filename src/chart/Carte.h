#pragma once
// Carte: the chart as the main window drives it, without any widget.
//
// It ties the chart state (frame and sheet values), the drawing surface, the
// mouse tools and the drawing guard together and offers the window's chart
// handlers: the zoom scroll bar, the screen clear, re-centring and the mouse
// events.  Every drawing goes through the guard (dessine), so a drawing asked
// for while another runs (the map layers let the event loop turn) waits for
// it; a new sheet (TraceDroites) is one such drawing.
//
// What it gives back is plain data for the window to show: the zoom
// caption, the tools' state (OutilsCarte::affichage) and the word that the
// picture changed (surDessin), and the readout with it (surLecture).
#include "chart/EtatCarte.h"
#include "chart/GardeDessin.h"
#include "chart/GrilleCarte.h"
#include "chart/OutilsCarte.h"
#include "chart/Surface.h"
#include "chart/TransportDroite.h"
#include "core/DroiteHauteur.h"

#include <functional>

namespace pelmora {

// The zoom caption for a zoom: "Zoom : 200".
QString texteZoom(int zoomMilles);

// The scroll bar's value after F9 (sens +1) or F10 (sens -1): 2000 more or
// less; a value that would leave the bar's range is refused (the value stays).
int defilementApresTouche(int valeurDefilement, int sens);

class Carte {
public:
    explicit Carte(Surface& surface);

    EtatCarte& etat() { return etat_; }
    const EtatCarte& etat() const { return etat_; }
    CadreCarte& cadre() { return etat_.cadre; }
    OutilsCarte& outils() { return outils_; }
    GardeDessin& garde() { return garde_; }
    Surface& surface() { return surface_; }

    // Start-up: the centre on the picture, the no-chart marker, the grid colour.
    void initialise();

    // HScroll1_Change: Zoom from the scroll bar's value; returns the zoom
    // caption. The caller then redraws what is shown (stored lines or the
    // current sight, then the map layers when they are always shown), each
    // through dessine().
    QString HScroll1_Change(int valeurDefilement);

    // Runs a drawing on the chart through the guard (see GardeDessin).
    bool dessine(const QString& cle, std::function<void()> dessin);

    // The stored lines' drawings, each through dessine(): a line added to the
    // sheet drawn (AjouDroites), a line transported for a running fix
    // (TraceTransport).
    void ajouteDroite(const DroiteHauteur& droite, const ChampsPositionEstimee& graduation);
    void transporte(const DroiteHauteur& droite, const std::optional<RouteEstime>& route);

    // The screen clear: the picture emptied, no sheet any more.
    void efface();
    // The popup's "centre here": the frame moves to the last clicked point and
    // the picture is cleared; false when there are no scales yet. The caller
    // then draws the map layers.
    bool PU_Centre_Click();

    ActionSouris Image1_MouseDown(int bouton, double xTwips, double yTwips);
    ActionSouris Image1_MouseMove(int boutons, double xTwips, double yTwips, double largeurLectureTwips);
    void Image1_MouseUp(int bouton, double xTwips, double yTwips);

    // Called after anything was drawn on the surface.
    std::function<void()> surDessin;
    // Called after a drawing changed the readout (the frame moved under the
    // cursor): the tools' state to show again.
    std::function<void()> surLecture;

private:
    void dessine();

    Surface& surface_;
    EtatCarte etat_;
    OutilsCarte outils_;
    GardeDessin garde_;
};

} // namespace pelmora
