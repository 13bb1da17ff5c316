#include "platform/Messages.h"

namespace pelmora {

ReponseMessage MessagesScriptes::MsgBox(const QString& texte, BoutonsMessage boutons,
                                        const QString& titre, IconeMessage icone)
{
    affichages.append({texte, boutons, titre, icone, {}});
    if (reponses_.empty())
        return reponseParDefaut;
    const ReponseMessage reponse = reponses_.front();
    reponses_.pop_front();
    return reponse;
}

int MessagesScriptes::Choix(const QString& texte, const QStringList& boutons, const QString& titre,
                            IconeMessage icone)
{
    affichages.append({texte, BoutonsMessage::Ok, titre, icone, boutons});
    if (choix_.empty())
        return choixParDefaut;
    const int index = choix_.front();
    choix_.pop_front();
    return index;
}

} // namespace pelmora
