#include "core/JourJulien.h"

#include <cmath>

namespace pelmora {

double JourJulien0hTU(double jour, double mois, double annee)
{
    if (mois < 3) {
        mois = mois + 12;
        annee = annee - 1;
    }
    double jj = std::trunc(365.25 * annee) + std::trunc(30.6001 * (mois + 1)) + jour + 1720994.5;
    // 1582 October 15 (shifted year and month) and after: Gregorian calendar.
    if (annee + mois / 100 + jour / 10000 > 1582.10145) {
        const double a = std::trunc(annee / 100);
        jj = jj + 2 - a + std::trunc(a / 4);
    }
    return jj;
}

} // namespace pelmora
