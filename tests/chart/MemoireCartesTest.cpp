// The map files kept in memory: read again only when the file changed on
// disk, by its size or its times, and always while it is too recent for its
// stamp to be trusted.
#include "chart/MemoireCartes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace pelmora;

namespace {

int lectures = 0;

// A reader that counts its calls and gives the file's size.
qint64 litTaille(const QString& chemin)
{
    ++lectures;
    return QFile(chemin).size();
}

// Writes the file after a pause: the file system's clock ticks every few
// milliseconds, and a status time must move on for the test to see it.
void ecrit(const QString& chemin, const QByteArray& contenu)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu);
}

// Dates the file back, so that its stamp is trusted.
void vieillit(const QString& chemin, const QDateTime& date)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
}

} // namespace

TEST(MemoireCartes, RelueSeulementQuandLeFichierChange)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Lacs.Asc"));
    const QDateTime heureAvant = QDateTime::currentDateTimeUtc().addSecs(-3600);
    FichierEnMemoire<qint64> fichier;
    lectures = 0;

    ecrit(chemin, "0.1 0.2\r\n");
    vieillit(chemin, heureAvant);
    LectureMemorisee<qint64> lue = fichier.lit(chemin, litTaille);
    EXPECT_TRUE(lue.nouveau);
    EXPECT_EQ(*lue.contenu, 9);
    lue = fichier.lit(chemin, litTaille);
    EXPECT_FALSE(lue.nouveau);
    EXPECT_EQ(lectures, 1) << "unchanged and old: kept";

    // Rewritten with the same size and dated back as it was: the change of
    // its status time still shows.
    ecrit(chemin, "0.3 0.4\r\n");
    vieillit(chemin, heureAvant);
    lue = fichier.lit(chemin, litTaille);
    EXPECT_TRUE(lue.nouveau);
    EXPECT_EQ(lectures, 2);

    // Another size.
    ecrit(chemin, "0.3 0.4\r\n0.5 0.6\r\n");
    vieillit(chemin, heureAvant);
    lue = fichier.lit(chemin, litTaille);
    EXPECT_EQ(*lue.contenu, 18);
    EXPECT_EQ(lectures, 3);

    // Just written: read at every request while its stamp is too recent,
    // yet not new when nothing in the stamp changed.
    ecrit(chemin, "0.7 0.8\r\n");
    EXPECT_TRUE(fichier.lit(chemin, litTaille).nouveau);
    EXPECT_FALSE(fichier.lit(chemin, litTaille).nouveau);
    EXPECT_EQ(lectures, 5);

    // Removed: looked for at each request, read (to report it missing) once;
    // back again: read.
    ASSERT_TRUE(QFile::remove(chemin));
    EXPECT_TRUE(fichier.lit(chemin, litTaille).nouveau);
    EXPECT_FALSE(fichier.lit(chemin, litTaille).nouveau);
    EXPECT_EQ(lectures, 6);
    ecrit(chemin, "0.1 0.2\r\n");
    vieillit(chemin, heureAvant);
    EXPECT_TRUE(fichier.lit(chemin, litTaille).nouveau);
    EXPECT_EQ(lectures, 7);
}
