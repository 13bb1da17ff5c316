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
// The reader reads a file as the first writer's reader did: a line the file
// lacks reads as an empty line, and lines 23 to 31 are read and ignored. An
// empty line gives what an empty line always gave: an empty field (lines 1
// to 14, 17: the seconds field reads 00), South (15), West (16), the Sun
// (18), the sea horizon without its handler (19), the lower limb (20),
// hundredths (21), the first entry of the list (22). Line 22 counts for a
// planet or a star only. So an 18-line file, ending with the body, loads
// with the sea horizon, the lower limb and hundredths.
//
// It takes a file only when every line holds what its field or choice can
// hold and the sight as a whole is one the window would reduce; anything
// else is refused, and says why:
//  - more than TailleMaxFichierVisee bytes, or more than LignesMaxFichierVisee
//    lines: too long;
//  - a control character other than a tab or a line end (a NUL byte, a CR
//    alone): not text, with the line that holds it;
//  - fewer than LignesMinFichierVisee lines (a field the sight needs would be
//    empty): short;
//  - a field line that holds no value its field takes (the reading and
//    bounds of core/ControleChamps.h, as the check on leaving the field
//    takes it; an empty line is an empty field), a keyword other than the
//    two of its line (blanks around it do not count), a number outside its
//    choices: the line is out of range;
//  - every line passed but the sight refused as a whole, as "Calcul" would
//    refuse it typed (core/LectureVisee.h: a field empty, a date that does
//    not exist, a latitude beyond 90° with its minutes...): the sight is
//    refused, with the field at fault.
// A sight whose only fault is a sextant reading of 0 or none at all (its
// degrees and minutes empty) is taken: a position noted before the
// reading, with its time, that gives no line; "Sauve" writes it and "Ouvre"
// puts it back in the fields, as a slot keeps one.
// Line ends: CR LF or LF alone. Nothing depends on the locale: the heights
// of eye and index errors take "," and "." alike.
#include "core/Visee.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace pelmora {

// A limit no sight file reaches: 31 short lines are some 200 bytes.
inline constexpr qsizetype TailleMaxFichierVisee = 4096;
inline constexpr int LignesFichierVisee = 21;           // every sight, as written
inline constexpr int LignesFichierViseeListe = 22;      // a planet or a star sight, as written
inline constexpr int LignesMinFichierVisee = 14;        // up to the sextant degrees: every field a sight needs
inline constexpr int LignesMaxFichierVisee = 31;        // lines 23 to 31 are read and ignored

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
    PasDuTexte,         // ligne (from 1): the line that holds a byte that is no text
    HorsLimites,        // ligne (1 to 22) and its texte
    ViseeRefusee,       // visee: the sight's refusal, the field at fault
};

struct RefusFichierVisee {
    DefautFichierVisee defaut = DefautFichierVisee::HorsLimites;
    int nombreLignes = 0;
    int ligne = 0;
    QString texte;
    std::optional<Refus> visee;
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
