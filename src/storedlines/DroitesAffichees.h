#pragma once
// DroitesAffichees: which stored lines the chart shows, and the transports
// a redraw replays.
//
// A slot's line is stored only, added to a sheet that was already there
// (its labels red), or shown with the sheet built around it (green). A
// redraw shows the green slots first, then the red ones, each in slot order:
// when none is green the first red one finds no sheet and builds it.
//
// A transport draws a slot's line again from another point: the estimated
// position of another slot (its target), or the dead-reckoning point. Each
// slot is transported at most once each way; transported again, it keeps its
// place in the order and takes its new target, so every transported line
// comes back where it was last sent. A redraw replays the transports to
// other slots first, then those to the dead-reckoning point, each in the
// order they were first made. Clearing the chart forgets them.
#include <array>
#include <vector>

#include "storedlines/Estime.h"
#include "storedlines/MemoireDroite.h"

#include <optional>

namespace pelmora {

enum class AffichageMemoire { Memorisee, Ajoutee, Centre };

enum class GenreTransport { VersDroite, VersEstime };

struct Transport {
    int memoire = 0;
    GenreTransport genre = GenreTransport::VersDroite;
    int cible = -1;   // the target slot of a transport to another slot
    bool operator==(const Transport&) const = default;
};

class DroitesAffichees {
public:
    AffichageMemoire affichage(int memoire) const { return affichages_.at(memoire); }
    void fixe(int memoire, AffichageMemoire affichage) { affichages_.at(memoire) = affichage; }
    bool montree(int memoire) const { return affichage(memoire) != AffichageMemoire::Memorisee; }
    // No line shown and no transport.
    bool rien() const;

    // The slots a redraw shows, in order: green, then red.
    std::vector<int> ordreRedessin() const;

    void transporte(const Transport& transport);
    // The transports a redraw replays, in order.
    std::vector<Transport> transports() const;

    // The chart cleared: every slot stored only, no transport.
    void efface();

private:
    std::array<AffichageMemoire, NombreMemoires> affichages_{};
    std::vector<Transport> transports_;
};

// The slot index a target text names: "1" to "4" give 0 to 3; anything
// else names none.
std::optional<int> numeroMemoire(const QString& texte);

// The estimated position a slot holds, the target of a transport to it
// (a slot without a line is a target as good as any).
PointEstime positionDeMemoire(const MemoireDroite& cible);

// A slot's line (the line its fields give, as "show" reduces them) moved,
// for a running fix, to the estimated position of the target slot or to the
// dead-reckoning point: only its estimated position changes.
DroiteHauteur droiteTransportee(DroiteHauteur droite, const PointEstime& point);

} // namespace pelmora
