// The sight file, bytes to fields and back, without any QApplication: the
// lines the writer puts down, the round trip of every body kind under French
// and English locales, the name first offered, and the files the reader
// refuses. The expected lines are those of the file format itself (one value
// per line, number form " n ", CR LF).
#include "core/FichierVisee.h"
#include "core/LectureVisee.h"
#include "core/NomFichierVisee.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "planets/LocaleFixe.h"
#include "support/ChampsViseeEgaux.h"

namespace pelmora::test {
namespace {

constexpr TaillesListes Listes{156, 4};

// A Sun sight as the panel holds it after the navigator left each field.
ViseeFichier viseeSoleil()
{
    ViseeFichier v;
    ChampsVisee& c = v.champs;
    c.heure = QStringLiteral("14");
    c.minute = QStringLiteral("07");
    c.seconde = QStringLiteral("30");
    c.jour = QStringLiteral("05");
    c.mois = QStringLiteral("03");
    c.annee = QStringLiteral("2009");
    c.degresLongitude = QStringLiteral("004");
    c.minutesLongitude = QStringLiteral("29");
    c.degresLatitude = QStringLiteral("48");
    c.minutesLatitude = QStringLiteral("23");
    c.hauteurOeil = QStringLiteral("2,5");
    c.collimation = QStringLiteral("-1,5");
    c.minutesSextant = QStringLiteral("12");
    c.degresSextant = QStringLiteral("34");
    c.nord = true;
    c.sud = false;
    c.est = false;
    c.fractionSextant = QStringLiteral("4");
    c.type = TypeAstre::Soleil;
    c.horizon = Horizon::Normal;
    c.bord = Bord::Inferieur;
    c.unite = UniteFraction::Secondes;
    return v;
}

// The lines of the Sun sight above, and the same with one line replaced.
QList<QByteArray> lignesSoleil()
{
    return {"14", "07", "30", "05", "03", "2009", "004", "29", "48", "23", "2,5",
            "-1,5", "12", "34", "Nord", "Ouest", "4", " 0 ", "NATU", " 1 ", "0"};
}

QByteArray Joint(const QList<QByteArray>& lignes, const QByteArray& fin = "\r\n")
{
    QByteArray texte;
    for (const QByteArray& l : lignes)
        texte += l + fin;
    return texte;
}

TEST(FichierVisee, LignesEcrites)
{
    // A Sun sight: 21 lines, the body in number form.
    EXPECT_EQ(TexteFichierVisee(viseeSoleil()), Joint(lignesSoleil()));

    // A star sight with the third entry of its list: 22 lines, the list
    // position in number form; South, East, artificial horizon, centre,
    // hundredths.
    ViseeFichier etoile = viseeSoleil();
    etoile.champs.type = TypeAstre::Etoile;
    etoile.champs.nord = false;
    etoile.champs.sud = true;
    etoile.champs.est = true;
    etoile.champs.horizon = Horizon::Artificiel;
    etoile.champs.bord = Bord::Centre;
    etoile.champs.unite = UniteFraction::Centiemes;
    etoile.indexListe = 2;
    QList<QByteArray> attendu = lignesSoleil();
    attendu[14] = "Sud";
    attendu[15] = "Est";
    attendu[17] = " 3 ";
    attendu[18] = "ARTI";
    attendu[19] = " 2 ";
    attendu[20] = "1";
    attendu.append(" 2 ");
    EXPECT_EQ(TexteFichierVisee(etoile), Joint(attendu));

    // No planet chosen: -1 with its minus sign in place of the blank.
    ViseeFichier planete = viseeSoleil();
    planete.champs.type = TypeAstre::Planete;
    planete.indexListe = -1;
    EXPECT_TRUE(TexteFichierVisee(planete).endsWith("\r\n 2 \r\nNATU\r\n 1 \r\n0\r\n-1 \r\n"));

    // Empty fields are written empty; a line break in a field would cut the
    // file and is written as a blank.
    ViseeFichier vide = viseeSoleil();
    vide.champs.hauteurOeil.clear();
    vide.champs.collimation = QStringLiteral("1\r\n2");
    EXPECT_TRUE(TexteFichierVisee(vide).contains("\r\n29\r\n48\r\n23\r\n\r\n1  2\r\n12\r\n"));
}

// Every body kind, written under one locale and read under the other.
TEST(FichierVisee, AllerRetourDeChaqueAstre)
{
    struct Cas {
        TypeAstre type;
        int indexListe;
        Bord bord;
        Horizon horizon;
        int lignes;
    } cas[] = {
        {TypeAstre::Soleil, -1, Bord::Superieur, Horizon::Normal, 21},
        {TypeAstre::Lune, -1, Bord::Inferieur, Horizon::Artificiel, 21},
        {TypeAstre::Planete, 3, Bord::Centre, Horizon::Normal, 22},
        {TypeAstre::Planete, -1, Bord::Centre, Horizon::Normal, 22},
        {TypeAstre::Etoile, 0, Bord::Centre, Horizon::Normal, 22},
        {TypeAstre::Etoile, 155, Bord::Centre, Horizon::Artificiel, 22},
    };
    const QLocale francaise = localeFrancaise(), anglaise = localeAnglaise();
    for (const auto& [ecriture, lecture] : {std::pair{francaise, anglaise}, std::pair{anglaise, francaise}})
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << "astre " << static_cast<int>(c.type) << ", liste " << c.indexListe
                                            << ", écrit en " << ecriture.name().toStdString());
            ViseeFichier v = viseeSoleil();
            v.champs.type = c.type;
            v.champs.bord = c.bord;
            v.champs.horizon = c.horizon;
            v.champs.degresSextant = QStringLiteral("134");   // within the artificial horizon's 180
            if (c.horizon == Horizon::Normal)
                v.champs.degresSextant = QStringLiteral("89");
            v.champs.nord = c.type != TypeAstre::Lune;
            v.champs.sud = !v.champs.nord;
            v.champs.est = c.type == TypeAstre::Etoile;
            v.champs.unite = c.type == TypeAstre::Planete ? UniteFraction::Centiemes : UniteFraction::Secondes;
            v.indexListe = c.indexListe;
            if (c.type == TypeAstre::Planete)
                v.champs.indexPlanete = c.indexListe;
            QByteArray texte;
            {
                LocaleFixe l(ecriture);
                texte = TexteFichierVisee(v);
            }
            EXPECT_EQ(texte.count("\r\n"), c.lignes);
            LocaleFixe l(lecture);
            const LectureFichierVisee lu = LitFichierVisee(texte, Listes);
            ASSERT_TRUE(lu.visee) << texte.toStdString();
            EXPECT_FALSE(lu.refus);
            ExigeMemesChamps(lu.visee->champs, v.champs);
            EXPECT_EQ(lu.visee->indexListe, c.lignes == 22 ? c.indexListe : -1);
            EXPECT_EQ(lu.visee->champs.indexPlanete, c.type == TypeAstre::Planete ? c.indexListe : -1);
            EXPECT_TRUE(lu.visee->horizonEcrit);
            EXPECT_EQ(TexteFichierVisee(*lu.visee), texte);
        }
}

