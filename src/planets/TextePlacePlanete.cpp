// The planet place as one text of five fields.
#include "planets/EphemPlanete.h"
#include "planets/TextesAngle.h"

#include "core/Nombres.h"

namespace pelmora {

QString TextePlacePlanete(const PlacePlanete& place)
{
    const QString diametre = FormatAngle(place.diametreDeg, QStringLiteral("DMS"), false).right(10);
    return FormatAngle(place.ascensionDroiteDeg, QStringLiteral("HMS"), false) + QStringLiteral(" |")
           + FormatAngle(place.declinaisonDeg, QStringLiteral("DMS"), true) + QStringLiteral(" | ")
           + TexteNombre(place.distanceKm) + QStringLiteral(" | ") + diametre + QStringLiteral(" | ")
           + TexteNombre(place.magnitude);
}

} // namespace pelmora
