#include "platform/Reglages.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/FichierDisque.h"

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

namespace {

using ValeursIni = QMap<QString, QVariant>;

// How long a save waits for another instance of the program to finish its
// own with the same file.
constexpr int AttenteVerrouMs = 2000;

// The values that INI bytes hold, as QSettings reads them; nothing when they
// cannot be read. QSettings reads a file, and keeps what it read of a file
// by its name: the bytes go to a new file in a new folder each time.
std::optional<ValeursIni> ValeursDe(const QByteArray& octets)
{
    ValeursIni valeurs;
    if (octets.isEmpty())
        return valeurs;
    const QTemporaryDir dossier;
    const QString copie = dossier.filePath(QStringLiteral("lu.ini"));
    if (!dossier.isValid() || EcritFichierEntier(copie, octets))
        return std::nullopt;
    const QSettings ini(copie, QSettings::IniFormat);
    for (const QString& cle : ini.allKeys())
        valeurs.insert(cle, ini.value(cle));
    return valeurs;
}

// The values of the file at Chemin: none when there is no file; an error
// when it cannot be read, or is larger than any the program writes.
struct ValeursLues {
    std::optional<ValeursIni> valeurs;
    ErreurFichier erreur = ErreurFichier::LectureImpossible;   // when there are none
};

ValeursLues LitValeurs(const QString& chemin)
{
    const LectureDisque lu = LitFichierBorne(chemin, ReglagesQt::TailleMaxFichier);
    if (lu.erreur) {
        if (*lu.erreur == ErreurFichier::Introuvable)
            return {ValeursIni{}};
        return {std::nullopt, *lu.erreur};
    }
    if (lu.octets.size() > ReglagesQt::TailleMaxFichier)
        return {};
    return {ValeursDe(lu.octets)};
}

// The INI bytes of Valeurs as QSettings writes them; nothing when they could
// not be made. QSettings may take a write that the disk cut short for a
// whole one: what it wrote counts only when it reads back as Valeurs.
std::optional<QByteArray> OctetsDe(const ValeursIni& valeurs)
{
    if (valeurs.isEmpty())
        return QByteArray();
    const QTemporaryDir dossier;
    if (!dossier.isValid())
        return std::nullopt;
    const QString chemin = dossier.filePath(QStringLiteral("ecrit.ini"));
    {
        QSettings ini(chemin, QSettings::IniFormat);
        for (auto it = valeurs.cbegin(); it != valeurs.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return std::nullopt;
    }
    const LectureDisque lu = LitFichierBorne(chemin, ReglagesQt::TailleMaxFichier);
    if (lu.erreur || lu.octets.size() > ReglagesQt::TailleMaxFichier || ValeursDe(lu.octets) != valeurs)
        return std::nullopt;
    return lu.octets;
}

// The user's own store: the file QSettings names for the program in the
// user's scope (the user's configuration folder, then the program's folder
// and file), found as QSettings finds it. A QSettings made only to ask it
// would read the file whole, and wait on a pipe in its place.
QString CheminReglagesUtilisateur()
{
    const QString nom = QString::fromLatin1(NomApplication);
    return QFileInfo(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
                     nom + QLatin1Char('/') + nom + QStringLiteral(".ini"))
        .absoluteFilePath();
}

} // namespace

ReglagesQt::ReglagesQt() : ReglagesQt(CheminReglagesUtilisateur())
{
}

ReglagesQt::ReglagesQt(const QString& cheminFichierIni)
    : chemin_(cheminFichierIni), valeurs_(LitValeurs(cheminFichierIni).valeurs.value_or(ValeursIni{}))
{
}

ReglagesQt::~ReglagesQt() = default;

bool ReglagesQt::enregistre()
{
    if (enAttente_.isEmpty())
        return resultatEnregistrement(std::nullopt);
    // One save at a time, among the program's instances too (the lock is
    // the one QSettings takes).
    QDir().mkpath(QFileInfo(chemin_).absolutePath());
    QLockFile verrou(chemin_ + QStringLiteral(".lock"));
    if (!verrou.tryLock(AttenteVerrouMs)) {
        const bool refuse = verrou.error() == QLockFile::PermissionError;
        return resultatEnregistrement(refuse ? ErreurFichier::AccesRefuse : ErreurFichier::EcritureImpossible);
    }
    ValeursLues lues = LitValeurs(chemin_);
    if (!lues.valeurs)
        return resultatEnregistrement(lues.erreur);   // a file that cannot be read is not written over
    ValeursIni& valeurs = *lues.valeurs;
    for (auto it = enAttente_.cbegin(); it != enAttente_.cend(); ++it) {
        if (it.value())
            valeurs.insert(it.key(), *it.value());
        else
            valeurs.remove(it.key());
    }
    const std::optional<QByteArray> octets = OctetsDe(valeurs);
    if (!octets)
        return resultatEnregistrement(ErreurFichier::EcritureImpossible);
    if (const std::optional<ErreurFichier> erreur = EcritFichierEntier(chemin_, *octets))
        return resultatEnregistrement(erreur);
    valeurs_ = std::move(valeurs);
    enAttente_.clear();
    return resultatEnregistrement(std::nullopt);
}

QString ReglagesQt::emplacement() const
{
    return chemin_;
}

QString ReglagesQt::litBrut(const QString& cle, const QString& defaut) const
{
    if (const auto attente = enAttente_.constFind(cle); attente != enAttente_.cend())
        return attente.value().value_or(defaut);
    const auto valeur = valeurs_.constFind(cle);
    return valeur != valeurs_.cend() && valeur.value().isValid() ? valeur.value().toString() : defaut;
}

void ReglagesQt::ecritBrut(const QString& cle, const QString& valeur)
{
    enAttente_.insert(cle, valeur);
}

void ReglagesQt::effaceBrut(const QString& cle)
{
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
