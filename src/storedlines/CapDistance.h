#pragma once
// Course and distance between two positions: the great-circle distance and
// the course by mean-latitude sailing.
//
// Positions in degrees, North and EAST positive (the panel's convention).
// Radians with pi to twelve decimals, and the arc back in minutes (nautical
// miles) with the same pi.
//
// Distance: the central angle by the arctangent of its sine and cosine,
//     atan2( sqrt((cos p2 sin dl)^2 + (cos p1 sin p2 - sin p1 cos p2 cos dl)^2),
//            sin p1 sin p2 + cos p1 cos p2 cos dl ),
// exact for a leg of a tenth of a mile as for antipodes and the poles (the
// plain arccosine of the law of cosines loses every digit of a short leg).
//
// Course: with dl the longitude span taken the short way (radians) and
// dp = |p1 - p2|, C = arctan(dl cos((p1 + p2) / 2) / dp) in degrees, single
// precision, 0 to 90; then by the side (DirectionWest) and the sense:
//     west, arrival north: 360 - C;  west, arrival south: C + 180;
//     east, arrival south: 180 - C;  otherwise C.
// Along a parallel (p1 = p2) the course is 270 westward, 90 eastward.
#include <QString>
#include <optional>

namespace pelmora {

// True when the shorter way from LonDep to LonArr (degrees, East positive,
// -180 to 180) runs westward; half a turn either way counts as westward
// from an eastern departure and eastward from a western one.
bool DirectionWest(double LonDep, float LonArr);

struct CapEtDistance {
    float capDeg = 0.0f;          // 0 to 360
    double distanceMilles = 0.0;
};

// Empty when departure and arrival are the same point (the same pole
// whatever the longitudes, 180° E and 180° W alike).
std::optional<CapEtDistance> CapDistance(double latDepartDeg, double lonDepartEstDeg, double latArriveeDeg,
                                         double lonArriveeEstDeg);

// The course in whole degrees, "000": one of 359.5 or more reads "360", a
// hair west of north, as the rounding gives it.
QString texteCap(float capDeg);
// The distance "000.0", the locale's decimal separator.
QString texteDistance(double distanceMilles);

} // namespace pelmora
