#pragma once
// The program's help: F1 and the help button ask through this interface, so
// that tests can see what was asked without a window. The real answer is the
// help window (dialogs/AideProgramme); AideScriptee keeps the requests.
#include <QString>
#include <QStringList>

namespace pelmora {

class Aide {
public:
    virtual ~Aide() = default;
    // Shows the help in the interface language that LangFile names
    // ("\FR.txt" or "\EN.txt").
    virtual void AfficheAide(const QString& langFile) = 0;
};

class AideScriptee final : public Aide {
public:
    void AfficheAide(const QString& langFile) override { demandes.append(langFile); }
    QStringList demandes;
};

} // namespace pelmora
