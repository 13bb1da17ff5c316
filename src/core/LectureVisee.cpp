#include "core/LectureVisee.h"

#include "core/Nombres.h"

namespace pelmora {

LectureSextant litSextant(const Visee& visee)
{
    LectureSextant lecture;
    lecture.texteFraction = visee.fractionSextant.isEmpty() ? QStringLiteral("00") : visee.fractionSextant;
    const double fraction = LitNombreSimple(lecture.texteFraction);
    const bool secondes = visee.unite == UniteFraction::Secondes;
    lecture.fractionEnRouge = secondes && fraction > 60;
    const double degres = LitNombreSimple(visee.degresSextant);
    const double minutes = LitNombreSimple(visee.minutesSextant);
    lecture.hsDeg = secondes ? degres + minutes / 60 + fraction / 60 / 60
                             : degres + minutes / 60 + fraction / 100 / 60;
    return lecture;
}

std::optional<double> litReglageSextant(const QString& texte)
{
    if (texte.trimmed().isEmpty())
        return 0.0;
    return LitNombreSouple(texte);
}

} // namespace pelmora
