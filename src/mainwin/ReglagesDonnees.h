#pragma once
// The global settings of the main window (section "Valeurs"): what start-up
// restores and what the exit writes. Widget-free.
#include <QString>
#include <QStringList>
#include <array>

namespace pelmora {

class Reglages;
class TableMessages;

inline const QString SectionValeurs = QStringLiteral("Valeurs");

// The values read at start-up. Each goes through the check its field or
// control makes of a typed value (the fields' one reading,
// core/ControleChamps.h); a stored value that fails it (a "T8" of 95 or
// 45.5, a "T10" of 1e308, a "C2" of "x", a "Prec" of 7, a "Langue" of
// "anglais") gives its default, as an absent or blank key does, and its key
// is listed in Refusees. The minutes that take the latitude beyond 90° ("T8"
// 90, "T9" 30) or the longitude beyond 180° are refused so.
struct ReglagesDemarrage {
    QString T6, T7, T8, T9, T10, T11;   // texts as the fields show them
    QString Hem, Lon;                    // "Nord"/"Sud", "Est"/"Ouest"
    int C2 = 1;                          // Check2, 0 to 2
    bool opCarte0 = false;
    bool opCarte1 = true;
    std::array<int, 4> c1 = {1, 1, 1, 1};   // Check1(0..3), 0 to 2
    int Prec = 0;                        // Option4 index, 0 or 1
    int Langue = 0;                      // 0 French, 1 English
    QStringList refusees;                // keys whose stored values were unusable, as read
};

ReglagesDemarrage LitReglagesDemarrage(const Reglages& reglages);

// What the exit writes, as the controls show it.
struct ReglagesSortie {
    QString T6, T7, T8, T9;
    bool nord = false;   // OptN(0)
    bool est = false;    // OptE(0)
    QString T10, T11;
    int C2 = 1;
    bool opCarte0 = false;
    bool opCarte1 = true;
    std::array<int, 4> c1 = {1, 1, 1, 1};
};

// Writes the 15 keys in the order "T6", "T7", "T8", "T9", "Hem", "Lon",
// "T10", "T11", "C2", "opCarte0", "opCarte1", "C1 0" to "C1 3", then makes
// them last. False when the store could not be written.
bool EcritReglagesSortie(Reglages& reglages, const ReglagesSortie& valeurs);

// What a box says when the store could not be saved: message 35, where the
// store lasts, why it failed and what to do: when its file could not be
// read, the reason and that it is not written over (message 154); when the
// save would have made it larger than the store reads, message 155; when
// it may not be written, message 41.
QString TexteReglagesNonEnregistres(const Reglages& reglages, const TableMessages& msg);

// What the start-up's box says when the store's file could not be read
// (Reglages::lectureRefusee): where it is, why, and what the navigator can
// do (message 150); its buttons are messages 151 (start with the defaults)
// and 152 (quit).
QString TexteReglagesIllisibles(const Reglages& reglages, const TableMessages& msg);

// Texts of a Boolean in the store.
QString TexteBooleen(bool valeur);

} // namespace pelmora
