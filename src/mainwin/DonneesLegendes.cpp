// The chart's axis captions LabLon and LabLat beside the sheet.
//
// Both lie on the chart picture: LabLon along its top edge, LabLat down its
// left edge. The panels lie over the chart; where a panel that is shown
// covers a caption's place, the caption stands just right of that panel, so
// that the navigator always sees which hemispheres the sheet is in.
#include <QEvent>
#include <QLabel>

#include "mainwin/Donnees.h"

namespace pelmora {

namespace {

constexpr double TwipsParPixel = 15.0;

int px(double twips)
{
    return qRound(twips / TwipsParPixel);
}

// Places of the captions on the chart, twips: left, top, width, height.
constexpr int LabLonGauche = 7020, LabLonHaut = 15, LabLonLargeur = 3195, LabLonHauteur = 300;
constexpr int LabLatGauche = 105, LabLatHaut = 3165, LabLatLargeur = 330, LabLatHauteur = 3495;
// Space kept between a panel and a caption moved beside it.
constexpr int EcartPanneau = 105;

// Runs Action whenever a watched panel is shown, hidden, moved or resized.
class GuetPanneaux final : public QObject {
public:
    GuetPanneaux(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override
    {
        switch (evenement->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize: action_(); break;
        default: break;
        }
        return QObject::eventFilter(cible, evenement);
    }

private:
    std::function<void()> action_;
};

} // namespace

void Donnees::AfficheCaptions(const CaptionsAxes& captions)
{
    LabLon->setText(captions.longitude);
    LabLat->setText(captions.latitude);
}

void Donnees::PlaceLegendesAxes()
{
    // The panels that lie on the window over the chart.
    const std::array<QWidget*, 7> panneaux = {Frame7, Frame9, Frame10, Frame4, Frame2, Frame8, FOptionCarte};
    if (!guetPanneaux_) {
        // Owned by a member of the window, not by its children: it goes
        // with the window's members, before Qt hides the panels as it
        // takes the window's children down.
        guetPanneaux_ = std::make_unique<GuetPanneaux>(nullptr, [this] { PlaceLegendesAxes(); });
        for (QWidget* p : panneaux)
            p->installEventFilter(guetPanneaux_.get());
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(9.75);
        f.setBold(true);
        LabLat->setFont(f);
        LabLat->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        LabLon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // A caption at its place on the chart, moved right past the shown
    // panels that cover it; never narrower or lower than its longest text
    // needs (LATITUDE NORD runs down 13 letters and ends with a line break:
    // 14 lines).
    auto place = [this, &panneaux](QLabel* legende, int gauche, int haut, int largeur, int hauteur, QSize texte) {
        QRect rect(px(gauche), px(haut), std::max(px(largeur), texte.width()), std::max(px(hauteur), texte.height()));
        for (bool deplace = true; deplace;) {
            deplace = false;
            for (const QWidget* p : panneaux) {
                if (p->isHidden())
                    continue;
                const QRect surCarte = p->geometry().translated(-Image1->pos());
                if (surCarte.intersects(rect)) {
                    rect.moveLeft(surCarte.right() + 1 + px(EcartPanneau));
                    deplace = true;
                }
            }
        }
        legende->setGeometry(rect);
    };
    const QFontMetrics lon = LabLon->fontMetrics(), lat = LabLat->fontMetrics();
    const int marge = 4;
    place(LabLon, LabLonGauche, LabLonHaut, LabLonLargeur, LabLonHauteur,
          QSize(lon.horizontalAdvance(QStringLiteral("L O N G I T U D E   O U E S T")) + marge, lon.height() + marge));
    place(LabLat, LabLatGauche, LabLatHaut, LabLatLargeur, LabLatHauteur,
          QSize(lat.horizontalAdvance(QLatin1Char('W')) + marge, 14 * lat.lineSpacing() + marge));
}

} // namespace pelmora
