// The stored lines' messages.
#include "storedlines/MessagesMemoires.h"

#include "core/Nombres.h"
#include "reduction/TextesReduction.h"

#include <cmath>

namespace pelmora {

QString texteMemoireEndommagee(const TableMessages& msg, int memoire)
{
    return msg.MSG(51).arg(memoire + 1);
}

QString texteValeurMemoireIllisible(const TableMessages& msg, const QString& cle, const QString& valeur)
{
    return msg.MSG(173).arg(cle, valeur);
}

QString texteTransportSansCarte(const TableMessages& msg)
{
    return msg.MSG(52);
}

QString texteCibleVide(const TableMessages& msg, int memoire)
{
    return msg.MSG(53).arg(memoire + 1);
}

QString texteValeurIllisible(const TableMessages& msg, const QString& texte)
{
    return msg.MSG(54).arg(texte);
}

QString texteMemoireEnregistreeSansDroite(const TableMessages& msg, int memoire, const QString& raison)
{
    QString texte = msg.MSG(130).arg(memoire + 1);
    if (!raison.isEmpty())
        texte += QLatin1Char('\n') + raison.left(1).toUpper() + raison.mid(1);
    return texte;
}

QString texteMemoireSansDroite(const TableMessages& msg, int memoire)
{
    return msg.MSG(131).arg(memoire + 1);
}

QString texteMemoireNonEnregistree(const TableMessages& msg, int memoire)
{
    return msg.MSG(136).arg(memoire + 1);
}

QString texteMemoireNonEffacee(const TableMessages& msg, int memoire)
{
    return msg.MSG(137).arg(memoire + 1);
}

QString texteChampEstime(const TableMessages& msg, const FauteEstime& faute, const QString& nom,
                         const QString& texte)
{
    const int message = faute.negatif ? 133 : faute.champ == ChampEstime::Cap ? 135 : 132;
    return msg.MSG(message).arg(nom, texte);
}

QString texteSansPointEstime(const TableMessages& msg)
{
    return msg.MSG(134);
}

QString texteRouteEstime(const TableMessages& msg, const ResultatEstime& e, bool gardee)
{
    // The distance to the tenth of a mile, as a navigator plots it.
    const double distanceDixiemes = std::round(e.distanceMilles * 10.0) / 10.0;
    QString texte = msg.MSG(gardee ? 161 : 160)
                        .arg(e.debut, e.fin, TexteNombre(e.capDeg, 7), TexteNombre(distanceDixiemes, 7),
                             texteLatitudeEstime(e.depart.latitudeDeg),
                             texteLongitudeEstime(e.depart.longitudeOuestDeg));
    // A departure that is a point picked up says from which run; one that
    // is the position of a sight of another time than the run's start says
    // whose it is.
    if (e.routeReprise)
        texte += msg.MSG(164).arg(e.routeReprise->debut, e.routeReprise->fin);
    else if (!e.heureViseeDepart.isEmpty())
        texte += msg.MSG(163).arg(e.heureViseeDepart);
    return texte;
}

QString texteDroiteDuJour(const TableMessages& msg, int memoire, const DroiteHauteur& duJour,
                          const MemoireDroite& stockee)
{
    return msg.MSG(162).arg(QString::number(memoire + 1), texteAffichageAzimut(duJour.ZnDeg),
                            texteAffichageIntercept(duJour.InterceptMilles), texteAffichageAzimut(stockee.ZnDeg),
                            texteAffichageIntercept(stockee.InterceptMilles));
}

} // namespace pelmora
