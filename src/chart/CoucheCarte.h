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
// has X = 0 is left out. A file holds at most 60,001 lines.
#include <QString>
#include <vector>

namespace pelmora {

inline constexpr int LignesCoucheMax = 60001;

// One line of a layer file, single precision as the point arrays hold it.
struct PointNormalise {
    float x = 0.0f;
    float y = 0.0f;
};

enum class EtatCouche {
    Lue,          // every line read
    Illisible,    // missing or unreadable
    TropLongue,   // more than 60,001 lines: nothing of it is drawn
};

struct CoucheCarte {
    EtatCouche etat = EtatCouche::Illisible;
    // One point per line read, in file order (the end marker and what
    // follows it included); empty unless etat is Lue.
    std::vector<PointNormalise> points;
};

// The point a layer line holds.
PointNormalise LitLigneCouche(const QString& ligne);

// Reads a whole layer file.
CoucheCarte LitCoucheCarte(const QString& chemin);

// The position of a normalised point: latitude (North positive) and East
// longitude, degrees. Inverse of the layer's normalisation.
double latitudeCoucheDeg(PointNormalise point);
double longitudeEstCoucheDeg(PointNormalise point);

} // namespace pelmora
