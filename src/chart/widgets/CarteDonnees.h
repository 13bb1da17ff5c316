#pragma once
// CarteDonnees: the plotting sheet as the main window sees it, the chart's
// one seam with the window. The default draws nothing (a window built
// without a chart, in tests); the program gives the window a CarteFeuille.
//
// Window to chart: the line to draw (as the reduction made it), the zoom,
// the tools' and popup items' switches, the map panel's controls.
// Chart to window: plain data only, through the LiensCarte the window sets
// once (the tools' state to show, the axis captions of a new sheet, what a
// mouse press asks of the window). The chart never looks a control of the
// window up; the window shows the data in its own controls.
#include "chart/GrilleCarte.h"
#include "chart/OutilsCarte.h"
#include "chart/PlacementSoleil.h"
#include "chart/TransportDroite.h"
#include "chart/widgets/OuvreCartesQt.h"
#include "core/DroiteHauteur.h"

#include <QString>
#include <functional>

class QWidget;

namespace pelmora {

class Horloge;
class Messages;
class TableMessages;

// How the chart reaches the window.
struct LiensCarte {
    // A mouse press or move asks for the popup menu at the pointer, or for
    // the panel picked up to move there.
    std::function<void(const ActionSouris&)> action;
    // The tools' state changed: the window shows it (readout, move hint,
    // distance panel and its texts and list).
    std::function<void(const AffichageOutils&)> outils;
    // A new sheet was drawn: its axis captions.
    std::function<void(const CaptionsAxes&)> captions;
    // The readout's present width as the window shows it, twips (the chart
    // keeps it beside the pointer, on the side toward the middle).
    std::function<double()> largeurLectureTwips;
};

class CarteDonnees {
public:
    virtual ~CarteDonnees() = default;
    // Makes the chart picture Image1 (objectName "Image1") inside Parent.
    virtual QWidget* creeImage1(QWidget* parent);
    // A new plotting sheet around the line's estimated position, zoomMilles
    // nautical miles over the chart's height, graduated from the estimated
    // position as the fields show it. A sight without a line changes nothing.
    virtual void traceFeuille(const DroiteHauteur& /*droite*/, const ChampsPositionEstimee& /*graduation*/,
                              int /*zoomMilles*/)
    {
    }
    // The stored lines: a line added to the sheet drawn, without moving it
    // (without a sheet a new one is drawn around the line); a stored line
    // drawn again from another point for a running fix, with the run that
    // led to the dead-reckoning point when Route is given (TraceTransport).
    virtual void ajouteDroite(const DroiteHauteur& /*droite*/, const ChampsPositionEstimee& /*graduation*/) {}
    virtual void traceTransport(const DroiteHauteur& /*droite*/, const std::optional<RouteEstime>& /*route*/) {}
    // The map layers, cities and places over the sheet.
    virtual void OuvreCartes() {}
    // The chart's popup items when the menu opens, and their actions.
    virtual EtatMenuCarte etatMenu() const { return {}; }
    virtual void PU_Centre_Click() {}
    virtual void PU_Distance_Click() {}
    virtual void PU_Coord_Click() {}
    // The distance panel's "Reset": the legs measured so far are forgotten.
    virtual void Command19_Click() {}
    // Picking a floating panel up (its code, PanneauFlottant), or putting it
    // down when it is the one picked up; with Indice the move hint shows
    // while a panel is picked up. The chart then moves that panel
    // (ActionSouris DeplacerModule) until it is put down. Code 0 puts down
    // whatever is picked up and hides the hint (close boxes).
    virtual void PrendModule(int /*code*/, bool /*indice*/) {}
    // Clears the chart picture; the chart frame goes back to "no chart".
    virtual void Efface() {}
    // The chart frame goes back to "no chart"; the picture is kept.
    virtual void metSansCarte() {}
    // The sheet is drawn without (true) or with its latitude and longitude grid.
    virtual void fixeSansGrille(bool /*sansGrille*/) {}
    // The font of the texts the chart prints from now on: the family (or
    // the platform's nearest sans serif), its size in points, bold or not.
    virtual void policeTextes(const QString& /*famille*/, double /*points*/, bool /*gras*/) {}
    // The window's side of the seam.
    virtual void relie(LiensCarte /*liens*/) {}
    // The map layers drawn as the map panel selects them, from the program
    // folder, with the window's message boxes and table.
    virtual void brancheCartes(const PanneauCarte& /*panneau*/, Messages& /*boites*/,
                               const TableMessages& /*messages*/, const Horloge& /*horloge*/,
                               const QString& /*dossierProgramme*/)
    {
    }
    // Where the Sun's image goes for its ground point (LatSoleil, LonSoleil),
    // in twips of the chart picture; the default leaves it where it is.
    virtual PlacementSoleil PlaceSoleil(float /*LatSoleil*/, float /*LonSoleil*/) const { return {}; }
    // The chart frame (centre, scales, zoom) when the chart keeps one.
    virtual const CadreCarte* cadre() const { return nullptr; }
};

} // namespace pelmora
