#pragma once
// The sky view "Ciel": the sky as seen now from the estimated position, on
// a horizontal (azimuth across, altitude up) or equatorial (right ascension
// across, declination up) map, with the list of the stars drawn, a panel of
// readouts and dials, and a scroll bar that pans the map.
//
// A thin shell over CarteCiel: it reads its controls and the main window's
// estimated position, asks the model to redraw, paints the model's picture
// and hands the pointer and the clicks to it. Controls carry their design
// names as objectName (an element of a control array its index in the
// property "Index"); positions are design twips, 15 to a pixel.
#include "chart/SurfaceImage.h"
#include "lang/TableMessages.h"
#include "sky/CarteCiel.h"
#include "sky/DispositionCiel.h"
#include "sky/FenetreVisee.h"
#include "sky/SourceCiel.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace pelmora {

class Horloge;
class Messages;
class SurfaceCadran;
class VueCarteCiel;

// The window's title, in the interface language.
inline constexpr int MsgTitreCiel = 145;

class Ciel final : public QWidget {
public:
    struct Images {
        QPixmap soleil;   // the main window's Sun picture
        QPixmap lune;     // the main window's Moon picture
        QPixmap icone;    // the sky button's picture: the window's icon
    };
    // msg: the program's message table, read for the texts the window builds
    // and given the message lines of the window's section. ecranPixels: the
    // screen the window is sized for (the primary screen's when empty).
    // dossier and langFile: the language file to apply.
    Ciel(Horloge& horloge, FenetreVisee& visee, std::shared_ptr<const SourceCiel> source, TableMessages& msg,
         Messages& boites, QString langFile, QString dossier, Images images, QSize ecranPixels = {},
         QWidget* parent = nullptr);
    ~Ciel() override;

    // The load sequence: language, icon, size, pictures, scroll value 0, the
    // stars, then a redraw.
    void Form_Load();
    // The window's section of LangFile applied to its controls (its message
    // lines to the message table) and the title in the table's language;
    // what the map shows, the map kind, the pan and the refresh stay as
    // they are. Run at load and each time the window is shown again.
    void appliqueLangue(const QString& langFile);
    // Redraws the whole map for the estimated position and the present instant.
    void AffCiel();

    void Command1_Click() { AffCiel(); }   // "Rafraichir"
    void Check2_MouseUp();                  // also on a key released over the box
    void Command4_Click();                  // "Fermer"
    void List1_Click();
    // The pointer over the map (twips of Picture1) and a click there.
    void Picture1_MouseMove(double xTwips, double yTwips);
    void clicCarte(double xTwips, double yTwips);

    const CarteCiel& carte() const { return carte_; }
    // The map as last painted.
    const QImage& imageCarte() const { return surface_.image(); }

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void creeControles();
    void Form_Resize();
    void appliqueGeometrie();
    void montreLectures();
    void redessine();

    Horloge& horloge_;
    FenetreVisee& visee_;
    std::shared_ptr<const SourceCiel> source_;
    TableMessages& msg_;
    Messages& boites_;
    QString langFile_;
    QString dossier_;
    Images images_;
    QSize ecranPixels_;
    CarteCiel carte_;
    SurfaceImage surface_;
    GeometrieCiel geometrie_;
    CibleCiel derniereCible_;
    bool charge_ = false;

    QListWidget* List1 = nullptr;
    VueCarteCiel* Picture1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QTimer* Timer1 = nullptr;
    QFrame* Frame8 = nullptr;
    QPushButton* Command1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QLabel *Label2 = nullptr, *Bayer1 = nullptr, *Bayer2 = nullptr;
    SurfaceCadran *PicHE = nullptr, *PicAZ = nullptr;
    QLabel *Label36 = nullptr, *Label35 = nullptr;
    QPushButton* Command4 = nullptr;
};

} // namespace pelmora
