#pragma once
// Sets the default locale for the life of a test scope (texts are written as
// the default locale writes numbers), then puts the previous one back.
#include <QLocale>

namespace pelmora::test {

class LocaleFixe {
public:
    explicit LocaleFixe(const QLocale& locale) : avant_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleFixe() { QLocale::setDefault(avant_); }
    LocaleFixe(const LocaleFixe&) = delete;
    LocaleFixe& operator=(const LocaleFixe&) = delete;

private:
    QLocale avant_;
};

// The two locales of the program's languages: a point and a comma.
inline QLocale localeAnglaise() { return QLocale(QLocale::English, QLocale::UnitedKingdom); }
inline QLocale localeFrancaise() { return QLocale(QLocale::French, QLocale::France); }

} // namespace pelmora::test
