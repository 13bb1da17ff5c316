#pragma once
// apropos, the about box: the program's name, a credit for the method of
// the Sun's lines of position, the version, the authors with a mail link, a
// link to the program's web site, and a picture that changes when the
// pointer passes over it. Shown modally by the main window's popup item
// "A propos"; "Retour" closes it. Its links go to the desktop (Bureau),
// which reports nothing back.
#include <QDateTime>
#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace pelmora {

class Bureau;
class Horloge;
class Messages;
class TableMessages;

inline constexpr int MsgDeuxiemeAuteur = 23;
inline constexpr int MsgTitreApropos = 147;   // the window's title

// The program's version: the version line shows two numbers, the mail's
// subject three.
struct VersionProgramme {
    int majeure = 0;
    int mineure = 0;
    int revision = 0;
};

// The addresses the links open.
inline constexpr const char* AdresseAuteurs = "auteurs@pelmora.example";
inline constexpr const char* SiteProgramme = "https://pelmora.example/";

// The pointer must stay over the picture this long between two swaps.
inline constexpr qint64 IntervalleEchangeMs = 864;

class apropos final : public QDialog {
public:
    // Messages: the program's message table, given the message lines of the
    // window's section. Horloge: the time of the swaps.
    apropos(Messages& boites, TableMessages& messages, Bureau& bureau, const Horloge& horloge,
            VersionProgramme version, QString dossierProgramme, QWidget* parent = nullptr);

    // Creation: the language section, the title in the table's language,
    // the main window's icon, the version.
    void Form_Load(const QString& langFile);

    // The handlers.
    void Image1_MouseMove(int index);
    void Label3_Click();   // the mail link
    void Label4_Click();   // the second author
    void Label5_Click();   // the web site
    void Command1_Click(); // "Retour"

    // The mail address with its subject, as the first author's link opens it.
    QUrl lienCourriel() const;
    // The instant of the last picture swap (UTC); null before the first.
    QDateTime TI() const { return TI_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;
    bool eventFilter(QObject* cible, QEvent* evenement) override;

private:
    void creeControles();

    Messages& boites_;
    TableMessages& messages_;
    Bureau& bureau_;
    const Horloge& horloge_;
    VersionProgramme version_;
    QString dossierProgramme_;
    QPixmap fond_;
    QDateTime TI_;

    QLabel* Label1 = nullptr;
    std::array<QLabel*, 6> Label2{};
    QFrame* Shape1 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    std::array<QLabel*, 2> Image1{};
    QPushButton* Command1 = nullptr;
};

} // namespace pelmora
