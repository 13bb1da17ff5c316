#include "chart/EmpreinteFichier.h"

#include <QFileInfo>

namespace pelmora {

namespace {

constexpr qint64 DelaiSurMs = 2000;

} // namespace

bool EmpreinteFichier::memesDates(const EmpreinteFichier& autre) const
{
    return existe == autre.existe && tailleOctets == autre.tailleOctets
        && modification == autre.modification && changementEtat == autre.changementEtat;
}

EmpreinteFichier empreinteDe(const QString& chemin)
{
    const QFileInfo info(chemin);
    EmpreinteFichier empreinte;
    empreinte.existe = info.exists();
    if (!empreinte.existe)
        return empreinte;
    empreinte.tailleOctets = info.size();
    empreinte.modification = info.lastModified();
    empreinte.changementEtat = info.metadataChangeTime();
    empreinte.recente = !empreinte.modification.isValid()
        || empreinte.modification.msecsTo(QDateTime::currentDateTimeUtc()) < DelaiSurMs;
    return empreinte;
}

} // namespace pelmora
