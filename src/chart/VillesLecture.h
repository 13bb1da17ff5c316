#pragma once
// What the cities and places files share: the position that opens each
// entry, the three ways a line reads, the limits and the reading of a whole
// file within them.
//
// Limits, which no real file reaches (the cities file shipped holds about
// 7,300 lines of 30 to 60 characters): 8 MiB, 100,000 lines, 1,000
// characters a line. Beyond the bytes or the lines the rest of the file is
// left out; a longer line is cut to the length (its name shortened).
#include "chart/LectureLimitee.h"

#include <QString>

namespace pelmora {

inline constexpr LimitesLecture LimitesVillesObjets{8 * 1024 * 1024, 100000, 1000};

enum class LigneLue { Entree, SansEntree, Malformee };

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

// Gives each line within the limits, as Latin-1 text, to litLigne, which
// keeps the entry it holds and returns how the line read; the Malformee
// lines are counted unreadable.
template <class LectureLigne>
Coupes litLignesEntrees(const ContenuTexte& texte, const LimitesLecture& limites, LectureLigne&& litLigne)
{
    qsizetype illisibles = 0;
    Coupes coupes = pourChaqueLigneLimitee(texte, limites, [&](const char* debut, const char* fin) {
        if (litLigne(QString::fromLatin1(debut, fin - debut)) == LigneLue::Malformee)
            ++illisibles;
    });
    coupes.lignesIllisibles = illisibles;
    return coupes;
}

} // namespace pelmora
