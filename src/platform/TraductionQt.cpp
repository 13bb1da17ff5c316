#include "platform/TraductionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace pelmora {

bool TraduitTextesQt(bool francais)
{
    // One translator, owned by the application (gone with it).
    static QPointer<QTranslator> traducteur;
    if (!QCoreApplication::instance())
        return !francais;
    if (!francais) {
        if (traducteur)
            QCoreApplication::removeTranslator(traducteur);
        return true;
    }
    if (!traducteur) {
        traducteur = new QTranslator(QCoreApplication::instance());
        if (!traducteur->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete traducteur.data();
            return false;
        }
    }
    QCoreApplication::removeTranslator(traducteur);   // installed once, not twice
    return QCoreApplication::installTranslator(traducteur);
}

} // namespace pelmora
