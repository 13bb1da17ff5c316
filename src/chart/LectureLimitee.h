#pragma once
// Reading the program folder's single-byte text files (map layers, cities,
// places) within limits that no real file reaches, so that a damaged or
// foreign file can neither freeze the window nor fill the memory, and every
// cut is counted so that the user can be told.
//
// Lines end with CR LF or LF; a last line without its end counts, an ended
// last line adds no empty one.
#include <QByteArray>
#include <QString>
#include <algorithm>

namespace pelmora {

struct LimitesLecture {
    qint64 octetsMax = 0;             // bytes of the file
    qsizetype lignesMax = 0;          // lines
    qsizetype longueurLigneMax = 0;   // characters of a line, its end left out
};

enum class EtatLecture {
    Lu,          // read, within the limits (what was cut is in Coupes)
    Absent,      // no such file
    Illisible,   // cannot be opened or read
    Vide,        // nothing but blanks and line ends
    Binaire,     // holds control characters that no text file holds
    TropLong,    // beyond a limit within which it cannot be read in part
};

// What a reader cut from a file to keep within its limits, and the lines it
// could not read.
struct Coupes {
    qsizetype lignesLues = 0;          // lines taken, shortened ones included
    bool finLaissee = false;           // the lines after them were left out
    qsizetype lignesRaccourcies = 0;   // lines cut to the length limit
    qsizetype lignesIllisibles = 0;    // lines that gave nothing usable

    bool aucune() const { return !finLaissee && lignesRaccourcies == 0 && lignesIllisibles == 0; }
};

// The first bytes of a file.
struct ContenuTexte {
    EtatLecture etat = EtatLecture::Absent;
    QByteArray octets;       // at most the byte limit; empty unless etat is Lu
    bool complet = false;    // false: the file goes on beyond octets
};

// Reads at most octetsMax bytes of a file (a file growing meanwhile
// included), through the program's one bounded reader
// (platform/FichierDisque.h): a folder, a pipe or a device is Illisible,
// refused without being opened. An empty or binary content is said so and
// not kept.
ContenuTexte LitTexteLimite(const QString& chemin, qint64 octetsMax);
// The same for the bytes of a whole file already in memory: Lu, Vide or
// Binaire, the bytes beyond octetsMax left out.
ContenuTexte contenuLimite(QByteArray octets, qint64 octetsMax);

// Binary: a control character other than tab, line feed, vertical tab, form
// feed, carriage return and the old end-of-file mark Ctrl-Z.
bool estBinaire(const QByteArray& octets);

// The number of lines of a content.
qsizetype nombreDeLignes(const QByteArray& contenu);

// Calls ligne(debut, fin) for each line, its end left out.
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

// Calls ligne(debut, fin) for each line within the limits: at most
// lignesMax lines, each cut to longueurLigneMax characters. A last line that
// the byte limit cut short is left out. Nothing for a content not Lu.
// Returns what was cut; the caller adds the lines it could not read.
template <class Action>
Coupes pourChaqueLigneLimitee(const ContenuTexte& texte, const LimitesLecture& limites, Action&& ligne)
{
    Coupes coupes;
    if (texte.etat != EtatLecture::Lu)
        return coupes;
    const char* c = texte.octets.constData();
    const char* const finContenu = c + texte.octets.size();
    while (c < finContenu) {
        const char* finLigne = std::find(c, finContenu, '\n');
        if (coupes.lignesLues >= limites.lignesMax || (finLigne == finContenu && !texte.complet)) {
            coupes.finLaissee = true;
            break;
        }
        const char* const suite = finLigne == finContenu ? finLigne : finLigne + 1;
        if (finLigne > c && finLigne[-1] == '\r')
            --finLigne;
        if (finLigne - c > limites.longueurLigneMax) {
            finLigne = c + limites.longueurLigneMax;
            ++coupes.lignesRaccourcies;
        }
        ligne(c, finLigne);
        ++coupes.lignesLues;
        c = suite;
    }
    if (!texte.complet)
        coupes.finLaissee = true;
    return coupes;
}

} // namespace pelmora
