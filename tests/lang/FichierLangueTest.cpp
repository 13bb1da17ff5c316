// Reading language files: the code page, the sections, the control lines and
// the message lines.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

#include "lang/FichierLangue.h"
#include "lang/MessagesIntegres.h"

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
        if (c.attendu != 0xFFFD) {
            EXPECT_EQ(EncodeWindows1252(texte), QByteArray(1, static_cast<char>(c.octet)));
        }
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
    EXPECT_FALSE(lu.msg.lu(40).has_value());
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
        {"MSG\\illisible\\1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", -1, ""},
        {"MSG", -1, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        const Lu lu = Lit(QByteArray("Form=Donn\xe9" "es\r\n") + c.ligne + "\r\n");
        for (int n = 0; n < TableMessages::Taille; ++n) {
            if (n == c.index)
                EXPECT_EQ(lu.msg.lu(n), QString::fromUtf8(c.attendu)) << n;
            else
                EXPECT_FALSE(lu.msg.lu(n).has_value()) << n;
        }
        EXPECT_EQ(lu.lignes.size(), 1);   // only the section line goes to the window
    }
    // A message line without an index field takes the index of the line
    // before; after an index outside the table it changes nothing.
    const Lu suite = Lit("Form=Donn\xe9" "es\r\nMSG\\un\\21\r\nMSG\\deux\r\nMSG\\trois\\300\r\nMSG\\quatre\r\n");
    EXPECT_EQ(suite.msg.lu(21), QStringLiteral("deux"));
    for (int n = 0; n < TableMessages::Taille; ++n) {
        if (n != 21) {
            EXPECT_FALSE(suite.msg.lu(n).has_value()) << n;
        }
    }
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

// A control line without a fifth field keeps the index field of the last
// line that had one; when that is not empty, the number the line would be
// matched with is its own fifth field, which it lacks: it reaches no control,
// the element of the earlier index included.
TEST(FichierLangue, LigneSansIndexApresUneLigneIndexee)
{
    const Lu lu = Lit("Form=Donn\xe9" "es\r\n"
                      "Option1\\Enregistrer\\\\\\0\r\n"
                      "Option1\\Transporter\r\n"
                      "Option1\\Afficher\\\\\\\r\n"     // field 5 empty: every element again
                      "Option1\\Tous\r\n");
    ASSERT_EQ(lu.lignes.size(), 5);
    EXPECT_TRUE(LigneAtteint(lu.lignes[1], QStringLiteral("Option1"), 0));
    for (int element : {0, 1, 2}) {
        SCOPED_TRACE(element);
        EXPECT_FALSE(LigneAtteint(lu.lignes[2], QStringLiteral("Option1"), element));
        EXPECT_TRUE(LigneAtteint(lu.lignes[3], QStringLiteral("Option1"), element));
        EXPECT_TRUE(LigneAtteint(lu.lignes[4], QStringLiteral("Option1"), element));
    }
    EXPECT_FALSE(LigneAtteint(lu.lignes[2], QStringLiteral("Option1"), std::nullopt));
}

