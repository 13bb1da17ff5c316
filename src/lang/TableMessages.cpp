#include "lang/TableMessages.h"

namespace pelmora {

QString TableMessages::MSG(int n) const
{
    if (n < 0)
        return {};
    if (n >= Taille)
        return TexteIntegre(n, langue_).value_or(QString());
    const Entree& e = entrees_[n];
    if (e.texte && e.langue == langue_)
        return *e.texte;
    if (auto integre = TexteIntegre(n, langue_))
        return *integre;
    return e.texte.value_or(QString());
}

std::optional<QString> TableMessages::lu(int n) const
{
    return n >= 0 && n < Taille ? entrees_[n].texte : std::nullopt;
}

void TableMessages::fixe(int n, const QString& texte)
{
    if (n >= 0 && n < Taille)
        entrees_[n] = Entree{texte, langue_};
}

} // namespace pelmora
