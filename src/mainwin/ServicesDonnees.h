#pragma once
// What the main window asks of the rest of the program, injected so that the
// window can be built and tested alone: the sight reductions, the star
// catalogue, the visible-star list, the altitudes for the Moon limb and the
// plotting sheet.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "chart/OutilsCarte.h"
#include "core/EtoilesVisibles.h"
#include "core/PositionsDirectes.h"
#include "core/Visee.h"
#include "lang/TableMessages.h"
#include "sky/SourceCiel.h"

class QWidget;

namespace pelmora {

class Aide;
class ChoixFichier;
class Messages;

// One catalogue entry as the star list shows it (entries 1 to 246 in order).
struct EntreeCatalogue {
    QString nom;     // empty for the unnamed entries
    QString bayer;   // five characters: Symbol-font letter, blank, constellation
};

// The sight's instant and the estimated position, as the fields give them.
struct InstantLieu {
    double jour = 0, mois = 0, annee = 0;   // plain readings of TDate(0..2)
    double heure = 0, minute = 0, seconde = 0;   // Text3 to Text5
    double heureViseeH = 0;                 // UT of the sight, decimal hours
    double latitudeDeg = 0;                 // North positive
    double longitudeDeg = 0;                // West positive
};

// The line of the current sight, for the plotting sheet.
struct DroiteCourante {
    float latEstimeeDeg = 0;   // North positive
    float lonEstimeeDeg = 0;   // West positive
    float ZnDeg = 0;
    float InterceptMilles = 0;
    // The estimated position as typed (Text8, Text9, OptN(0); Text6, Text7,
    // OptE(0)): the sheet is graduated from these texts.
    QString degresLatitude, minutesLatitude, degresLongitude, minutesLongitude;
    bool nord = true, est = false;
    // The body type (Option7), for the colour of the arrow; none keeps it.
    std::optional<TypeAstre> type;
};

// The plotting sheet as the main window sees it. The default draws nothing.
class CarteDonnees {
public:
    virtual ~CarteDonnees() = default;
    // Makes the chart picture Image1 (objectName "Image1") inside Parent.
    virtual QWidget* creeImage1(QWidget* parent);
    // A new plotting sheet around the estimated position, with the line.
    virtual void TraceDroites(const DroiteCourante& /*droite*/, double /*zoomMinArc*/) {}
    // The map layers, cities and places over the sheet.
    virtual void OuvreCartes() {}
    // The popup menu's chart items: their state when the menu opens, and
    // their actions.
    virtual EtatMenuPopup MajMenuPopup(const VisibiliteModules& /*modules*/) { return {}; }
    virtual void PU_Centre_Click() {}
    virtual void PU_Distance_Click() {}
    virtual void PU_Coord_Click() {}
    // The distance panel's "Reset": the legs measured so far are forgotten.
    virtual void Command19_Click() {}
    // Picking a floating panel up (its code, as ModuleDeplace numbers it), or
    // putting it down when it is the one picked up; with Indice the move hint
    // shows while a panel is picked up. The chart then moves that panel
    // (ActionSouris DeplacerModule) until it is put down. Code 0 puts down
    // whatever is picked up and hides the hint (close boxes).
    virtual void PrendModule(int /*code*/, bool /*indice*/) {}
    // Clears the chart picture; the chart frame goes back to "no chart".
    virtual void Efface() {}
    // The chart frame goes back to "no chart"; the picture is kept.
    virtual void metSansCarte() {}
    // The sheet is drawn without (true) or with its latitude and longitude grid.
    virtual void fixeSansGrille(bool /*sansGrille*/) {}
    // What a mouse press or move on the chart asks of the window: the popup
    // menu at the pointer, or the panel picked up moved there.
    virtual void surActionSouris(std::function<void(const ActionSouris&)> /*action*/) {}
    // The map layers drawn as the map panel FOptionCarte selects them, from
    // the program folder, with the window's message boxes and table.
    virtual void brancheCartes(QWidget& /*FOptionCarte*/, Messages& /*boites*/, const TableMessages& /*messages*/,
                               const Horloge& /*horloge*/, const QString& /*dossierProgramme*/)
    {
    }
    // Where the Sun's image goes for its ground point (LatSoleil, LonSoleil),
    // in twips of the chart picture; the default leaves it where it is.
    virtual PlacementSoleil PlaceSoleil(float /*LatSoleil*/, float /*LonSoleil*/) const { return {}; }
    // The chart frame (centre, scales, zoom) when the chart keeps one.
    virtual const CadreCarte* cadre() const { return nullptr; }
};

struct ServicesDonnees {
    // The reductions by body type, given the sight and the message table for
    // their detail lines; an empty one produces no line.
    using Reduction = std::function<ResultatReduction(const Visee&, const TableMessages&)>;
    Reduction Calcul_DroiteSOL, Calcul_DroiteLUN, Calcul_DroitePLA, Calcul_DroiteSTAR;
    // The star catalogue, entries 1 to 246 (InitEtoiles).
    std::function<std::vector<EntreeCatalogue>()> InitEtoiles;
    // The named stars above the horizon at the sight (ListeEtoilesVisibles).
    std::function<ListeVisible(const Visee&, const TableMessages&)> ListeEtoilesVisibles;
    // The altitudes compared by the Moon limb suggestion, degrees: the Sun's
    // centre by the Sun theory, the Moon's for the observer (parallax
    // included). Empty when they cannot be computed.
    std::function<std::optional<float>(const InstantLieu&)> HauteurSoleilDeg, HauteurLuneDeg;
    // The Sun's current position at start-up (PosSoleil).
    std::function<void()> PosSoleil;
    // The live position of the chosen body now, from the estimated position
    // (degrees, North and West positive), for the position panel; empty when
    // there is none (no star chosen, a body not served).
    std::function<std::optional<PositionDirecte>(const Horloge&, float latitudeDeg, float longitudeOuestDeg,
                                                 const AstreDirect&, const TableMessages&)>
        PositionDirecteAstre;
    // The stored-lines panel: the action of slot button Droite(i) (also F5
    // to F8), and the redraw of the slots shown on the chart, which returns
    // false when no slot was shown.
    std::function<void(int slot)> Droite_Click;
    std::function<bool()> RedessineMemoires;
    // The about box, shown modally (popup item "A propos").
    std::function<void()> apropos;
    // The sky view's computations; none: the sky button does nothing.
    std::shared_ptr<const SourceCiel> ciel;
    // The plotting sheet; none draws nothing.
    std::shared_ptr<CarteDonnees> carte;
    // The file chooser for the sight files, and the help (F1 and the help
    // button, disabled without it).
    std::shared_ptr<ChoixFichier> choixFichier;
    std::shared_ptr<Aide> aide;
};

} // namespace pelmora
