#pragma once
// Where the user's places file "Utilisateur.txt" lives: in the program folder
// when the program may write there, otherwise in the user's data folder
// (QStandardPaths::AppDataLocation, which needs the application's name set).
// The places editor and the chart both ask here, so that they read and write
// the same file.
#include <QString>

namespace pelmora {

inline constexpr const char* NomFichierUtilisateur = "Utilisateur.txt";

// The path of the places file for the program folder DossierProgramme. The
// user's data folder may not exist yet: whoever writes the file creates it.
QString CheminFichierUtilisateur(const QString& dossierProgramme);

} // namespace pelmora
