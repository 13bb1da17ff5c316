#include "lang/FichierLangue.h"

#include <QDir>
#include <QStringList>
#include <array>
#include <cmath>

#include "core/Nombres.h"
#include "lang/MessagesIntegres.h"
#include "lang/TexteErreurFichier.h"
#include "platform/FichierDisque.h"

namespace pelmora {

namespace {

// Bytes 0x80 to 0x9F of Windows-1252 (the rest of the page is Latin-1).
// Source: the code page's table published by its maker ("cp1252 to Unicode",
// bestfit1252.txt) and the WHATWG Encoding Standard index-windows-1252.
constexpr std::array<char16_t, 32> Page1252_80_9F = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// The whole number closest to the plain reading of Texte, halves to the even
// neighbour; empty when it is unreadable or too large to be an index at all.
std::optional<long> EntierArrondiPair(const QString& texte)
{
    const auto lu = LitNombreSimpleVerifie(texte);
    if (!lu)
        return std::nullopt;
    const double v = std::nearbyint(*lu);   // default mode: to nearest, ties to even
    if (std::fabs(v) > 1e9)
        return std::nullopt;
    return static_cast<long>(v);
}

// The lines of a text, in order, split at CR LF, CR or LF, as views into it:
// at most NombreMaxLignesLangue of them; a last piece that no line end
// closes is a line, unless the text was cut through it. What was not handed
// out is noted in Coupes.
class LignesLangue {
public:
    LignesLangue(const QString& texte, bool coupe, CoupesLangue& coupes) : texte_(texte), coupe_(coupe), coupes_(coupes) {}

    std::optional<QStringView> suivante()
    {
        if (debut_ >= texte_.size()) {
            if (coupe_)
                coupes_.arreteeALaLigne = numero_ + 1;   // the file goes on past the bytes read
            return std::nullopt;
        }
        qsizetype fin = debut_;
        while (fin < texte_.size() && texte_[fin] != QLatin1Char('\r') && texte_[fin] != QLatin1Char('\n'))
            ++fin;
        if (fin == texte_.size() && coupe_) {
            coupes_.arreteeALaLigne = numero_ + 1;   // the line the byte limit cuts through
            return std::nullopt;
        }
        if (numero_ == NombreMaxLignesLangue) {
            coupes_.arreteeALaLigne = numero_ + 1;
            return std::nullopt;
        }
        ++numero_;
        const QStringView ligne = QStringView(texte_).mid(debut_, fin - debut_);
        debut_ = fin + 1;
        if (fin + 1 < texte_.size() && texte_[fin] == QLatin1Char('\r') && texte_[fin + 1] == QLatin1Char('\n'))
            ++debut_;
        return ligne;
    }

private:
    const QString& texte_;
    const bool coupe_;
    CoupesLangue& coupes_;
    qsizetype debut_ = 0;
    int numero_ = 0;
};

std::optional<QString> Champ(const QStringList& champs, int n)
{
    return n < champs.size() ? std::optional<QString>(champs.at(n)) : std::nullopt;
}

} // namespace

QString DecodeWindows1252(const QByteArray& octets)
{
    QString texte(octets.size(), Qt::Uninitialized);
    QChar* sortie = texte.data();
    for (const char c : octets) {
        const auto o = static_cast<unsigned char>(c);
        *sortie++ = o >= 0x80 && o <= 0x9F ? QChar(Page1252_80_9F[o - 0x80]) : QChar(o);
    }
    return texte;
}

QByteArray EncodeWindows1252(const QString& texte)
{
    QByteArray octets;
    octets.reserve(texte.size());
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            octets.append(static_cast<char>(u));
            continue;
        }
        char octet = '?';
        for (int i = 0; i < 32; ++i)
            if (Page1252_80_9F[i] == u && u != 0xFFFD)
                octet = static_cast<char>(0x80 + i);
        octets.append(octet);
    }
    return octets;
}

bool LigneAtteint(const LigneControle& ligne, const QString& nom, std::optional<int> indexTableau)
{
    if (ligne.nom != nom)
        return false;
    if (ligne.indexRetenu.isEmpty())
        return true;
    if (!ligne.index || !indexTableau)
        return false;
    const auto index = LitNombreSimpleVerifie(*ligne.index);
    return index && *index == *indexTableau;
}

CoupesLangue LitSectionsLangue(const QByteArray& contenu, const QString& fenetre, TableMessages& messages,
                               const std::function<void(const LigneControle&)>& applique)
{
    static const QString Section = QStringLiteral("Form=");
    static const QString Message = QStringLiteral("MSG");
    const QChar separateur = QLatin1Char('\\');

    CoupesLangue coupes;
    const QString texte = DecodeWindows1252(contenu.left(TailleMaxFichierLangue));
    LignesLangue lignes(texte, contenu.size() > TailleMaxFichierLangue, coupes);

    std::optional<QString> sectionCourante;   // no section before the first "Form=" line
    QString indexRetenu;
    long indexMessage = 0;

    while (const std::optional<QStringView> vue = lignes.suivante()) {
        if (vue->size() > LongueurMaxLigneLangue) {
            ++coupes.lignesTropLongues;
            continue;
        }
        if (vue->startsWith(Section))
            sectionCourante = vue->mid(Section.size()).toString();
        if (sectionCourante != fenetre)
            continue;
        const QString ligne = vue->toString();
        const QStringList champs = ligne.split(separateur);
        if (ligne.startsWith(Message)) {
            if (const auto champIndex = Champ(champs, 2)) {
                const auto index = EntierArrondiPair(*champIndex);
                if (!index || *index < 0 || *index >= TableMessages::Taille) {
                    indexMessage = -1;   // outside the table: this line and those that follow it without an index are dropped
                    continue;
                }
                indexMessage = *index;
            }
            if (const auto texte = Champ(champs, 1); texte && indexMessage >= 0)
                messages.fixe(static_cast<int>(indexMessage), *texte);
            continue;
        }
        const auto index = Champ(champs, 4);
        if (index)
            indexRetenu = *index;
        applique(LigneControle{champs.at(0), Champ(champs, 1), Champ(champs, 2), Champ(champs, 3), index, indexRetenu});
    }
    return coupes;
}

LectureDisque LitFichierLangue(const QString& chemin)
{
    return LitFichierBorne(chemin, TailleMaxFichierLangue);
}

QString TexteLangueIllisible(ErreurFichier erreur, const QString& chemin, const TableMessages& messages)
{
    return TexteFichierIllisible(erreur, MsgFichierAbsent, MsgLangueIllisible, messages) + QLatin1Char('\n')
           + QDir::toNativeSeparators(chemin);
}

QString TexteCoupesLangue(const CoupesLangue& coupes, const QString& chemin, const TableMessages& messages)
{
    if (coupes.aucune())
        return {};
    QString texte = messages.MSG(MsgLangueLueEnPartie) + QDir::toNativeSeparators(chemin);
    if (coupes.lignesTropLongues > 0)
        texte += QLatin1Char('\n') + messages.MSG(MsgLignesTropLongues) + QString::number(coupes.lignesTropLongues);
    if (coupes.arreteeALaLigne)
        texte += QLatin1Char('\n') + messages.MSG(MsgLectureArretee) + QString::number(*coupes.arreteeALaLigne);
    return texte;
}

} // namespace pelmora