// What the reader takes that the writer does not write: LF line ends, no
// last line end, the first writer's empty lines 19 to 22, blanks around a
// keyword, an empty 22nd line after a Sun sight, a 5-digit list position
// still inside its list.
TEST(FichierVisee, LecturesPermises)
{
    const QByteArray crlf = Joint(lignesSoleil());
    for (const QByteArray& texte : {Joint(lignesSoleil(), "\n"), crlf.chopped(2), crlf + "\r\n", crlf + "   \r\n"}) {
        SCOPED_TRACE(texte.toStdString());
        const LectureFichierVisee lu = LitFichierVisee(texte, Listes);
        ASSERT_TRUE(lu.visee);
        ExigeMemesChamps(lu.visee->champs, viseeSoleil().champs);
    }

    QList<QByteArray> lignes = lignesSoleil();
    lignes[14] = " Sud\t";
    lignes[15] = "Est ";
    lignes[17] = "3";
    lignes[18] = "";
    lignes[19] = "";
    lignes[20] = "";
    lignes.append("");
    LectureFichierVisee lu = LitFichierVisee(Joint(lignes), Listes);
    ASSERT_TRUE(lu.visee);
    EXPECT_FALSE(lu.visee->champs.nord);
    EXPECT_TRUE(lu.visee->champs.sud);
    EXPECT_TRUE(lu.visee->champs.est);
    EXPECT_EQ(lu.visee->champs.type, TypeAstre::Etoile);
    EXPECT_EQ(lu.visee->champs.horizon, Horizon::Normal);
    EXPECT_FALSE(lu.visee->horizonEcrit);                         // the sea horizon, its handler not run
    EXPECT_EQ(lu.visee->champs.bord, Bord::Inferieur);            // lower limb
    EXPECT_EQ(lu.visee->champs.unite, UniteFraction::Centiemes);  // hundredths
    EXPECT_EQ(lu.visee->indexListe, 0);                           // the first entry of the list

    lignes[21] = "+00155";
    lu = LitFichierVisee(Joint(lignes), Listes);
    ASSERT_TRUE(lu.visee);
    EXPECT_EQ(lu.visee->indexListe, 155);

    // Heights of eye and index errors with a point or a comma, whatever the
    // locale.
    lignes = lignesSoleil();
    lignes[10] = "12.5";
    lignes[11] = "0,3";
    LocaleFixe anglaise(QLocale(QLocale::English, QLocale::UnitedStates));
    lu = LitFichierVisee(Joint(lignes), Listes);
    ASSERT_TRUE(lu.visee);
    EXPECT_EQ(lu.visee->champs.hauteurOeil, QStringLiteral("12.5"));
    EXPECT_EQ(lu.visee->champs.collimation, QStringLiteral("0,3"));
}

