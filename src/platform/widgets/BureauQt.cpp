#include "platform/widgets/BureauQt.h"

#include <QDesktopServices>

namespace pelmora {

void BureauQt::ouvre(const QUrl& cible)
{
    QDesktopServices::openUrl(cible);
}

} // namespace pelmora
