#pragma once
// CoucheCarte: a map layer file read into points.
//
// A layer file ("Contours.Asc", "Totale.asc", "Iles.Asc", "Rivieres.Asc",
// "Lacs.Asc" in the program folder) is single-byte text, one point per line,
// lines ended by CR LF (a bare LF is taken too). A line holds the normalised
// abscissa X and ordinate Y separated by one blank, read with the plain
// reading ("." as the only decimal point, a text without a number gives 0):
//     X = (longitude East positive + 180) / 360          0 to 1
//     Y = (latitude + 90) / (180 * sqrt 2)               0 to 1 / sqrt 2
// X is read from the characters before the first blank (an empty text, so
// 0, when the line has none) and Y from the rest of the line.
//
// While drawing: a point with X > 1 lifts the pen (no segment to it or from
// it); the first point (0, 0) ends the data; a segment whose second point
// has X = 0 is left out.
//
// Limits: a file holds at most 60,001 lines; one of more lines, or of more
// than 16 MiB (which no file of 60,001 lines within the line length holds),
// is TropLong and nothing of it is drawn. A line longer than 256 characters
// (a real one holds about 20) is cut to them. A number beyond single
// precision makes its line a pen-up, which draws as it would have done (no
// segment to or from it), and counts it unreadable. An empty file (blanks
// and line ends only) is Vide, one holding control characters Binaire.
#include "chart/LectureLimitee.h"

#include <QString>
#include <cmath>
#include <vector>

namespace pelmora {

inline constexpr int LignesCoucheMax = 60001;
inline constexpr LimitesLecture LimitesCouche{16 * 1024 * 1024, LignesCoucheMax, 256};

// One line of a layer file, single precision as the point arrays hold it.
struct PointNormalise {
    float x = 0.0f;
    float y = 0.0f;
};

// The pen-up point an unreadable line becomes.
inline constexpr PointNormalise PointLeve{2.0f, 0.0f};

struct CoucheCarte {
    EtatLecture etat = EtatLecture::Absent;
    // One point per line read, in file order (the end marker and what
    // follows it included); empty unless etat is Lu.
    std::vector<PointNormalise> points;
    Coupes coupes;
};

// The point a layer line holds; PointLeve when a number is beyond single
// precision.
PointNormalise LitLigneCouche(const QString& ligne);

// Reads a whole layer file.
CoucheCarte LitCoucheCarte(const QString& chemin);
// The same for a content already read, within the given limits.
CoucheCarte LitCoucheCarte(const ContenuTexte& texte, const LimitesLecture& limites = LimitesCouche);

// The position of a normalised point: latitude (North positive) and East
// longitude, degrees. Inverse of the layer's normalisation.
inline double latitudeCoucheDeg(PointNormalise point)
{
    return static_cast<double>(point.y) * 180.0 * std::sqrt(2.0) - 90.0;
}
inline double longitudeEstCoucheDeg(PointNormalise point)
{
    return static_cast<double>(point.x) * 360.0 - 180.0;
}

} // namespace pelmora
