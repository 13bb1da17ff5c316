#include "platform/NomsTemporaires.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>

namespace pelmora {

namespace {

constexpr char PrefixeTemporaire[] = ".pelmora-";
constexpr char SuffixeTemporaire[] = ".tmp";
constexpr char ChiffresTemporaire[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t LongueurAleatoire = 8;

} // namespace

QByteArray NouveauNomTemporaire()
{
    QByteArray nom = PrefixeTemporaire;
    for (std::size_t i = 0; i < LongueurAleatoire; ++i)
        nom += ChiffresTemporaire[QRandomGenerator::global()->bounded(int(sizeof ChiffresTemporaire - 1))];
    return nom + SuffixeTemporaire;
}

bool EstNomTemporaire(const char* nom)
{
    constexpr std::size_t prefixe = sizeof PrefixeTemporaire - 1;
    constexpr std::size_t suffixe = sizeof SuffixeTemporaire - 1;
    if (std::strlen(nom) != prefixe + LongueurAleatoire + suffixe
        || std::memcmp(nom, PrefixeTemporaire, prefixe) != 0
        || std::memcmp(nom + prefixe + LongueurAleatoire, SuffixeTemporaire, suffixe) != 0)
        return false;
    return std::all_of(nom + prefixe, nom + prefixe + LongueurAleatoire,
                       [](char c) { return std::strchr(ChiffresTemporaire, c) != nullptr; });
}

int CreeSousNomTemporaire(int dossier, mode_t mode, QByteArray& nom)
{
    for (int essai = 0; essai < 100; ++essai) {
        const QByteArray n = NouveauNomTemporaire();
        const int fd = ::openat(dossier, n.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0) {
            nom = n;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

} // namespace pelmora
