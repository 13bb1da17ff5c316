#pragma once
// CarteFeuille: the plotting sheet behind the main window's chart seam.
//
// It makes the chart picture Image1 (an ImageCarte), keeps the chart (frame,
// sheet values, mouse tools, drawing guard) on the picture's surface, draws
// a new sheet for each computed line and sets the captions of the window's
// axis labels LabLon and LabLat.  The map layers are drawn by the function
// given to surOuvreCartes, through the same guard.
//
// The mouse events of Image1 go to the chart's tools; what they ask of the
// window (the popup menu, a panel to move) comes back through surActionSouris;
// the tools' texts go into the window's controls of the same names, where
// the window has them (found by objectName).
#include "chart/Carte.h"
#include "chart/widgets/ImageCarte.h"
#include "mainwin/ServicesDonnees.h"

#include <functional>
#include <memory>

namespace pelmora {

// The line of the current sight as the chart draws it.
DroiteCarte droiteDepuisCourante(const DroiteCourante& droite);

class CarteFeuille : public CarteDonnees {
public:
    CarteFeuille() = default;
    ~CarteFeuille() override;

    QWidget* creeImage1(QWidget* parent) override;
    void TraceDroites(const DroiteCourante& droite, double zoomMinArc) override;
    void OuvreCartes() override;
    EtatMenuPopup MajMenuPopup(const VisibiliteModules& modules) override;
    // Re-centres the chart on the last clicked point, then draws the map
    // layers around it (no sheet).
    void PU_Centre_Click() override;
    void PU_Distance_Click() override;
    void PU_Coord_Click() override;
    void Command19_Click() override;
    void PrendModule(int code, bool indice) override;
    void Efface() override;
    void fixeSansGrille(bool sansGrille) override;
    void surActionSouris(std::function<void(const ActionSouris&)> action) override { action_ = std::move(action); }
    void brancheCartes(QWidget& FOptionCarte, Messages& boites, const TableMessages& messages,
                       const Horloge& horloge, const QString& dossierProgramme) override;
    PlacementSoleil PlaceSoleil(float LatSoleil, float LonSoleil) const override;
    const CadreCarte* cadre() const override { return carte_ ? &carte_->cadre() : nullptr; }
    void metSansCarte() override
    {
        if (carte_)
            carte_->cadre().metSansCarte();
    }

    // After creeImage1: the picture and the chart.
    ImageCarte* image() const { return image_; }
    Carte* carte() const { return carte_.get(); }

    // The map layers, cities and places, drawn over the chart.
    void surOuvreCartes(std::function<void(Carte&)> ouvreCartes) { ouvreCartes_ = std::move(ouvreCartes); }

    // Copies the tools' state into the window's controls that exist: the
    // readout LabC, the hint Label62, the distance panel Frame1 with Label56,
    // Label15, Label17 and the list List1, and the chart's pointer.
    void appliqueOutils();

private:
    void appliqueCaptions(const CaptionsAxes& captions);
    // Runs a tool's switch or reset, then shows its state in the window.
    void basculeOutil(void (OutilsCarte::*action)());

    ImageCarte* image_ = nullptr;
    std::unique_ptr<Carte> carte_;
    std::function<void(Carte&)> ouvreCartes_;
    std::function<void(const ActionSouris&)> action_;
};

} // namespace pelmora
