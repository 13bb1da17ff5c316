#include "windowkit/Cadrans.h"

#include "windowkit/CadransDessin.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace pelmora {

namespace {

double twipsParPixel(const QWidget* w)
{
    const int dpi = w->logicalDpiX();
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

} // namespace

SurfaceCadran::SurfaceCadran(Genre genre, QWidget* parent, MarquesHauteur marques)
    : QWidget(parent), genre_(genre), marques_(marques)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(8.25);
    setFont(police);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceCadran::fixeValeur(double valeurDeg)
{
    valeurDeg_ = valeurDeg;
    update();
}

QSize SurfaceCadran::sizeHint() const
{
    const int cote = qRound(TailleCadranTwips / twipsParPixel(this));
    return {cote, cote};
}

void SurfaceCadran::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    const double tpp = twipsParPixel(this);
    const SurfaceTwips surface{width() * tpp, height() * tpp, tpp};
    const QColor fond = palette().color(QPalette::Base);
    if (!valeurDeg_) {
        peintre.fillRect(rect(), fond);
        return;
    }
    if (genre_ == Genre::Azimut)
        dessineCompasAzimut(peintre, surface, *valeurDeg_, fond, palette().color(QPalette::Text));
    else
        dessineQuartHauteur(peintre, surface, *valeurDeg_, fond, marques_);
}

Cadrans::Cadrans(const TableMessages& msg, QWidget* parent) : QWidget(parent), msg_(msg)
{
    Label35 = new QLabel(QStringLiteral("Azimut"), this);
    Label36 = new QLabel(QStringLiteral("Hauteur"), this);
    PicAZ = new SurfaceCadran(SurfaceCadran::Genre::Azimut, this);
    PicHE = new SurfaceCadran(SurfaceCadran::Genre::Hauteur, this);
    Label35->setObjectName(QStringLiteral("Label35"));
    Label36->setObjectName(QStringLiteral("Label36"));
    PicAZ->setObjectName(QStringLiteral("PicAZ"));
    PicHE->setObjectName(QStringLiteral("PicHE"));

    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(4, 4, 4, 4);
    grille->addWidget(Label36, 0, 0);
    grille->addWidget(Label35, 0, 1);
    grille->addWidget(PicHE, 1, 0);
    grille->addWidget(PicAZ, 1, 1);
}

void Cadrans::TraceCadrans(double Az, double Ht)
{
    PicAZ->fixeValeur(Az);
    PicHE->fixeValeur(Ht);
    Label35->setText(texteCadranAzimut(msg_, Az));
    Label36->setText(texteCadranHauteur(msg_, Ht));
}

} // namespace pelmora
