// The heliocentric places of the program's VSOP87D series, as the planet
// place reads them.
#include "planets/EphemPlanete.h"

#if __has_include("planets/HelioLBR.h")
#include "planets/HelioLBR.h"
#define PELMORA_SERIES_HELIO 1
#endif

namespace pelmora {

SourceHelio SourceHelioSeries()
{
    return [](const QString& cle, double jj) -> std::optional<LBRHelio> {
#ifdef PELMORA_SERIES_HELIO
        const QByteArray nom = cle.toLatin1();
        const auto p = HelioLBR(std::string_view(nom.constData(), static_cast<std::size_t>(nom.size())), jj);
        if (!p)
            return std::nullopt;
        return LBRHelio{p->longitudeDeg, p->latitudeDeg, p->rayonUA};
#else
        (void)cle;
        (void)jj;
        return std::nullopt;
#endif
    };
}

} // namespace pelmora
