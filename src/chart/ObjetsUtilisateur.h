#pragma once
// ObjetsUtilisateur: the user places file "Utilisateur.txt" of the program
// folder, as the chart reads it (the places editor writes it).
//
// Single-byte text (Latin-1), one place per line, CR LF. Empty lines and
// lines whose first character is ";" carry no place (a ";" further on does
// not matter). A place line holds, separated by single blanks: latitude
// (degrees, North positive), longitude (degrees, WEST positive), the radius
// of its circle (whole nautical miles) and the name to the end of the line:
//     +43.30 -005.37 10 Marseille
// Read by position as the cities (p1, latitude, longitude, p3 the blank
// after the longitude), then p4 = the first blank at or after p3 + 1,
// radius = the p4 - p3 characters from p3, blanks removed (plain reading),
// name = from p4 + 1 to the end.
//
// Limits: see VillesLecture.h. An empty file reads Vide, one holding
// control characters Binaire.
#include "chart/VillesLecture.h"

#include <QString>
#include <vector>

namespace pelmora {

struct ObjetUtilisateur {
    double latitudeDeg = 0.0;         // North positive
    double longitudeOuestDeg = 0.0;   // West positive
    double rayonMilles = 0.0;
    QString nom;                      // may be empty
};

struct LectureLigneObjet {
    LigneLue etat = LigneLue::SansEntree;
    ObjetUtilisateur objet;
};

// One line of the places file. A line without any blank, or without a blank
// after its longitude, is Malformee; a place without a blank after its radius
// has no name.
LectureLigneObjet LitLigneObjet(const QString& ligne);

struct FichierObjets {
    EtatLecture etat = EtatLecture::Absent;
    std::vector<ObjetUtilisateur> objets;
    Coupes coupes;                      // malformed lines skipped, the rest still read
};

FichierObjets LitObjetsUtilisateur(const QString& chemin);
// The same for a content already read, within the given limits.
FichierObjets LitObjetsUtilisateur(const ContenuTexte& texte,
                                   const LimitesLecture& limites = LimitesVillesObjets);

} // namespace pelmora
