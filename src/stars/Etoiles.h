#pragma once
// The program's star catalogue: 246 bright stars, mean places for J2000.0,
// as text records built into the program, and the 26 navigation stars with
// their proper motions.
//
// Record: "(" + Bayer field + ")" + name + "X" + right ascension + "X" +
// declination. The Bayer field is five characters: a Latin letter standing
// for the Greek letter of the designation (a for alpha, b for beta, g for
// gamma, q for theta...; shown in a Symbol font), a blank and the
// three-letter constellation. Records 1 to 156 are named, in alphabetical
// order ignoring case; records 157 to 246 are unnamed, in increasing right
// ascension.
// Right ascension forms: hh:mm,m (a tenth of a minute), hh:mm:ss,s,
// hh:mm:ss and hh:mm:ss.s. Declination forms: +dd:mm, +dd,mm, +dd:mm:ss and
// +dd:mm:s, with "+" or "-" ("-00:18" is -0.3 deg).
// The places are the Hipparcos places at J2000.0 rounded to the last digit
// of each record (a test checks every record against Hipparcos and the Yale
// Bright Star Catalogue); the proper motions of the navigation stars are
// Hipparcos's, in seconds of time and seconds of arc per year.
#include "core/DateHeure.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace pelmora {

inline constexpr int NombreEtoiles = 246;
inline constexpr int NombreEtoilesNommees = 156;
inline constexpr int NombreEtoilesNavigation = 26;

// One navigation star: its name (the catalogue name, case included) and its
// annual proper motion.
struct EtoileNavigation {
    const char* nom;
    int index;                       // its catalogue entry, 1 to 246
    double muAlphaSParAn;            // in right ascension, seconds of time per year
    double muDeltaSecArcParAn;       // in declination, seconds of arc per year
};

// The 26 navigation stars, in the order the visible-star list and the sky
// view go through them (Regulus first, Castor last).
extern const std::array<EtoileNavigation, NombreEtoilesNavigation> EtoilesNavigation;

// A catalogue record split into its fields.
struct FicheEtoile {
    QString enregistrement;          // the whole record (Etoile)
    QString bayer;                   // the five-character Bayer field: "q Eri"
    QString nom;                     // the name, empty for records 157 to 246
    QString adDec;                   // right ascension "X" declination: "02:58,3X-40:18"
};

// Right ascension and declination, degrees.
struct PositionEquatoriale {
    double ascensionDroiteDeg = 0.0; // alpha; after precession not brought back to [0, 360)
    double declinaisonDeg = 0.0;     // delta
};

// Right ascension text, any of the four forms, in degrees: "02:58,2" is
// 2 h 58.2 min (a tenth of a minute is six seconds), "01:37:42,6" and
// "09:08:22.3" carry tenths of a second. Empty when the text is none of them.
std::optional<double> LitAscensionDroite(const QString& texte);

// Declination text, any of the four forms, in degrees. Empty when the text
// is none of them.
std::optional<double> LitDeclinaison(const QString& texte);

class CatalogueEtoiles {
public:
    // Loads and splits the records (InitEtoiles).
    CatalogueEtoiles();

    // InitEtoiles: stores the 246 records in catalogue order, then splits
    // them (DecoupeEtoiles).
    void InitEtoiles();
    // DecoupeEtoiles: splits every record into Bayer field, name and
    // coordinates, and lists the names in order.
    void DecoupeEtoiles();

    // Record i, 1 to 246.
    const FicheEtoile& fiche(int index) const;
    // The 156 names in catalogue order (the star list: list position i - 1
    // is entry i).
    const QStringList& noms() const { return noms_; }
    // Entry of a name, compared exactly (case included); empty when unknown.
    std::optional<int> indexDuNom(const QString& nom) const;
    // The proper motion of entry i: that of the navigation star of the same
    // name, else none. Returns the navigation record, or nullptr.
    const EtoileNavigation* etoileNavigation(int index) const;

    // CoordEtoile: position of entry `index` (1 to 246), degrees. The star
    // chosen in the star list is entry (list position + 1).
    // Without precession: the catalogued J2000.0 place.
    // With precession: carried from J2000.0 to 0 h UT of the day of `date`
    // (JourJulien0hTU of its day, month and year; the time is not read) by the
    // navigation star's proper motion (none for other stars) and the annual
    // precession
    //   m  = 3.07496 + 0.00186 T s,  n = 1.33621 - 0.00057 T s,
    //   n" = 20.0431 - 0.0085 T ",
    //   dAlpha = (m + n sin(alpha) tan(delta) + mu_alpha) * 100 T  (s of time)
    //   dDelta = (n" cos(alpha) + mu_delta) * 100 T                (")
    // (Meeus, Astronomical Algorithms, 2nd ed. 1998, eq. 21.1), T in Julian
    // centuries from JD 2451545.0, angles through kDegEnRad. The terms in T
    // squared left out, the place drifts from a rigorous precession (IAU
    // 2006) about as the square of the time from 2000, most near the poles:
    // from 2000 to the end of 2035, Polaris at most 0.99' until the end of
    // 2026 and 1.74' until the end of 2035, every other record 0.11' at most.
    // Index outside 1 to 246: empty.
    std::optional<PositionEquatoriale> CoordEtoile(int index, bool precession = false,
                                                   const DateHeureLue& date = {}) const;
    // The place of date the program shows and reduces a star at: CoordEtoile
    // with precession to 0 h UT of the instant's day. The live position, the
    // sky view and a sight taken at that instant all use it.
    std::optional<PositionEquatoriale> PlaceDuJour(int index, const DateHeureTu& instant) const;

private:
    std::vector<FicheEtoile> fiches_;   // entry 0 unused, 1 to 246
    std::vector<PositionEquatoriale> positions_; // parsed once, same indexing
    std::vector<const EtoileNavigation*> navigation_; // same indexing, nullptr when none
    QStringList noms_;
};

} // namespace pelmora
