#include "platform/Reglages.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

#include "platform/CopiesAnciennesReglages.h"
#include "platform/FichierDisque.h"
#include "platform/FichierIni.h"
#include "platform/VerrouFichier.h"

namespace pelmora {

QString Reglages::cleNormalisee(const QString& section, const QString& cle)
{
    // The store compares keys without regard to case, as the program
    // expects. "/" parts a section from its key, so it is kept out of keys.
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

void Reglages::abandonneEnAttente(const QString& section, const QStringList& cles)
{
    for (const QString& cle : cles)
        abandonneBrut(cleNormalisee(section, cle));
}

namespace {

// How long a save waits for another instance of the program to finish its
// own with the same file.
constexpr int AttenteVerrouMs = 2000;

// The file at Chemin as it stands: nothing when there is none; the reason
// when it cannot be read, or is larger than any the program writes.
struct LectureFichierReglages {
    FichierIni fichier;
    std::optional<LectureReglagesRefusee> refus;
};

LectureFichierReglages LitFichierReglages(const QString& chemin)
{
    const LectureDisque lu = LitFichierBorne(chemin, ReglagesQt::TailleMaxFichier);
    if (lu.erreur) {
        if (*lu.erreur == ErreurFichier::Introuvable)
            return {FichierIni(), std::nullopt};
        return {FichierIni(), LectureReglagesRefusee{lu.erreur, 0}};
    }
    if (lu.octets.size() > ReglagesQt::TailleMaxFichier)
        return {FichierIni(), LectureReglagesRefusee{std::nullopt, std::max<qint64>(QFileInfo(chemin).size(),
                                                                                    lu.octets.size())}};
    return {FichierIni(lu.octets), std::nullopt};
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
    RetireCopiesAnciennesReglages(QDir::tempPath());
}

ReglagesQt::ReglagesQt(const QString& cheminFichierIni) : chemin_(cheminFichierIni)
{
    RetireTemporairesAbandonnesUneFois(QFileInfo(chemin_).absolutePath());
    LectureFichierReglages lu = LitFichierReglages(chemin_);
    fixeLectureRefusee(lu.refus);
    valeurs_ = lu.fichier.valeurs();
}

ReglagesQt::~ReglagesQt() = default;

bool ReglagesQt::enregistre()
{
    if (enAttente_.isEmpty())
        return resultatEnregistrement(std::nullopt);
    fixeLectureRefusee(std::nullopt);   // it tells of this save from now on
    // One save at a time, among the program's instances too.
    QDir().mkpath(QFileInfo(chemin_).absolutePath());
    VerrouFichier verrou(chemin_ + QStringLiteral(".lock"));
    if (const std::optional<ErreurFichier> erreur = verrou.prend(AttenteVerrouMs))
        return resultatEnregistrement(erreur);
    LectureFichierReglages lu = LitFichierReglages(chemin_);
    if (lu.refus)
        return lectureEchouee(*lu.refus);   // a file that cannot be read is not written over
    FichierIni& fichier = lu.fichier;
    // The file as it stands: what a change given up after a failure reads.
    valeurs_ = fichier.valeurs();
    for (auto it = enAttente_.cbegin(); it != enAttente_.cend(); ++it) {
        if (it.value())
            fichier.fixe(it.key(), *it.value());
        else
            fichier.efface(it.key());
    }
    // A file the store would refuse to read at the next start-up is not
    // written: the old one stays whole, and the save says why.
    const QByteArray octets = fichier.octets();
    if (octets.size() > TailleMaxFichier)
        return ecritureTropGrande(octets.size());
    if (const std::optional<ErreurFichier> erreur = EcritFichierEntier(chemin_, octets))
        return resultatEnregistrement(erreur);
    valeurs_ = fichier.valeurs();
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
    return valeurs_.value(cle).value_or(defaut);
}

void ReglagesQt::ecritBrut(const QString& cle, const QString& valeur)
{
    enAttente_.insert(cle, valeur);
}

void ReglagesQt::effaceBrut(const QString& cle)
{
    enAttente_.insert(cle, std::nullopt);
}

void ReglagesQt::abandonneBrut(const QString& cle)
{
    enAttente_.remove(cle);
}

QString ReglagesMemoire::litBrut(const QString& cle, const QString& defaut) const
{
    return valeurs_.value(cle, defaut);
}

void ReglagesMemoire::retientAvant(const QString& cle)
{
    if (avant_.contains(cle))
        return;
    const auto valeur = valeurs_.constFind(cle);
    avant_.insert(cle, valeur == valeurs_.cend() ? std::nullopt : std::optional(valeur.value()));
}

void ReglagesMemoire::ecritBrut(const QString& cle, const QString& valeur)
{
    retientAvant(cle);
    valeurs_.insert(cle, valeur);
    ecritures_.append(cle);
}

void ReglagesMemoire::effaceBrut(const QString& cle)
{
    retientAvant(cle);
    valeurs_.remove(cle);
}

void ReglagesMemoire::abandonneBrut(const QString& cle)
{
    const auto avant = avant_.find(cle);
    if (avant == avant_.end())
        return;
    if (avant.value())
        valeurs_.insert(cle, *avant.value());
    else
        valeurs_.remove(cle);
    avant_.erase(avant);
}

} // namespace pelmora
