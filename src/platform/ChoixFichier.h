#pragma once
// Choosing a file to open or to save: the program asks through this
// interface, so that tests can answer in place of the user. The program's
// own chooser (dialogs/FSelect) is the real answer; ChoixFichierScripte
// answers from a script.
//
// A caller asks, and gets back the chosen file or nothing:
//
//     const auto choix = choixFichier.choisit(DemandeFichier::sauverVisee(nomParDefaut));
//     if (!choix)
//         return;                       // cancelled: nothing changes
//     ecrit(choix->chemin());           // the folder's path and the name
//
// What the chooser guarantees about a chosen file:
//  - the name holds no folder part, no drive and no "..";
//  - to save: the name ends with the request's extension (added when the
//    user typed none), and a file of that name that already exists is
//    replaced only because the user said so;
//  - to open: the file exists in the folder (it may still turn out
//    unreadable or not a sight file; the caller reports that).
#include <QList>
#include <QString>
#include <deque>
#include <optional>

namespace pelmora {

enum class SensFichier { Ouvrir, Sauver };

struct DemandeFichier {
    SensFichier sens = SensFichier::Ouvrir;
    QString titre;       // the chooser's window title (the program gives it in the interface language)
    QString nomPropose;  // the name box's text: the default name to save, or a pattern
    QString motif;       // the file list's pattern (wildcards * and ?, no case)
    QString extension;   // added to a name saved without it (".LoP")

    // The sight files' requests, with the pattern and extension the
    // sight-file buttons use, and their French titles.
    static DemandeFichier sauverVisee(const QString& nomParDefaut);
    static DemandeFichier chargerVisee();
};

inline constexpr const char* ExtensionVisee = ".LoP";
inline constexpr const char* MotifVisee = "*LoP";

struct FichierChoisi {
    QString dossier;   // the folder, absolute, ending with "/"
    QString nom;       // the file name alone

    QString chemin() const { return dossier + nom; }
    // The sight name for the window title: the file name less its last four
    // characters (its extension); nothing when the name is shorter than that.
    std::optional<QString> nomCourant() const;
};

class ChoixFichier {
public:
    virtual ~ChoixFichier() = default;
    // Shows the chooser (modal) and waits; nothing when the user cancelled.
    virtual std::optional<FichierChoisi> choisit(const DemandeFichier& demande) = 0;
};

// Answers from a script, and keeps every request it was given.
class ChoixFichierScripte final : public ChoixFichier {
public:
    // The next answers, in order; once they run out every request is
    // cancelled.
    void repondra(std::optional<FichierChoisi> reponse) { reponses_.push_back(std::move(reponse)); }
    std::optional<FichierChoisi> choisit(const DemandeFichier& demande) override;

    QList<DemandeFichier> demandes;

private:
    std::deque<std::optional<FichierChoisi>> reponses_;
};

} // namespace pelmora
