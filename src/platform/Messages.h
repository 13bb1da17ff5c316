#pragma once
// Message boxes: the program asks through this interface, so that tests can
// answer in place of the user.
#include <QString>
#include <QList>
#include <QStringList>
#include <deque>

namespace pelmora {

// OuiNonDefautNon: Yes and No, with No the button Enter presses (the
// questions before an erase).
enum class BoutonsMessage { Ok, OkAnnuler, OuiNon, OuiNonAnnuler, OuiNonDefautNon };
enum class IconeMessage { Aucune, Information, Exclamation, Question, Critique };
enum class ReponseMessage { Ok, Annuler, Oui, Non };

class Messages {
public:
    virtual ~Messages() = default;
    // Shows Texte and waits for the answer. An empty Titre means the
    // application's title.
    virtual ReponseMessage MsgBox(const QString& texte,
                                  BoutonsMessage boutons = BoutonsMessage::Ok,
                                  const QString& titre = {},
                                  IconeMessage icone = IconeMessage::Aucune) = 0;
    // Shows Texte with one button per caption of Boutons, left to right, and
    // waits: the index of the button pressed, or -1 when the box was closed
    // without one (Escape, its close box). An empty Titre means the
    // application's title.
    virtual int Choix(const QString& texte, const QStringList& boutons, const QString& titre = {},
                      IconeMessage icone = IconeMessage::Aucune) = 0;
    // The platform's default beep.
    virtual void Beep() = 0;
};

// Answers from a script, and keeps every box it was shown.
class MessagesScriptes final : public Messages {
public:
    struct Affichage {
        QString texte;
        BoutonsMessage boutons;
        QString titre;
        IconeMessage icone;
        QStringList choix;   // the captions of a Choix box, empty for MsgBox
    };

    // The next answers, in order; once they run out every box gets
    // reponseParDefaut.
    void repondra(ReponseMessage reponse) { reponses_.push_back(reponse); }
    ReponseMessage reponseParDefaut = ReponseMessage::Ok;
    // The same for Choix boxes: the index of the button to press.
    void choisira(int index) { choix_.push_back(index); }
    int choixParDefaut = -1;

    ReponseMessage MsgBox(const QString& texte, BoutonsMessage boutons, const QString& titre,
                          IconeMessage icone) override;
    int Choix(const QString& texte, const QStringList& boutons, const QString& titre, IconeMessage icone) override;
    void Beep() override { ++bips; }

    QList<Affichage> affichages;
    int bips = 0;

private:
    std::deque<ReponseMessage> reponses_;
    std::deque<int> choix_;
};

} // namespace pelmora
