#include "platform/NomsTemporaires.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstddef>
#include <cstring>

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

} // namespace pelmora
