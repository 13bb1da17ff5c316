#pragma once
// The message table MSG of the interface language: texts 0 to 100, all empty
// until a language file has been applied to the main window.
#include <QString>
#include <array>

namespace pelmora {

class TableMessages {
public:
    static constexpr int Taille = 101;

    // Text n, or an empty text for an index outside 0 to 100.
    QString MSG(int n) const { return n >= 0 && n < Taille ? textes_[n] : QString(); }
    void fixe(int n, const QString& texte)
    {
        if (n >= 0 && n < Taille)
            textes_[n] = texte;
    }
    void vide() { textes_.fill(QString()); }

private:
    std::array<QString, Taille> textes_;
};

// The text of MSG(n), or the given French text while that entry is empty
// (a message the program added that a language file may not hold yet).
inline QString texteMessage(const TableMessages& msg, int n, const QString& texteFrancais)
{
    const QString texte = msg.MSG(n);
    return texte.isEmpty() ? texteFrancais : texte;
}

} // namespace pelmora
