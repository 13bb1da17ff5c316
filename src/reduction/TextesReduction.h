#pragma once
// The texts the navigator reads of a reduction, built from its numbers:
// one formatter per body for the eight detail lines, the tooltip of the
// sextant reading, the two result boxes and the settings fields as the
// reduction used them (the messages of a sight refused or suspect:
// reduction/TextesRefus.h). Decimal separators
// are the locale's (QLocale()), but for the fields' own texts; captions are
// the message table's.
#include "core/ResultatReduction.h"
#include "core/Visee.h"
#include "lang/TableMessages.h"

#include <QString>
#include <array>
#include <optional>

namespace pelmora {

// Number of detail lines of a reduction.
inline constexpr int NombreLignesDetail = 8;

struct DetailsReduction {
    std::array<QString, NombreLignesDetail> lignes;
    QString infoBulleHauteur;     // tooltip of the sextant reading: "He =  " and Hc
    QString azimut;               // Zn, "##0.0#"
    QString intercept;            // intercept, "#0.0#"
    // The height of eye and index correction fields as the reduction used
    // them, in the fields' own picture ("2,5", "0,0": core/ControleChamps.h,
    // TexteValeurChamp, whatever the locale); empty leaves the field as
    // typed.
    std::optional<QString> texteHauteurOeil;
    std::optional<QString> texteCollimation;
};

// The formatters, for a result with a line:
//  - Sun: dip, refraction, parallax (MSG 14, 15, 16 and minutes "00.00 '"),
//    Ho (MSG 17, degrees and minutes), Hc (MSG 19, signed), LHA and GHA
//    (MSG 28, 29, up to 7 digits and "° "), declination (MSG 18,
//    sexagesimal); both settings fields;
//  - Moon: dip, refraction, Ho, Hc, MSG 32, the topocentric declination
//    and right ascension (MSG 33), the diameter (MSG 31, "00.00 '"); the
//    index correction field;
//  - planets: dip, refraction, the horizontal parallax (MSG 16, "0.00 ''"),
//    Ho, Hc, MSG 34, right ascension (MSG 33, hours) and declination;
//  - stars: the same with "0.0'" for the parallax.
DetailsReduction DetailsSoleil(const ResultatReduction& r, const TableMessages& msg);
DetailsReduction DetailsLune(const ResultatReduction& r, const TableMessages& msg);
DetailsReduction DetailsPlanete(const ResultatReduction& r, const TableMessages& msg);
DetailsReduction DetailsEtoile(const ResultatReduction& r, const TableMessages& msg);
// The formatter of the body type.
DetailsReduction DetailsReductionAstre(TypeAstre type, const ResultatReduction& r, const TableMessages& msg);

// The pieces, for the formatters and their tests:
// a correction given in degrees, shown in minutes of arc with the picture
// "00.00" followed by " '" (dip, refraction, parallax lines);
QString texteCorrectionMinutes(double correctionDeg);
// the degree-minute form: whole degrees and whole minutes, both rounded
// down: floor(x) "° " floor((x − floor(x)) × 60) "'"; a negative value
// keeps the floor, so −0.5 reads "-1° 30'";
QString texteDegresMinutes(double angleDeg);
// the line of the computed altitude: " - " or " + " by the sign of Hc, then
// |Hc| in the degree-minute form;
QString texteHauteurCalculeeSignee(double hcDeg);
// the tooltip of the sextant reading: "He =  " and Hc in the degree-minute form;
QString infoBulleHauteurCalculee(double hcDeg);
// the two result boxes: intercept with "#0.0#", azimuth with "##0.0#".
QString texteAffichageIntercept(double interceptMilles);
QString texteAffichageAzimut(double znDeg);

} // namespace pelmora
