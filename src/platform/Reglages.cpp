#include "platform/Reglages.h"

#include <QSettings>

namespace pelmora {

QString Reglages::cleNormalisee(const QString& section, const QString& cle)
{
    // QSettings compares keys with their case on this platform; the store the
    // program expects does not. "/" would open a subgroup, so it is kept out.
    QString nomCle = cle.toLower();
    nomCle.replace(QLatin1Char('/'), QLatin1Char('_'));
    return section.toLower() + QLatin1Char('/') + nomCle;
}

QString Reglages::GetSetting(const QString& section, const QString& cle, const QString& defaut) const
{
    const QString valeur = litBrut(cleNormalisee(section, cle), defaut);
    if (valeur.size() <= LongueurMaxValeur) {
        clesRefusees_.removeAll(cle);
        return valeur;
    }
    if (!clesRefusees_.contains(cle))
        clesRefusees_.append(cle);
    return defaut;
}

void Reglages::SaveSetting(const QString& section, const QString& cle, const QString& valeur)
{
    ecritBrut(cleNormalisee(section, cle), valeur);
}

void Reglages::DeleteSetting(const QString& section, const QString& cle)
{
    effaceBrut(cleNormalisee(section, cle));
}

ReglagesQt::ReglagesQt()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QString::fromLatin1(NomApplication),
                                            QString::fromLatin1(NomApplication)))
{
}

ReglagesQt::ReglagesQt(const QString& cheminFichierIni)
    : settings_(std::make_unique<QSettings>(cheminFichierIni, QSettings::IniFormat))
{
}

ReglagesQt::~ReglagesQt() = default;

bool ReglagesQt::enregistre()
{
    if (settings_->status() != QSettings::NoError) {
        settings_ = std::make_unique<QSettings>(settings_->fileName(), QSettings::IniFormat);
        for (auto it = enAttente_.cbegin(); it != enAttente_.cend(); ++it) {
            if (it.value())
                settings_->setValue(it.key(), *it.value());
            else
                settings_->remove(it.key());
        }
    }
    settings_->sync();
    const bool enregistres = settings_->status() == QSettings::NoError && settings_->isWritable();
    if (enregistres)
        enAttente_.clear();
    return enregistres;
}

QString ReglagesQt::emplacement() const
{
    return settings_->fileName();
}

QString ReglagesQt::litBrut(const QString& cle, const QString& defaut) const
{
    const QVariant valeur = settings_->value(cle);
    return valeur.isValid() ? valeur.toString() : defaut;
}

void ReglagesQt::ecritBrut(const QString& cle, const QString& valeur)
{
    settings_->setValue(cle, valeur);
    enAttente_.insert(cle, valeur);
}

void ReglagesQt::effaceBrut(const QString& cle)
{
    settings_->remove(cle);
    enAttente_.insert(cle, std::nullopt);
}

QString ReglagesMemoire::litBrut(const QString& cle, const QString& defaut) const
{
    return valeurs_.value(cle, defaut);
}

void ReglagesMemoire::ecritBrut(const QString& cle, const QString& valeur)
{
    valeurs_.insert(cle, valeur);
    ecritures_.append(cle);
}

void ReglagesMemoire::effaceBrut(const QString& cle)
{
    valeurs_.remove(cle);
}

} // namespace pelmora
