#include "platform/FichierIni.h"

#include "platform/EchappementIni.h"
#include "platform/Reglages.h"

namespace pelmora {

namespace {

const QByteArray MarqueOrdreOctets = "\xEF\xBB\xBF";

bool EstEspace(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// How many bytes of Octets its line end takes (LF, CR LF, CR or none).
qsizetype LongueurFinDeLigne(QByteArrayView octets)
{
    if (octets.endsWith("\r\n"))
        return 2;
    return octets.endsWith('\n') || octets.endsWith('\r') ? 1 : 0;
}

// The name a section line gives (between "[" and "]"): "[General]" and
// "[]" hold the keys of no section; "[%General]" is the section "General".
QString NomSection(QByteArrayView entre)
{
    const QByteArrayView nom = entre.trimmed();
    if (nom.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (nom.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(nom.sliced(1));
    return CleIniLue(nom);
}

// The section part of a normalised key, "/" included.
QString PrefixeSection(const QString& cleNormalisee)
{
    return cleNormalisee.left(cleNormalisee.lastIndexOf(u'/') + 1);
}

} // namespace

FichierIni::Ligne FichierIni::LigneLue(const QByteArray& octets, qsizetype debut, const QString& section)
{
    Ligne ligne;
    ligne.octets = octets;
    ligne.section = section;
    const QByteArrayView contenu = QByteArrayView(octets).chopped(LongueurFinDeLigne(octets));
    qsizetype p = debut;
    while (p < contenu.size() && EstEspace(contenu[p]))
        ++p;
    if (p == contenu.size() || contenu[p] == ';')
        return ligne;
    if (contenu[p] == '[') {
        const qsizetype fin = contenu.indexOf(']', p);
        ligne.section = NomSection(contenu.sliced(p + 1, (fin < 0 ? contenu.size() : fin) - p - 1));
        ligne.estSection = true;
        return ligne;
    }
    // The first "=" outside quotes ends the key; a ";" outside quotes ends
    // the line (a comment follows). A "\" takes the byte after it.
    qsizetype egal = -1;
    qsizetype fin = contenu.size();
    bool entreGuillemets = false;
    for (qsizetype k = p; k < contenu.size(); ++k) {
        const char c = contenu[k];
        if (c == '\\')
            ++k;
        else if (c == '"')
            entreGuillemets = !entreGuillemets;
        else if (c == '=' && !entreGuillemets && egal < 0)
            egal = k;
        else if (c == ';' && !entreGuillemets) {
            fin = k;
            break;
        }
    }
    if (egal < 0)
        return ligne;
    ligne.finCle = egal + 1;
    ligne.finValeur = fin;
    const QString cle = CleIniLue(contenu.sliced(p, egal - p));
    if (!section.isEmpty() && !cle.isEmpty() && !cle.contains(u'/'))
        ligne.cle = Reglages::cleNormalisee(section, cle);
    return ligne;
}

FichierIni::FichierIni(const QByteArray& octets)
{
    QString section;
    qsizetype debut = 0;
    while (debut < octets.size()) {
        qsizetype fin = debut;
        while (fin < octets.size() && octets[fin] != '\n' && octets[fin] != '\r')
            ++fin;
        if (fin < octets.size())
            fin += octets[fin] == '\r' && fin + 1 < octets.size() && octets[fin + 1] == '\n' ? 2 : 1;
        const QByteArray brute = octets.sliced(debut, fin - debut);
        if (lignes_.isEmpty() && LongueurFinDeLigne(brute) == 2)
            finDeLigne_ = "\r\n";
        const qsizetype marque = debut == 0 && brute.startsWith(MarqueOrdreOctets) ? MarqueOrdreOctets.size() : 0;
        lignes_.append(LigneLue(brute, marque, section));
        const Ligne& ligne = lignes_.back();
        section = ligne.section;
        if (!ligne.cle.isEmpty())
            valeurs_.insert(ligne.cle, ValeurIniLue(QByteArrayView(ligne.octets).sliced(
                                           ligne.finCle, ligne.finValeur - ligne.finCle)));
        debut = fin;
    }
}

void FichierIni::fixe(const QString& cleNormalisee, const QString& valeur)
{
    valeurs_.insert(cleNormalisee, valeur);
    const QByteArray ecrite = ValeurIniEcrite(valeur);
    qsizetype tenue = -1;   // the line that keeps the key: the last holding it
    for (qsizetype i = lignes_.size() - 1; i >= 0; --i) {
        if (lignes_[i].cle != cleNormalisee)
            continue;
        if (tenue >= 0) {
            lignes_.removeAt(i);
            --tenue;
            continue;
        }
        Ligne& ligne = lignes_[i];
        ligne.octets = ligne.octets.left(ligne.finCle) + ecrite + ligne.octets.mid(ligne.finValeur);
        ligne.finValeur = ligne.finCle + ecrite.size();
        tenue = i;
    }
    if (tenue >= 0)
        return;

    // A new key: after the last entry of the first section of its name,
    // or in a new section at the end.
    const QString prefixe = PrefixeSection(cleNormalisee);
    qsizetype place = -1;
    for (qsizetype i = 0; i < lignes_.size(); ++i) {
        const Ligne& ligne = lignes_[i];
        const bool dansLaSection = Reglages::cleNormalisee(ligne.section, QString()) == prefixe;
        if (place < 0 && ligne.estSection && dansLaSection)
            place = i + 1;
        else if (place >= 0 && ligne.estSection)
            break;
        else if (place >= 0 && ligne.finCle > 0)
            place = i + 1;
    }
    QString section;
    if (place < 0) {
        termineLigne(lignes_.size());
        if (!lignes_.isEmpty())
            lignes_.append(LigneLue(finDeLigne_, 0, lignes_.back().section));
        section = prefixe.chopped(1);
        const QByteArray nom = section == QLatin1String("general") ? "%general" : CleIniEcrite(section);
        lignes_.append(LigneLue('[' + nom + ']' + finDeLigne_, 0, section));
        place = lignes_.size();
    } else {
        termineLigne(place);
        section = lignes_[place - 1].section;
    }
    lignes_.insert(place, LigneLue(LigneNouvelle(cleNormalisee, ecrite), 0, section));
}

void FichierIni::efface(const QString& cleNormalisee)
{
    valeurs_.remove(cleNormalisee);
    lignes_.removeIf([&cleNormalisee](const Ligne& ligne) { return ligne.cle == cleNormalisee; });
}

QByteArray FichierIni::octets() const
{
    QByteArray octets;
    for (const Ligne& ligne : lignes_)
        octets += ligne.octets;
    return octets;
}

QByteArray FichierIni::LigneNouvelle(const QString& cleNormalisee, const QByteArray& valeurEcrite) const
{
    return CleIniEcrite(cleNormalisee.sliced(cleNormalisee.lastIndexOf(u'/') + 1)) + '=' + valeurEcrite + finDeLigne_;
}

void FichierIni::termineLigne(qsizetype nombre)
{
    if (nombre > 0 && LongueurFinDeLigne(lignes_[nombre - 1].octets) == 0)
        lignes_[nombre - 1].octets += finDeLigne_;
}

} // namespace pelmora
