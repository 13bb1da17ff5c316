#pragma once
// What the sky view asks of the main window, where the sight is entered:
// the estimated position its redraw starts from, and the choice of the
// sight's body when a body is clicked on the map. The main window
// implements it; the tests have their own.
#include "sky/CarteCiel.h"

#include <QStringList>

namespace pelmora {

class FenetreVisee {
public:
    virtual ~FenetreVisee() = default;

    // The estimated position as the sight fields read (degrees plus minutes
    // / 60 by the plain reading, South and East negative).
    virtual LieuEstime positionEstimee() const = 0;

    // Selects the body type k (0 Sun, 1 Moon, 2 planets, 3 stars) without
    // running any handler of the main window.
    virtual void choisitTypeAstre(int k) = 0;
    // Prepares the sight-entry panel for body type k (limb, lists, picture).
    virtual void SelAstre(int k) = 0;
    // The planet list's items, and choosing item i (which computes the
    // planet's live position at once).
    virtual QStringList planetes() const = 0;
    virtual void choisitPlanete(int i) = 0;
    // The list of the navigation stars above the horizon at the sight's
    // instant, and choosing item i (which makes it the sight's star).
    virtual QStringList etoilesVisibles() const = 0;
    virtual void choisitEtoileVisible(int i) = 0;
    // The "Visible" box and its handler: ticked, the visible stars are
    // offered; unticked, the whole catalogue.
    virtual void cocheVisible(bool coche) = 0;
    virtual void Check3_MouseUp() = 0;
    // Makes catalogue entry `index` the sight's star in the list of all
    // stars; false when that list does not hold it.
    virtual bool ChoisitEtoileCatalogue(int index) = 0;
    // Shows the main window and brings it forward.
    virtual void montre() = 0;
};

} // namespace pelmora
