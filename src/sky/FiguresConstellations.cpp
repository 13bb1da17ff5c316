#include "sky/FiguresConstellations.h"

#include <cmath>

namespace pelmora {

// The program's figure table, kept by hand: stick figures of Puppis, Hydra,
// Gemini, Ursa Major, Leo, Orion, Pegasus and Andromeda, Cassiopeia,
// Perseus, Cepheus, Ursa Minor, Draco, Auriga, Taurus, Eridanus, Cetus,
// Cygnus, Lyra, Canis Minor, Carina, Crux, Lepus, Canis Major, Scorpius,
// Aquila, Sagittarius, Hercules, Vela, Centaurus, Bootes and Virgo, as the
// sky view has always drawn them.
// Columns: catalogue entry of the first star, of the second star (0: the
// previous row's first star); the comment gives the row number, the
// constellation as the Bayer fields spell it, and the two stars by their
// catalogue name or, for unnamed entries, their Bayer field.
// To update: use catalogue entries (core/EnregistrementsEtoiles.cpp); the
// sky tests check that every row joins two stars of its constellation.
const std::array<SegmentFigure, NombreSegmentsFigures> TableFigures = {{
    {173, 171}, //   1 Pup: t Pup - n Pup
    {171, 175}, //   2 Pup: n Pup - p Pup
    {175, 102}, //   3 Pup: p Pup - Naos
    {102, 177}, //   4 Pup: Naos - c Pup
    {177, 178}, //   5 Pup: c Pup - r Pup
    {178, 102}, //   6 Pup: r Pup - Naos
    {175, 176}, //   7 Pup: p Pup - s Pup
    {176,  75}, //   8 Pup: s Pup - HR2748
    { 75, 173}, //   9 Pup: HR2748 - t Pup
    {181,  24}, //  10 Hya: z Hya - Alphard
    { 24, 191}, //  11 Hya: Alphard - n Hya
    { 50, 113}, //  12 Gem: Castor - Pollux
    { 50,  86}, //  13 Gem: Castor - Mebsuta
    { 86, 144}, //  14 Gem: Mebsuta - Tejat Proterior
    {144, 115}, //  15 Gem: Tejat Proterior - Propus
    {115,  17}, //  16 Gem: Propus - Alhena
    { 17, 113}, //  17 Gem: Alhena - Pollux
    { 91,  60}, //  18 UMa: Merak - Dubhe
    {108,   0}, //  19 UMa: Phad - (previous)
    { 87,   0}, //  20 UMa: Megrez - (previous)
    { 60,   0}, //  21 UMa: Dubhe - (previous)
    { 18,  87}, //  22 UMa: Alioth - Megrez
    { 98,   0}, //  23 UMa: Mizar - (previous)
    {  8,   0}, //  24 UMa: Alcaid - (previous)
    {154,  57}, //  25 Leo: Zosma - Denebola
    { 53,  57}, //  26 Leo: Chort - Denebola
    {119,   0}, //  27 Leo: Regulus - (previous)
    { 14,   0}, //  28 Leo: Algieba - (previous)
    {154,   0}, //  29 Leo: Zosma - (previous)
    { 14, 117}, //  30 Leo: Algieba - Ras Elased Aus
    {121, 128}, //  31 Ori: Rigel - Saiph
    { 94,   0}, //  32 Ori: Mintaka - (previous)
    { 42,   0}, //  33 Ori: Bellatrix - (previous)
    { 43,   0}, //  34 Ori: Betelgeuse - (previous)
    { 22,   0}, //  35 Ori: Alnitak - (previous)
    {128,   0}, //  36 Ori: Saiph - (previous)
    { 84,  13}, //  37 Peg: Markab - Algenib
    {131,   0}, //  38 Peg: Scheat - (previous)
    { 26,   0}, //  39 And, Peg: Alpheratz - (previous)
    { 13,   0}, //  40 Peg, And: Algenib - (previous)
    {158,  26}, //  41 And: d And - Alpheratz
    { 96,   0}, //  42 And: Mirach - (previous)
    { 19,   0}, //  43 And: Almach - (previous)
    {132,  49}, //  44 Cas: Schedir - Caph
    { 83,   0}, //  45 Cas: Marj - (previous)
    {123,   0}, //  46 Cas: Ruchbah - (previous)
    { 97, 162}, //  47 Per: Mirfak - g Per
    { 97, 163}, //  48 Per: Mirfak - d Per
    {163, 165}, //  49 Per: d Per - e Per
    { 15,  97}, //  50 Per: Algol - Mirfak
    { 11,  27}, //  51 Cep: Alderamin - Alphirk
    { 27,  28}, //  52 Cep: Alphirk - Alrai
    {110,  79}, //  53 UMi: Pherkad - Kocab
    {112,  79}, //  54 UMi: Polaris - Kocab
    { 12, 105}, //  55 Dra: Aldhibah - Nodus Secundus
    { 45,   0}, //  56 Dra: Booboo - (previous)
    { 61,   0}, //  57 Dra: Ed Asich - (previous)
    {120,   0}, //  58 Dra: Restaban - (previous)
    { 63,   0}, //  59 Dra: Etamin - (previous)
    { 40,  44}, //  60 Aur: Ayn - Bogardus
    { 44,  88}, //  61 Aur: Bogardus - Menkalinan
    { 88,  48}, //  62 Aur: Menkalinan - Capella
    { 48,  33}, //  63 Aur: Capella - Anz
    { 33,  74}, //  64 Aur: Anz - Hoedus
    { 74,  40}, //  65 Aur: Hoedus - Ayn
    {  9,  10}, //  66 Tau: Alcyone - Aldebaran
    { 10, 170}, //  67 Tau: Aldebaran - z Tau
    {170,  20}, //  68 Tau: z Tau - Alnath
    {153,   1}, //  69 Eri: Zaurak - Acamar
    { 89,  95}, //  70 Cet: Menkar - Mira
    { 58,  95}, //  71 Cet: Diphda - Mira
    {  7, 127}, //  72 Cyg: Albireo - Sadr
    {127,  56}, //  73 Cyg: Sadr - Deneb
    {239, 127}, //  74 Cyg: d Cyg - Sadr
    {127,  51}, //  75 Cyg: Sadr - Cat
    { 51, 242}, //  76 Cyg: Cat - z Cyg
    {140, 147}, //  77 Lyr: Sulaphat - Vega
    {114,  69}, //  78 CMi: Procyon - Gomeisa
    { 47,  39}, //  79 Car: Canopus - Avior
    { 39, 145}, //  80 Car: Avior - Turais
    {145, 188}, //  81 Car: Turais - r Car
    {188, 187}, //  82 Car: r Car - w Car
    {187,  92}, //  83 Car: w Car - Miaplacidus
    { 92,  39}, //  84 Car: Miaplacidus - Avior
    {  2,   1}, //  85 Eri: Achernar - Acamar
    {153,  82}, //  86 Eri: Zaurak - Kursa
    {195,  41}, //  87 Cru: d Cru - Becrux Mimosa
    {  3,  66}, //  88 Cru: Acrux - Gacrux
    {167, 168}, //  89 Lep: e Lep - m Lep
    {168,  35}, //  90 Lep: m Lep - Arneb
    { 35, 104}, //  91 Lep: Arneb - Nihal
    {104, 167}, //  92 Lep: Nihal - e Lep
    {  4, 149}, //  93 CMa: Adara - Wezan
    {149,  30}, //  94 CMa: Wezan - Aludra
    {149, 174}, //  95 CMa: Wezan - o CMa
    {174, 136}, //  96 CMa: o CMa - Sirius
    {136, 100}, //  97 CMa: Sirius - Murzim
    {135, 227}, //  98 Sco: Shaula - u Sco
    {227, 229}, //  99 Sco: u Sco - k Sco
    {229, 230}, // 100 Sco: k Sco - i Sco
    {230, 129}, // 101 Sco: i Sco - Sargas
    {129, 222}, // 102 Sco: Sargas - h Sco
    {222, 219}, // 103 Sco: h Sco - m Sco
    {219, 218}, // 104 Sco: m Sco - e Sco
    {218, 216}, // 105 Sco: e Sco - t Sco
    {216,  32}, // 106 Sco: t Sco - Antares
    { 32,  23}, // 107 Sco: Antares - Alniyat
    { 23,  59}, // 108 Sco: Alniyat - Dschubba
    {215,  59}, // 109 Sco: p Sco - Dschubba
    { 59,  70}, // 110 Sco: Dschubba - Graffias
    {240,  29}, // 111 Aql: q Aql - Altair
    { 29, 143}, // 112 Aql: Altair - Tarazed
    {103, 234}, // 113 Sgr: Nash - d Sgr
    { 77, 234}, // 114 Sgr: Kaus Australis - d Sgr
    {234, 236}, // 115 Sgr: d Sgr - f Sgr
    { 78, 106}, // 116 Sgr: Kaus Borealis - Nunki
    {106,  37}, // 117 Sgr: Nunki - Ascella
    {  6, 106}, // 118 Sgr: Albaldah - Nunki
    { 80, 217}, // 119 Her: Kornephoros - z Her
    {217, 223}, // 120 Her: z Her - p Her
    {223, 130}, // 121 Her: p Her - Sarin
    {130,  80}, // 122 Her: Sarin - Kornephoros
    {184, 190}, // 123 Vel: n Vel - m Vel
    {190, 139}, // 124 Vel: m Vel - Suhail
    {139, 179}, // 125 Vel: Suhail - g Vel
    {179, 180}, // 126 Vel: g Vel - d Vel
    {180, 183}, // 127 Vel: d Vel - k Vel
    {122,  71}, // 128 Cen: Rigil Kentaurus - Hadar
    { 71, 202}, // 129 Cen: Hadar - e Cen
    {202, 197}, // 130 Cen: e Cen - g Cen
    {197, 201}, // 131 Cen: g Cen - i Cen
    {201,  90}, // 132 Cen: i Cen - Menkent
    { 90, 204}, // 133 Cen: Menkent - z Cen
    {204, 202}, // 134 Cen: z Cen - e Cen
    { 34,  99}, // 135 Boo: Arcturus - Mufrid
    { 99, 133}, // 136 Boo: Mufrid - Seginus
    {133,  76}, // 137 Boo: Seginus - Izar
    { 76,  34}, // 138 Boo: Izar - Arcturus
    {148, 198}, // 139 Vir: Vindamiatrix - g Vir
    {138, 198}, // 140 Vir: Spica - g Vir
}};

FiguresConstellations::FiguresConstellations(std::function<PointTwips(int)> centreEtoile)
    : centreEtoile_(std::move(centreEtoile))
{
}

void FiguresConstellations::t(Surface& surface, int I1, int I2)
{
    if (I2 == 0)
        I2 = Iold;
    const PointTwips debut = centreEtoile_(I1);
    const PointTwips fin = centreEtoile_(I2);
    if (std::fabs(debut.xTwips - fin.xTwips) < EcartMaximalFiguresTwips)
        surface.ligne(debut.xTwips, debut.yTwips, fin.xTwips, fin.yTwips, CouleurFigures);
    Iold = I1;
}

void FiguresConstellations::TraceConstellations(Surface& surface)
{
    for (const SegmentFigure& segment : TableFigures)
        t(surface, segment.I1, segment.I2);
}

} // namespace pelmora
