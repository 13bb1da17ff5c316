#pragma once
// The user's places file as the places editor reads and writes it.
//
// "Utilisateur.txt" (platform/FichierUtilisateur.h says where it lives):
// single-byte text (Latin-1), one place per line, CR LF line ends, four
// fields separated by single blanks, the name running to the end of the line:
//     +45.50 -05.25 3 Pointe Nord
//   1 latitude:  "+" North, "-" South, the degrees with at least two digits,
//                ".", the hundredths of a degree in two digits;
//   2 longitude: West positive ("+" West, "-" East), the same form with two
//                or three digits of degrees;
//   3 radius of the place's circle, whole nautical miles;
//   4 name, blanks included.
// Empty lines and lines whose first character is ";" carry no place; the
// editor does not keep them, so its next save drops them.
//
// The editor reads a line by its blanks: the latitude text before the first
// blank, the longitude text up to the second, the radius up to the third
// (blanks trimmed, a number with "." or "," rounded to a whole number with
// halves to the even one, within -32768 to 32767), the name after it. The
// coordinate texts are kept as they stand.
//
// Nothing of a file is lost by saving it again: a place the user has not
// changed is written back byte for byte as it was read, and so is every line
// the editor cannot show (fewer than three blanks, a radius that is not a
// number, a line longer than LongueurMaxLigneLieu, places beyond
// NombreMaxLieux), in its place among the others. A file larger than
// TailleMaxFichierLieux is not read, and the editor must then not write it.
// The editor writes only lines that the chart's reader reads field for field
// (see SaisieLieu.h for the checks that make them so).
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/FichierDisque.h"

namespace pelmora {

// Limits no real file reaches: a place line is some 20 to 60 characters,
// and a list of a few hundred places is already long.
inline constexpr int NombreMaxLieux = 2001;
inline constexpr int LongueurMaxLigneLieu = 1000;
inline constexpr qint64 TailleMaxFichierLieux = 8 * 1024 * 1024;

struct LieuUtilisateur {
    QString LatUtil;      // latitude text as stored, North "+": "+45.50"
    QString LonUtil;      // longitude text as stored, West "+": "-05.25"
    int RayonUtil = 0;    // radius of the circle, nautical miles
    QString NomUtil;      // the name, blanks kept

    bool operator==(const LieuUtilisateur&) const = default;
};

// One line of the file (without its line end), as the editor reads it;
// nothing when it carries no place or cannot be read.
std::optional<LieuUtilisateur> LitLigneLieu(const QByteArray& ligne);

// The line written for a place (without its line end), in Latin-1.
QByteArray LigneLieu(const LieuUtilisateur& lieu);

// The places of the file in their order, with the lines that could not be
// shown kept where they stood.
class ListeLieux {
public:
    // The places shown, 0 to nombre() - 1, in file order.
    int nombre() const { return static_cast<int>(positions_.size()); }
    const LieuUtilisateur& lieu(int i) const;
    bool pleine() const { return nombre() >= NombreMaxLieux; }
    // Lines kept as they were read without a place shown for them.
    int lignesConservees() const { return static_cast<int>(lignes_.size() - positions_.size()); }

    // A new place after every line of the file; refused (false) when full.
    bool ajoute(const LieuUtilisateur& lieu);
    // Place i replaced, or removed; refused (false) for an i out of range.
    bool remplace(int i, const LieuUtilisateur& lieu);
    bool supprime(int i);

    // The whole file's content, each line ended by CR LF.
    QByteArray contenu() const;
    // The list a file's content holds (line ends CR LF, or LF alone).
    static ListeLieux depuisContenu(const QByteArray& contenu);

private:
    struct Ligne {
        QByteArray lue;                        // as read; empty for a new or changed place
        std::optional<LieuUtilisateur> lieu;   // the place shown; none for a line kept unread
    };
    void indexe();

    std::vector<Ligne> lignes_;
    std::vector<std::size_t> positions_;   // line of each place shown
};

enum class EtatFichierLieux {
    Lu,          // read (also when some lines are kept unread)
    Absent,      // no file yet: an empty list, the first save creates it
    Illisible,   // exists but cannot be read: it must not be written over
    TropGrand,   // larger than TailleMaxFichierLieux: not read, not to be written over
};

struct LectureFichierLieux {
    EtatFichierLieux etat = EtatFichierLieux::Absent;
    ListeLieux liste;
    std::optional<ErreurFichier> erreur;   // Illisible: why
};

LectureFichierLieux LitFichierLieux(const QString& chemin);

// Writes the list to Chemin as a whole or not at all (the file is replaced
// only once the new content is complete), creating its folder when needed.
// Why it could not be written; nothing when written.
std::optional<ErreurFichier> EcritFichierLieux(const QString& chemin, const ListeLieux& liste);

} // namespace pelmora
