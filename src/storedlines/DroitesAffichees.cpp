// Which stored lines the chart shows and the transports a redraw replays.
#include "storedlines/DroitesAffichees.h"

#include "core/LectureVisee.h"

#include <algorithm>

namespace pelmora {

void DroitesAffichees::fixe(int memoire, AffichageMemoire affichage)
{
    affichages_.at(memoire) = affichage;
    if (affichage == AffichageMemoire::Centre)
        viseeFeuille_.reset();
}

bool DroitesAffichees::uneMontree() const
{
    return std::any_of(affichages_.begin(), affichages_.end(),
                       [](AffichageMemoire a) { return a != AffichageMemoire::Memorisee; });
}

std::optional<int> DroitesAffichees::memoireAuCentre() const
{
    const auto centre = std::find(affichages_.begin(), affichages_.end(), AffichageMemoire::Centre);
    if (centre == affichages_.end())
        return std::nullopt;
    return static_cast<int>(centre - affichages_.begin());
}

bool DroitesAffichees::rien() const
{
    return transports_.empty() && !uneMontree();
}

void DroitesAffichees::batieSurVisee(ViseeFeuille visee)
{
    viseeFeuille_ = std::move(visee);
}

std::vector<int> DroitesAffichees::ordreRedessin() const
{
    std::vector<int> ordre;
    for (AffichageMemoire voulu : {AffichageMemoire::Centre, AffichageMemoire::Ajoutee})
        for (int i = 0; i < NombreMemoires; ++i)
            if (affichages_[i] == voulu)
                ordre.push_back(i);
    return ordre;
}

void DroitesAffichees::transporte(const Transport& transport)
{
    for (Transport& t : transports_)
        if (t.memoire == transport.memoire && t.genre == transport.genre) {
            t.cible = transport.cible;
            return;
        }
    transports_.push_back(transport);
}

std::vector<Transport> DroitesAffichees::transports() const
{
    std::vector<Transport> ordre;
    for (GenreTransport genre : {GenreTransport::VersDroite, GenreTransport::VersEstime})
        for (const Transport& t : transports_)
            if (t.genre == genre)
                ordre.push_back(t);
    return ordre;
}

void DroitesAffichees::oublieDroitesEtTransports()
{
    affichages_.fill(AffichageMemoire::Memorisee);
    transports_.clear();
}

void DroitesAffichees::efface()
{
    oublieDroitesEtTransports();
    viseeFeuille_.reset();
}

std::optional<int> numeroMemoire(const QString& texte)
{
    bool ok = false;
    const int numero = texte.trimmed().toInt(&ok);
    if (!ok || numero < 1 || numero > NombreMemoires)
        return std::nullopt;
    return numero - 1;
}

PointEstime positionDeMemoire(const MemoireDroite& cible)
{
    // Only the target's estimated position is needed, not its line.
    const Visee position = LitVisee(cible.champs);
    return PointEstime{position.latEstimeeDeg, position.lonEstimeeDeg};
}

DroiteHauteur droiteTransportee(DroiteHauteur droite, const PointEstime& point)
{
    droite.latEstimeeDeg = point.latitudeDeg;
    droite.lonEstimeeDeg = point.longitudeOuestDeg;
    return droite;
}

} // namespace pelmora
