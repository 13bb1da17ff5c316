// The settings store's INI file (platform/FichierIni.h) from any bytes. Its
// promises: read and written back unchanged, every byte is kept; every key
// written anew with the value it read reads back the same; a new key set
// (to any UTF-16, halves of surrogate pairs included) reads back as it was
// set, every other value as it was, and the file is the input with one run
// of bytes put in.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "Promesses.h"
#include "platform/FichierIni.h"
#include "platform/Reglages.h"

using namespace pelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const FichierIni lu(octets);
    fuzz::exige(lu.octets() == octets);

    FichierIni reecrit(octets);
    for (auto it = lu.valeurs().cbegin(); it != lu.valeurs().cend(); ++it)
        if (it.value())
            reecrit.fixe(it.key(), *it.value());
    fuzz::exige(FichierIni(reecrit.octets()).valeurs() == lu.valeurs());

    // A value of the input's first bytes taken two by two as UTF-16.
    const QString valeur = QString::fromUtf16(reinterpret_cast<const char16_t*>(octets.constData()),
                                              std::min<qsizetype>(octets.size() / 2, 64));
    const QString cle = Reglages::cleNormalisee(QStringLiteral("Essai du fuzz"), QStringLiteral("Cle"));
    if (lu.valeurs().contains(cle))
        return 0;
    FichierIni complete(octets);
    complete.fixe(cle, valeur);
    const QByteArray ecrit = complete.octets();
    // The input with one run of bytes put in: what comes before it and what
    // follows it are the input's.
    qsizetype commun = 0;
    while (commun < octets.size() && commun < ecrit.size() && octets[commun] == ecrit[commun])
        ++commun;
    const qsizetype ajout = ecrit.size() - octets.size();
    fuzz::exige(ajout > 0 && ecrit.mid(commun + ajout) == octets.mid(commun));
    FichierIni::Valeurs attendu = lu.valeurs();
    attendu.insert(cle, valeur);
    fuzz::exige(FichierIni(ecrit).valeurs() == attendu);
    return 0;
}
