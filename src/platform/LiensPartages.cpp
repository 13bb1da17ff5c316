#include "platform/LiensPartages.h"

#include <sys/stat.h>

namespace pelmora {

bool LienSuivable(mode_t modeDossier, uid_t proprietaireDossier, uid_t proprietaireLien, uid_t utilisateur)
{
    constexpr mode_t Partage = S_ISVTX | S_IWOTH;
    return (modeDossier & Partage) != Partage || proprietaireLien == utilisateur
           || proprietaireLien == proprietaireDossier;
}

} // namespace pelmora
