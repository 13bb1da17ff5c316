// Great-circle distance and mean-latitude course.
#include "storedlines/CapDistance.h"

#include "core/Angles.h"
#include "core/Constantes.h"
#include "core/Nombres.h"

#include <cmath>

namespace pelmora {

bool DirectionWest(double LonDep, float LonArr)
{
    if ((LonDep >= 0 && LonArr >= 0) || (LonDep <= 0 && LonArr <= 0))
        return LonDep > LonArr;
    if (LonDep >= 0) {
        const double versOuest = LonDep - LonArr;
        const double versEst = LonArr + (180 - LonDep) + 180;
        return versOuest <= versEst;
    }
    const double versEst = LonArr - LonDep;
    const double versOuest = 180 + (LonDep + 180) - LonArr;
    return !(versEst <= versOuest);
}

std::optional<CapEtDistance> CapDistance(double latDepartDeg, double lonDepartEstDeg, double latArriveeDeg,
                                         double lonArriveeEstDeg)
{
    const double lon1 = longitudeNormaleDeg(lonDepartEstDeg);
    const double lon2 = longitudeNormaleDeg(lonArriveeEstDeg);
    const double ecartDeg = std::fabs(ecartLongitudeDeg(lon1, lon2));
    if (latDepartDeg == latArriveeDeg && (std::fabs(latDepartDeg) == 90.0 || ecartDeg == 0.0))
        return std::nullopt;

    const double p1 = latDepartDeg * kRadParDegPiDouze;
    const double p2 = latArriveeDeg * kRadParDegPiDouze;
    const double dl = ecartDeg * kRadParDegPiDouze;
    const double y = std::hypot(std::cos(p2) * std::sin(dl),
                                std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
    const double x = std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(dl);
    CapEtDistance r;
    r.distanceMilles = std::atan2(y, x) * kDegParRadPiDouze * 60.0;

    const bool ouest = DirectionWest(lon1, static_cast<float>(lon2));
    if (latDepartDeg == latArriveeDeg) {
        r.capDeg = ouest ? 270.0f : 90.0f;
        return r;
    }
    float C = static_cast<float>(std::atan(dl * std::cos((p2 + p1) / 2) / std::fabs(p1 - p2)) * kDegParRadPiDouze);
    if (ouest && p1 < p2)
        C = 360.0f - C;
    else if (ouest && p1 > p2)
        C = C + 180.0f;
    else if (!ouest && p1 > p2)
        C = 180.0f - C;
    r.capDeg = C;
    return r;
}

QString texteCap(float capDeg)
{
    return FormatNombre(capDeg, QStringLiteral("000"));
}

QString texteDistance(double distanceMilles)
{
    return FormatNombre(distanceMilles, QStringLiteral("000.0"));
}

} // namespace pelmora
