#pragma once
// GardeDessin: one drawing on the chart at a time.
//
// A long drawing (the map layers) lets the event loop run so that the window
// stays alive; a handler that runs meanwhile (a zoom change, a new sight)
// may ask for another drawing.  Started at once, that drawing would clear
// the chart and move its frame under the first one, which would then go on
// drawing in a frame that is no longer its own.  Through the guard, a
// drawing asked for while another is running waits until that one ends,
// then runs; of several waiting drawings with the same key only the last
// asked for runs (a scroll bar dragged through many values redraws once at
// the value it stops on).
#include <QString>
#include <functional>
#include <vector>

namespace pelmora {

class GardeDessin {
public:
    // Runs the drawing now, or after the running one when there is one.
    // Returns true when it ran now.
    bool execute(const QString& cle, std::function<void()> dessin);
    bool enCours() const { return enCours_; }
    int enAttente() const { return static_cast<int>(attente_.size()); }

private:
    struct Attente {
        QString cle;
        std::function<void()> dessin;
    };
    bool enCours_ = false;
    std::vector<Attente> attente_;
};

} // namespace pelmora
