#pragma once
// The message table MSG of the interface language: texts 0 to 100, which a
// language file may give, and the program's own texts from 101 on, which
// only the program has (in both languages, MessagesIntegres.h).
//
// A text comes from the language file of the current language when that
// file gave its index; otherwise from the program's built-in copy in that
// language (MessagesIntegres.h). A text read from the other language's file
// shows only for an index the program has no built-in text for: the table
// keeps what it read when the language changes, and never shows French
// under English where it knows better.
#include <QString>
#include <array>
#include <optional>

#include "lang/MessagesIntegres.h"

namespace pelmora {

class TableMessages {
public:
    static constexpr int Taille = 101;

    // Text n in the current language; an empty text for a negative index or
    // one that neither a file nor the program has. From 101 on, the
    // program's built-in text.
    QString MSG(int n) const;
    // What a language file gave for index n, in whichever language; nullopt
    // when no file gave it.
    std::optional<QString> lu(int n) const;
    // Message n as read from the current language's file.
    void fixe(int n, const QString& texte);

    Langue langue() const { return langue_; }
    // The language whose file is read next and whose built-in texts fill in.
    void fixeLangue(Langue langue) { langue_ = langue; }

private:
    struct Entree {
        std::optional<QString> texte;
        Langue langue = Langue::Francais;
    };
    std::array<Entree, Taille> entrees_;
    Langue langue_ = Langue::Francais;
};

} // namespace pelmora
