#pragma once
// The settings store's file as lines: what it holds is read in memory and
// written back with only the store's own changes, every other byte as it
// stood. Widget-free.
//
// A line is a section ("[Valeurs]"), an entry ("T6=13") or anything else (a
// comment after ";", a blank, a line no INI reader makes sense of). Lines end
// with LF, CR LF or CR. Keys and values are spelt as QSettings' INI format
// spells them (platform/EchappementIni.h); an entry is known by its
// normalised key (Reglages::cleNormalisee: section and key without regard
// to case), so "T6" under "[Valeurs]" is the key the program writes as "t6"
// under "[valeurs]". The entries before any section and those of
// "[General]" or "[]" belong to no section of the store's, and a key holding
// "\" to none of its keys: they are kept, never read. When a key stands more
// than once, the last line holding it gives its value.
//
// Written back: a key the file holds keeps its line and its spelling, its
// value written anew (any earlier line holding the same key goes); a new
// key goes to the end of the first section of its name, in the spelling
// the program writes (lower case), or to a new section at the end of the
// file; an erased key loses its lines. Every other line is written back
// byte for byte, a line nothing understands included.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace pelmora {

class FichierIni {
public:
    // The keys' values, by normalised key: nothing for a key whose value
    // is none (@Invalid()), which reads as absent.
    using Valeurs = QMap<QString, std::optional<QString>>;

    FichierIni() = default;
    explicit FichierIni(const QByteArray& octets);

    const Valeurs& valeurs() const { return valeurs_; }
    // CleNormalisee as Reglages::cleNormalisee gives it: section, "/", key.
    void fixe(const QString& cleNormalisee, const QString& valeur);
    void efface(const QString& cleNormalisee);
    QByteArray octets() const;

private:
    struct Ligne {
        QByteArray octets;           // as read, or as written, with its line end
        QString section;             // the name of the section it stands in (a section's own)
        bool estSection = false;
        QString cle;                 // an entry's normalised key; empty when the store reads none
        qsizetype finCle = 0;        // an entry's bytes up to "=" included
        qsizetype finValeur = 0;     // where its value ends: a comment, or the line end
    };
    // The line Octets (with its line end), standing in Section, its first
    // Debut bytes passed over (a byte order mark); a section line names
    // the section of the lines after it.
    static Ligne LigneLue(const QByteArray& octets, qsizetype debut, const QString& section);
    // The line holding CleNormalisee, in the spelling the program writes,
    // with its value as ValeurIniEcrite spells it.
    QByteArray LigneNouvelle(const QString& cleNormalisee, const QByteArray& valeurEcrite) const;
    // Ends the last of the first Nombre lines with a line end, if it has none.
    void termineLigne(qsizetype nombre);

    QList<Ligne> lignes_;
    Valeurs valeurs_;
    QByteArray finDeLigne_ = "\n";   // the file's own: LF, or CR LF
};

} // namespace pelmora
