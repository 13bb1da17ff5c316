// Sums of the lunar longitude, latitude and distance series.
#include "moon/SeriesLune.h"
#include "moon/TablesLune.h"

#include "core/Constantes.h"

#include <cmath>

namespace pelmora {

namespace {

// A term outside the main problem: multiples of zeta, of the mean longitudes
// of Venus, the Earth, Mars, Jupiter and of D, M, M', F, then a phase.
// Amplitudes in arcseconds, phases in degrees, every term added.
struct TermeComplementaire {
    double amplitude;
    int zeta, ve, te, ma, ju, d, m, mPrime, f;
    double phaseDeg;
};

// Longitude, planetary terms (376 to 388 of the series).
constexpr TermeComplementaire LongitudePlanetaire[] = {
    {14.2488, 0, 18, -16, 0, 0, 0, 0, -1, 0, 26.54261},
    {1.1431, 0, 0, 2, 0, -2, 2, 0, -1, 0, 180.11977},
    {0.9011, 0, 0, 4, -8, 3, 0, 0, 0, 0, 285.98707},
    {0.8216, 0, 1, -1, 0, 0, 0, 0, 0, 0, 180.00988},
    {0.7881, 0, 18, -16, 0, 0, 0, 0, -2, 0, 26.54324},
    {0.7393, 0, 18, -16, 0, 0, 0, 0, 0, 0, 26.5456},
    {0.6437, 0, 3, -3, 0, 0, 2, 0, -1, 0, 179.98144},
    {0.6388, 0, 0, 1, 0, -1, 0, 0, 0, 0, 1.2289},
    {0.5634, 0, 10, -3, 0, 0, 0, 0, -1, 0, 333.30551},
    {0.4453, 0, 0, 2, 0, -3, 2, 0, -1, 0, 10.07001},
    {0.3436, 0, 2, -3, 0, 0, 0, 0, 0, 0, 269.95393},
    {0.3246, 0, 0, 1, -2, 0, 0, 0, 0, 0, 318.13776},
    {0.3016, 0, 2, -2, 0, 0, 0, 0, 0, 0, 0.20448},
};

// Longitude, terms in zeta (389 to 405); 403 repeats 2D - M' without phase.
constexpr TermeComplementaire LongitudeZeta[] = {
    {7.06304, 1, 0, 0, 0, 0, 0, 0, 0, -1, 0.00094},
    {0.49331, 1, 0, 0, 0, 0, 0, 0, 1, -1, 0.00127},
    {0.49141, 1, 0, 0, 0, 0, 0, 0, -1, -1, 0.00127},
    {0.36061, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0.00071},
    {0.09642, 1, 0, 0, 0, 0, 2, 0, 0, -1, 0.0009},
    {0.06569, 1, 0, 0, 0, 0, -2, 0, 0, -1, 0.001},
    {0.06456, 1, 0, 0, 0, 0, 2, 0, -1, -1, 0.00042},
    {0.05036, 1, 0, 0, 0, 0, 0, 0, -1, 1, 0.00051},
    {0.04962, 1, 0, 0, 0, 0, -2, 0, 1, -1, 0.00029},
    {0.04746, 1, 0, 0, 0, 0, -2, 0, 0, 1, 0.00076},
    {0.03838, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0.0007},
    {0.03638, 2, 0, 0, 0, 0, 0, 0, 0, -2, 180.0},
    {0.03402, 1, 0, 0, 0, 0, 0, 0, 2, -1, 0.00126},
    {0.03279, 1, 0, 0, 0, 0, 0, 0, -2, -1, 0.00128},
    {0.02206, 0, 0, 0, 0, 0, 2, 0, -1, 0, 0.0},
    {0.01492, 1, 0, 0, 0, 0, 0, 0, 0, -3, 180.00086},
    {0.01234, 1, 0, 0, 0, 0, 2, 0, 1, -1, 0.00102},
};

// Latitude, terms in zeta (189 to 192) and planetary terms (193 to 200).
constexpr TermeComplementaire LatitudeComplementaire[] = {
    {8.045, 1, 0, 0, 0, 0, 0, 0, 0, 0, 180.0},
    {0.416, 1, 0, 0, 0, 0, 0, 0, 1, 0, 180.0},
    {0.456, 1, 0, 0, 0, 0, 0, 0, -1, 0, 0.0},
    {0.326, 1, 0, 0, 0, 0, 0, 0, 0, -2, 0.0},
    {0.63, 0, 18, -16, 0, 0, 0, 0, -1, 1, 26.54},
    {0.63, 0, 18, -16, 0, 0, 0, 0, -1, -1, 26.54},
    {0.14, 0, 0, 1, 0, 0, 1, 0, 0, 0, 291.98},
    {0.07, 0, 18, -16, 0, 0, 0, 0, -2, -1, 26.54},
    {0.067, 0, 18, -16, 0, 0, 0, 0, 0, 1, 26.54},
    {0.067, 0, 5, -6, 0, 0, 2, 0, 0, -1, 272.3},
    {1.375, 0, 0, 1, 0, 0, 1, 0, 0, 0, 275.13},
    {0.078, 0, 0, 1, 0, 0, 1, 0, -1, 0, 95.13},
};

double argumentPrincipal(const TermeLune& t, const ArgumentsLune& a)
{
    return t.d * a.DRad + t.m * a.MRad + t.mPrime * a.MprimeRad + t.f * a.FRad;
}

double argumentComplementaire(const TermeComplementaire& t, const ArgumentsLune& a)
{
    return t.zeta * a.zetaRad + t.ve * a.venusRad + t.te * a.terreRad + t.ma * a.marsRad
           + t.ju * a.jupiterRad + t.d * a.DRad + t.m * a.MRad + t.mPrime * a.MprimeRad
           + t.f * a.FRad + t.phaseDeg / kDegParRadPiDouze;
}

template <typename Termes>
double ajouteSinus(double somme, const Termes& termes, const ArgumentsLune& a)
{
    for (const TermeComplementaire& t : termes)
        somme += t.amplitude * std::sin(argumentComplementaire(t, a));
    return somme;
}

template <typename Table, typename Fonction>
double sommePrincipale(const Table& table, const ArgumentsLune& a, Fonction fonction)
{
    // The first term sets the sum.
    double somme = table[0].operation * table[0].amplitude * fonction(argumentPrincipal(table[0], a));
    for (std::size_t i = 1; i < table.size(); ++i) {
        const double terme = table[i].amplitude * fonction(argumentPrincipal(table[i], a));
        if (table[i].operation > 0)
            somme += terme;
        else
            somme -= terme;
    }
    return somme;
}

double sinus(double x) { return std::sin(x); }

} // namespace

double SommeLongitudePlanetaire(const ArgumentsLune& a)
{
    return ajouteSinus(0.0, LongitudePlanetaire, a);
}

double SommeLongitudeZeta(const ArgumentsLune& a)
{
    return ajouteSinus(0.0, LongitudeZeta, a);
}

double SommeLongitudeLune(const ArgumentsLune& a)
{
    double somme = sommePrincipale(TermesLongitudeLune, a, sinus);
    somme = ajouteSinus(somme, LongitudePlanetaire, a);
    return ajouteSinus(somme, LongitudeZeta, a);
}

double SommeLatitudeLune(const ArgumentsLune& a)
{
    double somme = sommePrincipale(TermesLatitudeLune, a, sinus);
    somme = ajouteSinus(somme, LatitudeComplementaire, a);
    // The last term: amplitude and argument both divided by degrees per radian.
    somme -= 0.063144 / kDegParRadPiDouze * std::sin((183.3 + 483202 * a.tSiecles) / kDegParRadPiDouze);
    return somme;
}

double SommeDistanceLune(const ArgumentsLune& a)
{
    double somme = 385000.56;
    for (const TermeLune& t : TermesDistanceLune) {
        const double terme = t.amplitude * std::cos(argumentPrincipal(t, a));
        if (t.operation > 0)
            somme += terme;
        else
            somme -= terme;
    }
    return somme;
}

} // namespace pelmora
