#include "dialogs/ModeleFSelect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace pelmora {

namespace {

// An absolute path with "/" separators, without "." or "..", and without a
// final "/" except at a root ("/", "C:/").
QString Nettoie(const QString& chemin)
{
    QString c = QDir::cleanPath(QDir::fromNativeSeparators(chemin));
    while (c.startsWith(QLatin1String("/..")))   // above the root is the root
        c = c.mid(3).isEmpty() ? QStringLiteral("/") : c.mid(3);
    if (c.size() == 2 && c[1] == QLatin1Char(':'))
        c += QLatin1Char('/');
    return c;
}

QString AvecBarreFinale(const QString& chemin)
{
    return chemin.endsWith(QLatin1Char('/')) ? chemin : chemin + QLatin1Char('/');
}

// The root of the drive that holds Chemin: "C:/" for a path with a drive
// letter, "/" otherwise.
QString RacineDe(const QString& chemin)
{
    if (chemin.size() >= 2 && chemin[1] == QLatin1Char(':'))
        return chemin.left(2) + QLatin1Char('/');
    return QStringLiteral("/");
}

// Partie, a folder as typed, from Base: "/..." from the root of Base's drive.
QString Resous(const QString& base, const QString& partie)
{
    if (partie.startsWith(QLatin1Char('/')))
        return Nettoie(RacineDe(base) + partie.mid(1));
    if (partie.size() >= 2 && partie[1] == QLatin1Char(':'))
        return Nettoie(partie);
    return Nettoie(AvecBarreFinale(base) + partie);
}

// A folder whose content can be listed.
bool Lisible(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.isDir() || !info.isReadable())
        return false;
#ifdef Q_OS_UNIX
    if (!info.isExecutable())
        return false;
#endif
    return true;
}

bool AJoker(const QString& texte)
{
    return texte.contains(QLatin1Char('*')) || texte.contains(QLatin1Char('?'));
}

ReponseFSelect Refus(int message, const QString& sujet)
{
    ReponseFSelect r;
    r.genre = ReponseFSelect::Genre::Refus;
    r.message = message;
    r.sujet = sujet;
    return r;
}

ReponseFSelect Navigation()
{
    ReponseFSelect r;
    r.genre = ReponseFSelect::Genre::Navigation;
    return r;
}

// A name that could reach outside its folder, or name a drive.
bool NomDangereux(const QString& nom)
{
    return nom == QLatin1String(".") || nom.contains(QLatin1String("..")) || nom.contains(QLatin1Char('/')) ||
           nom.contains(QLatin1Char('\\')) || nom.contains(QLatin1Char(':'));
}

} // namespace

QList<Volume> VolumesMontes()
{
    QList<Volume> volumes;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        // A file mounted alone (a container's bind mount) is no drive.
        if (!s.isValid() || (s.isReady() && !QFileInfo(s.rootPath()).isDir()))
            continue;
        volumes.append({AvecBarreFinale(QDir::fromNativeSeparators(s.rootPath())), s.displayName(), s.isReady()});
    }
    std::sort(volumes.begin(), volumes.end(), [](const Volume& a, const Volume& b) { return a.racine < b.racine; });
    volumes.erase(std::unique(volumes.begin(), volumes.end(),
                              [](const Volume& a, const Volume& b) { return a.racine == b.racine; }),
                  volumes.end());
    return volumes;
}

ModeleFSelect::ModeleFSelect(const QString& dossierDepart, SourceVolumes volumes)
    : volumes_(std::move(volumes)), dossier_(Nettoie(QDir(dossierDepart).absolutePath()))
{
}

void ModeleFSelect::prepare(const DemandeFichier& demande)
{
    sens_ = demande.sens;
    texteNom_ = demande.nomPropose;
    motif_ = demande.motif.isEmpty() ? QStringLiteral("*") : demande.motif;
    extension_ = demande.extension;
    // The folder of the last use may have gone since: its nearest parent.
    while (!Lisible(dossier_)) {
        const QString parent = Nettoie(dossier_ + QStringLiteral("/.."));
        if (parent == dossier_)
            break;
        dossier_ = parent;
    }
}

QStringList ModeleFSelect::fichiers() const
{
    QDir d(dossier_);
    d.setNameFilters({motif_});
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    return d.entryList();
}

QList<EntreeDossier> ModeleFSelect::dossiers() const
{
    QList<EntreeDossier> entrees;
    const QString racine = RacineDe(dossier_);
    entrees.append({racine, racine, 0, true});
    QString chemin = racine;
    const QStringList parties = dossier_.mid(racine.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& partie : parties) {
        chemin = AvecBarreFinale(chemin) + partie;
        entrees.append({chemin, partie, static_cast<int>(entrees.size()), true});
    }
    QDir d(dossier_);
    d.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    const int niveau = static_cast<int>(entrees.size());
    for (const QString& sous : d.entryList())
        entrees.append({AvecBarreFinale(dossier_) + sous, sous, niveau, false});
    return entrees;
}

int ModeleFSelect::volumeCourant(const QList<Volume>& volumes) const
{
    const QString dossier = AvecBarreFinale(dossier_);
    int meilleur = -1;
    for (int i = 0; i < volumes.size(); ++i)
        if (dossier.startsWith(volumes[i].racine, Qt::CaseInsensitive) &&
            (meilleur < 0 || volumes[i].racine.size() > volumes[meilleur].racine.size()))
            meilleur = i;
    return meilleur;
}