// A position noted before the reading: a file whose sextant reading is 0,
// or whose sextant degrees and minutes are empty (the seconds empty or 0),
// is taken as it stands and written back the same; the reading says it
// gives no line (a reading of 0), every other field accepted.
TEST(FichierVisee, PositionSansLecture)
{
    const struct {
        const char* quoi;
        QByteArray degres, minutes, fraction;
    } cas[] = {
        {"a reading of 0", "00", "00", ""},
        {"a reading of 0 with its seconds 00", "0", "0", "00"},
        {"sextant fields empty", "", "", ""},
        {"sextant degrees and minutes blank, seconds 0", " ", "\t", "0"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        QList<QByteArray> lignes = lignesSoleil();
        lignes[12] = c.minutes;
        lignes[13] = c.degres;
        lignes[16] = c.fraction;
        const QByteArray texte = Joint(lignes);
        const LectureFichierVisee lu = LitFichierVisee(texte, Listes);
        ASSERT_TRUE(lu.visee);
        EXPECT_FALSE(lu.refus);
        EXPECT_EQ(lu.visee->champs.degresSextant, QString::fromLatin1(c.degres));
        EXPECT_EQ(lu.visee->champs.heure, QStringLiteral("14"));
        EXPECT_EQ(lu.visee->champs.degresLatitude, QStringLiteral("48"));
        EXPECT_EQ(TexteFichierVisee(*lu.visee), texte);
        const Visee lue = LitVisee(lu.visee->champs);
        ASSERT_TRUE(lue.refus);
        EXPECT_EQ(lue.refus->motif, MotifRefus::LectureNulle);
        EXPECT_EQ(lue.latEstimeeDeg, static_cast<float>(48 + 23.0 / 60));
    }
}

// The shorter and longer forms a sight file may have: a line the file lacks
// reads as an empty line, lines 23 to 31 are read and ignored, and so is
// line 22 after a Sun or a Moon sight.
TEST(FichierVisee, FormesCourtesEtLongues)
{
    const QList<QByteArray> lignes = lignesSoleil();
    // 18 lines, ending with the body: the sea horizon without its handler,
    // the lower limb, hundredths.
    LectureFichierVisee lu = LitFichierVisee(Joint(lignes.mid(0, 18)), Listes);
    ASSERT_TRUE(lu.visee);
    ViseeFichier attendu = viseeSoleil();
    attendu.champs.unite = UniteFraction::Centiemes;
    ExigeMemesChamps(lu.visee->champs, attendu.champs);
    EXPECT_EQ(lu.visee->champs.horizon, Horizon::Normal);
    EXPECT_FALSE(lu.visee->horizonEcrit);
    EXPECT_EQ(lu.visee->champs.bord, Bord::Inferieur);
    EXPECT_EQ(lu.visee->champs.unite, UniteFraction::Centiemes);

    // 14 lines, up to the sextant degrees: South, West, the seconds field
    // empty (00), the Sun.
    lu = LitFichierVisee(Joint(lignes.mid(0, 14)), Listes);
    ASSERT_TRUE(lu.visee);
    EXPECT_FALSE(lu.visee->champs.nord);
    EXPECT_TRUE(lu.visee->champs.sud);
    EXPECT_FALSE(lu.visee->champs.est);
    EXPECT_EQ(lu.visee->champs.fractionSextant, QString());
    EXPECT_EQ(lu.visee->champs.type, TypeAstre::Soleil);
    // An empty line is what a missing one is.
    QList<QByteArray> vides = lignes;
    vides[14] = vides[15] = vides[17] = "";
    lu = LitFichierVisee(Joint(vides), Listes);
    ASSERT_TRUE(lu.visee);
    EXPECT_TRUE(lu.visee->champs.sud);
    EXPECT_FALSE(lu.visee->champs.est);
    EXPECT_EQ(lu.visee->champs.type, TypeAstre::Soleil);

    // A star sight of 21 lines: the first entry of the list.
    QList<QByteArray> etoile = lignes;
    etoile[17] = " 3 ";
    etoile[19] = " 2 ";
    lu = LitFichierVisee(Joint(etoile), Listes);
    ASSERT_TRUE(lu.visee);
    EXPECT_EQ(lu.visee->champs.type, TypeAstre::Etoile);
    EXPECT_EQ(lu.visee->indexListe, 0);

    // 25 and 31 lines: lines 22 to 31 of a Sun sight count for nothing,
    // whatever they hold; a star sight's line 22 is its star.
    for (const int nombre : {25, 31}) {
        SCOPED_TRACE(nombre);
        QList<QByteArray> longues = lignes;
        while (longues.size() < nombre)
            longues.append("ligne " + QByteArray::number(longues.size() + 1));
        lu = LitFichierVisee(Joint(longues), Listes);
        ASSERT_TRUE(lu.visee);
        ExigeMemesChamps(lu.visee->champs, viseeSoleil().champs);
        EXPECT_EQ(lu.visee->indexListe, -1);
        longues[17] = " 3 ";
        longues[19] = " 2 ";
        longues[21] = " 155 ";
        lu = LitFichierVisee(Joint(longues), Listes);
        ASSERT_TRUE(lu.visee);
        EXPECT_EQ(lu.visee->indexListe, 155);
    }
}

// Damaged files, each refused with its reason.
TEST(FichierVisee, FichiersRefuses)
{
    struct Cas {
        const char* quoi;
        QByteArray texte;
        DefautFichierVisee defaut;
        int ligne;   // for a value out of range, or a byte that is no text
    };
    auto remplace = [](int ligne, const QByteArray& texte) {
        QList<QByteArray> lignes = lignesSoleil();
        if (ligne > lignes.size())
            lignes.append(texte);
        else
            lignes[ligne - 1] = texte;
        return Joint(lignes);
    };
    auto astre = [](int type, QByteArray liste) {
        QList<QByteArray> lignes = lignesSoleil();
        lignes[17] = " " + QByteArray::number(type) + " ";
        lignes[19] = " 2 ";
        if (!liste.isNull())
            lignes.append(liste);
        return Joint(lignes);
    };
    const QByteArray soleil = Joint(lignesSoleil());
    QByteArray binaire;
    for (int i = 0; i < 512; ++i)
        binaire += static_cast<char>((i * 37 + 11) % 256);
    QByteArray geant = soleil;
    while (geant.size() <= TailleMaxFichierVisee)
        geant += "\r\n";
    using D = DefautFichierVisee;
    QByteArray trenteDeux = soleil;
    for (int i = 22; i <= 32; ++i)
        trenteDeux += "x\r\n";
    const Cas cas[] = {
        {"empty file", QByteArray(), D::TropCourt, 0},
        {"13 lines, no sextant degrees", Joint(lignesSoleil().mid(0, 13)), D::TropCourt, 0},
        {"32 lines", trenteDeux, D::TropLong, 0},
        {"beyond the size limit", geant, D::TropLong, 0},
        {"binary", binaire, D::PasDuTexte, 1},
        {"NUL byte", remplace(1, QByteArray("1\0" "4", 3)), D::PasDuTexte, 1},
        {"NUL byte in the latitude", remplace(9, QByteArray("4\0" "8", 3)), D::PasDuTexte, 9},
        {"DEL in the body", remplace(18, " 0\x7F"), D::PasDuTexte, 18},
        {"NUL byte past line 31", soleil + QByteArray("x\r\n").repeated(15) + QByteArray("\0", 1), D::PasDuTexte, 37},
        {"CR alone", QByteArray(soleil).replace("\r\n", "\r"), D::PasDuTexte, 1},
        {"CR alone after line 3", QByteArray(soleil).replace("30\r\n", "30\r"), D::PasDuTexte, 3},
        {"UTF-16", QByteArray("\xFF\xFE" "1\0" "4\0", 6) + soleil, D::PasDuTexte, 1},
        {"hour 24", remplace(1, "24"), D::HorsLimites, 1},
        {"minute 60", remplace(2, "60"), D::HorsLimites, 2},
        {"second 59.7 shows as 60", remplace(3, "59.7"), D::HorsLimites, 3},
        {"day 32", remplace(4, "32"), D::HorsLimites, 4},
        {"month 13", remplace(5, "13"), D::HorsLimites, 5},
        {"year 5001", remplace(6, "5001"), D::HorsLimites, 6},
        {"month with letters", remplace(5, "3x"), D::HorsLimites, 5},
        {"longitude 181", remplace(7, "181"), D::HorsLimites, 7},
        {"longitude minutes -1", remplace(8, "-1"), D::HorsLimites, 8},
        {"latitude 91", remplace(9, "91"), D::HorsLimites, 9},
        {"latitude minutes letters", remplace(10, "ab"), D::HorsLimites, 10},
        {"negative height of eye", remplace(11, "-2"), D::HorsLimites, 11},
        {"index error 61", remplace(12, "61"), D::HorsLimites, 12},
        {"sextant minutes 60", remplace(13, "60"), D::HorsLimites, 13},
        {"sextant 91 on the sea horizon", remplace(14, "91"), D::HorsLimites, 14},
        {"latitude in lower case", remplace(15, "nord"), D::HorsLimites, 15},
        {"longitude side W", remplace(16, "W"), D::HorsLimites, 16},
        {"three-digit fraction", remplace(17, "123"), D::HorsLimites, 17},
        {"fraction 000", remplace(17, "000"), D::HorsLimites, 17},
        {"fraction with letters", remplace(17, "3a"), D::HorsLimites, 17},
        {"fraction with a blank", remplace(17, "3 "), D::HorsLimites, 17},
        {"body 4", remplace(18, " 4 "), D::HorsLimites, 18},
        {"body -1", remplace(18, "-1 "), D::HorsLimites, 18},
        {"body 1.5", remplace(18, " 1.5 "), D::HorsLimites, 18},
        {"hour 14.4, no hour", remplace(1, "14.4"), D::HorsLimites, 1},
        {"hour -.4", remplace(1, "-.4"), D::HorsLimites, 1},
        {"month 1r", remplace(5, "1r"), D::HorsLimites, 5},
        {"minute -0", remplace(2, "-0"), D::HorsLimites, 2},
        {"29/02/2027, each line valid alone", remplace(4, "29").replace("\r\n03\r\n2009\r\n", "\r\n02\r\n2027\r\n"), D::ViseeRefusee, 0},
        {"latitude 90 59", remplace(9, "90").replace("\r\n90\r\n23\r\n", "\r\n90\r\n59\r\n"), D::ViseeRefusee, 0},
        {"sextant 90 59 59 on the sea horizon", remplace(14, "90").replace("\r\n12\r\n90\r\n", "\r\n59\r\n90\r\n").replace("\r\n4\r\n 0 ", "\r\n59\r\n 0 "), D::ViseeRefusee, 0},
        {"empty height of eye", remplace(11, ""), D::ViseeRefusee, 0},
        {"sextant degrees empty, minutes given", remplace(14, ""), D::ViseeRefusee, 0},
        {"sextant reading of seconds only", remplace(13, "").replace("\r\n34\r\n", "\r\n\r\n"), D::ViseeRefusee, 0},
        {"horizon MER", remplace(19, "MER"), D::HorsLimites, 19},
        {"limb 3", remplace(20, " 3 "), D::HorsLimites, 20},
        {"unit 2", remplace(21, "2"), D::HorsLimites, 21},
        {"star beyond its list", astre(3, " 156 "), D::HorsLimites, 22},
        {"planet beyond its list", astre(2, " 4 "), D::HorsLimites, 22},
        {"list position -2", astre(3, "-2 "), D::HorsLimites, 22},
        {"huge hour", remplace(1, "99999999999999999999"), D::HorsLimites, 1},
        {"huge height of eye", remplace(11, "1e308"), D::HorsLimites, 11},
        {"height of eye beyond a double", remplace(11, "1e400"), D::HorsLimites, 11},
        {"not a number", remplace(12, "nan"), D::HorsLimites, 12},
        {"infinite", remplace(9, "inf"), D::HorsLimites, 9},
        {"huge body", remplace(18, " 99999999999999999999 "), D::HorsLimites, 18},
        {"huge list position", astre(2, " 4294967296 "), D::HorsLimites, 22},
        {"Latin-1 letter", remplace(7, "\xE9"), D::HorsLimites, 7},
        {"a line of 3000 digits", remplace(11, QByteArray(3000, '1')), D::HorsLimites, 11},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const LectureFichierVisee lu = LitFichierVisee(c.texte, Listes);
        EXPECT_FALSE(lu.visee);
        ASSERT_TRUE(lu.refus);
        EXPECT_EQ(lu.refus->defaut, c.defaut);
        if (c.defaut == D::HorsLimites || c.defaut == D::PasDuTexte) {
            EXPECT_EQ(lu.refus->ligne, c.ligne);
        }
    }

    // The lines found are told for a short file; the text of the line for a
    // value out of range; the field at fault for a sight refused.
    EXPECT_EQ(LitFichierVisee(Joint(lignesSoleil().mid(0, 13)), Listes).refus->nombreLignes, 13);
    EXPECT_EQ(LitFichierVisee(remplace(13, " 75"), Listes).refus->texte, QStringLiteral(" 75"));
    const LectureFichierVisee fevrier =
        LitFichierVisee(remplace(4, "29").replace("\r\n03\r\n2009\r\n", "\r\n02\r\n2027\r\n"), Listes);
    ASSERT_TRUE(fevrier.refus && fevrier.refus->visee);
    EXPECT_EQ(fevrier.refus->visee->champ, ChampVisee::Jour);
    EXPECT_EQ(fevrier.refus->visee->motif, MotifRefus::DateInexistante);
    EXPECT_EQ(fevrier.refus->visee->texte, QStringLiteral("29/02/2027"));

    // The sextant's 91 degrees are refused on the sea horizon only.
    QList<QByteArray> artificiel = lignesSoleil();
    artificiel[13] = "91";
    artificiel[18] = "ARTI";
    EXPECT_TRUE(LitFichierVisee(Joint(artificiel), Listes).visee);
    artificiel[13] = "181";
    EXPECT_EQ(LitFichierVisee(Joint(artificiel), Listes).refus->ligne, 14);
}

TEST(FichierVisee, NomPropose)
{
    struct Cas {
        const char *jour, *mois, *annee, *heure, *minute, *seconde, *attendu;
    } cas[] = {
        {"05", "03", "2009", "14", "07", "30", "05MAR09 140730.LoP"},
        {"05", "", "2009", "14", "07", "30", "0509 140730.LoP"},       // no month: no letters
        {"05", "13", "2009", "14", "07", "30", "0509 140730.LoP"},
        {"05", "0", "2009", "14", "07", "30", "0509 140730.LoP"},
        {"05", "03", "9", "14", "07", "30", "05MAR9 140730.LoP"},      // a one-digit year
        {"31", "12", "2026", "23", "59", "59", "31DEC26 235959.LoP"},
        {"01", "1", "2026", "00", "00", "00", "01JAN26 000000.LoP"},
        {"01", "2.5", "2026", "0", "0", "0", "01FEV26 000.LoP"},      // a half to the even month
        {"01", "3.5", "2026", "0", "0", "0", "01AVR26 000.LoP"},
        {"01", "12.5", "2026", "0", "0", "0", "01DEC26 000.LoP"},
        {"", "", "", "", "", "", " .LoP"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        ChampsVisee champs;
        champs.jour = QString::fromLatin1(c.jour);
        champs.mois = QString::fromLatin1(c.mois);
        champs.annee = QString::fromLatin1(c.annee);
        champs.heure = QString::fromLatin1(c.heure);
        champs.minute = QString::fromLatin1(c.minute);
        champs.seconde = QString::fromLatin1(c.seconde);
        EXPECT_EQ(NomFichierVisee(champs), QString::fromLatin1(c.attendu));
    }
}

} // namespace
} // namespace pelmora::test
