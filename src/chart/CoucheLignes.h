#pragma once
// The lines of the program folder's single-byte text files: map layers,
// cities, places. Lines end with CR LF or LF; a last line without its end
// counts, an ended last line adds no empty one.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace pelmora {

// The whole content of a file; empty when it cannot be opened or read.
std::optional<QByteArray> LitOctets(const QString& chemin);

// The number of lines of a file's content.
qsizetype nombreDeLignes(const QByteArray& contenu);

// Calls ligne(debut, fin) for each line, its end of line left out.
template <class Action> void pourChaqueLigne(const QByteArray& contenu, Action&& ligne)
{
    const char* c = contenu.constData();
    const char* const finContenu = c + contenu.size();
    while (c < finContenu) {
        const char* finLigne = std::find(c, finContenu, '\n');
        const char* const suite = finLigne == finContenu ? finLigne : finLigne + 1;
        if (finLigne > c && finLigne[-1] == '\r')
            --finLigne;
        ligne(c, finLigne);
        c = suite;
    }
}

// The lines of a single-byte (Latin-1) text file; empty when the file cannot
// be opened or read.
std::optional<QStringList> LitLignesTexte(const QString& chemin);

} // namespace pelmora
