#pragma once
// What the main window asks of the rest of the program, injected so that the
// window can be built and tested alone: the sight reductions, the star
// catalogue, the visible-star list, the altitudes for the Moon limb, the
// live positions and the plotting sheet (chart/widgets/CarteDonnees.h).
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "chart/widgets/CarteDonnees.h"
#include "core/ResultatReduction.h"
#include "core/Visee.h"
#include "lang/TableMessages.h"
#include "reduction/EtoilesVisibles.h"
#include "reduction/PositionsDirectes.h"
#include "sky/SourceCiel.h"
#include "storedlines/LignesImpression.h"

class QIcon;

namespace pelmora {

class Aide;
class ChoixFichier;

// One catalogue entry as the star list shows it (entries 1 to 246 in order).
struct EntreeCatalogue {
    QString nom;     // empty for the unnamed entries
    QString bayer;   // five characters: Symbol-font letter, blank, constellation
};

struct ServicesDonnees {
    // The reductions by body type, given the sight read; an empty one
    // produces no line.
    using Reduction = std::function<ResultatReduction(const Visee&)>;
    Reduction Calcul_DroiteSOL, Calcul_DroiteLUN, Calcul_DroitePLA, Calcul_DroiteSTAR;
    // The star catalogue, entries 1 to 246 (InitEtoiles).
    std::function<std::vector<EntreeCatalogue>()> InitEtoiles;
    // The named stars above the horizon at the sight (ListeEtoilesVisibles).
    std::function<ListeVisible(const Visee&)> ListeEtoilesVisibles;
    // The altitudes compared by the Moon limb suggestion, degrees: the Sun's
    // centre by the Sun theory, the Moon's for the observer (parallax
    // included). Empty when they cannot be computed.
    std::function<std::optional<float>(const Visee&)> HauteurSoleilDeg, HauteurLuneDeg;
    // The Sun's current position at start-up (PosSoleil).
    std::function<void()> PosSoleil;
    // The live position of the chosen body now, from the estimated position
    // (degrees, North and West positive), for the position panel; empty when
    // there is none (no star chosen, a body not served).
    std::function<std::optional<PositionDirecte>(const Horloge&, float latitudeDeg, float longitudeOuestDeg,
                                                 const AstreDirect&)>
        PositionDirecteAstre;
    // The about box, shown modally (popup item "A propos").
    std::function<void()> apropos;
    // The print sheet (Command11), shown modeless with the print button's
    // picture as its icon; and its line rows, which the stored lines, the
    // sight-file loader and "CLS" write (none: nothing is written).
    std::function<void(const QIcon& icone)> Impression;
    std::shared_ptr<LignesImpression> lignesImpression;
    // The places editor ("Config", Command18), shown modeless; while it is
    // open it holds the window's clock (Timer1Actif) and asks for the places
    // to be drawn again after each write of their file (RedessineLieux).
    std::function<void()> Utilisateur;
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
