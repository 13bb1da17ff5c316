#pragma once
// CarteFeuille: the plotting sheet behind the main window's chart seam.
//
// It makes the chart picture Image1 (an ImageCarte), keeps the chart (frame,
// sheet values, mouse tools, drawing guard) on the picture's surface, draws
// a new sheet for each computed line and hands the window the axis
// captions.  The map layers are drawn by the function given to
// surOuvreCartes, through the same guard.
//
// The mouse events of Image1 go to the chart's tools; what they ask of the
// window (the popup menu, a panel to move) and the tools' state to show go
// to the window through the links it gave (CarteDonnees::relie).
#include "chart/Carte.h"
#include "chart/widgets/CarteDonnees.h"
#include "chart/widgets/ImageCarte.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace pelmora {

class CarteFeuille : public CarteDonnees {
public:
    CarteFeuille() = default;
    ~CarteFeuille() override;

    QWidget* creeImage1(QWidget* parent) override;
    void traceFeuille(const DroiteHauteur& droite, const ChampsPositionEstimee& graduation, int zoomMilles) override;
    void ajouteDroite(const DroiteHauteur& droite, const ChampsPositionEstimee& graduation) override;
    void traceTransport(const DroiteHauteur& droite, const std::optional<RouteEstime>& route) override;
    void OuvreCartes() override;
    EtatMenuCarte etatMenu() const override;
    // Re-centres the chart on the last clicked point, then draws the map
    // layers around it (no sheet).
    void PU_Centre_Click() override;
    void PU_Distance_Click() override;
    void PU_Coord_Click() override;
    void Command19_Click() override;
    void PrendModule(int code, bool indice) override;
    void Efface() override;
    void fixeSansGrille(bool sansGrille) override;
    void policeTextes(const QString& famille, double points, bool gras) override;
    void relie(LiensCarte liens) override { liens_ = std::move(liens); }
    void brancheCartes(const PanneauCarte& panneau, Messages& boites, const TableMessages& messages,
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

    // Shows the tools' state: the chart's pointer here, the rest in the
    // window (LiensCarte::outils).
    void montreOutils();

private:
    // Runs a tool's switch or reset, then shows its state.
    void basculeOutil(void (OutilsCarte::*action)());

    QPointer<ImageCarte> image_;   // owned by the window; null once the window is gone
    std::unique_ptr<Carte> carte_;
    std::function<void(Carte&)> ouvreCartes_;
    LiensCarte liens_;
};

} // namespace pelmora