std::optional<Volume> ModeleFSelect::volumeDuLecteur(const QString& lecteur) const
{
    for (const Volume& v : volumes_())
        if (v.racine.startsWith(lecteur, Qt::CaseInsensitive))
            return v;
    return std::nullopt;
}

ReponseFSelect ModeleFSelect::ouvreDossier(const QString& chemin)
{
    const QString cible = Resous(dossier_, QDir::fromNativeSeparators(chemin));
    if (!Lisible(cible))
        return Refus(MsgDossierIllisible, QDir::toNativeSeparators(chemin));
    dossier_ = cible;
    return Navigation();
}

ReponseFSelect ModeleFSelect::changeVolume(const Volume& volume)
{
    const QString sujet = volume.nom.isEmpty() ? QDir::toNativeSeparators(volume.racine) : volume.nom;
    if (!volume.pret || !Lisible(volume.racine))
        return Refus(MsgLecteurIllisible, sujet);
    dossier_ = Nettoie(volume.racine);
    return Navigation();
}

ReponseFSelect ModeleFSelect::valide(const QString& dossierSurligne)
{
    // A folder highlighted in the list but not opened: "OK" opens it.
    if (!dossierSurligne.isEmpty() && Nettoie(dossierSurligne) != dossier_) {
        const ReponseFSelect r = ouvreDossier(dossierSurligne);
        if (r.genre == ReponseFSelect::Genre::Navigation)
            texteNom_ = motif_;
        return r;
    }

    // Worked on copies: a drive or folder that cannot be read leaves the
    // chooser where it was.
    QString dossier = dossier_;
    QString motif = motif_;
    QString texte = texteNom_.trimmed();
    bool navigation = false;

    if (const int deuxPoints = static_cast<int>(texte.indexOf(QLatin1Char(':'))); deuxPoints >= 0) {
        if (deuxPoints != 1 || !texte[0].isLetter())
            return Refus(MsgNomRefuse, texte);
        const QString lecteur = texte.left(2);
        const std::optional<Volume> volume = volumeDuLecteur(lecteur);
        if (!volume || !volume->pret || !Lisible(volume->racine))
            return Refus(MsgLecteurIllisible, lecteur.toUpper());
        dossier = Nettoie(volume->racine);
        texte = texte.mid(2);
        navigation = true;
    }

    texte.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (texte.contains(QLatin1Char('/'))) {
        QString partie = texte;
        texte.clear();
        if (partie.contains(QLatin1Char('.')) || AJoker(partie)) {
            const int barre = static_cast<int>(partie.lastIndexOf(QLatin1Char('/')));
            texte = partie.mid(barre + 1);
            partie = barre == 0 ? QStringLiteral("/") : partie.left(barre);
        }
        const QString cible = Resous(dossier, partie);
        if (!Lisible(cible))
            return Refus(MsgDossierIllisible, QDir::toNativeSeparators(partie));
        dossier = cible;
        navigation = true;
    }

    if (AJoker(texte)) {
        motif = texte;
        navigation = true;
    }

    dossier_ = dossier;
    motif_ = motif;
    const bool nomChoisi = (texte != motif_ && texte.contains(QLatin1Char('.'))) || !navigation;
    if (!nomChoisi || texte.isEmpty()) {
        texteNom_ = motif_;
        return Navigation();
    }
    return choisit(texte);
}

ReponseFSelect ModeleFSelect::choisit(QString nom)
{
    if (NomDangereux(nom))
        return Refus(MsgNomRefuse, nom);
    if (sens_ == SensFichier::Sauver && !extension_.isEmpty() && !nom.endsWith(extension_, Qt::CaseInsensitive))
        nom += extension_;
    const QFileInfo info(AvecBarreFinale(dossier_) + nom);
    if (info.isDir()) {
        // A folder's name: open it.
        const ReponseFSelect r = ouvreDossier(nom);
        if (r.genre == ReponseFSelect::Genre::Navigation)
            texteNom_ = motif_;
        return r;
    }
    if (sens_ == SensFichier::Ouvrir && !info.isFile())
        return Refus(MsgFichierIntrouvable, nom);
    texteNom_ = nom;
    ReponseFSelect r;
    r.genre = ReponseFSelect::Genre::Choix;
    r.fichier = FichierChoisi{AvecBarreFinale(dossier_), nom};
    r.remplace = sens_ == SensFichier::Sauver && info.exists();
    return r;
}

ReponseFSelect ModeleFSelect::verifieSuppression(const QString& nom) const
{
    if (nom.isEmpty())
        return Refus(MsgRienASupprimer, nom);
    const QFileInfo info(AvecBarreFinale(dossier_) + nom);
    const bool fichierDeVisee = extension_.isEmpty() || nom.endsWith(extension_, Qt::CaseInsensitive);
    if (NomDangereux(nom) || !fichierDeVisee || !info.isFile() || Nettoie(info.absolutePath()) != dossier_)
        return Refus(MsgSuppressionRefusee, nom);
    return {};
}

ReponseFSelect ModeleFSelect::supprime(const QString& nom)
{
    if (const ReponseFSelect r = verifieSuppression(nom); r.genre == ReponseFSelect::Genre::Refus)
        return r;
    if (!QFile::remove(AvecBarreFinale(dossier_) + nom))
        return Refus(MsgSuppressionImpossible, nom);
    if (texteNom_ == nom)
        texteNom_ = motif_;
    return Navigation();
}

} // namespace pelmora
