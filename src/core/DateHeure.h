#pragma once
// The two shapes an instant takes in the computations, both on the UT scale.
//
// DateHeureTu: a calendar date and time of day to the whole second, as the
// clock gives it or as the sight's fields give it once they form a real
// date and time (core/LectureVisee.h). Sidereal time, the planet places and
// the visible stars take it.
//
// DateHeureLue: the sight's date and time fields as their reading gives them
// (core/ControleChamps.h), unchecked: the Sun and Moon theories take them as
// they stand (a day 0 would be the day before the first).

namespace pelmora {

struct DateHeureTu {
    int annee = 2000;
    int mois = 1;       // 1 to 12
    int jour = 1;       // day of month
    int heure = 0;
    int minute = 0;
    int seconde = 0;
};

struct DateHeureLue {
    double jour = 0.0;
    double mois = 0.0;
    double annee = 0.0;
    double heure = 0.0;
    double minute = 0.0;
    double seconde = 0.0;
};

// The time of day in hours: h + m / 60 + s / 3600.
inline double heuresTu(const DateHeureTu& instant)
{
    return instant.heure + instant.minute / 60.0 + instant.seconde / 3600.0;
}

} // namespace pelmora
