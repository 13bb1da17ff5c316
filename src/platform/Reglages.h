#pragma once
// The per-user settings store: text values addressed by section and key, the
// keys compared without regard to case. Every implementation goes through
// cleNormalisee(), the one place where case is folded.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "platform/FichierDisque.h"
#include "platform/NomApplication.h"

namespace pelmora {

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
    // Writes what is pending to lasting storage; false when that failed,
    // and erreurEnregistrement() then says why.
    virtual bool enregistre() = 0;
    // Why the last save failed; nothing after one that worked.
    std::optional<ErreurFichier> erreurEnregistrement() const { return erreurEnregistrement_; }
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
        return !erreur;
    }
    virtual QString litBrut(const QString& cle, const QString& defaut) const = 0;
    virtual void ecritBrut(const QString& cle, const QString& valeur) = 0;
    virtual void effaceBrut(const QString& cle) = 0;

private:
    mutable QStringList clesRefusees_;
    std::optional<ErreurFichier> erreurEnregistrement_;
};

// The user's own store, or an INI file named by the caller, in QSettings'
// INI format. The file is read within TailleMaxFichier, refusing what is not
// a plain file, and written whole or not at all (platform/FichierDisque.h):
// a save that fails, a full disk included, leaves the file as it was.
// QSettings only turns the bytes into values and back, on copies of its own.
// A save takes the file as it stands then (another instance of the program
// may have changed it) and applies what this store changed since its last
// save that worked.
class ReglagesQt final : public Reglages {
public:
    // The program's own file is some 4 KB.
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

private:
    QString chemin_;
    // The file's values as last read or written.
    QMap<QString, QVariant> valeurs_;
    // What was written (a value) or erased (nothing) since the last save
    // that worked.
    QMap<QString, std::optional<QString>> enAttente_;
};

// A store in memory, for tests; it can be told to fail on writing, always
// or a given number of times.
class ReglagesMemoire final : public Reglages {
public:
    bool enregistre() override
    {
        if (echecsAVenir > 0) {
            --echecsAVenir;
            return resultatEnregistrement(erreurEcriture);
        }
        return resultatEnregistrement(echecEcriture ? std::optional(erreurEcriture) : std::nullopt);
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

private:
    QMap<QString, QString> valeurs_;
    QStringList ecritures_;
};

} // namespace pelmora
