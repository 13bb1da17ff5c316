// Where the places file lives: the program folder when it can be written,
// else the user's data folder.
#include "platform/FichierUtilisateur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pelmora;

TEST(FichierUtilisateur, DossierDuProgrammeSinonDonneesDeLUtilisateur)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_FALSE(donnees.isEmpty());

    QTemporaryDir programme;
    EXPECT_EQ(CheminFichierUtilisateur(programme.path()), programme.path() + QStringLiteral("/Utilisateur.txt"));

    // A program folder that does not exist, or a file in its place.
    EXPECT_EQ(CheminFichierUtilisateur(programme.filePath(QStringLiteral("absent"))),
              donnees + QStringLiteral("/Utilisateur.txt"));
    QFile fichier(programme.filePath(QStringLiteral("fichier")));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    EXPECT_EQ(CheminFichierUtilisateur(fichier.fileName()), donnees + QStringLiteral("/Utilisateur.txt"));

    // A folder without the right to write (not testable as the superuser,
    // who may write anywhere).
    const QString lectureSeule = programme.filePath(QStringLiteral("lecture-seule"));
    ASSERT_TRUE(QDir().mkdir(lectureSeule));
    QFile::setPermissions(lectureSeule, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!QFileInfo(lectureSeule).isWritable())
        EXPECT_EQ(CheminFichierUtilisateur(lectureSeule), donnees + QStringLiteral("/Utilisateur.txt"));
    QFile::setPermissions(lectureSeule, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QStandardPaths::setTestModeEnabled(false);
}
