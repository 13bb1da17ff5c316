#pragma once
// A main window on a frozen clock, an in-memory settings store and scripted
// message boxes, with fake reductions that record the sight they were given.
#include <QLineEdit>
#include <QLocale>
#include <memory>

#include "mainwin/Donnees.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"

namespace pelmora::test {

struct Fenetre {
    explicit Fenetre(QSize ecran = QSize(1280, 1024), ServicesDonnees services = {})
        : horloge(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9), Qt::UTC))
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        services_ = std::move(services);
        this->ecran = ecran;
    }
    // Builds the window (after the test has filled the store) and starts it.
    Donnees& demarre()
    {
        donnees = std::make_unique<Donnees>(horloge, reglages, messages, services_, ecran, dossier);
        donnees->surFin([this] { ++fins; });
        donnees->Form_Load();
        return *donnees;
    }
    template <class T> T* c(const char* nom, int index = -1) const
    {
        return donnees->controle<T>(QString::fromUtf8(nom), index);
    }
    // Fills the fields of the sight still empty after a first start (no
    // stored position, height of eye or index correction) as a sight file
    // would: 47°30' and 3°30' (hemispheres as chosen), 2,5 m, no index correction, no sextant
    // minutes. The date and time are the clock's.
    void completeVisee()
    {
        for (const auto& [nom, valeur] : {std::pair{"Text8", "47"}, {"Text9", "30"}, {"Text6", "03"}, {"Text7", "30"},
                                          {"Text10", "2,5"}, {"Text11", "0,0"}, {"Text12", "00"}})
            if (c<QLineEdit>(nom)->text().isEmpty())
                c<QLineEdit>(nom)->setText(QString::fromLatin1(valeur));
    }

    HorlogeFigee horloge;
    ReglagesMemoire reglages;
    MessagesScriptes messages;
    ServicesDonnees services_;
    QSize ecran;
    // The program folder: the language files, the map layers, the cities.
    QString dossier = QString::fromUtf8(PELMORA_SOURCE_DIR "/data");
    std::unique_ptr<Donnees> donnees;
    int fins = 0;
};

} // namespace pelmora::test
