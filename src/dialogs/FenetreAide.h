#pragma once
// The help window: the help's HTML pages in a browser of the program. Its
// title is the title of the page shown; Alt+Left and Alt+Right go back and
// forward, and every page links to the contents and to its neighbours.
#include <QWidget>

class QTextBrowser;

namespace pelmora {

class FenetreAide final : public QWidget {
public:
    explicit FenetreAide(QWidget* parent = nullptr);

    // Shows page Fichier (an HTML file of the help) and brings the window
    // forward.
    void montre(const QString& fichier);
    // The page shown, as an absolute file path.
    QString page() const;
    QTextBrowser* navigateur() const { return navigateur_; }

private:
    QTextBrowser* navigateur_;
};

} // namespace pelmora
