#pragma once
// The copies of the settings file that the program's former settings store
// left in the temporary folder when it was killed. That store had QSettings
// parse copies: each read and each save made a folder "Pelmora-XXXXXX" (six
// letters or digits) in the temporary folder, holding "lu.ini" or
// "ecrit.ini", and removed it at once. The program makes none any more.
//
// POSIX.

#include <QString>

namespace pelmora {

// Removes from DossierTemporaire the folders that are surely such copies:
// named so, the user's own, private (0700) as that store made them, holding
// one or both of the plain files "lu.ini" and "ecrit.ini" of the user's and
// nothing else (an empty folder of that name is not surely one), all
// untouched for ten minutes (a running older version of the program holds
// its copy for a moment only). Anything else is left as it is, without a
// word.
void RetireCopiesAnciennesReglages(const QString& dossierTemporaire);

} // namespace pelmora
