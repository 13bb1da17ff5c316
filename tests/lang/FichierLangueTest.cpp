// Reading language files: the code page, the sections, the control lines and
// the message lines.
#include <QFile>
#include <gtest/gtest.h>

#include "lang/FichierLangue.h"

namespace pelmora {
namespace {

// Windows-1252 against the WHATWG Encoding Standard, index-windows-1252
// (pointer = byte - 0x80) and ISO 8859-1 for the bytes above 0x9F.
TEST(FichierLangue, PageDeCode1252)
{
    struct Cas {
        unsigned char octet;
        char16_t attendu;
    };
    const Cas cas[] = {
        {0x41, u'A'},     {0x5C, u'\\'},    {0x80, 0x20AC},   {0x81, 0xFFFD}, {0x8C, 0x0152},
        {0x92, 0x2019},   {0x96, 0x2013},   {0x9C, 0x0153},   {0x9F, 0x0178}, {0xA0, 0x00A0},
        {0xB0, 0x00B0},   {0xC9, 0x00C9},   {0xE9, 0x00E9},   {0xE8, 0x00E8}, {0xFF, 0x00FF},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.octet);
        const QString texte = DecodeWindows1252(QByteArray(1, static_cast<char>(c.octet)));
        ASSERT_EQ(texte.size(), 1);
        EXPECT_EQ(texte.at(0).unicode(), c.attendu);
        if (c.attendu != 0xFFFD)
            EXPECT_EQ(EncodeWindows1252(texte), QByteArray(1, static_cast<char>(c.octet)));
    }
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("α")), QByteArray("?"));
}

struct Lu {
    TableMessages msg;
    QList<LigneControle> lignes;
};

Lu Lit(const QByteArray& contenu, const QString& fenetre = QString::fromUtf8("Données"))
{
    Lu lu;
    LitSectionsLangue(contenu, fenetre, lu.msg, [&](const LigneControle& l) { lu.lignes << l; });
    return lu;
}

TEST(FichierLangue, SectionsDeLaFenetre)
{
    const QByteArray fichier = "Label1\\avant\\\\\\\r\n"
                               "Form=Ciel\r\n"
                               "Label1\\ciel\\\\\\\r\n"
                               "MSG\\du ciel\\40\r\n"
                               "Form=Donn\xe9" "es\r\n"
                               "Label1\\Jour :\\\\\\\r\n"
                               "MSG\\Quitter ?\\6\r\n"
                               "Form=Donn\xe9" "es \r\n"
                               "Label2\\blanc final\\\\\\\r\n"
                               "form=Donn\xe9" "es\r\n"
                               "Label3\\minuscule\\\\\\\r\n"
                               "Form=Ciel\r\n"
                               "Label4\\ciel encore\\\\\\\r\n"
                               "Form=Donn\xe9" "es\r\n"
                               "Label5\\seconde section\\\\\\\r\n";
    const Lu lu = Lit(fichier);
    // The line before any section, the other windows' sections, a section
    // name with a trailing blank or "form=" open nothing for "Données";
    // "form=" is no section line, so the section of its own window goes on.
    QStringList noms;
    for (const auto& l : lu.lignes)
        noms << l.nom + QLatin1Char('=') + l.legende.value_or(QStringLiteral("-"));
    EXPECT_EQ(noms, (QStringList{QString::fromUtf8("Form=Données=-"), QStringLiteral("Label1=Jour :"),
                                 QString::fromUtf8("Form=Données=-"), QStringLiteral("Label5=seconde section")}));
    EXPECT_EQ(lu.msg.MSG(6), QStringLiteral("Quitter ?"));
    EXPECT_TRUE(lu.msg.MSG(40).isEmpty());
}

