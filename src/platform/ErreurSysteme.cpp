#include "platform/ErreurSysteme.h"

#include <cerrno>

namespace pelmora {

ErreurFichier ErreurDe(int numero, ErreurFichier autre)
{
    switch (numero) {
    case ENOENT:
    case ENOTDIR:
        return ErreurFichier::Introuvable;
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return ErreurFichier::PasUnFichier;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return ErreurFichier::AccesRefuse;
    case ENAMETOOLONG:
        return ErreurFichier::NomTropLong;
    case ELOOP:
        return ErreurFichier::TropDeLiens;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ErreurFichier::DisquePlein;
    case EMFILE:
    case ENFILE:
        return ErreurFichier::TropDeFichiersOuverts;
    default:
        return autre;
    }
}

} // namespace pelmora
