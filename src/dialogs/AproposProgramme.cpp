#include "dialogs/AproposProgramme.h"

#include "lang/TableMessages.h"

namespace pelmora {

AproposProgramme::AproposProgramme(Messages& boites, Bureau& bureau, const Horloge& horloge,
                                   VersionProgramme version, QString dossierProgramme)
    : boites_(boites), bureau_(bureau), horloge_(horloge), version_(version),
      dossierProgramme_(std::move(dossierProgramme))
{
}

void AproposProgramme::relie(QWidget* fenetrePrincipale, TableMessages& messages,
                             std::function<QString()> langFile)
{
    parent_ = fenetrePrincipale;
    messages_ = &messages;
    langFile_ = std::move(langFile);
}

void AproposProgramme::affiche()
{
    apropos boite(boites_, messages_ ? *messages_ : tablePropre_, bureau_, horloge_, version_, dossierProgramme_,
                  parent_);
    boite.Form_Load(langFile_ ? langFile_() : QStringLiteral("\\FR.txt"));
    boite.exec();
}

} // namespace pelmora
