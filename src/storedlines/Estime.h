#pragma once
// Dead reckoning by plane sailing: the sight's estimated position carried
// along a course for the run between two times of day.
//
// From (phi0, lambda0), degrees, North and West positive, course C, distance
// D nautical miles:
//     dphi    = D cos C / 60
//     dlambda = D sin C / cos(phi0) / 60      (0 from a pole, where every
//                                              longitude is the same point)
//     phi = phi0 + dphi,  lambda = lambda0 - dlambda
// then brought back on the globe: a latitude past a pole comes back down
// the other side, 180 degrees of longitude away, and the longitude lies in
// (-180, 180]. Degrees become radians with 0.017453292 for the latitude's
// cosine and with pi to twelve decimals for the course.
//
// The run: the start and end times are two-digit hours and minutes joined
// by ":"; an end earlier than the start lies on the next day. Of speed and
// distance one is given, the other derived; "7,5" and "7.5" are both 7.5.
#include <QString>
#include <optional>

namespace pelmora {

// A position, degrees, North and West positive.
struct PointEstime {
    float latitudeDeg = 0.0f;
    float longitudeOuestDeg = 0.0f;
};

// The dead-reckoning point (see the head of this file).
PointEstime PointParEstime(float latDepartDeg, float lonDepartDeg, double capDeg, double distanceMilles);

// A time of day "hh:mm" as a fraction of a day; empty unless the hours are
// a whole number 0 to 23 and the minutes 0 to 59.
std::optional<double> heureEstime(const QString& hhmm);
// The run from Debut to Fin, fractions of a day: Fin - Debut, a day more
// when Fin is earlier.
double intervalleJours(double debut, double fin);

// The results as the panel shows them: "N45.30" (hemisphere, degrees "00",
// ".", whole minutes "00"), "W003.15" (E when East, degrees "000"); 59.5
// minutes and more carry into the degrees. A latitude of 0 shows S, a
// longitude of 0 W.
QString texteLatitudeEstime(float latitudeDeg);
QString texteLongitudeEstime(float longitudeOuestDeg);
// A run as "hh:mm:ss".
QString texteTempsRoute(double intervalleJours);

// A run's start and end, "hh:mm".
struct PlageHoraire {
    QString debut, fin;
};

// What the panel holds when its computation runs.
struct SaisieEstime {
    QString cap, vitesse, distance;   // Text1 (degrees), Text2 (knots), Text15 (miles) as typed
    bool vitesseDonnee = false;       // the speed is given, the distance derived
    QString debut, fin;               // "hh:mm"
    float latDepartDeg = 0.0f;        // the position the run starts from
    float lonDepartDeg = 0.0f;
    // The time "hh:mm" of the sight whose estimated position that is; empty
    // when it is no sight's (the fields' before any sight, a point picked up).
    QString heureViseeDepart;
    // The run whose point, picked up into the sight's fields, that position
    // is; none when it is no point picked up.
    std::optional<PlageHoraire> routeReprise;
};

struct ResultatEstime {
    // The run that gave the point: its start and end ("hh:mm") and the
    // position it started from.
    QString debut, fin;
    PointEstime depart;
    // The time "hh:mm" of the sight whose position the run started from,
    // when that sight was taken at another time than the run's start; else
    // empty.
    QString heureViseeDepart;
    // The run whose point, picked up, the run started from; none when it
    // started from no point picked up.
    std::optional<PlageHoraire> routeReprise;
    double capDeg = 0.0;
    double distanceMilles = 0.0;      // the run as the point uses it
    double intervalleJours = 0.0;
    bool vitesseDonnee = false;       // the speed was given, the distance derived
    QString texteDerive;              // distance "#0" when the speed is given, else speed "#0"
    PointEstime point;
    QString latitude, longitude;      // the result labels
    QString tempsRoute;               // "hh:mm:ss"
};

// A field of the panel that holds no usable value: the course, or the given
// one of speed and distance (the other is written over by the derived one).
enum class ChampEstime { Cap, Vitesse, Distance };
struct FauteEstime {
    ChampEstime champ = ChampEstime::Cap;
    // A speed or a distance below 0; otherwise the text is no number, or
    // one that makes no run (an infinite distance).
    bool negatif = false;
};

// What the panel's computation gives: the point, or the field at fault, or
// neither: the computation stops without a word when the course is empty,
// speed and distance are both empty, a time is invalid or the run is of no
// length. The panel then shows no point, but for a run of no length
// (RouteNulle: after a new sight the start of the run is its time, after a
// pick-up the end of the run that gave the point), where
// the point already computed stays for the running fix, shown with the run
// that gave it. A field at fault is found before the times are looked at.
struct IssueEstime {
    std::optional<ResultatEstime> resultat;
    std::optional<FauteEstime> faute;
    bool routeNulle = false;
};
IssueEstime CalculEstime(const SaisieEstime& saisie);

// The pick-up of the result labels into the sight's fields: latitude
// degrees and minutes and North, longitude degrees ("00") and minutes and
// East. Empty when either label is empty.
struct PositionReprise {
    QString degresLatitude, minutesLatitude;
    bool nord = true;
    QString degresLongitude, minutesLongitude;
    bool est = false;
};
std::optional<PositionReprise> RepriseEstime(const QString& latitude, const QString& longitude);

} // namespace pelmora
