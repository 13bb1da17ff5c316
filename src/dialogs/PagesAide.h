#pragma once
// Where the help's pages are: the program folder's "aide" folder holds one
// folder of HTML pages per interface language, "FR" and "EN", each with the
// same page names and a contents page "index.html".
#include <QString>

namespace pelmora {

// The folder of the help in the language of LangFile ("\FR.txt" or
// "\EN.txt"; any other name gives the French help).
QString DossierAide(const QString& dossierProgramme, const QString& langFile);
// Its contents page.
QString SommaireAide(const QString& dossierProgramme, const QString& langFile);

} // namespace pelmora
