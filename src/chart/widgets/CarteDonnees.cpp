#include "chart/widgets/CarteDonnees.h"

#include <QLabel>

namespace pelmora {

QWidget* CarteDonnees::creeImage1(QWidget* parent)
{
    auto* image = new QLabel(parent);
    image->setAutoFillBackground(true);
    return image;
}

} // namespace pelmora
