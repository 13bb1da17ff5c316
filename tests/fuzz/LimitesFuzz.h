#pragma once
// What the map readers' fuzz targets share: the limits an input is read
// with, and the checks of a reader's promises.
//
// The first byte of an input chooses the limits: even, the reader's own;
// odd, small ones taken from the next two bytes (up to 4 KiB, 64 lines, 128
// characters a line), so that short inputs reach every cut. The rest of the
// input is the file.
#include "chart/LectureLimitee.h"
#include "Promesses.h"

#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace pelmora::fuzz {

struct EntreeFuzz {
    LimitesLecture limites;
    QByteArray fichier;
};

inline EntreeFuzz entreeFuzz(const uint8_t* data, size_t size, const LimitesLecture& reelles)
{
    EntreeFuzz entree{reelles, {}};
    if (size >= 3 && (data[0] & 1) != 0) {
        entree.limites.octetsMax = 16 * data[1];
        entree.limites.lignesMax = 1 + data[2] % 64;
        entree.limites.longueurLigneMax = 1 + (data[1] ^ data[2]) % 128;
        data += 3;
        size -= 3;
    } else if (size >= 1) {
        data += 1;
        size -= 1;
    }
    entree.fichier = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    return entree;
}

// What every reader promises of its cuts: no more lines than the limit, the
// lines cut and unreadable among those read, and an end left out only when
// something was left.
inline void exigeCoupes(const ContenuTexte& texte, const Coupes& coupes, const LimitesLecture& limites)
{
    exige(coupes.lignesLues <= limites.lignesMax);
    exige(coupes.lignesRaccourcies <= coupes.lignesLues);
    exige(coupes.lignesIllisibles <= coupes.lignesLues);
    exige(texte.etat == EtatLecture::Lu || coupes.aucune());
    if (texte.etat == EtatLecture::Lu && texte.complet && nombreDeLignes(texte.octets) <= limites.lignesMax)
        exige(!coupes.finLaissee && coupes.lignesLues == nombreDeLignes(texte.octets));
}

// What the cities and places readers promise of a whole file: the state of
// its content, entries only when read, and no more entries than lines read
// besides the unreadable ones.
inline void exigeEntrees(const ContenuTexte& texte, EtatLecture etat, std::size_t entrees, const Coupes& coupes,
                         const LimitesLecture& limites)
{
    exige(etat == texte.etat);
    exige(etat == EtatLecture::Lu || entrees == 0);
    exigeCoupes(texte, coupes, limites);
    exige(static_cast<qsizetype>(entrees) + coupes.lignesIllisibles <= coupes.lignesLues);
}

} // namespace pelmora::fuzz
