#pragma once
// The per-user settings store: text values addressed by section and key, the
// keys compared without regard to case. Every implementation goes through
// cleNormalisee(), the one place where case is folded.
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/FichierDisque.h"
#include "platform/NomApplication.h"

namespace pelmora {

// Why the store's file could not be read: the kind of failure, or a file
// larger than the store reads.
struct LectureReglagesRefusee {
    std::optional<ErreurFichier> erreur;   // nothing: the file is too large
    qint64 tailleOctets = 0;               // its size, when it is too large
};

class Reglages {
public:
    // No value the program writes comes near this many characters (a sight's
    // name is the longest); a longer one is damage and is never handed over.
    static constexpr qsizetype LongueurMaxValeur = 1000;

    virtual ~Reglages() = default;

    // The value of Section/Cle, or Defaut when the key is absent or its value
    // is longer than LongueurMaxValeur (the key is then kept in clesRefusees).
    QString GetSetting(const QString& section, const QString& cle, const QString& defaut = {}) const;
    void SaveSetting(const QString& section, const QString& cle, const QString& valeur);
    void DeleteSetting(const QString& section, const QString& cle);
    // Gives up what was written or erased under the keys Cles of Section
    // since the last save that worked (a save refused): those keys read
    // again what the store's file held when it was last read, and no save
    // writes them. Every other change stays for the next save.
    void abandonneEnAttente(const QString& section, const QStringList& cles);
    // Writes what is pending to lasting storage; false when that failed,
    // and erreurEnregistrement() then says why.
    virtual bool enregistre() = 0;
    // Why the last save failed; nothing after one that worked. A save that
    // could not read the file first (which is then not written over) gives
    // the kind of that failure, LectureImpossible for a file too large, and
    // lectureRefusee() says the whole of it. A save that would have made
    // the file larger than the store reads gives EcritureImpossible, and
    // tailleRefusee() says so.
    std::optional<ErreurFichier> erreurEnregistrement() const { return erreurEnregistrement_; }
    // The size in bytes the file would have had, when the last save was
    // refused because the store would not read it back (it is kept as it
    // was); nothing after any other save.
    std::optional<qint64> tailleRefusee() const { return tailleRefusee_; }
    // Why the store's file could not be read when the store was made, then
    // by the last save that had something to write: its values are not
    // used, the defaults stand in for them, and no save writes over it.
    // Nothing when it was read, or there was none, or that save failed
    // before reading it.
    const std::optional<LectureReglagesRefusee>& lectureRefusee() const { return lectureRefusee_; }
    // Where the store lasts, as a person would look for it (a file's path).
    virtual QString emplacement() const = 0;
    // The keys, as asked for, whose stored values were too long to be read
    // when they were last read.
    const QStringList& clesRefusees() const { return clesRefusees_; }

