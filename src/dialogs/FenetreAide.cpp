#include "dialogs/FenetreAide.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace pelmora {

FenetreAide::FenetreAide(QWidget* parent) : QWidget(parent, Qt::Window), navigateur_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("Aide"));
    navigateur_->setObjectName(QStringLiteral("Pages"));
    navigateur_->setOpenLinks(true);
    navigateur_->setOpenExternalLinks(false);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(navigateur_);
    connect(navigateur_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(navigateur_->documentTitle()); });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    setWindowIcon(QApplication::windowIcon());
    resize(760, 640);
}

void FenetreAide::montre(const QString& fichier)
{
    navigateur_->setSource(QUrl::fromLocalFile(fichier));
    setWindowTitle(navigateur_->documentTitle());
    show();
    raise();
    activateWindow();
}

QString FenetreAide::page() const
{
    return navigateur_->source().toLocalFile();
}

} // namespace pelmora
