#pragma once
// One sight, in the two shapes it takes on the road from "Calcul" to the
// line on the chart:
//  - ChampsVisee: the fields as the navigator typed them and the options as
//    chosen, texts exactly as they stand (the main window reads its controls
//    into it; a sight file or a stored line will fill it the same way);
//  - Visee: the sight read from those fields once (LitVisee,
//    core/LectureVisee.h): numbers, the instant, the estimated position.
// The reductions take a Visee and touch no widget and no text of a field.
//
// A sight that gives no line says why with a Refus: the field at fault
// (ChampVisee) and the reason (MotifRefus). The reader refuses a field that
// holds no value its check accepts; a reduction refuses what only it can
// see (no body chosen, a date its theory does not take). The text, in the
// interface language, is built where the navigator reads it (texteRefus,
// reduction/TextesReduction.h).
#include "core/DateHeure.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace pelmora {

enum class TypeAstre { Soleil = 0, Lune = 1, Planete = 2, Etoile = 3 };
enum class UniteFraction { Secondes = 0, Centiemes = 1 };
enum class Horizon { Normal = 0, Artificiel = 1 };
enum class Bord { Superieur = 0, Inferieur = 1, Centre = 2, Aucun = -1 };

// The fields of a sight, in the order the navigator fills them (their
// bounds: core/ControleChamps.h).
enum class ChampVisee {
    Jour,            // day of the date
    Mois,
    Annee,
    Heure,           // UT: 0 to 23
    Minute,          // 0 to 59
    Seconde,         // 0 to 59
    LatitudeDeg,     // estimated latitude, degrees 0 to 90
    LatitudeMin,     // and minutes 0 to 59
    LongitudeDeg,    // estimated longitude, degrees 0 to 180
    LongitudeMin,    // and minutes 0 to 59
    HauteurOeil,     // height of eye, metres, 0 to 1000
    Collimation,     // index correction, minutes of arc, -60 to 60
    DegresSextant,   // sextant reading: degrees, 0 to 90 (180 with the artificial horizon)
    MinutesSextant,  // its minutes, 0 to 59
    FractionSextant, // its seconds of arc (0 to 59) or hundredths of a minute (0 to 99)
    Astre,           // the star or planet chosen in its list
};

// Why a sight gives no line.
enum class MotifRefus {
    ChampVide,             // a field the reduction needs is empty (never filled, or emptied by its check)
    ValeurRefusee,         // a field holds no number, or one outside its bounds
    DateInexistante,       // the day, month and year form no date of the calendar (31/02)
    AngleHorsLimite,       // degrees and minutes each accepted, together beyond their limit (latitude 90° 30')
    LectureNulle,          // sextant reading 0: the sight was not taken
    DateImpossible,        // the date and time form no instant the body's theory takes
    AstreAChoisir,         // no star or planet chosen in its list
    PositionIncalculable,  // the body's place cannot be computed for that date
};

struct Refus {
    Refus() = default;
    Refus(ChampVisee champ, MotifRefus motif, int minimum = 0, int maximum = 0, QString texte = {})
        : champ(champ), motif(motif), minimum(minimum), maximum(maximum), texte(std::move(texte))
    {
    }

    ChampVisee champ = ChampVisee::DegresSextant;   // the field at fault
    MotifRefus motif = MotifRefus::LectureNulle;
    // For an empty field or a value refused: the bounds the field takes
    // (whole numbers) and its text as it stood; for a date that does not
    // exist, the date as typed, "day/month/year"; for an angle beyond its
    // limit, the limit in degrees (maximum) and the angle as read
    // ("90° 59'", "90° 00' 30''", "90° 00.50'").
    int minimum = 0;
    int maximum = 0;
    QString texte;
    // A reading of 0 whose degrees and minutes fields are both empty: none
    // was typed.
    bool lectureVide = false;
};

