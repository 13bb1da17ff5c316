#pragma once
// Villes: the cities file "Villes.txt" of the program folder.
//
// Single-byte text (Latin-1), one city per line, CR LF. Empty lines and
// every line holding ";" anywhere carry no city. A city line holds,
// separated by single blanks: latitude (degrees, North positive), longitude
// (degrees, WEST positive), a class field whose first character is the class
// digit, and the name, which runs to the end of the line. The fields are
// found by position (p counted from 1):
//   p1 = first blank; latitude = the first p1 characters; longitude = the
//   p1 + 1 characters from position p1; p3 = first blank at or after p1 + 4;
//   class = the character at p3 + 1; p4 = first blank at or after p3 + 3;
//   name = from p4 + 1 to the end.
// Numbers are read with the plain reading. Fields of the form "+DD.dd" and
// "+DDD.dd", and a class field of two characters, always read correctly:
//     +48.86 -002.35 1C Paris
//
// City classes: 0 the most important (see VillesDessin.h).
//
// Limits: see VillesLecture.h. An empty file (blanks and line ends only)
// reads Vide, one holding control characters Binaire.
#include "chart/VillesLecture.h"

#include <QString>
#include <vector>

namespace pelmora {

struct Ville {
    double latitudeDeg = 0.0;         // North positive
    double longitudeOuestDeg = 0.0;   // West positive
    int classe = 0;                   // 0 to 9
    QString nom;                      // may be empty
};

struct LectureLigneVille {
    LigneLue etat = LigneLue::SansEntree;
    Ville ville;
};

// One line of the cities file. A line without any blank, or whose class
// character is missing or not a digit, is Malformee; a line without a blank
// after its class field gives a city without a name.
LectureLigneVille LitLigneVille(const QString& ligne);

struct FichierVilles {
    EtatLecture etat = EtatLecture::Absent;
    std::vector<Ville> villes;
    Coupes coupes;                  // malformed lines skipped, the rest still read
};

FichierVilles LitVilles(const QString& chemin);
// The same for a content already read, within the given limits.
FichierVilles LitVilles(const ContenuTexte& texte, const LimitesLecture& limites = LimitesVillesObjets);

} // namespace pelmora
