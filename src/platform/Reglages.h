#pragma once
// The per-user settings store: text values addressed by section and key, the
// keys compared without regard to case. Every implementation goes through
// cleNormalisee(), the one place where case is folded.
#include <QMap>
#include <QString>
#include <memory>

#include "platform/NomApplication.h"

class QSettings;

namespace pelmora {

class Reglages {
public:
    virtual ~Reglages() = default;

    // The value of Section/Cle, or Defaut when the key is absent.
    QString GetSetting(const QString& section, const QString& cle, const QString& defaut = {}) const;
    void SaveSetting(const QString& section, const QString& cle, const QString& valeur);
    void DeleteSetting(const QString& section, const QString& cle);
    // Writes what is pending to lasting storage; false when that failed.
    virtual bool enregistre() = 0;

    static QString cleNormalisee(const QString& section, const QString& cle);

protected:
    virtual QString litBrut(const QString& cle, const QString& defaut) const = 0;
    virtual void ecritBrut(const QString& cle, const QString& valeur) = 0;
    virtual void effaceBrut(const QString& cle) = 0;
};

// The user's own store (QSettings), or an INI file named by the caller.
class ReglagesQt final : public Reglages {
public:
    ReglagesQt();
    explicit ReglagesQt(const QString& cheminFichierIni);
    ~ReglagesQt() override;
    bool enregistre() override;

protected:
    QString litBrut(const QString& cle, const QString& defaut) const override;
    void ecritBrut(const QString& cle, const QString& valeur) override;
    void effaceBrut(const QString& cle) override;

private:
    std::unique_ptr<QSettings> settings_;
};

// A store in memory, for tests; it can be told to fail on writing.
class ReglagesMemoire final : public Reglages {
public:
    bool enregistre() override { return !echecEcriture; }
    const QMap<QString, QString>& valeurs() const { return valeurs_; }
    // Keys in the order they were written, as normalised keys.
    const QStringList& ecritures() const { return ecritures_; }
    bool echecEcriture = false;

protected:
    QString litBrut(const QString& cle, const QString& defaut) const override;
    void ecritBrut(const QString& cle, const QString& valeur) override;
    void effaceBrut(const QString& cle) override;

private:
    QMap<QString, QString> valeurs_;
    QStringList ecritures_;
};

} // namespace pelmora