TEST(FichierLangue, LignesDeMessages)
{
    // Indexes read like any number at the start of the field, rounded to the
    // nearest whole number, halves to the even one.
    struct Cas {
        const char* ligne;
        int index;            // -1: no message changes
        const char* attendu;
    };
    const Cas cas[] = {
        {"MSG\\sept\\7", 7, "sept"},
        {"MSG\\sept et demi\\7.5", 8, "sept et demi"},
        {"MSG\\deux et demi\\2.5", 2, "deux et demi"},
        {"MSG\\blancs\\  12 ", 12, "blancs"},
        {"MSG\\vide\\", 0, "vide"},
        {"MSG\\texte vide\\\\13", 0, "texte vide"},   // field 3 empty: index 0
        {"MSG\\cent un\\101", -1, ""},
        {"MSG\\moins un\\-1", -1, ""},
        {"MSG\\cent\\100", 100, "cent"},
        {"MSG\\exposant\\1e300", 1, "exposant"},   // the reading stops at "e"
        {"MSG\\enorme\\99999999999", -1, ""},
        {"MSG", -1, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        const Lu lu = Lit(QByteArray("Form=Donn\xe9" "es\r\n") + c.ligne + "\r\n");
        for (int n = 0; n < TableMessages::Taille; ++n) {
            if (n == c.index)
                EXPECT_EQ(lu.msg.MSG(n), QString::fromUtf8(c.attendu)) << n;
            else
                EXPECT_TRUE(lu.msg.MSG(n).isEmpty()) << n;
        }
        EXPECT_EQ(lu.lignes.size(), 1);   // only the section line goes to the window
    }
    // A message line without an index field takes the index of the line
    // before; after an index outside the table it changes nothing.
    const Lu suite = Lit("Form=Donn\xe9" "es\r\nMSG\\un\\21\r\nMSG\\deux\r\nMSG\\trois\\300\r\nMSG\\quatre\r\n");
    EXPECT_EQ(suite.msg.MSG(21), QStringLiteral("deux"));
    for (int n = 0; n < TableMessages::Taille; ++n)
        if (n != 21)
            EXPECT_TRUE(suite.msg.MSG(n).isEmpty()) << n;
}

TEST(FichierLangue, LignesDeControles)
{
    const Lu lu = Lit("Form=Donn\xe9" "es\r\n"
                      "Option1\\Tous\\\\bulle\\\r\n"      // every element
                      "Option1\\Un\\\\\\1\r\n"            // element 1 only, tooltip emptied
                      "Label9\\sans index\r\n"            // no field 5: keeps "1"
                      "Text4\\\\nouveau\\\\\r\n"          // a text; field 5 empty again
                      "Label9\\court\r\n"
                      "\r\n"                              // empty line
                      "Bizarre\\\\\\\\\\\\\\\r\n");       // more fields than five
    ASSERT_EQ(lu.lignes.size(), 8);
    const LigneControle& tous = lu.lignes[1];
    EXPECT_TRUE(LigneAtteint(tous, QStringLiteral("Option1"), 0));
    EXPECT_TRUE(LigneAtteint(tous, QStringLiteral("Option1"), 3));
    EXPECT_FALSE(LigneAtteint(tous, QStringLiteral("Option2"), 0));
    EXPECT_EQ(tous.infoBulle, QStringLiteral("bulle"));
    const LigneControle& un = lu.lignes[2];
    EXPECT_FALSE(LigneAtteint(un, QStringLiteral("Option1"), 0));
    EXPECT_TRUE(LigneAtteint(un, QStringLiteral("Option1"), 1));
    EXPECT_FALSE(LigneAtteint(un, QStringLiteral("Option1"), std::nullopt));   // not in an array
    EXPECT_TRUE(un.infoBulle.has_value());
    EXPECT_EQ(un.infoBulle, QString());
    // A line without a fifth field keeps the index of the last line that had
    // one: after "1" it reaches no control outside an array.
    const LigneControle& sansIndex = lu.lignes[3];
    EXPECT_FALSE(sansIndex.texte.has_value());
    EXPECT_FALSE(sansIndex.infoBulle.has_value());
    EXPECT_FALSE(LigneAtteint(sansIndex, QStringLiteral("Label9"), std::nullopt));
    EXPECT_EQ(lu.lignes[4].texte, QStringLiteral("nouveau"));
    EXPECT_EQ(lu.lignes[4].legende, QString());
    EXPECT_TRUE(LigneAtteint(lu.lignes[5], QStringLiteral("Label9"), std::nullopt));
    EXPECT_EQ(lu.lignes[6].nom, QString());   // the empty line names no control
    EXPECT_EQ(lu.lignes[7].nom, QStringLiteral("Bizarre"));
}

// The two language files of the program folder: single-byte, CR LF, every
// message the main window, the reductions and the file chooser show, in both
// languages.
TEST(FichierLangue, FichiersDuProgramme)
{
    for (const char* nom : {"/data/FR.txt", "/data/EN.txt"}) {
        SCOPED_TRACE(nom);
        QFile fichier(QString::fromUtf8(PELMORA_SOURCE_DIR) + QString::fromLatin1(nom));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        const QByteArray contenu = fichier.readAll();
        EXPECT_TRUE(contenu.endsWith("\r\n"));
        EXPECT_EQ(contenu.count("\n"), contenu.count("\r\n"));
        EXPECT_FALSE(contenu.contains("\xc3\xa9"));   // "é" in UTF-8: the file must be Windows-1252
        const Lu lu = Lit(contenu);
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                      28, 29, 30, 31, 32, 33, 34, 35, 60, 61, 62, 63, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81})
            EXPECT_FALSE(lu.msg.MSG(n).isEmpty()) << n;
        EXPECT_GT(lu.lignes.size(), 50);
    }
}

} // namespace
} // namespace pelmora
