#pragma once
// The real answer to ChoixFichier: the program's chooser FSelect, created on
// the first request (with the language of that moment) and only hidden
// between requests, so that it opens again in the folder where it was left.
#include <QPointer>
#include <functional>

#include "dialogs/FSelect.h"
#include "platform/ChoixFichier.h"

namespace pelmora {

class Messages;
class TableMessages;

class ChoixFichierFSelect final : public ChoixFichier {
public:
    // Boites: the program's message boxes. DossierProgramme: the first folder
    // shown, where the language files are.
    ChoixFichierFSelect(Messages& boites, QString dossierProgramme,
                        ModeleFSelect::SourceVolumes volumes = VolumesMontes);
    ~ChoixFichierFSelect() override;

    // The main window: the chooser's parent (and icon), its message table
    // and its current language file.
    void relie(QWidget* fenetrePrincipale, const TableMessages& messages, std::function<QString()> langFile);

    std::optional<FichierChoisi> choisit(const DemandeFichier& demande) override;

    // The chooser, created on first use.
    FSelect& fenetre();

private:
    Messages& boites_;
    QString dossierProgramme_;
    ModeleFSelect::SourceVolumes volumes_;
    QWidget* parent_ = nullptr;
    const TableMessages* messages_ = nullptr;
    std::function<QString()> langFile_;
    QPointer<FSelect> fenetre_;
};

} // namespace pelmora
