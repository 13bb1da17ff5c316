#include "dialogs/modeles/FichierLieux.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <limits>

#include "core/Nombres.h"
#include "platform/FichierDisque.h"

namespace pelmora {

namespace {

// A coordinate text the editor can show: a sign or none, digits, and
// perhaps "." and more digits, worth less than 1000 degrees.
bool EstCoordonnee(const QByteArray& texte)
{
    if (texte.isEmpty() || std::fabs(LitNombreSimple(QString::fromLatin1(texte))) >= 1000)
        return false;
    qsizetype i = 0;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-'))
        ++i;
    qsizetype chiffres = 0;
    bool point = false;
    for (; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c >= '0' && c <= '9')
            ++chiffres;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return chiffres > 0;
}

std::optional<int> LitRayonFichier(const QByteArray& texte)
{
    const std::optional<double> valeur = LitNombreSouple(QString::fromLatin1(texte));
    if (!valeur)
        return std::nullopt;
    const double entier = std::nearbyint(*valeur);   // halves to the even one
    if (entier < std::numeric_limits<qint16>::min() || entier > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(entier);
}

} // namespace

std::optional<LieuUtilisateur> LitLigneLieu(const QByteArray& ligne)
{
    if (ligne.isEmpty() || ligne.front() == ';' || ligne.size() > LongueurMaxLigneLieu)
        return std::nullopt;
    const qsizetype b1 = ligne.indexOf(' ');
    const qsizetype b2 = b1 < 0 ? -1 : ligne.indexOf(' ', b1 + 1);
    const qsizetype b3 = b2 < 0 ? -1 : ligne.indexOf(' ', b2 + 1);
    if (b3 < 0)
        return std::nullopt;
    const QByteArray latitude = ligne.left(b1);
    const QByteArray longitude = ligne.mid(b1 + 1, b2 - b1 - 1);
    const std::optional<int> rayon = LitRayonFichier(ligne.mid(b2 + 1, b3 - b2 - 1));
    if (!EstCoordonnee(latitude) || !EstCoordonnee(longitude) || !rayon)
        return std::nullopt;
    return LieuUtilisateur{QString::fromLatin1(latitude), QString::fromLatin1(longitude), *rayon,
                           QString::fromLatin1(ligne.mid(b3 + 1))};
}

QByteArray LigneLieu(const LieuUtilisateur& lieu)
{
    return (lieu.LatUtil + QLatin1Char(' ') + lieu.LonUtil + QLatin1Char(' ') + QString::number(lieu.RayonUtil)
            + QLatin1Char(' ') + lieu.NomUtil)
        .toLatin1();
}

const LieuUtilisateur& ListeLieux::lieu(int i) const
{
    return *lignes_[positions_.at(static_cast<std::size_t>(i))].lieu;
}

bool ListeLieux::ajoute(const LieuUtilisateur& lieu)
{
    if (pleine())
        return false;
    lignes_.push_back({{}, lieu});
    indexe();
    return true;
}

bool ListeLieux::remplace(int i, const LieuUtilisateur& lieu)
{
    if (i < 0 || i >= nombre())
        return false;
    lignes_[positions_[static_cast<std::size_t>(i)]] = {{}, lieu};
    return true;
}

bool ListeLieux::supprime(int i)
{
    if (i < 0 || i >= nombre())
        return false;
    lignes_.erase(lignes_.begin() + static_cast<std::ptrdiff_t>(positions_[static_cast<std::size_t>(i)]));
    indexe();
    return true;
}

QByteArray ListeLieux::contenu() const
{
    QByteArray texte;
    for (const Ligne& ligne : lignes_) {
        texte += ligne.lue.isEmpty() ? LigneLieu(*ligne.lieu) : ligne.lue;
        texte += "\r\n";
    }
    return texte;
}

ListeLieux ListeLieux::depuisContenu(const QByteArray& contenu)
{
    ListeLieux liste;
    int lieux = 0;
    qsizetype debut = 0;
    while (debut < contenu.size()) {
        qsizetype fin = contenu.indexOf('\n', debut);
        if (fin < 0)
            fin = contenu.size();
        QByteArray ligne = contenu.mid(debut, fin - debut);
        debut = fin + 1;
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (ligne.isEmpty() || ligne.front() == ';')
            continue;
        std::optional<LieuUtilisateur> lieu = LitLigneLieu(ligne);
        if (lieu && lieux < NombreMaxLieux)
            ++lieux;
        else
            lieu.reset();
        liste.lignes_.push_back({ligne, std::move(lieu)});
    }
    liste.indexe();
    return liste;
}

void ListeLieux::indexe()
{
    positions_.clear();
    for (std::size_t i = 0; i < lignes_.size(); ++i)
        if (lignes_[i].lieu)
            positions_.push_back(i);
}

LectureFichierLieux LitFichierLieux(const QString& chemin)
{
    LectureFichierLieux lecture;
    const LectureDisque lu = LitFichierBorne(chemin, TailleMaxFichierLieux);
    if (lu.erreur && *lu.erreur == ErreurFichier::Introuvable)
        lecture.etat = EtatFichierLieux::Absent;
    else if (lu.erreur) {
        lecture.etat = EtatFichierLieux::Illisible;
        lecture.erreur = lu.erreur;
    }
    else if (lu.octets.size() > TailleMaxFichierLieux)
        lecture.etat = EtatFichierLieux::TropGrand;
    else {
        lecture.etat = EtatFichierLieux::Lu;
        lecture.liste = ListeLieux::depuisContenu(lu.octets);
    }
    return lecture;
}

std::optional<ErreurFichier> EcritFichierLieux(const QString& chemin, const ListeLieux& liste)
{
    // A folder that cannot be made shows in the write, which then says why.
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    return EcritFichierEntier(chemin, liste.contenu());
}

} // namespace pelmora
