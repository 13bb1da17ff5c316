#pragma once
// A test's own reading and writing of a file, with Qt, beside the program's.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace pelmora::test {

// The whole file; "<absent>" when it cannot be read.
inline QByteArray LitFichier(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

inline void EcritFichier(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(contenu), contenu.size());
}

} // namespace pelmora::test
