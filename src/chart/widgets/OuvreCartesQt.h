#pragma once
// The map drawing in the Qt window: the event loop runs at the drawing's
// yields, the busy pointer covers the drawing, and the label "Carte:"
// (Label51) shows its report.
#include "chart/OuvreCartes.h"

class QLabel;

namespace pelmora {

// Gives the drawing Qt's event loop (pending events handled at each yield)
// and the application-wide hourglass pointer.
void brancheSurQt(OuvreCartes& cartes);

// Label51: the caption shows the drawing time, the tooltip the points read
// per layer file.
void montreRapport(QLabel& label51, const RapportCarte& rapport);

} // namespace pelmora
