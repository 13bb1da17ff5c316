#pragma once
// The map drawing in the Qt window: the event loop runs at the drawing's
// yields, the busy pointer covers the drawing, the map panel FOptionCarte
// gives the choices, and its label "Carte:" (Label51) shows the report.
//
// The panel's controls are found by their objectName and, for the control
// arrays, their "Index" property: OpCarte(0) "Carte globale" and OpCarte(1)
// "Contours précis" (radio buttons), Check1(0) "Villes", Check1(1) "Objets
// définis", Check1(2) "Lacs et rivières", Check1(3) "Iles" (check boxes of
// three states: clear, ticked, greyed), Label51.
#include "chart/OuvreCartes.h"

class QLabel;
class QWidget;

namespace pelmora {

class CarteFeuille;

// Gives the drawing Qt's event loop (pending events handled at each yield,
// the chart picture Image1 repainted first when given) and the
// application-wide hourglass pointer.
void brancheSurQt(OuvreCartes& cartes, QWidget* image1 = nullptr);

// Label51: the caption shows the drawing time, the tooltip the points read
// per layer file.
void montreRapport(QLabel& label51, const RapportCarte& rapport);

// The choices the map panel's controls show.
OptionsCarte litPanneauCarte(const QWidget& FOptionCarte);

// OpCarte_Click on the panel: "Carte globale" (0) greys Check1(3) and
// Check1(2), "Contours précis" (1) ticks them. Nothing is redrawn.
void OpCarte_Click(QWidget& FOptionCarte, int index);

// OuvreCartes for the main window: empties Label51, reads the panel, draws,
// shows the report on Label51 and repaints Image1.
class OuvreCartesQt {
public:
    OuvreCartesQt(QWidget& FOptionCarte, QWidget& image1, OuvreCartes::Contexte contexte);

    void OuvreCartes();
    const pelmora::OuvreCartes& cartes() const { return cartes_; }

private:
    QWidget& FOptionCarte_;
    QWidget& image1_;
    pelmora::OuvreCartes cartes_;
};

// Wires the map drawing into the main window, before its start-up: the
// chart seam's map hook (CarteFeuille::surOuvreCartes) draws what the map
// panel FOptionCarte selects on the chart's frame and surface, with the
// window's message table and boxes; the panel's option buttons OpCarte(0..1)
// grey or tick the islands and lakes boxes when they are set, by the user
// or by the start-up restoring them. Call after the chart picture exists.
void brancheCartes(CarteFeuille& carte, QWidget& FOptionCarte, Messages& boites,
                   const TableMessages& messages, const Horloge& horloge, const QString& dossierProgramme);

} // namespace pelmora
