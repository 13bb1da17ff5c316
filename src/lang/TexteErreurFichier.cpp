#include "lang/TexteErreurFichier.h"

namespace pelmora {

int MessageErreurFichier(ErreurFichier erreur)
{
    switch (erreur) {
    case ErreurFichier::Introuvable: return MsgFichierIntrouvable;
    case ErreurFichier::PasUnFichier: return MsgPasUnFichier;
    case ErreurFichier::AccesRefuse: return MsgAccesRefuse;
    case ErreurFichier::NomTropLong: return MsgNomTropLong;
    case ErreurFichier::DisquePlein: return MsgDisquePlein;
    case ErreurFichier::LectureImpossible: return MsgLectureImpossible;
    case ErreurFichier::LienEtranger: return MsgLienEtranger;
    case ErreurFichier::TropDeLiens: return MsgTropDeLiens;
    case ErreurFichier::VerrouTenu: return MsgVerrouTenu;
    case ErreurFichier::VerrouLien: return MsgVerrouLien;
    case ErreurFichier::VerrouPasUnFichier: return MsgVerrouPasUnFichier;
    case ErreurFichier::VerrouDUnAutre: return MsgVerrouDUnAutre;
    case ErreurFichier::TropDeFichiersOuverts: return MsgTropDeFichiersOuverts;
    case ErreurFichier::EcritureImpossible: break;
    }
    return MsgEcritureImpossible;
}

QString TexteFichierIllisible(ErreurFichier erreur, int absent, int illisible, const TableMessages& messages)
{
    if (erreur == ErreurFichier::Introuvable)
        return messages.MSG(absent);
    return messages.MSG(illisible).arg(TexteErreurFichier(erreur, messages));
}

} // namespace pelmora
