#pragma once
// The file chooser's state, and what the typed text, the lists and the
// buttons do to it, without any widget: FSelect shows this model.
//
// State (kept from one use to the next, as the chooser is only hidden): the
// current folder, the file list's pattern, the name box's text.
//
// The name box takes a file name, a folder, a drive or a pattern. "OK"
// reads it in three steps, each on what the step before left:
//  1. a drive: "X:" at the start of the text (a letter and ":") moves to
//     that mounted volume; the rest of the text goes on to step 2;
//  2. a folder: a text holding "/" or "\" is split at its last separator
//     when it also holds ".", "?" or "*": the part before is opened as a
//     folder ("" is the root), the part after stays in the name box;
//     otherwise the whole text is opened as a folder. A relative folder is
//     taken from the current one;
//  3. a pattern: a text that now holds "*" or "?" becomes the pattern.
// A name is chosen when the text left holds a "." and differs from the
// pattern, or when none of the three steps applied (a plain name, with or
// without a dot). Otherwise the press was a navigation: the name box shows
// the pattern again.
//
// Safety: a drive or folder that cannot be read is refused and the chooser
// stays where it was; a chosen name is never ".", never holds "..", a
// separator or a drive; to save, the request's extension is added when the
// name lacks it, and an existing file is flagged so that the window asks
// before replacing it; to open, the file must exist. "Supprimer" removes
// only a file of the listed folder whose name ends with the extension.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/ChoixFichier.h"

namespace pelmora {

// A mounted volume, as the drive list shows it.
struct Volume {
    QString racine;    // root, "/" separators, ending with "/": "/", "/media/cle/", "C:/"
    QString nom;       // its label; may be empty
    bool pret = true;  // false: no medium, or not ready to be read
};

// The machine's mounted volumes (QStorageInfo), in the order of their roots.
QList<Volume> VolumesMontes();

// The message-table entries the chooser shows.
inline constexpr int MsgLecteurIllisible = 72;      // a drive that cannot be read
inline constexpr int MsgDossierIllisible = 73;      // a folder that cannot be read
inline constexpr int MsgNomRefuse = 74;             // a name with a folder, "..", or a drive
inline constexpr int MsgRemplacerFichier = 75;      // replace an existing file?
inline constexpr int MsgSupprimerFichier = 76;      // delete this file?
inline constexpr int MsgRienASupprimer = 77;        // no file chosen in the list
inline constexpr int MsgSuppressionRefusee = 78;    // not a sight file of the listed folder
inline constexpr int MsgSuppressionImpossible = 79; // the file could not be deleted
inline constexpr int MsgFichierIntrouvable = 80;    // to open: no such file in the folder

// One line of the folder list: the folders from the root down to the current
// one (open), then the current one's subfolders.
struct EntreeDossier {
    QString chemin;  // absolute, "/" separators
    QString nom;     // the name shown (the root shows its path)
    int niveau = 0;  // depth from the root, for the indent
    bool ouvert = false;
};

// What the chooser did with a request.
struct ReponseFSelect {
    enum class Genre {
        Rien,        // nothing changed
        Navigation,  // the folder, the pattern or the name box changed
        Choix,       // a file is chosen (see remplace)
        Refus,       // nothing changed but the name box; show message `message`
    };
    Genre genre = Genre::Rien;
    int message = 0;                       // Refus: the MSG entry to show
    QString sujet;                         // Refus: the drive, folder or name it is about
    std::optional<FichierChoisi> fichier;  // Choix
    bool remplace = false;                 // Choix to save over an existing file: ask first
};

class ModeleFSelect {
public:
    using SourceVolumes = std::function<QList<Volume>()>;

    explicit ModeleFSelect(const QString& dossierDepart, SourceVolumes volumes = VolumesMontes);

    // A new use: direction, name box, pattern and extension from the
    // request; the folder is the one left at the last use (the nearest one
    // that still exists).
    void prepare(const DemandeFichier& demande);

    SensFichier sens() const { return sens_; }
    const QString& dossier() const { return dossier_; }
    const QString& motif() const { return motif_; }
    const QString& texteNom() const { return texteNom_; }
    void fixeTexteNom(const QString& texte) { texteNom_ = texte; }

    // The files of the folder that match the pattern (without regard to
    // case), sorted by name.
    QStringList fichiers() const;
    QList<EntreeDossier> dossiers() const;
    QList<Volume> volumes() const { return volumes_(); }
    // The volume that holds the current folder, in Volumes; -1 when none.
    int volumeCourant(const QList<Volume>& volumes) const;

    // A folder opened in the folder list.
    ReponseFSelect ouvreDossier(const QString& chemin);
    // Another drive chosen in the drive list.
    ReponseFSelect changeVolume(const Volume& volume);
    // A file clicked in the file list: its name goes into the name box.
    void choisitDansListe(const QString& nom) { texteNom_ = nom; }
    // "OK", Enter or a double click on a file. DossierSurligne: the folder
    // highlighted in the folder list; when it is not the current folder,
    // "OK" only opens it.
    ReponseFSelect valide(const QString& dossierSurligne = {});
    // "Supprimer": whether the file Nom (chosen in the file list) may be
    // deleted (Genre Rien) or not (Refus); then its deletion.
    ReponseFSelect verifieSuppression(const QString& nom) const;
    ReponseFSelect supprime(const QString& nom);

private:
    std::optional<Volume> volumeDuLecteur(const QString& lecteur) const;
    ReponseFSelect choisit(QString nom);

    SourceVolumes volumes_;
    SensFichier sens_ = SensFichier::Ouvrir;
    QString dossier_;
    QString motif_ = QStringLiteral("*");
    QString texteNom_ = QStringLiteral("*.*");
    QString extension_;
};

} // namespace pelmora
