#pragma once
// Impression, the print sheet: a page-sized copy of the chart with, under
// it, up to four boxes, one for each line on display, giving the time of the
// sight, the estimated position, the azimuth and the intercept of that line.
// The button "Imprimer" prints the whole sheet on one landscape page (the
// default printer, or a PDF file); a click on the chart copy or on the bare
// sheet hides it. Its texts stay as designed: it has no language section.
//
// The sheet lays out and words the four line rows; it does not fill them:
// the main window writes them through LignesImpression (see
// storedlines/LignesImpression.h). Each time the sheet becomes the active
// window it copies the chart as it stands then.
#include <QIcon>
#include <QWidget>
#include <array>
#include <functional>

#include "storedlines/LignesImpression.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace pelmora {

class Imprimante;
class Messages;
class TableMessages;

inline constexpr int MsgImpressionEchouee = 24;
inline constexpr int MsgPdfNonEcrit = 179;       // %1 the PDF file, %2 why it could not be written
inline constexpr int MsgTitreImpression = 146;   // the window's title

class Impression final : public QWidget, public LignesImpression {
public:
    // Messages: the program's message table (read when printing fails).
    // ImageCarte: the chart picture as it stands, copied at each activation.
    Impression(Messages& boites, const TableMessages& messages, Imprimante& imprimante,
               std::function<QImage()> imageCarte, QWidget* parent = nullptr);

    // The row protocol.
    void afficheRangee(int rangee, int numero, const LigneImpression& ligne) override;
    void cacheRangee(int rangee) override;
    void cacheRangees() override;

    // The picture of the main window's print button, the sheet's icon from
    // its next activation on.
    void fixeIcone(const QIcon& icone) { icone_ = icone; }

    // The handlers. Each activation copies the chart afresh and gives the
    // window its title in the table's language of the moment.
    void Form_Activate();
    void Command1_Click();   // "Imprimer"
    void Form_Click();
    void Image1_Click();

    // The sheet as it goes to the printer: the whole window without the
    // print button, at three times the screen's resolution.
    QImage imageFeuille();

protected:
    bool event(QEvent* evenement) override;

private:
    void creeControles();

    Messages& boites_;
    const TableMessages& messages_;
    Imprimante& imprimante_;
    std::function<QImage()> imageCarte_;
    QIcon icone_;
    QFont policeRangees_;

    QLabel* Image1 = nullptr;
    QFrame* Frame1 = nullptr;
    QPushButton* Command1 = nullptr;
    std::array<QGroupBox*, NombreRangees> Frame4{};
    // The value labels of each row, Label32(i) to Label36(i).
    std::array<std::array<QLabel*, 5>, NombreRangees> valeurs_{};
};

} // namespace pelmora
