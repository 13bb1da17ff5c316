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

} // namespace pelmora
