// The heliocentric places of the program's VSOP87D series, as the planet
// place reads them.
#include "planets/EphemPlanete.h"
#include "planets/HelioLBR.h"

namespace pelmora {

SourceHelio SourceHelioSeries()
{
    return [](const QString& cle, double jj) -> std::optional<LBRHelio> {
        const QByteArray nom = cle.toLatin1();
        try {
            const auto p = HelioLBR(std::string_view(nom.constData(), static_cast<std::size_t>(nom.size())), jj);
            if (!p)
                return std::nullopt;
            return LBRHelio{p->longitudeDeg, p->latitudeDeg, p->rayonUA};
        } catch (const ErreurVirguleFlottante&) {
            // A date the series cannot evaluate: no place rather than a failure.
            return std::nullopt;
        }
    };
}

} // namespace pelmora
