#pragma once
// The sight file (".LoP"): one sight as the navigator entered it, never a
// result (a loaded sight is always reduced again). Widget-free: bytes to the
// record and back; the window reads and writes the disk and its controls.
//
// Single-byte text, one value per line, CR LF line ends; 21 lines, and a
// 22nd for a planet or a star sight:
//    1  UT hours           8  longitude minutes    15  "Nord" or "Sud"
//    2  UT minutes         9  latitude degrees     16  "Est" or "Ouest"
//    3  UT seconds        10  latitude minutes     17  sextant seconds or hundredths
//    4  day               11  height of eye (m)    18  body, number form: 0 Sun,
//    5  month             12  index error (')          1 Moon, 2 planet, 3 star
//    6  year              13  sextant minutes      19  horizon: "NATU" or "ARTI"
//    7  longitude degrees 14  sextant degrees      20  limb, number form: 0 upper,
//                                                      1 lower, 2 centre
//    21 unit of line 17: "0" seconds, "1" hundredths of a minute
//    22 planet or star only: its position in its list, number form (-1: none)
// Lines 1 to 14 and 17 are the fields' texts as they stand. Number form: the
// whole number with a blank before it (a "-" when negative) and a blank after.
//
// The reader takes a file only when every line holds what the writer could
// have written there; anything else is refused, and says why:
//  - more than TailleMaxFichierVisee bytes, or more than 22 lines (a Sun or
//    Moon sight's 22nd line may be there, empty): too long;
//  - a control character other than a tab or a line end: not text;
//  - fewer than 21 lines, or 21 for a planet or a star: short;
//  - a field line that the field's own check would empty when the navigator
//    leaves it (core/ControleChamps.h; an empty line is an empty field), a
//    sextant fraction other than two digits at most, a keyword other than
//    the two of its line (blanks around it do not count), a number outside
//    its choices: the line is out of range.
// Line ends: CR LF or LF alone. Line 19 may be empty (the sea horizon, its
// handler not run), line 20 too (lower limb), 21 (hundredths) and 22 (the
// first entry of the list), as the first writer's files may hold them.
// Nothing depends on the locale: the heights of eye and index errors take
// "," and "." alike.
#include "core/Visee.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace pelmora {

// A limit no sight file reaches: 22 short lines are some 100 bytes.
inline constexpr qsizetype TailleMaxFichierVisee = 4096;
inline constexpr int LignesFichierVisee = 21;           // every sight
inline constexpr int LignesFichierViseeListe = 22;      // a planet or a star sight

// The sight as its file holds it.
struct ViseeFichier {
    // The fields and options. The star is held by its list position
    // (indexListe), not by champs.etoile, which the reader leaves empty; for a
    // planet the reader also puts indexListe into champs.indexPlanete.
    ChampsVisee champs;
    // Line 22: the position in the planet list (Venus, Mars, Jupiter,
    // Saturne) or in the star list; -1 when none is chosen.
    int indexListe = -1;
    // False when line 19 was empty: the sea horizon, chosen without its
    // handler (the sextant fields keep their colour, the limb its state).
    bool horizonEcrit = true;
};

// The file's bytes (CR LF line ends). A line break inside a field text would
// cut the file: it is written as a blank.
QByteArray TexteFichierVisee(const ViseeFichier& visee);

enum class DefautFichierVisee {
    TropCourt,          // nombreLignes: the lines found
    TropLong,
    PasDuTexte,
    HorsLimites,        // ligne (1 to 22) and its texte
};

struct RefusFichierVisee {
    DefautFichierVisee defaut = DefautFichierVisee::HorsLimites;
    int nombreLignes = 0;
    int ligne = 0;
    QString texte;
};

// What the reader made of a file: the sight, or why it was refused.
struct LectureFichierVisee {
    std::optional<ViseeFichier> visee;
    std::optional<RefusFichierVisee> refus;
};

// The lists line 22 indexes: the star list's and the planet list's sizes.
struct TaillesListes {
    int etoiles = 0;
    int planetes = 4;
};

LectureFichierVisee LitFichierVisee(QByteArrayView octets, TaillesListes listes);

} // namespace pelmora