// Limits: no more than TailleMaxFichierLangue bytes, NombreMaxLignesLangue
// lines and lines of LongueurMaxLigneLangue characters are read; what comes
// before a cut is read as it stands, and the cut is told.
TEST(FichierLangue, LimitesDeLecture)
{
    const QByteArray debut = "Form=Donn\xe9" "es\r\nMSG\\Quitter ?\\6\r\n";
    const QByteArray fin = "MSG\\fin\\7\r\n";
    const QByteArray longue = "Label1\\" + QByteArray(LongueurMaxLigneLangue, 'x') + "\r\n";
    QByteArray courtes;
    for (int i = 0; i < NombreMaxLignesLangue; ++i)
        courtes += "Label1\\a\r\n";
    QByteArray enorme = debut;
    while (enorme.size() <= TailleMaxFichierLangue)
        enorme += "Label1\\" + QByteArray(1500, 'x') + "\r\n";   // the size is reached before the line count
    QByteArray binaire(4096, '\0');
    for (int i = 0; i < binaire.size(); ++i)
        binaire[i] = static_cast<char>((i * 7919) % 256);
    struct Cas {
        const char* nom;
        QByteArray contenu;
        bool finLue;           // message 7 read
        int lignesTropLongues;
        std::optional<int> arret;
    };
    const Cas cas[] = {
        {"empty", QByteArray(), false, 0, std::nullopt},
        {"binary", debut + binaire + "\r\n" + fin, true, 0, std::nullopt},
        {"line one character too long", debut + longue + fin, true, 1, std::nullopt},
        {"line at the limit", debut + "Label1\\" + QByteArray(LongueurMaxLigneLangue - 7, 'x') + "\r\n" + fin,
         true, 0, std::nullopt},
        {"too many lines", debut + courtes + fin, false, 0, NombreMaxLignesLangue + 1},
        {"over the size, one byte beyond it read", enorme + fin, false, 0,
         static_cast<int>(enorme.left(TailleMaxFichierLangue).count('\n')) + 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        int lignes = 0;
        TableMessages msg;
        const CoupesLangue coupes = LitSectionsLangue(c.contenu.left(TailleMaxFichierLangue + 1),
                                                      QString::fromUtf8("Données"), msg,
                                                      [&](const LigneControle& l) {
                                                          ++lignes;
                                                          EXPECT_LE(l.legende.value_or(QString()).size(),
                                                                    LongueurMaxLigneLangue);
                                                      });
        EXPECT_LE(lignes, NombreMaxLignesLangue);
        EXPECT_EQ(coupes.lignesTropLongues, c.lignesTropLongues);
        EXPECT_EQ(coupes.arreteeALaLigne, c.arret);
        EXPECT_EQ(coupes.aucune(), !c.lignesTropLongues && !c.arret);
        if (!c.contenu.isEmpty()) {
            EXPECT_EQ(msg.lu(6), QStringLiteral("Quitter ?"));   // nothing before the cut is lost
        }
        EXPECT_EQ(msg.lu(7).has_value(), c.finLue);
    }
}

// The file is read only so far: one byte past the limit, so that a longer
// file is seen as cut, however long it is; a missing file says so.
TEST(FichierLangue, LectureDuFichierBornee)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("FR.txt"));
    {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        const QByteArray ligne = QByteArray(98, 'x') + "\r\n";
        for (int i = 0; i < 3 * TailleMaxFichierLangue / ligne.size(); ++i)
            fichier.write(ligne);
    }
    const LectureDisque contenu = LitFichierLangue(chemin);
    ASSERT_FALSE(contenu.erreur.has_value());
    EXPECT_EQ(contenu.octets.size(), TailleMaxFichierLangue + 1);
    EXPECT_EQ(LitFichierLangue(dossier.filePath(QStringLiteral("EN.txt"))).erreur, ErreurFichier::Introuvable);
}

// The message that tells the cuts: the file's path and what was left out,
// in the table's language.
TEST(FichierLangue, TexteDesCoupes)
{
    TableMessages msg;
    const QString chemin = QStringLiteral("/programme/FR.txt");
    EXPECT_TRUE(TexteCoupesLangue(CoupesLangue{}, chemin, msg).isEmpty());
    EXPECT_EQ(TexteCoupesLangue(CoupesLangue{2, 10001}, chemin, msg),
              QString::fromUtf8("Fichier de langue lu en partie : /programme/FR.txt\n"
                                "Lignes trop longues ignorées : 2\nLecture arrêtée à la ligne 10001"));
    msg.fixeLangue(Langue::Anglais);
    EXPECT_EQ(TexteCoupesLangue(CoupesLangue{0, 12}, chemin, msg),
              QStringLiteral("Language file read in part: /programme/FR.txt\nReading stopped at line 12"));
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
                      28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 46, 47, 48, 49, 50, 51, 52, 53, 54, 58, 59,
                      60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90,
                      97, 98, 99, 100})
            EXPECT_FALSE(lu.msg.lu(n).value_or(QString()).isEmpty()) << n;
        EXPECT_GT(lu.lignes.size(), 50);
    }
}

