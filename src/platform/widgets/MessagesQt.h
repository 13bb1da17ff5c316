#pragma once
#include "platform/Messages.h"

class QWidget;

namespace pelmora {

// Modal QMessageBox boxes over the given parent window.
class MessagesQt final : public Messages {
public:
    explicit MessagesQt(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    ReponseMessage MsgBox(const QString& texte, BoutonsMessage boutons, const QString& titre,
                          IconeMessage icone) override;
    int Choix(const QString& texte, const QStringList& boutons, const QString& titre, IconeMessage icone) override;
    void Beep() override;

private:
    QWidget* parent_;
};

} // namespace pelmora
