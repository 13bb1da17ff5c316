#include "dialogs/PagesAide.h"

namespace pelmora {

QString DossierAide(const QString& dossierProgramme, const QString& langFile)
{
    const bool anglais = langFile.compare(QLatin1String("\\EN.txt"), Qt::CaseInsensitive) == 0 ||
                         langFile.compare(QLatin1String("/EN.txt"), Qt::CaseInsensitive) == 0;
    return dossierProgramme + (anglais ? QStringLiteral("/aide/EN") : QStringLiteral("/aide/FR"));
}

QString SommaireAide(const QString& dossierProgramme, const QString& langFile)
{
    return DossierAide(dossierProgramme, langFile) + QStringLiteral("/index.html");
}

} // namespace pelmora
