#pragma once
// The places editor as the main window's "Config" button opens it: created,
// in the language of that moment, when it is not open, and only brought
// forward when it is. Closing it unloads it; the next opening reads the
// file again.
#include <QPointer>
#include <functional>

#include "dialogs/Utilisateur.h"
#include "lang/TableMessages.h"

namespace pelmora {

class UtilisateurProgramme {
public:
    // CheminLieux: the places file (CheminFichierUtilisateur).
    // DossierProgramme: where the language files are.
    UtilisateurProgramme(Messages& boites, QString cheminLieux, QString dossierProgramme);
    ~UtilisateurProgramme();

    // The main window (the editor's parent and icon), its message table, its
    // current language file, and what the editor asks of it.
    void relie(QWidget* fenetrePrincipale, TableMessages& messages, std::function<QString()> langFile,
               LiensUtilisateur liens);

    // Command18_Click.
    void affiche();

    // The editor while it is open.
    Utilisateur* fenetre() const { return fenetre_; }

private:
    Messages& boites_;
    QString cheminLieux_;
    QString dossierProgramme_;
    QWidget* parent_ = nullptr;
    TableMessages* messages_ = nullptr;
    TableMessages tablePropre_;   // before relie: the built-in texts
    std::function<QString()> langFile_;
    LiensUtilisateur liens_;
    QPointer<Utilisateur> fenetre_;
};

} // namespace pelmora
