#pragma once
// The real answer to ChoixFichier: the program's chooser FSelect, created on
// the first request and only hidden between requests, so that it opens again
// in the folder where it was left; it takes the language of the moment at
// each request.
#include <QPointer>
#include <functional>

#include "dialogs/FSelect.h"
#include "lang/TableMessages.h"
#include "platform/ChoixFichier.h"

namespace pelmora {

class Messages;

class ChoixFichierFSelect final : public ChoixFichier {
public:
    // Boites: the program's message boxes. DossierProgramme: the first folder
    // shown, where the language files are.
    ChoixFichierFSelect(Messages& boites, QString dossierProgramme,
                        ModeleFSelect::SourceVolumes volumes = VolumesMontes);
    ~ChoixFichierFSelect() override;

    // The main window: the chooser's parent (and icon), its message table
    // and its current language file.
    void relie(QWidget* fenetrePrincipale, TableMessages& messages, std::function<QString()> langFile);

    std::optional<FichierChoisi> choisit(const DemandeFichier& demande) override;

    // The chooser, created on first use.
    FSelect& fenetre();

private:
    QString langueCourante() const;

    Messages& boites_;
    QString dossierProgramme_;
    ModeleFSelect::SourceVolumes volumes_;
    QWidget* parent_ = nullptr;
    TableMessages* messages_ = nullptr;
    TableMessages tablePropre_;   // before relie: the built-in texts
    std::function<QString()> langFile_;
    QPointer<FSelect> fenetre_;
};

} // namespace pelmora
