#pragma once
// DroitesAffichees: what the sheet shows, so that a redraw (a zoom, the
// grid, the map's "Efface") draws it again as it was: what it was built
// around, the stored lines added to it, the transports made on it.
//
// A sheet is built around a stored line (its slot's labels green) or
// around the sight the fields held when it was computed (ViseeFeuille).
// A slot's line is otherwise stored only, or added to a sheet that was
// already there (its labels red). A redraw builds the sheet around its
// sight, or around the green slot, then adds the red ones, each in slot
// order; when neither is left (the line that built it taken off) the first
// red one finds no sheet and builds it.
//
// A transport draws a slot's line again from another point: the estimated
// position of another slot (its target), or the dead-reckoning point. Each
// slot is transported at most once each way; transported again, it keeps its
// place in the order and takes its new target, so every transported line
// comes back where it was last sent. A redraw replays the transports to
// other slots first, then those to the dead-reckoning point, each in the
// order they were first made. Clearing the chart, and a new sight computed
// on a sheet of its own, forget them.
#include <array>
#include <vector>

#include "core/Visee.h"
#include "storedlines/Estime.h"
#include "storedlines/MemoireDroite.h"

#include <optional>

namespace pelmora {

// The sight a sheet was built around when no stored line built it: its
// fields as they were reduced, and the name the title gave it.
struct ViseeFeuille {
    ChampsVisee champs;
    QString nom;
};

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
    // A slot shown with the sheet built around it (Centre) takes the place
    // of the sight the sheet was built around.
    void fixe(int memoire, AffichageMemoire affichage);
    bool montree(int memoire) const { return affichage(memoire) != AffichageMemoire::Memorisee; }
    // Some slot's line is shown.
    bool uneMontree() const;
    // The slot the sheet is built around (green), if one is.
    std::optional<int> memoireAuCentre() const;
    // No line shown and no transport.
    bool rien() const;

    // The sheet built around the sight the fields held (a stored line
    // shown green no longer builds it); none while a stored line builds it.
    void batieSurVisee(ViseeFeuille visee);
    const std::optional<ViseeFeuille>& viseeFeuille() const { return viseeFeuille_; }

    // The slots a redraw shows, in order: green, then red.
    std::vector<int> ordreRedessin() const;

    void transporte(const Transport& transport);
    // The transports a redraw replays, in order.
    std::vector<Transport> transports() const;

    // A new sight on a sheet of its own: every slot stored only, no
    // transport; the sheet's sight stays.
    void oublieDroitesEtTransports();
    // The chart cleared: nothing shown, no transport, no sheet.
    void efface();

private:
    std::array<AffichageMemoire, NombreMemoires> affichages_{};
    std::vector<Transport> transports_;
    std::optional<ViseeFeuille> viseeFeuille_;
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