// The sight as typed and chosen.
struct ChampsVisee {
    QString jour, mois, annee;
    QString heure, minute, seconde;
    QString degresLatitude, minutesLatitude;
    bool nord = true;     // North chosen
    bool sud = false;     // South chosen: the latitude is negative
    QString degresLongitude, minutesLongitude;
    bool est = false;     // East chosen: the longitude is negative (West positive)
    QString degresSextant, minutesSextant, fractionSextant;
    UniteFraction unite = UniteFraction::Secondes;
    QString hauteurOeil, collimation;
    Horizon horizon = Horizon::Normal;
    Bord bord = Bord::Inferieur;
    TypeAstre type = TypeAstre::Soleil;
    // The star list's text (empty when no star is chosen) and the planet
    // list's index (-1 when none).
    QString etoile;
    int indexPlanete = -1;

    bool operator==(const ChampsVisee&) const = default;
};

// The text fields of a sight with their names, in the order of ChampVisee
// (the body's list apart).
inline std::array<std::pair<ChampVisee, const QString*>, 15> textesDesChamps(const ChampsVisee& c)
{
    return {{
        {ChampVisee::Jour, &c.jour},
        {ChampVisee::Mois, &c.mois},
        {ChampVisee::Annee, &c.annee},
        {ChampVisee::Heure, &c.heure},
        {ChampVisee::Minute, &c.minute},
        {ChampVisee::Seconde, &c.seconde},
        {ChampVisee::LatitudeDeg, &c.degresLatitude},
        {ChampVisee::LatitudeMin, &c.minutesLatitude},
        {ChampVisee::LongitudeDeg, &c.degresLongitude},
        {ChampVisee::LongitudeMin, &c.minutesLongitude},
        {ChampVisee::HauteurOeil, &c.hauteurOeil},
        {ChampVisee::Collimation, &c.collimation},
        {ChampVisee::DegresSextant, &c.degresSextant},
        {ChampVisee::MinutesSextant, &c.minutesSextant},
        {ChampVisee::FractionSextant, &c.fractionSextant},
    }};
}

// The sight read.
struct Visee {
    // The date and time fields by their reading (core/ControleChamps.h): the
    // year in the 2000s from 0 to 99; 0 for a field that holds no value.
    DateHeureLue lue;
    // UT of the sight in decimal hours: (h / 24 + m / 1440 + s / 86400) * 24.
    double heureViseeH = 0.0;
    // The same fields taken to the whole unit when they form a calendar date
    // and a time of day (no 31st of a 30-day month, no day or month 0, no
    // hour 24); empty otherwise.
    std::optional<DateHeureTu> instant;
    // Estimated position (LatEstimee, LonEstimee): degrees, North and West
    // positive, single precision.
    float latEstimeeDeg = 0.0f;
    float lonEstimeeDeg = 0.0f;
    // Sextant reading Hs, degrees; 0 when the sight was not taken.
    double hsDeg = 0.0;
    // The sextant fields as the reading took them, for the fields to show:
    // the seconds field "00" when it was empty, with a 0 after a single
    // digit (read as tens); red when it holds more than 60 seconds (used all
    // the same); the degrees and minutes fields "00" each when both read 0.
    QString texteFraction;
    bool fractionEnRouge = false;
    bool degresMinutesNuls = false;
    // Height of eye (metres) and index correction (minutes of arc); empty
    // when the field cannot be read as a number.
    std::optional<double> hauteurOeilM;
    std::optional<double> collimationMinArc;
    Horizon horizon = Horizon::Normal;
    Bord bord = Bord::Inferieur;
    TypeAstre type = TypeAstre::Soleil;
    QString etoile;
    int indexPlanete = -1;
    // The first field at fault, in the order of ChampVisee, or the reading
    // of 0; empty when every field a reduction reads holds a value its
    // check accepts (core/LectureVisee.h).
    std::optional<Refus> refus;
};

} // namespace pelmora
