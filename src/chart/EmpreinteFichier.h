#pragma once
// EmpreinteFichier: what tells that a file changed on disk without reading
// it: whether it exists, its size, its modification and status-change times.
//
// A file modified in the last two seconds (or dated in the future) may be
// written again within the resolution of the file system's clock with the
// same size: its stamp is then not trusted, and the file is read again until
// it has been still for two seconds.
#include <QDateTime>
#include <QString>

namespace pelmora {

struct EmpreinteFichier {
    bool existe = false;
    qint64 tailleOctets = 0;
    QDateTime modification;
    QDateTime changementEtat;
    bool recente = false;    // modified in the last two seconds, or later than now

    // The same existence, size and times.
    bool memesDates(const EmpreinteFichier& autre) const;
    // Surely the same content: the same stamp, and neither of them recent.
    bool memeQue(const EmpreinteFichier& autre) const { return !recente && !autre.recente && memesDates(autre); }
};

EmpreinteFichier empreinteDe(const QString& chemin);

} // namespace pelmora
