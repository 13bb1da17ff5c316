#include "dialogs/ChoixFichierFSelect.h"

#include "lang/TableMessages.h"

namespace pelmora {

namespace {

const TableMessages& TableVide()
{
    static const TableMessages table;
    return table;
}

} // namespace

ChoixFichierFSelect::ChoixFichierFSelect(Messages& boites, QString dossierProgramme,
                                         ModeleFSelect::SourceVolumes volumes)
    : boites_(boites), dossierProgramme_(std::move(dossierProgramme)), volumes_(std::move(volumes))
{
}

ChoixFichierFSelect::~ChoixFichierFSelect()
{
    delete fenetre_;   // null when its parent window already took it away
}

void ChoixFichierFSelect::relie(QWidget* fenetrePrincipale, const TableMessages& messages,
                                std::function<QString()> langFile)
{
    parent_ = fenetrePrincipale;
    messages_ = &messages;
    langFile_ = std::move(langFile);
}

FSelect& ChoixFichierFSelect::fenetre()
{
    if (!fenetre_) {
        fenetre_ = new FSelect(boites_, messages_ ? *messages_ : TableVide(), dossierProgramme_, parent_, volumes_);
        fenetre_->Form_Load(langFile_ ? langFile_() : QStringLiteral("\\FR.txt"));
    }
    return *fenetre_;
}

std::optional<FichierChoisi> ChoixFichierFSelect::choisit(const DemandeFichier& demande)
{
    return fenetre().choisit(demande);
}

} // namespace pelmora
