#include <QApplication>
#include <QLabel>

#include "platform/NomApplication.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(pelmora::NomApplication));
    QLabel fenetre(QStringLiteral("Pelmora"));
    fenetre.show();
    return application.exec();
}
