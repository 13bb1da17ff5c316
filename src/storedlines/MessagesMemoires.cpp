// The stored lines' messages.
#include "storedlines/MessagesMemoires.h"

namespace pelmora {

QString texteRienAEnregistrer(const TableMessages& msg)
{
    return texteMessage(msg, 50,
                        QString::fromUtf8("Rien à enregistrer : cette visée ne donne pas de droite de hauteur."));
}

QString texteMemoireEndommagee(const TableMessages& msg, int memoire)
{
    return texteMessage(msg, 51,
                        QString::fromUtf8("La droite n° %1 est illisible : ses valeurs enregistrées sont endommagées."))
        .arg(memoire + 1);
}

QString texteTransportSansCarte(const TableMessages& msg)
{
    return texteMessage(msg, 52,
                        QString::fromUtf8("Pas de carte : affichez d'abord une droite, puis transportez-y les autres."));
}

QString texteCibleVide(const TableMessages& msg, int memoire)
{
    return texteMessage(msg, 53, QString::fromUtf8("La droite n° %1, sur laquelle transporter, est vide."))
        .arg(memoire + 1);
}

QString texteValeurIllisible(const TableMessages& msg, const QString& texte)
{
    return texteMessage(msg, 54, QString::fromUtf8("Valeur illisible : « %1 ». Tapez un nombre, par exemple 7,5."))
        .arg(texte);
}

} // namespace pelmora
