// The sight's instant as the planet place reads it from the fields.
#include "planets/EphemPlanete.h"

#include "core/Nombres.h"
#include "core/Visee.h"

#include <QDate>

#include <cmath>

namespace pelmora {

std::optional<DateHeureTu> DateHeureVisee(const Visee& visee)
{
    const auto entier = [](const QString& texte) { return std::floor(LitNombreSimple(texte)); };
    const double jour = entier(visee.jour), mois = entier(visee.mois), annee = entier(visee.annee);
    const double heure = entier(visee.heure), minute = entier(visee.minute), seconde = entier(visee.seconde);
    if (annee < -4712 || annee > 9999 || !QDate(static_cast<int>(annee), static_cast<int>(mois),
                                                static_cast<int>(jour)).isValid())
        return std::nullopt;
    if (heure < 0 || heure > 23 || minute < 0 || minute > 59 || seconde < 0 || seconde > 59)
        return std::nullopt;
    return DateHeureTu{static_cast<int>(annee), static_cast<int>(mois), static_cast<int>(jour),
                       static_cast<int>(heure), static_cast<int>(minute), static_cast<int>(seconde)};
}

} // namespace pelmora
