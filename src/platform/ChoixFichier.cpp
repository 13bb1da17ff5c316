#include "platform/ChoixFichier.h"

namespace pelmora {

DemandeFichier DemandeFichier::sauverVisee(const QString& nomParDefaut)
{
    return {SensFichier::Sauver, QStringLiteral("Sauvegarder le FICHIER"), nomParDefaut,
            QString::fromLatin1(MotifVisee), QString::fromLatin1(ExtensionVisee)};
}

DemandeFichier DemandeFichier::chargerVisee()
{
    return {SensFichier::Ouvrir, QStringLiteral("Charger un FICHIER "), QString::fromLatin1(MotifVisee),
            QString::fromLatin1(MotifVisee), QString::fromLatin1(ExtensionVisee)};
}

std::optional<QString> FichierChoisi::nomCourant() const
{
    if (nom.size() < 4)
        return std::nullopt;
    return nom.chopped(4);
}

std::optional<FichierChoisi> ChoixFichierScripte::choisit(const DemandeFichier& demande)
{
    demandes.append(demande);
    if (reponses_.empty())
        return std::nullopt;
    std::optional<FichierChoisi> reponse = std::move(reponses_.front());
    reponses_.pop_front();
    return reponse;
}

} // namespace pelmora
