#pragma once
// Assemblage: the program as it runs, put together in one place: the main
// window with its services (the reductions, the plotting sheet) and every
// other window wired to it (the file chooser, the help, the print sheet,
// the places editor, the about box; the sky view is the main window's own),
// on the platform it is given. app/main.cpp runs it on the real clock,
// settings store, message boxes, desktop and printer; a test runs the same
// wiring on its own.
//
// The platform objects must outlive the assembly. Construction wires
// everything; the main window's start-up and showing it (demarre) are the
// caller's, so that the message boxes can be given the window first.
#include <QSize>
#include <QString>
#include <memory>

#include "dialogs/apropos.h"

namespace pelmora {

class AideProgramme;
class AproposProgramme;
class Bureau;
class CarteFeuille;
class ChoixFichierFSelect;
class Donnees;
class Horloge;
class ImpressionProgramme;
class Imprimante;
class Messages;
class Reglages;
class UtilisateurProgramme;

struct PlateformeProgramme {
    Horloge& horloge;
    Reglages& reglages;
    Messages& messages;
    Bureau& bureau;
    Imprimante& imprimante;
    QString dossierProgramme;   // the language files, map layers, cities, places
    VersionProgramme version;
    QSize ecranPixels = {};     // the screen the window is laid out for; the primary screen's when empty
};

class Assemblage {
public:
    explicit Assemblage(const PlateformeProgramme& plateforme);
    ~Assemblage();
    Assemblage(const Assemblage&) = delete;
    Assemblage& operator=(const Assemblage&) = delete;

    // The main window's start-up (Form_Load), then the window shown; false,
    // the window not shown, when the program ended at its start-up (the
    // navigator chose to quit rather than start without the settings).
    bool demarre();

    Donnees& donnees() { return *donnees_; }
    CarteFeuille& carte() { return *carte_; }
    ChoixFichierFSelect& choixFichier() { return *choixFichier_; }
    AideProgramme& aide() { return *aide_; }
    ImpressionProgramme& impression() { return *impression_; }
    UtilisateurProgramme& lieux() { return *lieux_; }

private:
    std::shared_ptr<CarteFeuille> carte_;
    std::shared_ptr<ChoixFichierFSelect> choixFichier_;
    std::shared_ptr<AideProgramme> aide_;
    std::shared_ptr<ImpressionProgramme> impression_;
    std::shared_ptr<UtilisateurProgramme> lieux_;
    std::shared_ptr<AproposProgramme> apropos_;
    std::unique_ptr<Donnees> donnees_;
};

} // namespace pelmora
