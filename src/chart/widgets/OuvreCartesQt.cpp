#include "chart/widgets/OuvreCartesQt.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>

namespace pelmora {

void brancheSurQt(OuvreCartes& cartes)
{
    cartes.rendLaMain = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    cartes.sablier = [](bool occupe) {
        if (occupe)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QApplication::restoreOverrideCursor();
    };
}

void montreRapport(QLabel& label51, const RapportCarte& rapport)
{
    label51.setText(rapport.legende);
    label51.setToolTip(rapport.infobulle);
}

} // namespace pelmora
