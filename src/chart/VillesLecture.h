#pragma once
// The position that opens each entry of the cities and places files.
#include <QString>

namespace pelmora {

// The first blank of the line at or after position "depuis" (counted from
// 1), as a position from 1; 0 when there is none.
qsizetype blancDepuis(const QString& ligne, qsizetype depuis);

// Latitude and longitude of an entry, read by position: p1 = the first
// blank, latitude = the first p1 characters, longitude = the p1 + 1
// characters from position p1 (plain reading); p3 = the first blank at or
// after p1 + 4 (the one after the longitude). p1 and p3 are 0 when missing.
struct PositionLigne {
    qsizetype p1 = 0;
    qsizetype p3 = 0;
    double latitudeDeg = 0.0;
    double longitudeOuestDeg = 0.0;
};

PositionLigne LitPositionLigne(const QString& ligne);

} // namespace pelmora
