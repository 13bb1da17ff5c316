#include "planets/HelioLBR.h"

namespace pelmora {

double millenairesJ2000(double jj)
{
    return (jj - 2451545.0) / 365250.0;
}

SommesHelio sommesSeries(Planete, double)
{
    return {0.0, 0.0, 0.0};
}

static PositionHelio versPosition(const SommesHelio&)
{
    return {0.0f, 0.0, 0.0};
}

PositionHelio HelioVenus(double jj) { return versPosition(sommesSeries(Planete::Venus, millenairesJ2000(jj))); }
PositionHelio HelioTerre(double jj) { return versPosition(sommesSeries(Planete::Terre, millenairesJ2000(jj))); }
PositionHelio HelioMars(double jj) { return versPosition(sommesSeries(Planete::Mars, millenairesJ2000(jj))); }
PositionHelio HelioJupiter(double jj) { return versPosition(sommesSeries(Planete::Jupiter, millenairesJ2000(jj))); }
PositionHelio HelioSaturne(double jj) { return versPosition(sommesSeries(Planete::Saturne, millenairesJ2000(jj))); }

std::optional<Planete> planeteDepuisNom(std::string_view)
{
    return std::nullopt;
}

PositionHelio HelioLBR(Planete planete, double jj)
{
    return versPosition(sommesSeries(planete, millenairesJ2000(jj)));
}

std::optional<PositionHelio> HelioLBR(std::string_view planete, double jj)
{
    auto p = planeteDepuisNom(planete);
    if (!p)
        return std::nullopt;
    return HelioLBR(*p, jj);
}

} // namespace pelmora
