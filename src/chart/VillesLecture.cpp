#include "chart/VillesLecture.h"

#include "core/Nombres.h"

namespace pelmora {

qsizetype blancDepuis(const QString& ligne, qsizetype depuis)
{
    if (depuis < 1)
        depuis = 1;
    if (depuis > ligne.size())
        return 0;
    return ligne.indexOf(QLatin1Char(' '), depuis - 1) + 1;
}

PositionLigne LitPositionLigne(const QString& ligne)
{
    PositionLigne lue;
    lue.p1 = blancDepuis(ligne, 1);
    if (lue.p1 == 0)
        return lue;
    lue.latitudeDeg = LitNombreSimple(ligne.left(lue.p1));
    lue.longitudeOuestDeg = LitNombreSimple(ligne.mid(lue.p1 - 1, lue.p1 + 1));
    lue.p3 = blancDepuis(ligne, lue.p1 + 4);
    return lue;
}

} // namespace pelmora
