#pragma once
// The about box as the popup item "A propos" shows it: created afresh, in
// the language of that moment, shown modally, and unloaded when it closes,
// so that each opening starts from its design state.
#include <functional>

#include "dialogs/apropos.h"
#include "lang/TableMessages.h"

namespace pelmora {

class AproposProgramme {
public:
    AproposProgramme(Messages& boites, Bureau& bureau, const Horloge& horloge, VersionProgramme version,
                     QString dossierProgramme);

    // The main window (the box's parent and icon), its message table and its
    // current language file.
    void relie(QWidget* fenetrePrincipale, TableMessages& messages, std::function<QString()> langFile);

    // PU_Apropos_Click: shows the box modally and returns when it is closed.
    void affiche();

private:
    Messages& boites_;
    Bureau& bureau_;
    const Horloge& horloge_;
    VersionProgramme version_;
    QString dossierProgramme_;
    QWidget* parent_ = nullptr;
    TableMessages* messages_ = nullptr;
    TableMessages tablePropre_;   // before relie: the built-in texts
    std::function<QString()> langFile_;
};

} // namespace pelmora
