#include "dialogs/ChoixFichierFSelect.h"

namespace pelmora {

ChoixFichierFSelect::ChoixFichierFSelect(Messages& boites, QString dossierProgramme,
                                         ModeleFSelect::SourceVolumes volumes)
    : boites_(boites), dossierProgramme_(std::move(dossierProgramme)), volumes_(std::move(volumes))
{
}

ChoixFichierFSelect::~ChoixFichierFSelect()
{
    delete fenetre_;   // null when its parent window already took it away
}

void ChoixFichierFSelect::relie(QWidget* fenetrePrincipale, TableMessages& messages,
                                std::function<QString()> langFile)
{
    parent_ = fenetrePrincipale;
    messages_ = &messages;
    langFile_ = std::move(langFile);
}

FSelect& ChoixFichierFSelect::fenetre()
{
    if (!fenetre_) {
        fenetre_ = new FSelect(boites_, messages_ ? *messages_ : tablePropre_, dossierProgramme_, parent_, volumes_);
        fenetre_->Form_Load(langueCourante());
    }
    return *fenetre_;
}

QString ChoixFichierFSelect::langueCourante() const
{
    return langFile_ ? langFile_() : QStringLiteral("\\FR.txt");
}

std::optional<FichierChoisi> ChoixFichierFSelect::choisit(const DemandeFichier& demande)
{
    if (fenetre_)
        fenetre_->appliqueLangue(langueCourante());   // hidden since its last use, maybe in another language
    return fenetre().choisit(demande);
}

} // namespace pelmora
