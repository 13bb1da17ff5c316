// The settings store's own INI reader and writer: it reads what QSettings
// wrote, which is every settings file the program has written, and
// QSettings reads what it writes; written back, a file changes only in the
// lines of the keys the store sets, every other byte as it stood.
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/EchappementIni.h"
#include "platform/FichierIni.h"
#include "platform/Reglages.h"
#include "support/FichiersEssai.h"

namespace pelmora::test {
namespace {

QString Cle(const QString& cle)
{
    return Reglages::cleNormalisee(QStringLiteral("Valeurs"), cle);
}

QByteArray FinsCrLf(QByteArray octets)
{
    return octets.replace("\n", "\r\n");
}

// Texts of every kind a value may hold: the program's own (a decimal comma,
// a sign, a sight's name), and every character QSettings escapes or quotes.
// Each is written by QSettings under a key of its own, read back by the
// store, and written by the store for QSettings to read.
TEST(FichierIni, LitEtEcritCommeQSettings)
{
    const QString valeurs[] = {
        QString(),
        QStringLiteral("13"),
        QStringLiteral("2,5"),
        QStringLiteral("-1,0"),
        QStringLiteral("Soleil 14h05"),
        QStringLiteral(" devant"),
        QStringLiteral("derrière "),
        QStringLiteral("  "),
        QStringLiteral("\"entre\""),
        QStringLiteral("C:\\dossier\\"),
        QStringLiteral("@commence"),
        QStringLiteral("@@double"),
        QStringLiteral("@Variant(x)"),
        QStringLiteral("@Invalid()"),
        QStringLiteral("ligne\nsuite\r"),
        QStringLiteral("tab\tx\a\b\f\v"),
        QString(QChar(1)) + QStringLiteral("Fin"),
        QStringLiteral("nul") + QChar(0) + QStringLiteral("12ab") + QChar(0x1F) + QStringLiteral("9"),
        QStringLiteral("\x1F") + QStringLiteral("9abc\x01"),
        QStringLiteral("é à ç ñ Δ Ж"),
        QString::fromUtf8("\xF0\x9D\x94\xB8 hors du plan de base"),
        QStringLiteral("a;b"),
        QStringLiteral("a=b"),
        QStringLiteral("#dièse [crochet]"),
        QStringLiteral("x") + QChar(0x7F) + QChar(0x9F),
        QStringLiteral("'?"),
    };
    QStringList cles;
    for (int i = 0; i < int(std::size(valeurs)); ++i)
        cles.append(QStringLiteral("Cl%1 é.-_(%2)").arg(i).arg(QChar(0x416)));
    cles[0] = QStringLiteral("T6");
    cles[1] = QStringLiteral("c1 0");
    cles[2] = QStringLiteral("a\\b");   // a key with "\\" holds "/": a subgroup, which the store does not read
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString cheminQt = dossier.filePath(QStringLiteral("qt.ini"));
    {
        QSettings qt(cheminQt, QSettings::IniFormat);
        qt.beginGroup(QStringLiteral("valeurs"));
        for (int i = 0; i < cles.size(); ++i)
            qt.setValue(cles[i] == QStringLiteral("a\\b") ? QStringLiteral("a/b") : cles[i], valeurs[i]);
        qt.endGroup();
        qt.sync();
        ASSERT_EQ(qt.status(), QSettings::NoError);
    }
    const QByteArray ecritParQt = LitFichier(cheminQt);
    for (const QByteArray& octets : {ecritParQt, FinsCrLf(ecritParQt)}) {
        SCOPED_TRACE(octets.left(40).toStdString());
        const FichierIni lu(octets);
        for (int i = 0; i < cles.size(); ++i) {
            SCOPED_TRACE(cles[i].toStdString());
            if (i == 2)
                EXPECT_FALSE(lu.valeurs().contains(Cle(QStringLiteral("a/b"))));
            else
                EXPECT_EQ(lu.valeurs().value(Cle(cles[i])), valeurs[i]);
        }
        EXPECT_EQ(lu.valeurs().size(), cles.size() - 1);
        EXPECT_EQ(lu.octets(), octets);
    }
    // The store's spelling of each value is QSettings' own, byte for byte,
    // but for a text holding NUL, which QSettings puts in "@String(...)"
    // (the two read the same).
    for (int i = 3; i < cles.size(); ++i) {
        if (!valeurs[i].contains(QChar(0))) {
            EXPECT_TRUE(ecritParQt.contains('\n' + CleIniEcrite(cles[i]) + '=' + ValeurIniEcrite(valeurs[i]) + '\n'))
                << cles[i].toStdString() << " = " << ValeurIniEcrite(valeurs[i]).toStdString();
        }
    }

    FichierIni notre;
    for (int i = 0; i < cles.size(); ++i)
        if (i != 2)
            notre.fixe(Cle(cles[i]), valeurs[i]);
    const QString cheminNotre = dossier.filePath(QStringLiteral("notre.ini"));
    EcritFichier(cheminNotre, notre.octets());
    const QSettings qt(cheminNotre, QSettings::IniFormat);
    for (int i = 0; i < cles.size(); ++i) {
        if (i != 2) {
            EXPECT_EQ(qt.value(QStringLiteral("valeurs/") + cles[i].toLower()), valeurs[i]) << cles[i].toStdString();
        }
    }
    EXPECT_EQ(FichierIni(notre.octets()).valeurs(), notre.valeurs());
}

// What a value reads as, written by hand or by QSettings for another type.
TEST(FichierIni, ValeursLues)
{
    const struct {
        QByteArray octets;
        std::optional<QString> attendu;
    } cas[] = {
        {"  12  ", QStringLiteral("12")},
        {"\"  12  \"", QStringLiteral("  12  ")},
        {"2,5", QStringLiteral("2,5")},   // typed by hand: QSettings would read a list
        {"a , \"b\"", QStringLiteral("a , b")},
        {"\\x41\\x42\\101 \\q\\", QStringLiteral("ABA ")},
        {"\\0", QString(QChar(0))},
        {"\\x", QString()},
        {"@Invalid()", std::nullopt},
        {"@ByteArray(abc)", QStringLiteral("abc")},
        {"@String(abc)", QStringLiteral("abc")},
        {"@@x", QStringLiteral("@x")},
        {"@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)",
         QStringLiteral("@Variant(") + QString(3, QChar(0)) + QChar(6) + QChar(0x7F) + QChar(0xF8) +
             QString(6, QChar(0)) + QLatin1Char(')')},
        {QByteArray("a\0b,c", 5), QStringLiteral("a") + QChar(0) + QStringLiteral("b,c")},
        {"\xC3\xA9t\xC3\xA9", QStringLiteral("été")},
        {"\xEF\xBB\xBFx\\x41\xEF\xBB\xBF", QChar(0xFEFF) + QStringLiteral("xA") + QChar(0xFEFF)},   // never a byte order mark
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.octets.toStdString());
        EXPECT_EQ(ValeurIniLue(k.octets), k.attendu);
    }
    const std::pair<QByteArray, QString> cles[] = {
        {"  c1%200 ", QStringLiteral("c1 0")}, {"a\\b", QStringLiteral("a/b")}, {"%U00E9%E9", QStringLiteral("éé")},
        {"%zz%", QStringLiteral("%zz%")},      {"T6", QStringLiteral("T6")},
    };
    for (const auto& [octets, attendu] : cles)
        EXPECT_EQ(CleIniLue(octets), attendu) << octets.toStdString();
}

// A file as the navigator or another program left it, then one key set
// (or erased): what is read, and the whole file written back.
TEST(FichierIni, ReecritSeulementSesCles)
{
    const QByteArray etrangeres = "[]\nvide=1\n"
                                  "[autre]\nnan=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n"
                                  "liste=a\\0b, c\n" +
                                  QByteArray("brut=a\0b, c\n", 12) + "sans egal\n";
    const struct {
        const char* nom;
        QByteArray avant;
        const char* cle;
        std::optional<QString> valeur;   // nothing: erased
        QByteArray apres;
    } cas[] = {
        {"a key in another case keeps its spelling", "[Valeurs]\nT6=13\n", "t6", QStringLiteral("14"),
         "[Valeurs]\nT6=14\n"},
        {"a new key after the section's last entry", "[valeurs]\nt6=1\n; notes\n\n[autre]\nx=2\n", "t8",
         QStringLiteral("47"), "[valeurs]\nt6=1\nt8=47\n; notes\n\n[autre]\nx=2\n"},
        {"a new section, the last line ended", "x=1", "T6", QStringLiteral("2"), "x=1\n\n[valeurs]\nt6=2\n"},
        {"an empty file", "", "T6", QStringLiteral("2"), "[valeurs]\nt6=2\n"},
        {"CR LF kept", "[valeurs]\r\nt6=1\r\n", "T8", QStringLiteral("2,5"), "[valeurs]\r\nt6=1\r\nt8=\"2,5\"\r\n"},
        {"a key held twice", "[valeurs]\nt6=1\n[Valeurs]\nT6=2\n", "t6", QStringLiteral("3"),
         "[valeurs]\n[Valeurs]\nT6=3\n"},
        {"a comment after the value", "[valeurs]\nt6 = 12 ; port\n", "t6", QStringLiteral("13"),
         "[valeurs]\nt6 =13; port\n"},
        {"a byte order mark", "\xEF\xBB\xBFt6=0\n[valeurs]\nt6=1\n", "t6", QStringLiteral("2"),
         "\xEF\xBB\xBFt6=0\n[valeurs]\nt6=2\n"},
        {"erased", "[valeurs]\nt6=1\nt8=2\nT6=3\n", "t6", std::nullopt, "[valeurs]\nt8=2\n"},
        {"foreign lines kept", "[valeurs]\nt8=47\n" + etrangeres, "t6", QStringLiteral("5"),
         "[valeurs]\nt8=47\nt6=5\n" + etrangeres},
        {"foreign lines in the section", "[valeurs]\n" + etrangeres.mid(etrangeres.indexOf("nan=")) + "[valeurs]\n",
         "c1 0", QStringLiteral("1"),
         "[valeurs]\n" + etrangeres.mid(etrangeres.indexOf("nan="), etrangeres.indexOf("sans egal") -
                                                                        etrangeres.indexOf("nan=")) +
             "c1%200=1\nsans egal\n[valeurs]\n"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        FichierIni fichier(k.avant);
        EXPECT_EQ(fichier.octets(), k.avant);
        const QString cle = Cle(QString::fromLatin1(k.cle));
        if (k.valeur)
            fichier.fixe(cle, *k.valeur);
        else
            fichier.efface(cle);
        EXPECT_EQ(fichier.octets(), k.apres);
        EXPECT_EQ(fichier.valeurs().value(cle, QStringLiteral("absent")), k.valeur.value_or(QStringLiteral("absent")));
        EXPECT_EQ(FichierIni(k.apres).valeurs(), fichier.valeurs());
    }
    // The keys of no section the store reads ("[]", before any section,
    // "[General]") and a key with "\\" are kept, never read.
    const FichierIni hors("t6=1\n[]\nt6=2\n[General]\nt6=3\n[valeurs]\na\\b=4\n");
    EXPECT_TRUE(hors.valeurs().isEmpty());
    const FichierIni autres(etrangeres);
    EXPECT_EQ(autres.valeurs().value(Reglages::cleNormalisee(QStringLiteral("autre"), QStringLiteral("liste"))),
              QStringLiteral("a") + QChar(0) + QStringLiteral("b, c"));
}

} // namespace
} // namespace pelmora::test
