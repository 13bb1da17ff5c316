#pragma once
// Helpers shared by the chart tests: a French locale for the number texts and
// small queries on a recorded drawing.
#include "chart/SurfaceEnregistreuse.h"

#include <QLocale>
#include <cmath>
#include <ostream>
#include <gtest/gtest.h>
#include <vector>

// Failure messages show texts as texts.
inline void PrintTo(const QString& texte, std::ostream* flux)
{
    *flux << '"' << texte.toStdString() << '"';
}

namespace pelmora::test {

// The chart's texts are checked in the program's own language.
class LocaleFrancaise : public ::testing::Test {
protected:
    void SetUp() override
    {
        ancienne_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    void TearDown() override { QLocale::setDefault(ancienne_); }

private:
    QLocale ancienne_;
};

inline double longueur(const Trace& t)
{
    return std::hypot(t.x2Twips - t.x1Twips, t.y2Twips - t.y1Twips);
}

inline std::vector<Trace> textesDeCouleur(const SurfaceEnregistreuse& s, Couleur couleur)
{
    std::vector<Trace> choisis;
    for (const Trace& t : s.textes())
        if (t.couleur == couleur)
            choisis.push_back(t);
    return choisis;
}

inline std::vector<Trace> cerclesDeRayon(const SurfaceEnregistreuse& s, double rayon)
{
    std::vector<Trace> choisis;
    for (const Trace& t : s.traces(GenreTrace::Cercle))
        if (std::fabs(t.rayonTwips - rayon) < 1e-6)
            choisis.push_back(t);
    return choisis;
}

} // namespace pelmora::test
