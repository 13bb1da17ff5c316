#include "platform/Messages.h"

namespace pelmora {

ReponseMessage MessagesScriptes::MsgBox(const QString& texte, BoutonsMessage boutons,
                                        const QString& titre, IconeMessage icone)
{
    affichages.append({texte, boutons, titre, icone});
    if (reponses_.empty())
        return reponseParDefaut;
    const ReponseMessage reponse = reponses_.front();
    reponses_.pop_front();
    return reponse;
}

} // namespace pelmora
