#pragma once
// MemoireDroite: one of the four stored-line slots, as the settings store
// keeps it.
//
// Slot i (0 to 3, shown as "1" to "4", reached by F5 to F8) is 26 text
// values in section "Valeurs", each key the key name, "(", the slot digit
// and ")": "AS(0)", "T25(3)", "In(2)". The store compares keys without
// regard to case, so "in(2)" is "In(2)". The keys, in the order a save
// writes them:
//   AS      body type 0 Sun, 1 Moon, 2 planet, 3 star
//   Combo6  the star's position in the named-star list (a star only)
//   Combo7  the planet's position in the planet list (a planet only)
//   Bord    limb 0 upper, 1 lower, 2 centre (empty reads 1)
//   Hor     horizon 0 sea, 1 artificial (empty reads 0)
//   O4      unit of the seconds field 0 seconds, 1 hundredths (empty reads 1)
//   Nom     the sight's name, the slot button's tooltip
//   T3 T4 T5, Td0 Td1 Td2   UT hour, minute, second; day, month, year
//   T6 T7 T8 T9             estimated longitude and latitude, degrees and minutes
//   T10 T11 T12 T13 T25     height of eye, index error, sextant minutes,
//                           degrees, seconds or hundredths
//   Hem     "Nord" or "Sud";  Lon  "Est" or "Ouest"
//   In      intercept, thousandths of a nautical mile
//   Az      true azimuth, thousandths of a degree
//           (In and Az both empty: the slot keeps a sight that gave no line)
// The fields are kept as typed. Indexes are whole numbers. In and Az are
// written without regard to the locale, "." as the decimal point, with
// every digit the value needs, so that a slot reads back identical under
// any locale; a value an older store wrote with a decimal comma ("-2345,6")
// reads as well.
//
// States of a slot: never saved (no key), stored, erased (texts empty, In
// and Az "0", Nom "(F5)" to "(F8)"; Combo6, Combo7, O4 and T25 kept). A slot
// whose hour, minute and day are all empty holds no sight. A stored slot
// holds a line, or, with In and Az both empty, the fields and estimated
// position of a sight that gave none (no sextant reading, no body chosen):
// a position to take a course and distance from or to carry a line to, no
// line to show or to carry. A store written before such slots existed
// always wrote In and Az: its slots read as lines; one of the two empty
// alone reads 0, as it always did. A stored slot
// whose index lies outside its group, whose In or Az is no number, or one of
// whose values is longer than any field can be, is damaged: it is reported,
// with the key and its value (the field, for a field's key), and nothing of
// it is used. So is a slot one of whose fields holds a value
// the field's reading refuses (core/LectureVisee.h, refusDesValeurs: an
// hour "14.4", a latitude of 90° 59'), which names that field.
#include "core/DroiteHauteur.h"
#include "core/Visee.h"

#include <QString>
#include <optional>

namespace pelmora {

class Reglages;

inline constexpr int NombreMemoires = 4;
// The slots share the section of the main window's own settings.
inline const QString SectionMemoires = QStringLiteral("Valeurs");
// No value a save writes is longer: a field, a name, a number.
inline constexpr int LongueurMaxValeurMemoire = 256;
// Bounds of In and Az, thousandths: half a great circle, a full turn.
inline constexpr double InterceptMaxMillemes = 10800.0 * 1000.0;
inline constexpr double AzimutMaxMillemes = 360.0 * 1000.0;

// The key of a slot: Nom "In", slot 2 gives "In(2)".
QString cleMemoire(const char* nom, int memoire);

// What a slot holds.
struct MemoireDroite {
    // The sight's fields and options as they stood (champs.etoile is not
    // kept: the star is its list position).
    ChampsVisee champs;
    // Position of the star in the named-star list, -1 when none was chosen.
    int positionEtoile = -1;
    QString nom;
    // False when the sight gave no line: the slot keeps its fields and
    // position only, and Zn and Intercept are 0.
    bool aDroite = true;
    // The line: true azimuth, degrees, and intercept, nautical miles.
    float ZnDeg = 0.0f;
    float InterceptMilles = 0.0f;

    bool operator==(const MemoireDroite&) const = default;
};

enum class EtatMemoire { Vide, Enregistree, Endommagee };

// A key of a slot and its value as stored ("In(2)", "x").
struct ValeurMemoire {
    QString cle;
    QString valeur;
};

struct LectureMemoire {
    EtatMemoire etat = EtatMemoire::Vide;
    MemoireDroite memoire;   // meaningful when Enregistree
    // Endommagee for a field whose value its reading refuses (a value too
    // long for any field among them): that field.
    std::optional<Refus> refus;
    // Endommagee for any other key: the first value at fault.
    std::optional<ValeurMemoire> valeurEndommagee;
};

// Reads slot Memoire. NombreEtoiles: length of the named-star list, the
// bound of Combo6.
LectureMemoire LitMemoire(const Reglages& reglages, int memoire, int nombreEtoiles);

// Writes the 26 keys of a save (Combo6 only for a star, Combo7 only for a
// planet; In and Az empty for a slot without a line).
void EcritMemoire(Reglages& reglages, int memoire, const MemoireDroite& valeurs);

// The erase: every text empty but Combo6, Combo7, O4 and T25; In and Az "0";
// Nom "(F5)" to "(F8)".
void EffaceMemoire(Reglages& reglages, int memoire);
// Gives up the changes to slot Memoire's keys that no save took (a save or
// an erase refused): the slot reads again what the store's file holds.
void AbandonneMemoire(Reglages& reglages, int memoire);
// The name an erased slot shows: "(F5)" for slot 0 up to "(F8)".
QString nomMemoireEffacee(int memoire);

// The captions of a slot button's labels and its tooltip, each empty when
// its key is: "12 / 05 / 2009", "14:03:27", the name.
struct LegendesMemoire {
    QString date;
    QString heure;
    QString nom;
};
LegendesMemoire LitLegendesMemoire(const Reglages& reglages, int memoire);

// The line of a stored slot as it was stored (its In and Az), at the slot's
// own estimated position (existe false for a slot without a line).
DroiteHauteur DroiteDeMemoire(const MemoireDroite& memoire);

// The sight fields as a recall puts them in the window: the slot's fields,
// with the star's name (NomEtoile, the named-star list's entry at the
// slot's position) for a star. What the window reduces when the slot is
// shown, and what a redraw or a transport reduces without the window's
// fields (the limb is never Aucun in a slot LitMemoire read).
ChampsVisee ChampsDeRappel(const MemoireDroite& memoire, const QString& nomEtoile);

// True when the line a slot's fields give today (DuJour) differs from the
// line stored with it beyond the rounding of its In and Az: a store keeps
// them in thousandths, and an older one wrote seven significant digits
// that a decimal-comma locale read back to the thousandth (a slot of an
// earlier version whose fields now read otherwise, a year "26" read as
// 2026). A slot without a line, or no line today, is never said to differ.
bool DroiteDiffereDeMemoire(const MemoireDroite& memoire, const DroiteHauteur& duJour);

// A number as In and Az hold it, and back. The text is the shortest that
// reads back as the same double, "." as decimal point: 1000 times a
// single-precision value is exact in double precision and comes back whole
// when divided by 1000. The reading takes "." or "," and an exponent; an
// empty text is 0; anything else is no number.
QString texteNombreMemoire(double valeur);
std::optional<double> litNombreMemoire(const QString& texte);

} // namespace pelmora
