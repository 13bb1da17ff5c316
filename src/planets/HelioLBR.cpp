#include "planets/HelioLBR.h"

#include "planets/series/SeriesVsop87.h"

#include "core/Angles.h"
#include "core/Constantes.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

namespace pelmora {

namespace {

// Each body's sums: the series functions added from left to right in the
// body's calling order (pieces first, then the powers 1 to 5).

SommesHelio sommesVenus(const double& t)
{
    return {
        Venus_L0(t) + Venus_L1(t) + Venus_L2(t) + Venus_L3(t) + Venus_L4(t) + Venus_L5(t),
        Venus_B0(t) + Venus_B1(t) + Venus_B2(t) + Venus_B3(t) + Venus_B4(t) + Venus_B5(t),
        Venus_R0(t) + Venus_R1(t) + Venus_R2(t) + Venus_R3(t) + Venus_R4(t) + Venus_R5(t),
    };
}

SommesHelio sommesTerre(const double& t)
{
    return {
        Terre_L0a(t) + Terre_L0b(t) + Terre_L1(t) + Terre_L2(t) + Terre_L3(t) + Terre_L4(t)
            + Terre_L5(t),
        Terre_B0(t) + Terre_B1(t) + Terre_B2(t) + Terre_B3(t) + Terre_B4(t),
        Terre_R0a(t) + Terre_R0b(t) + Terre_R1(t) + Terre_R2(t) + Terre_R3(t) + Terre_R4(t)
            + Terre_R5(t),
    };
}

SommesHelio sommesMars(const double& t)
{
    return {
        Mars_L0a(t) + Mars_L0b(t) + Mars_L0c(t) + Mars_L1a(t) + Mars_L1b(t) + Mars_L2(t)
            + Mars_L3(t) + Mars_L4(t) + Mars_L5(t),
        Mars_B0(t) + Mars_B1(t) + Mars_B2(t) + Mars_B3(t) + Mars_B4(t) + Mars_B5(t),
        Mars_R0a(t) + Mars_R0b(t) + Mars_R0c(t) + Mars_R1a(t) + Mars_R1b(t) + Mars_R2(t)
            + Mars_R3(t) + Mars_R4(t) + Mars_R5(t),
    };
}

SommesHelio sommesJupiter(const double& t)
{
    return {
        Jupiter_L0a(t) + Jupiter_L0b(t) + Jupiter_L1(t) + Jupiter_L2(t) + Jupiter_L3(t)
            + Jupiter_L4(t) + Jupiter_L5(t),
        Jupiter_B0(t) + Jupiter_B1(t) + Jupiter_B2(t) + Jupiter_B3(t) + Jupiter_B4(t)
            + Jupiter_B5(t),
        Jupiter_R0a(t) + Jupiter_R0b(t) + Jupiter_R1(t) + Jupiter_R2(t) + Jupiter_R3(t)
            + Jupiter_R4(t) + Jupiter_R5(t),
    };
}

SommesHelio sommesSaturne(const double& t)
{
    return {
        Saturne_L0a(t) + Saturne_L0b(t) + Saturne_L0c(t) + Saturne_L1a(t) + Saturne_L1b(t)
            + Saturne_L2(t) + Saturne_L3(t) + Saturne_L4(t) + Saturne_L5(t),
        Saturne_B0a(t) + Saturne_B0b(t) + Saturne_B1(t) + Saturne_B2(t) + Saturne_B3(t)
            + Saturne_B4(t) + Saturne_B5(t),
        Saturne_R0a(t) + Saturne_R0b(t) + Saturne_R0c(t) + Saturne_R1a(t) + Saturne_R1b(t)
            + Saturne_R2(t) + Saturne_R3(t) + Saturne_R4(t) + Saturne_R5(t),
    };
}

PositionHelio position(Planete planete, double jj);

} // namespace

PositionHelio sommesVersPosition(const SommesHelio& s)
{
    // A longitude sum beyond what single precision holds is the floating-point
    // error of the summation (no calendar date comes near it).
    if (!(std::fabs(s.longitudeRad) <= std::numeric_limits<float>::max()))
        throw ErreurVirguleFlottante("heliocentric longitude out of range");
    // The sum grows by some ten radians a year (2,800 rad for Venus today): it
    // is brought into one turn while still in double precision, so that
    // single precision then keeps the longitude to 0.1" and not to a step of
    // 50" or more.
    const float lonRad = static_cast<float>(ramene0a2PiArcTan(s.longitudeRad));
    float lonDeg = static_cast<float>(radiansVersDegresArcTan(static_cast<double>(lonRad)));
    if (!std::isfinite(lonDeg))
        throw ErreurVirguleFlottante("heliocentric longitude out of range");
    if (std::fabs(lonDeg) >= 360.0f)
        lonDeg = ramene0a360<float>(lonDeg);
    if (lonDeg < 0.0f)
        lonDeg = lonDeg + 360.0f;
    const double latDeg = radiansVersDegresArcTan(s.latitudeRad);
    return {lonDeg, latDeg, s.rayonUA};
}

namespace {

PositionHelio position(Planete planete, double jj)
{
    return sommesVersPosition(sommesSeries(planete, millenairesJ2000(jj)));
}

} // namespace

double millenairesJ2000(double jj)
{
    return (jj - kJourJulienJ2000) / kJoursParMillenaireJulien;
}

SommesHelio sommesSeries(Planete planete, double tMillenaires)
{
    const double& t = tMillenaires;
    switch (planete) {
    case Planete::Venus:
        return sommesVenus(t);
    case Planete::Terre:
        return sommesTerre(t);
    case Planete::Mars:
        return sommesMars(t);
    case Planete::Jupiter:
        return sommesJupiter(t);
    case Planete::Saturne:
        return sommesSaturne(t);
    }
    throw std::invalid_argument("sommesSeries: unknown body");
}

PositionHelio HelioVenus(double jj) { return position(Planete::Venus, jj); }
PositionHelio HelioTerre(double jj) { return position(Planete::Terre, jj); }
PositionHelio HelioMars(double jj) { return position(Planete::Mars, jj); }
PositionHelio HelioJupiter(double jj) { return position(Planete::Jupiter, jj); }
PositionHelio HelioSaturne(double jj) { return position(Planete::Saturne, jj); }

std::optional<Planete> planeteDepuisNom(std::string_view nom)
{
    const auto blanc = [](char c) { return c == ' '; };
    while (!nom.empty() && blanc(nom.front()))
        nom.remove_prefix(1);
    while (!nom.empty() && blanc(nom.back()))
        nom.remove_suffix(1);
    std::string cle(nom);
    for (char& c : cle)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (cle == "VENUS")
        return Planete::Venus;
    if (cle == "EARTH")
        return Planete::Terre;
    if (cle == "MARS")
        return Planete::Mars;
    if (cle == "JUPITER")
        return Planete::Jupiter;
    if (cle == "SATURNE")
        return Planete::Saturne;
    return std::nullopt;
}

PositionHelio HelioLBR(Planete planete, double jj)
{
    return position(planete, jj);
}

std::optional<PositionHelio> HelioLBR(std::string_view planete, double jj)
{
    const auto p = planeteDepuisNom(planete);
    if (!p)
        return std::nullopt;
    return position(*p, jj);
}

} // namespace pelmora
