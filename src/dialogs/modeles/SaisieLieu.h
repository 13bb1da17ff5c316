#pragma once
// A place as the places editor's fields give it, and back.
//
// The fields: the name; latitude degrees and minutes with North or South;
// longitude degrees and minutes with East or West; the radius. MinouCent
// says what the minute fields hold: 60 for minutes of arc, 100 for
// hundredths of a degree.
//
// Every field is checked before a place is made of them, so that the line
// written is one the chart reads back field for field:
//   - degrees: a whole number, up to 90 for a latitude and 180 for a
//     longitude; minutes: empty (0) or a number, "." or "," as separator,
//     below 60 (below 100 for hundredths); the whole angle within the limit;
//   - the minutes become hundredths of a degree, rounded to the nearest:
//     30' gives .50, 20' gives .33; hundredths that round to 100 carry into
//     the degrees (45°59.8' is written +46.00);
//   - radius: a number rounded to a whole one with halves to the even one,
//     0 to RayonMaxMilles;
//   - name: not blank, at most LongueurMaxNomLieu characters, none of them a
//     control character nor one the single-byte file cannot hold.
#include <QString>
#include <optional>

#include "dialogs/modeles/FichierLieux.h"

namespace pelmora {

inline constexpr int RayonMaxMilles = 999;
inline constexpr int LongueurMaxNomLieu = 200;

// Minute fields in minutes of arc (60) or hundredths of a degree (100).
inline constexpr int MinutesArc = 60;
inline constexpr int CentiemesDegre = 100;

// The coordinate text for degrees and minutes as typed: "+" when Positif
// (North, or West for a longitude), else "-"; at least two digits of
// degrees; "."; two digits of hundredths. Nothing when a field is refused.
std::optional<QString> TexteCoordonnee(const QString& degres, const QString& minutes, bool positif,
                                       int MinouCent, int degresMax);

// A stored coordinate text shown in the fields: the whole degrees of its
// value with at least two digits, the rest times MinouCent rounded, in two
// digits (a rest that rounds to MinouCent carries into the degrees), and
// whether the value is above 0 (so that exactly 0 shows South, or East).
struct CoordonneeAffichee {
    QString degres;
    QString minutes;
    bool positif = false;
};
CoordonneeAffichee AfficheCoordonnee(const QString& texte, int MinouCent);

std::optional<int> LitRayon(const QString& texte);
bool NomLieuValide(const QString& nom);

// What the fields hold.
struct SaisieLieu {
    QString nom;
    QString degresLatitude, minutesLatitude;
    bool nord = true;
    QString degresLongitude, minutesLongitude;
    bool est = true;
    QString rayon;
};

// The first field refused, in the order the fields are checked.
enum class ChampRefuse { Aucun, Nom, Latitude, Longitude, Rayon };

struct LieuSaisi {
    std::optional<LieuUtilisateur> lieu;
    ChampRefuse refuse = ChampRefuse::Aucun;
};

LieuSaisi LitSaisieLieu(const SaisieLieu& saisie, int MinouCent);

// The fields showing a place.
SaisieLieu SaisieDepuisLieu(const LieuUtilisateur& lieu, int MinouCent);

} // namespace pelmora
