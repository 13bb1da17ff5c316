#include "platform/EchappementIni.h"

#include <QStringDecoder>

namespace pelmora {

namespace {

constexpr char ChiffresHexa[] = "0123456789ABCDEF";

bool EstChiffreHexa(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int ValeurHexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int ValeurOctale(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// The character a one-letter escape stands for; nothing for another letter.
std::optional<char> EchappementSimple(char lettre)
{
    switch (lettre) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return lettre;
    default: return std::nullopt;
    }
}

// The letter of a one-letter escape written for C; nothing when C is
// written otherwise.
std::optional<char> LettreEchappement(char16_t c)
{
    switch (c) {
    case u'\a': return 'a';
    case u'\b': return 'b';
    case u'\f': return 'f';
    case u'\n': return 'n';
    case u'\r': return 'r';
    case u'\t': return 't';
    case u'\v': return 'v';
    case u'"': return '"';
    case u'\\': return '\\';
    default: return std::nullopt;
    }
}

// The escapes' text, the quotes taken away, as it stands between them.
QString TexteDeValeur(QByteArrayView v)
{
    QString texte;
    const qsizetype n = v.size();
    qsizetype i = 0;
    bool entreGuillemets = false;
    bool guillemets = false;   // a quoted part was met: the spaces around the text are its own
    qsizetype finFixe = 0;     // the text up to here is kept, spaces included (escapes)
    const auto sauteEspaces = [&] {
        while (i < n && (v[i] == ' ' || v[i] == '\t'))
            ++i;
    };
    // A numeric escape: the digits that follow, as many as there are, in
    // one UTF-16 unit.
    const auto chiffres = [&](int base, int (*valeur)(char), char16_t premier) {
        char16_t code = premier;
        for (int d; i < n && (d = valeur(v[i])) >= 0; ++i)
            code = static_cast<char16_t>(code * base + d);
        texte += QChar(code);
    };
    // A run of text decoded alone, a U+FEFF at its start kept: it is part
    // of the value, never a byte order mark.
    QStringDecoder decodeur(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    sauteEspaces();
    while (i < n) {
        const char c = v[i];
        if (c == '\\') {
            ++i;
            if (i >= n)
                break;
            const char lettre = v[i++];
            if (const std::optional<char> s = EchappementSimple(lettre))
                texte += QLatin1Char(*s);
            else if (lettre == 'x' && i < n && ValeurHexa(v[i]) >= 0)
                chiffres(16, ValeurHexa, 0);
            else if (ValeurOctale(lettre) >= 0)
                chiffres(8, ValeurOctale, static_cast<char16_t>(ValeurOctale(lettre)));
            // any other escaped byte stands for nothing
            finFixe = texte.size();
        } else if (c == '"') {
            ++i;
            guillemets = true;
            entreGuillemets = !entreGuillemets;
            if (!entreGuillemets)
                sauteEspaces();
        } else {
            qsizetype j = i + 1;
            while (j < n && v[j] != '\\' && v[j] != '"')
                ++j;
            texte += decodeur(v.sliced(i, j - i));
            i = j;
        }
    }
    if (!guillemets)
        while (texte.size() > finFixe && (texte.back() == u' ' || texte.back() == u'\t'))
            texte.chop(1);
    return texte;
}

} // namespace

QString CleIniLue(QByteArrayView octets)
{
    const QString lu = QString::fromUtf8(octets.trimmed());
    QString cle;
    cle.reserve(lu.size());
    qsizetype i = 0;
    while (i < lu.size()) {
        const QChar c = lu.at(i);
        if (c == u'\\') {
            cle += u'/';
            ++i;
            continue;
        }
        // %XX or %UXXXX; a "%" that begins neither stands for itself.
        const qsizetype debut = i + 1 < lu.size() && lu.at(i + 1) == u'U' ? i + 2 : i + 1;
        const qsizetype nombre = debut == i + 2 ? 4 : 2;
        bool ok = false;
        const ushort code =
            c == u'%' && debut + nombre <= lu.size() ? QStringView(lu).sliced(debut, nombre).toUShort(&ok, 16) : 0;
        if (!ok) {
            cle += c;
            ++i;
            continue;
        }
        cle += QChar(code);
        i = debut + nombre;
    }
    return cle;
}

QByteArray CleIniEcrite(const QString& cle)
{
    QByteArray octets;
    for (const QChar c : cle) {
        const char16_t u = c.unicode();
        if (u == u'/') {
            octets += '\\';
        } else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
                   || u == u'-' || u == u'.') {
            octets += static_cast<char>(u);
        } else if (u <= 0xFF) {
            octets += '%';
            octets += ChiffresHexa[u / 16];
            octets += ChiffresHexa[u % 16];
        } else {
            octets += "%U";
            for (int decalage = 12; decalage >= 0; decalage -= 4)
                octets += ChiffresHexa[(u >> decalage) & 0xF];
        }
    }
    return octets;
}

std::optional<QString> ValeurIniLue(QByteArrayView octets)
{
    const QString texte = TexteDeValeur(octets);
    if (!texte.startsWith(u'@'))
        return texte;
    if (texte.endsWith(u')')) {
        if (texte.startsWith(QLatin1String("@ByteArray(")))
            return QString::fromUtf8(QStringView(texte).sliced(11).chopped(1).toLatin1());
        if (texte.startsWith(QLatin1String("@String(")))
            return texte.sliced(8).chopped(1);
        if (texte == QLatin1String("@Invalid()"))
            return std::nullopt;
    }
    if (texte.startsWith(QLatin1String("@@")))
        return texte.sliced(1);
    return texte;
}

QByteArray ValeurIniEcrite(const QString& valeur)
{
    const QString texte = valeur.startsWith(u'@') ? QLatin1Char('@') + valeur : valeur;
    QByteArray octets;
    QString suite;   // characters written as they are, in UTF-8
    bool guillemets = false;
    bool chiffreEchappe = false;   // a hexadecimal digit now would lengthen the escape before it
    const auto ecritSuite = [&] {
        octets += suite.toUtf8();
        suite.clear();
    };
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        const char16_t u = c.unicode();
        if (u == u';' || u == u',' || u == u'=')
            guillemets = true;
        if (chiffreEchappe && EstChiffreHexa(u)) {
            octets += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        chiffreEchappe = false;
        // Half of a surrogate pair alone has no UTF-8: it is escaped, which
        // keeps it (QSettings would write "?").
        const bool paire = c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate();
        if (paire) {
            suite += c;
            suite += texte.at(++i);
        } else if (u == 0) {
            ecritSuite();
            octets += "\\0";
            chiffreEchappe = true;
        } else if (const std::optional<char> lettre = LettreEchappement(u)) {
            ecritSuite();
            octets += '\\';
            octets += *lettre;
        } else if (u <= 0x1F || c.isSurrogate()) {
            ecritSuite();
            octets += "\\x" + QByteArray::number(u, 16);
            chiffreEchappe = true;
        } else {
            suite += c;
        }
    }
    ecritSuite();
    if (guillemets || octets.startsWith(' ') || octets.endsWith(' '))
        octets = '"' + octets + '"';
    return octets;
}

} // namespace pelmora
