// The plain reading under the C library's locale: a Qt program takes the
// desktop's locale for the C library too, and a French one writes "2,5".
// The plain reading must still take "." as its only decimal point.
#include "core/Nombres.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

using namespace pelmora;

TEST(NombresLocaleC, LectureSimpleSousUneLocaleFrancaise)
{
    const std::string avant = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.utf8"))
        GTEST_SKIP() << "no French locale on this machine";
    struct Cas {
        const char* texte;
        double attendu;
    } cas[] = {
        {"2.5", 2.5}, {"+48.87", 48.87}, {"-002.33", -2.33}, {"0.549972 ", 0.549972}, {"12,5", 12.0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(LitNombreSimple(QString::fromLatin1(c.texte)), c.attendu);
    }
    std::setlocale(LC_NUMERIC, avant.c_str());
}
