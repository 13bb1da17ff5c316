// The Julian day of a calendar date and UT, and the instants it is built from.
#include "planets/EphemPlanete.h"

#include "core/Nombres.h"
#include "core/Visee.h"
#include "platform/Horloge.h"

#include <QDate>

#include <cmath>

namespace pelmora {

namespace {

// Whole-number division rounded toward minus infinity.
long long divEntiere(long long a, long long b)
{
    return static_cast<long long>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
}

} // namespace

double JourJulien(const DateHeureTu& instant)
{
    return JourJulien(instant, false);
}

double JourJulien(const DateHeureTu& instant, bool maintenant)
{
    const long long d = instant.jour;
    const long long m = instant.mois;
    const long long y = instant.annee;
    const long long a = divEntiere(14 - m, 12);
    // Day number in the Julian calendar, then the Gregorian correction after
    // 4 October 1582 (J 2299160).
    long long j = divEntiere(1461 * (y + 4800 - a), 4) + divEntiere(367 * (m + 12 * a - 2), 12) + d - 32113;
    if (j > 2299160)
        j = j - divEntiere(3 * divEntiere(y + 100 - a, 100), 4) + 2;
    double fraction = (instant.heure + instant.minute / 60.0 + instant.seconde / 3600.0) / 24.0;
    if (maintenant)
        fraction = static_cast<float>(fraction);   // the clock's fraction of a day, single precision
    return static_cast<double>(j) - 0.5 + fraction;
}

DateHeureTu DateHeureMaintenant(const Horloge& horloge)
{
    const TempsSysteme t = horloge.GetSystemTime();
    return {t.annee, t.mois, t.jour, t.heure, t.minute, t.seconde};
}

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
