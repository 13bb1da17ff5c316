#pragma once
// Helpers of the dialog tests: the message table as the main window fills it
// from a language file of data/, and a window's control by design name and
// array index.
#include <QFile>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>

#include "lang/FichierLangue.h"
#include "lang/TableMessages.h"

namespace pelmora::test {

inline const QString DossierDonnees = QStringLiteral(PELMORA_SOURCE_DIR "/data");

// Fichier: "FR.txt" or "EN.txt".
inline TableMessages TableDeLangue(const char* fichier)
{
    TableMessages table;
    QFile langue(DossierDonnees + QLatin1Char('/') + QString::fromLatin1(fichier));
    EXPECT_TRUE(langue.open(QIODevice::ReadOnly));
    LitSectionsLangue(langue.readAll(), QString::fromUtf8("Données"), table, [](const LigneControle&) {});
    return table;
}

// The control Nom of Fenetre; with an index, the element of that control array.
template <class T> T* Controle(const QWidget* fenetre, const char* nom, int index = -1)
{
    for (T* controle : fenetre->findChildren<T*>(QString::fromLatin1(nom))) {
        const QVariant i = controle->property("Index");
        if (index < 0 ? !i.isValid() : i.isValid() && i.toInt() == index)
            return controle;
    }
    return nullptr;
}

// The lines of Fenetre's sections in the language file Fichier ("/FR.txt"):
// each names a control of the window. Returns how many there are.
inline int VerifieSectionLangue(const QWidget* fenetre, const char* fichier)
{
    QFile langue(DossierDonnees + QString::fromLatin1(fichier));
    EXPECT_TRUE(langue.open(QIODevice::ReadOnly));
    TableMessages messages;
    int lignes = 0;
    LitSectionsLangue(langue.readAll(), fenetre->objectName(), messages, [&](const LigneControle& ligne) {
        if (ligne.nom.startsWith(QLatin1String("Form=")))
            return;
        ++lignes;
        EXPECT_NE(fenetre->findChild<QWidget*>(ligne.nom), nullptr) << ligne.nom.toStdString();
    });
    return lignes;
}

} // namespace pelmora::test
