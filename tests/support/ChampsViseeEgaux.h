#pragma once
// Two sights' fields and choices compared one by one, each field named in a
// failure: the texts as typed, the hemispheres, body, horizon, limb and unit,
// and the list entry of a star (its name) or a planet (its position).
#include <gtest/gtest.h>

#include "core/Visee.h"

namespace pelmora::test {

inline void ExigeMemesChamps(const ChampsVisee& a, const ChampsVisee& b)
{
    const std::pair<const char*, std::pair<QString, QString>> textes[] = {
        {"heure", {a.heure, b.heure}},
        {"minute", {a.minute, b.minute}},
        {"seconde", {a.seconde, b.seconde}},
        {"jour", {a.jour, b.jour}},
        {"mois", {a.mois, b.mois}},
        {"annee", {a.annee, b.annee}},
        {"degresLongitude", {a.degresLongitude, b.degresLongitude}},
        {"minutesLongitude", {a.minutesLongitude, b.minutesLongitude}},
        {"degresLatitude", {a.degresLatitude, b.degresLatitude}},
        {"minutesLatitude", {a.minutesLatitude, b.minutesLatitude}},
        {"hauteurOeil", {a.hauteurOeil, b.hauteurOeil}},
        {"collimation", {a.collimation, b.collimation}},
        {"minutesSextant", {a.minutesSextant, b.minutesSextant}},
        {"degresSextant", {a.degresSextant, b.degresSextant}},
        {"fractionSextant", {a.fractionSextant, b.fractionSextant}},
    };
    for (const auto& [nom, valeurs] : textes)
        EXPECT_EQ(valeurs.first.toStdString(), valeurs.second.toStdString()) << nom;
    EXPECT_EQ(a.nord, b.nord);
    EXPECT_EQ(a.sud, b.sud);
    EXPECT_EQ(a.est, b.est);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.horizon, b.horizon);
    EXPECT_EQ(a.bord, b.bord);
    EXPECT_EQ(a.unite, b.unite);
    if (b.type == TypeAstre::Etoile) {
        EXPECT_EQ(a.etoile.toStdString(), b.etoile.toStdString());
    }
    if (b.type == TypeAstre::Planete) {
        EXPECT_EQ(a.indexPlanete, b.indexPlanete);
    }
}

} // namespace pelmora::test
