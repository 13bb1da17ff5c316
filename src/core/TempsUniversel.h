#pragma once
// The UTC clock texts and the UTC time of day.
//
// The clock is read through an Horloge (platform/Horloge.h), so tests can
// freeze it. Every reader reads the clock right before it uses the texts;
// nothing is kept between calls.
#include "core/DateHeure.h"
#include "platform/Horloge.h"

#include <QString>

namespace pelmora {

// The four UTC clock texts and the record they were written from.
struct TextesHeureTU {
    TempsSysteme temps;     // the system UTC as read
    QString HeureGMT;       // "hh:mm:ss", each field with the picture "00"
    QString JourGMT;        // day of month, picture "00": "05"
    QString MoisGMT;        // month 1 to 12, picture "00": "01"
    QString AnneeGMT;       // year, picture "00" (four digits stay four): "2026"
};

// The clock texts of a UTC record (no clock read).
TextesHeureTU TextesHeureTUDepuis(const TempsSysteme& temps);

// LitDateHeureTU: reads the system UTC from the clock and writes the four
// clock texts. Milliseconds and the day of week are not used.
// Example: 2026-01-05 09:05:03 UTC gives "09:05:03", "05", "01", "2026".
TextesHeureTU LitDateHeureTU(const Horloge& horloge);

// The clock's UTC instant as a calendar date and time (whole second), read
// once: date and time of day of the same reading.
DateHeureTu dateHeureHorloge(const Horloge& horloge);

// HeureTUFraction: the UTC time of day as a fraction of a day, single
// precision: (hour + minute/60 + second/3600) / 24, in [0, 1).
// Milliseconds are ignored: 12:00:00.999 gives exactly 0.5.
float HeureTUFraction(const Horloge& horloge);

} // namespace pelmora