    static QString cleNormalisee(const QString& section, const QString& cle);

protected:
    // What a save returns: true when Erreur is nothing.
    bool resultatEnregistrement(std::optional<ErreurFichier> erreur)
    {
        erreurEnregistrement_ = erreur;
        tailleRefusee_.reset();
        return !erreur;
    }
    // What a save returns when the file would have been TailleOctets long,
    // more than the store reads: false.
    bool ecritureTropGrande(qint64 tailleOctets)
    {
        resultatEnregistrement(ErreurFichier::EcritureImpossible);
        tailleRefusee_ = tailleOctets;
        return false;
    }
    // What a save returns when the file could not be read first: false.
    bool lectureEchouee(const LectureReglagesRefusee& refus)
    {
        lectureRefusee_ = refus;
        return resultatEnregistrement(refus.erreur.value_or(ErreurFichier::LectureImpossible));
    }
    void fixeLectureRefusee(std::optional<LectureReglagesRefusee> refus) { lectureRefusee_ = std::move(refus); }
    virtual QString litBrut(const QString& cle, const QString& defaut) const = 0;
    virtual void ecritBrut(const QString& cle, const QString& valeur) = 0;
    virtual void effaceBrut(const QString& cle) = 0;
    virtual void abandonneBrut(const QString& cle) = 0;

private:
    mutable QStringList clesRefusees_;
    std::optional<ErreurFichier> erreurEnregistrement_;
    std::optional<qint64> tailleRefusee_;
    std::optional<LectureReglagesRefusee> lectureRefusee_;
};

// The user's own store, or an INI file named by the caller, in QSettings'
// INI format, which every settings file of the program was written in. The
// file is read within TailleMaxFichier, refusing what is not a plain file,
// its values read in memory (platform/FichierIni.h: keys without regard to
// case, every line the store does not write kept as it stands), and written
// whole or not at all (platform/FichierDisque.h): a save that fails, a full
// disk included, leaves the file as it was. A file that cannot be read is
// never written over, and none is written that the store would not read
// (larger than TailleMaxFichier). One save at a time, among the program's
// instances too (platform/VerrouFichier.h): a save waits two seconds at
// most for another instance's, then fails with VerrouTenu, the file left
// whole; on a file system that does not lock, it saves without the lock;
// any other failure of the lock gives the system's reason as a failure of
// the write does. A save takes the file as it stands then (another
// instance of the program may have changed it) and applies what this store
// changed since its last save that worked. Nothing goes through another
// folder: a missing or full temporary folder changes nothing.
//
// Made, the store removes from its file's folder the temporaries a killed
// write left there, unless the run did so already
// (RetireTemporairesAbandonnesUneFois); the user's own store also removes
// the copies that the former store, which had QSettings parse copies, left
// in the temporary folder when it was killed: only the folders that are
// surely its own (platform/CopiesAnciennesReglages.h).
class ReglagesQt final : public Reglages {
public:
    // The program's own file is some 4 KB. The limit of its reading and of
    // its writing alike.
    static constexpr qsizetype TailleMaxFichier = 1024 * 1024;

    ReglagesQt();
    explicit ReglagesQt(const QString& cheminFichierIni);
    ~ReglagesQt() override;
    bool enregistre() override;
    QString emplacement() const override;

protected:
    QString litBrut(const QString& cle, const QString& defaut) const override;
    void ecritBrut(const QString& cle, const QString& valeur) override;
    void effaceBrut(const QString& cle) override;
    void abandonneBrut(const QString& cle) override;

private:
    QString chemin_;
    // The file's values as last read (a save that failed after reading it
    // included) or written.
    QMap<QString, std::optional<QString>> valeurs_;
    // What was written (a value) or erased (nothing) since the last save
    // that worked.
    QMap<QString, std::optional<QString>> enAttente_;
};

// A store in memory, for tests; it can be told to fail on writing, always
// or a given number of times. What the last save that worked took stands
// for the file: a change given up goes back to it (to nothing before any
// such save).
class ReglagesMemoire final : public Reglages {
public:
    bool enregistre() override
    {
        if (echecsAVenir > 0) {
            --echecsAVenir;
            return resultatEnregistrement(erreurEcriture);
        }
        if (echecEcriture)
            return resultatEnregistrement(erreurEcriture);
        avant_.clear();
        return resultatEnregistrement(std::nullopt);
    }
    QString emplacement() const override { return QStringLiteral("/essai/Pelmora.ini"); }
    const QMap<QString, QString>& valeurs() const { return valeurs_; }
    // Keys in the order they were written, as normalised keys.
    const QStringList& ecritures() const { return ecritures_; }
    bool echecEcriture = false;
    int echecsAVenir = 0;   // the next writes that fail before writing works again
    ErreurFichier erreurEcriture = ErreurFichier::AccesRefuse;   // why they fail

protected:
    QString litBrut(const QString& cle, const QString& defaut) const override;
    void ecritBrut(const QString& cle, const QString& valeur) override;
    void effaceBrut(const QString& cle) override;
    void abandonneBrut(const QString& cle) override;

private:
    // Keeps Cle's value as the last save that worked left it, before its
    // first change since.
    void retientAvant(const QString& cle);

    QMap<QString, QString> valeurs_;
    QStringList ecritures_;
    // The keys changed since the last save that worked, each with its value
    // then (nothing: absent).
    QMap<QString, std::optional<QString>> avant_;
};

} // namespace pelmora
