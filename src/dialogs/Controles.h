#pragma once
// A control of a window takes its design name as objectName, and an element
// of a control array its index in the property "Index", which the language
// files and the tests address.
#include <QObject>
#include <QVariant>

namespace pelmora {

template <class T> T* Nomme(T* controle, const char* nom, int index = -1)
{
    controle->setObjectName(QString::fromLatin1(nom));
    if (index >= 0)
        controle->setProperty("Index", index);
    return controle;
}

} // namespace pelmora