// The built-in copy of the messages is what the program's files say, index
// for index, in both languages: a message added to one is added to all three.
TEST(FichierLangue, MessagesIntegresCommeLesFichiers)
{
    for (const auto& [nom, langue] : {std::pair{"/data/FR.txt", Langue::Francais}, std::pair{"/data/EN.txt", Langue::Anglais}}) {
        SCOPED_TRACE(nom);
        QFile fichier(QString::fromUtf8(PELMORA_SOURCE_DIR) + QString::fromLatin1(nom));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        const Lu lu = Lit(fichier.readAll());
        QList<int> dansLeFichier;
        for (int n = 0; n < TableMessages::Taille; ++n)
            if (lu.msg.lu(n))
                dansLeFichier.append(n);
        QList<int> portesParLesFichiers;
        for (int n : IndexIntegres())
            if (n < TableMessages::Taille)
                portesParLesFichiers.append(n);
        EXPECT_EQ(dansLeFichier, portesParLesFichiers);
        for (int n : dansLeFichier)
            EXPECT_EQ(TexteIntegre(n, langue), lu.msg.lu(n)) << n;
    }
}

// A text comes from the file of the current language; what that file lacks
// comes from the built-in copy in that language, never from the other
// language's file; an index the program has no text for keeps what was read.
TEST(TableMessages, LangueCouranteEtTextesIntegres)
{
    TableMessages msg;
    EXPECT_EQ(msg.MSG(6), QStringLiteral("Voulez-vous quitter le logiciel ?"));   // nothing read yet
    EXPECT_EQ(msg.MSG(0), QString());
    EXPECT_EQ(msg.MSG(-1), QString());
    EXPECT_EQ(msg.MSG(100000), QString());
    msg.fixe(6, QStringLiteral("Quitter ?"));
    msg.fixe(0, QStringLiteral("zéro"));
    EXPECT_EQ(msg.MSG(6), QStringLiteral("Quitter ?"));
    msg.fixeLangue(Langue::Anglais);
    EXPECT_EQ(msg.MSG(6), QStringLiteral("Do you want to quit the program?"));
    EXPECT_EQ(msg.MSG(35), QStringLiteral("The settings could not be saved."));
    EXPECT_EQ(msg.MSG(60), QStringLiteral("Height of eye unreadable: type a number of metres, for example 2.5."));
    EXPECT_EQ(msg.MSG(0), QStringLiteral("zéro"));
    msg.fixe(6, QStringLiteral("Quit?"));
    EXPECT_EQ(msg.MSG(6), QStringLiteral("Quit?"));
    EXPECT_EQ(msg.lu(6), QStringLiteral("Quit?"));
    EXPECT_FALSE(msg.lu(35).has_value());
}

// From 101 on the texts are the program's own, in the current language; a
// language file's line cannot reach them.
TEST(TableMessages, TextesPropresAuProgramme)
{
    for (int n : IndexIntegres()) {
        if (n < TableMessages::Taille)
            continue;
        SCOPED_TRACE(n);
        Lu lu = Lit("Form=Donn\xe9" "es\r\nMSG\\autre\\" + QByteArray::number(n) + "\r\n");
        EXPECT_FALSE(lu.msg.lu(n).has_value());
        for (Langue langue : {Langue::Francais, Langue::Anglais}) {
            lu.msg.fixeLangue(langue);
            EXPECT_FALSE(lu.msg.MSG(n).isEmpty());
            EXPECT_EQ(lu.msg.MSG(n), TexteIntegre(n, langue));
        }
    }
}

} // namespace
} // namespace pelmora
