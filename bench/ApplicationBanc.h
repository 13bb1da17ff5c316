#pragma once
// The Qt application of a benchmark program that builds the program's
// windows: one for the whole program, made at the first call, on the
// offscreen platform unless QT_QPA_PLATFORM names another.
#include <QApplication>
#include <QByteArray>

namespace pelmora {

// QT_QPA_PLATFORM set to "offscreen" when it names no platform: for this
// program's application and for the programs it starts.
inline void plateformeHorsEcranParDefaut()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// nom: the program's name, as its first argument.
inline QApplication& ApplicationBanc(const char* nom)
{
    static QByteArray nomProgramme(nom);
    static int argc = 1;
    static char* argv[] = {nomProgramme.data(), nullptr};
    plateformeHorsEcranParDefaut();
    static QApplication application(argc, argv);
    return application;
}

} // namespace pelmora
