// The run shown beside the dead-reckoning point names its departure for
// what it is: the fields' position (no more said), the position of a sight
// taken at another time than the run's start (with that sight's time), or
// a point picked up (with the run that gave it); kept or not, in both
// languages' built-in texts.
#include "storedlines/Estime.h"
#include "storedlines/MessagesMemoires.h"

#include "lang/TableMessages.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(RouteEstime, LeDepartEstNommePourCeQuIlEst)
{
    // 13:00 to 16:00 on 000° at 6 kn, 18 miles, from 47°18' N 3°00' W; the
    // point picked up there came from the run 10:00 to 13:00.
    const std::optional<PlageHoraire> matin = PlageHoraire{QStringLiteral("10:00"), QStringLiteral("13:00")};
    const struct {
        const char* quoi;
        const char* heureVisee;
        std::optional<PlageHoraire> reprise;
        bool gardee;
        Langue langue;
        const char* attendu;
    } cas[] = {
        {"les champs", "", std::nullopt, false, Langue::Francais,
         "Point de 13:00 à 16:00, route 0°, 18 milles, depuis N47.18 W003.00"},
        {"la visée du début", "13:00", std::nullopt, false, Langue::Francais,
         "Point de 13:00 à 16:00, route 0°, 18 milles, depuis N47.18 W003.00"},
        {"une visée d'une autre heure", "12:12", std::nullopt, false, Langue::Francais,
         "Point de 13:00 à 16:00, route 0°, 18 milles, depuis N47.18 W003.00, position de la visée de 12:12"},
        {"un point repris", "", matin, false, Langue::Francais,
         "Point de 13:00 à 16:00, route 0°, 18 milles, depuis N47.18 W003.00, point repris de la route de 10:00 "
         "à 13:00"},
        {"un point repris, gardé", "", matin, true, Langue::Francais,
         "Point gardé, d'une route antérieure : de 13:00 à 16:00, route 0°, 18 milles, depuis N47.18 W003.00, "
         "point repris de la route de 10:00 à 13:00"},
        {"a sight of another time", "12:12", std::nullopt, false, Langue::Anglais,
         "Point from 13:00 to 16:00, course 0°, 18 NM, from N47.18 W003.00, the position of the sight at 12:12"},
        {"a point picked up", "", matin, false, Langue::Anglais,
         "Point from 13:00 to 16:00, course 0°, 18 NM, from N47.18 W003.00, the point picked up from the run "
         "10:00 to 13:00"},
        {"a point picked up, kept", "", matin, true, Langue::Anglais,
         "Point kept, from an earlier run: from 13:00 to 16:00, course 0°, 18 NM, from N47.18 W003.00, the point "
         "picked up from the run 10:00 to 13:00"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const SaisieEstime saisie{QStringLiteral("0"),
                                  QStringLiteral("6"),
                                  QString(),
                                  true,
                                  QStringLiteral("13:00"),
                                  QStringLiteral("16:00"),
                                  47.3f,
                                  3.0f,
                                  QString::fromLatin1(c.heureVisee),
                                  c.reprise};
        const std::optional<ResultatEstime> r = CalculEstime(saisie).resultat;
        ASSERT_TRUE(r);
        TableMessages msg;
        msg.fixeLangue(c.langue);
        EXPECT_EQ(texteRouteEstime(msg, *r, c.gardee).toStdString(), c.attendu);
    }
}

} // namespace
} // namespace pelmora
