#pragma once
// The map drawing in the Qt window: the event loop runs at the drawing's
// yields, the busy pointer covers the drawing, the map panel gives the
// choices, and its label "Carte:" shows the report.
//
// The window that owns the map panel hands its controls over as a
// PanneauCarte, from its own members.
#include "chart/OuvreCartes.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace pelmora {

class CarteFeuille;

// The map panel's controls: the two map options (radio buttons), the four
// layer boxes (three states: clear, ticked, greyed) and the report label.
struct PanneauCarte {
    QWidget* panneau = nullptr;
    QRadioButton* carteGlobale = nullptr;     // "Carte globale"
    QRadioButton* contoursPrecis = nullptr;   // "Contours précis"
    QCheckBox* villes = nullptr;              // "Villes"
    QCheckBox* objetsDefinis = nullptr;       // "Objets définis"
    QCheckBox* lacsRivieres = nullptr;        // "Lacs et rivières"
    QCheckBox* iles = nullptr;                // "Iles"
    QLabel* rapport = nullptr;                // "Carte:"
};

// Gives the drawing Qt's event loop (pending events handled at each yield)
// and the application-wide hourglass pointer.
void brancheSurQt(OuvreCartes& cartes);

// The report label: the caption shows the drawing time, the tooltip the
// points read per layer file.
void montreRapport(QLabel& rapport, const RapportCarte& compte);

// The choices the map panel's controls show.
OptionsCarte litPanneauCarte(const PanneauCarte& panneau);

// OpCarte_Click on the panel: "Carte globale" (0) greys the islands and the
// lakes-and-rivers boxes, "Contours précis" (1) ticks them. Nothing is
// redrawn.
void OpCarte_Click(const PanneauCarte& panneau, int index);

// OuvreCartes for the main window: empties the report, reads the panel,
// draws, shows the report and repaints the chart picture, once: the picture
// is not painted while the drawing runs (its yields run the event loop).
class OuvreCartesQt {
public:
    OuvreCartesQt(const PanneauCarte& panneau, QWidget& image1, OuvreCartes::Contexte contexte);

    void OuvreCartes();
    const pelmora::OuvreCartes& cartes() const { return cartes_; }

private:
    PanneauCarte panneau_;
    QWidget& image1_;
    pelmora::OuvreCartes cartes_;
};

// Wires the map drawing into the main window, before its start-up: the
// chart seam's map hook (CarteFeuille::surOuvreCartes) draws what the map
// panel selects on the chart's frame and surface, with the window's message
// table and boxes; the panel's two map options grey or tick the islands and
// lakes boxes when they are set, by the user or by the start-up restoring
// them. Call after the chart picture exists.
void brancheCartes(CarteFeuille& carte, const PanneauCarte& panneau, Messages& boites,
                   const TableMessages& messages, const Horloge& horloge, const QString& dossierProgramme);

} // namespace pelmora
