#pragma once
// DroiteHauteur: the line of position of one sight, as the reduction makes
// it and the plotting sheet draws it.
//
// One plain record, passed unchanged from the reduction to the chart; the
// stored lines, the sight files and the print sheet keep and redraw this
// same record, and a running fix moves it to another estimated position
// (only latEstimeeDeg and lonEstimeeDeg change).
//
// The line is the perpendicular to the azimuth Zn at InterceptMilles from
// the estimated position, toward the body when the intercept is positive.
#include "core/DateHeure.h"
#include "core/Visee.h"

namespace pelmora {

struct DroiteHauteur {
    // False when the sight gave no line: then nothing else means anything
    // and nothing may draw it. An intercept of 0 is a line like any other
    // (it passes through the estimated position).
    bool existe = false;
    // Estimated position the line was computed for: degrees, North and West
    // positive.
    float latEstimeeDeg = 0.0f;
    float lonEstimeeDeg = 0.0f;
    // True azimuth of the body, degrees clockwise from North, [0, 360].
    float ZnDeg = 0.0f;
    // Intercept, nautical miles, positive toward the body.
    float InterceptMilles = 0.0f;
    // The body: its kind, and for a planet its list index (0 Venus, 1 Mars,
    // 2 Jupiter, 3 Saturne), for a star its catalogue entry (1 to 246);
    // -1 for the Sun and the Moon.
    TypeAstre type = TypeAstre::Soleil;
    int indexAstre = -1;
    // The sight's date and UT as its fields read.
    DateHeureLue instant;
};

} // namespace pelmora
