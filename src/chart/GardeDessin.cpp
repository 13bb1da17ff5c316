// GardeDessin: drawings on the chart run one after the other.
#include "chart/GardeDessin.h"

#include <utility>

namespace pelmora {

bool GardeDessin::execute(const QString& cle, std::function<void()> dessin)
{
    if (enCours_) {
        for (Attente& attente : attente_)
            if (!cle.isEmpty() && attente.cle == cle) {
                attente.dessin = std::move(dessin);
                return false;
            }
        attente_.push_back({cle, std::move(dessin)});
        return false;
    }
    enCours_ = true;
    struct Fin {
        bool& enCours;
        ~Fin() { enCours = false; }
    } fin{enCours_};
    dessin();
    while (!attente_.empty()) {
        Attente suivante = std::move(attente_.front());
        attente_.erase(attente_.begin());
        suivante.dessin();
    }
    return true;
}

} // namespace pelmora
