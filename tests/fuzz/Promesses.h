#pragma once
// What every fuzz target shares: a broken promise stops the run as a crash
// does, and an input grown past a reader's limit.
#include <QByteArray>
#include <cmath>
#include <cstdlib>

namespace pelmora::fuzz {

inline void exige(bool tenue)
{
    if (!tenue)
        std::abort();
}

inline void exigeFini(double valeur)
{
    exige(std::isfinite(valeur));
}

// Motif repeated to one byte past Limite, as a caller reading one byte more
// than the limit hands a longer file over.
inline QByteArray repeteAuDela(const QByteArray& motif, qsizetype limite)
{
    return motif.repeated(limite / motif.size() + 1).left(limite + 1);
}

} // namespace pelmora::fuzz
