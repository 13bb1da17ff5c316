#pragma once
// An environment variable set for a test's time (the folders the program
// looks for: its settings', the temporary one), given back as it was, or
// unset again, when the test ends.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace pelmora::test {

class Environnement {
public:
    Environnement(const char* nom, const QString& valeur)
        : nom_(nom), avant_(qgetenv(nom)), defini_(qEnvironmentVariableIsSet(nom))
    {
        qputenv(nom, QFile::encodeName(valeur));
    }
    ~Environnement() { defini_ ? qputenv(nom_, avant_) : qunsetenv(nom_); }
    Environnement(const Environnement&) = delete;
    Environnement& operator=(const Environnement&) = delete;

private:
    const char* nom_;
    QByteArray avant_;
    bool defini_;
};

} // namespace pelmora::test
