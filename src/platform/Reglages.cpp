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
    return litBrut(cleNormalisee(section, cle), defaut);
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
    settings_->sync();
    return settings_->status() == QSettings::NoError && settings_->isWritable();
}

QString ReglagesQt::litBrut(const QString& cle, const QString& defaut) const
{
    const QVariant valeur = settings_->value(cle);
    return valeur.isValid() ? valeur.toString() : defaut;
}

void ReglagesQt::ecritBrut(const QString& cle, const QString& valeur)
{
    settings_->setValue(cle, valeur);
}

void ReglagesQt::effaceBrut(const QString& cle)
{
    settings_->remove(cle);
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
