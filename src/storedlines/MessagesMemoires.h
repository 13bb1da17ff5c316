#pragma once
// The messages the stored lines and their panels add to the message table,
// in the interface language (from the language file or the program's
// built-in table).
#include "core/DroiteHauteur.h"
#include "lang/TableMessages.h"
#include "storedlines/Estime.h"
#include "storedlines/MemoireDroite.h"

#include <QString>

namespace pelmora {

// 51: slot Memoire (0 to 3) is damaged.
QString texteMemoireEndommagee(const TableMessages& msg, int memoire);
// 173: the key of a slot whose value is damaged, and that value as shown.
QString texteValeurMemoireIllisible(const TableMessages& msg, const QString& cle, const QString& valeur);
// 52: a transport with no sheet on the chart.
QString texteTransportSansCarte(const TableMessages& msg);
// 53: the target slot Memoire of a transport is empty.
QString texteCibleVide(const TableMessages& msg, int memoire);
// 54: a number that cannot be read, as typed.
QString texteValeurIllisible(const TableMessages& msg, const QString& texte);
// 130: slot Memoire (0 to 3) keeps a sight that gave no line; Raison, when
// not empty, says why it gave none (a line below).
QString texteMemoireEnregistreeSansDroite(const TableMessages& msg, int memoire, const QString& raison);
// 131: slot Memoire holds no line to show or to carry.
QString texteMemoireSansDroite(const TableMessages& msg, int memoire);
// 136, 137: what became of slot Memoire when the settings refused its save
// (the line not stored) or its erase (the slot not erased): it keeps what
// it held. The box adds it below why the settings could not be saved.
QString texteMemoireNonEnregistree(const TableMessages& msg, int memoire);
QString texteMemoireNonEffacee(const TableMessages& msg, int memoire);
// 132, 133, 135: a field of the dead-reckoning panel (Faute), named by its
// caption, with its text: no usable number, with an example of what the
// field takes (a course, a speed or a distance), or a negative speed or
// distance.
QString texteChampEstime(const TableMessages& msg, const FauteEstime& faute, const QString& nom,
                         const QString& texte);
// 134: a transport to the dead-reckoning point with no point.
QString texteSansPointEstime(const TableMessages& msg);
// 160, 161: the run that gave the dead-reckoning point (its start and end,
// course, distance and the position it started from), shown beside the
// point; Gardee when the point is kept while the fields' run has no length.
// 163 added: the position the run started from is that of a sight taken at
// another time than the run's start, named by its time; 164 instead: it is
// a point picked up, named by the run that gave it.
QString texteRouteEstime(const TableMessages& msg, const ResultatEstime& estime, bool gardee);
// 162: slot Memoire's fields give today the line DuJour, not the one stored
// with it.
QString texteDroiteDuJour(const TableMessages& msg, int memoire, const DroiteHauteur& duJour,
                          const MemoireDroite& stockee);

} // namespace pelmora
