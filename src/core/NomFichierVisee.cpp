#include "core/NomFichierVisee.h"

#include <cmath>

#include "core/Nombres.h"

namespace pelmora {

QString NomFichierVisee(const ChampsVisee& champs)
{
    static const char* const Mois[12] = {"JAN", "FEV", "MAR", "AVR", "MAI", "JUN",
                                         "JUI", "AOU", "SEP", "OCT", "NOV", "DEC"};
    // nearbyint: to the nearest, a half to the even neighbour.
    const double mois = std::nearbyint(LitNombreSimple(champs.mois));
    const QString abreviation = mois >= 1 && mois <= 12 ? QString::fromLatin1(Mois[static_cast<int>(mois) - 1]) : QString();
    return champs.jour + abreviation + champs.annee.right(2) + QLatin1Char(' ') + champs.heure + champs.minute +
           champs.seconde + QStringLiteral(".LoP");
}

} // namespace pelmora
