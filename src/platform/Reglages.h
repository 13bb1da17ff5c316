#pragma once
// The per-user settings store: text values addressed by section and key, the
// keys compared without regard to case. Every implementation goes through
// cleNormalisee(), the one place where case is folded.
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/NomApplication.h"

class QSettings;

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
    // Writes what is pending to lasting storage; false when that failed.
    virtual bool enregistre() = 0;
    // Where the store lasts, as a person would look for it (a file's path).
    virtual QString emplacement() const = 0;
    // The keys, as asked for, whose stored values were too long to be read
    // when they were last read.
    const QStringList& clesRefusees() const { return clesRefusees_; }

    static QString cleNormalisee(const QString& section, const QString& cle);

protected:
    virtual QString litBrut(const QString& cle, const QString& defaut) const = 0;
    virtual void ecritBrut(const QString& cle, const QString& valeur) = 0;
    virtual void effaceBrut(const QString& cle) = 0;

private:
    mutable QStringList clesRefusees_;
};

// The user's own store (QSettings), or an INI file named by the caller.
class ReglagesQt final : public Reglages {
public:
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
    std::unique_ptr<QSettings> settings_;
    // What was written or erased since the last save that worked: a failed
    // save is tried again with a fresh QSettings, which keeps its first error.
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
            return false;
        }
        return !echecEcriture;
    }
    QString emplacement() const override { return QStringLiteral("/essai/Pelmora.ini"); }
    const QMap<QString, QString>& valeurs() const { return valeurs_; }
    // Keys in the order they were written, as normalised keys.
    const QStringList& ecritures() const { return ecritures_; }
    bool echecEcriture = false;
    int echecsAVenir = 0;   // the next writes that fail before writing works again

protected:
    QString litBrut(const QString& cle, const QString& defaut) const override;
    void ecritBrut(const QString& cle, const QString& valeur) override;
    void effaceBrut(const QString& cle) override;

private:
    QMap<QString, QString> valeurs_;
    QStringList ecritures_;
};

} // namespace pelmora
