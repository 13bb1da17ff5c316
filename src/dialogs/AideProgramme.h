#pragma once
// The real answer to Aide: the help window, created on first use, showing
// the contents page of the interface language. Asked again in the same
// language while it is open, it only comes forward, on the page being read.
#include <QPointer>

#include "dialogs/FenetreAide.h"
#include "platform/Aide.h"

namespace pelmora {

class Messages;
class TableMessages;

class AideProgramme final : public Aide {
public:
    AideProgramme(Messages& boites, QString dossierProgramme);
    ~AideProgramme() override;

    // The program's message table, for the message shown when the help is
    // missing.
    void relie(const TableMessages& messages) { messages_ = &messages; }

    void AfficheAide(const QString& langFile) override;

    // The window, once shown.
    FenetreAide* fenetre() const { return fenetre_; }

private:
    Messages& boites_;
    QString dossierProgramme_;
    const TableMessages* messages_ = nullptr;
    QString dossierAffiche_;
    QPointer<FenetreAide> fenetre_;
};

// The message shown when the help's contents page is missing, and when it
// cannot be read for another reason ("%1" the reason).
inline constexpr int MsgAideIntrouvable = 81;
inline constexpr int MsgAideIllisible = 175;

} // namespace pelmora
