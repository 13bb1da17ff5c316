// The 246 star records, in catalogue order (entry 1 first).
//
// Mean places for J2000.0 (ICRS), written as the program has always carried
// them: right ascension as hh:mm,m (tenth of a minute), hh:mm:ss,s, hh:mm:ss
// or hh:mm:ss.s; declination as +dd:mm, +dd,mm, +dd:mm:ss or +dd:mm:s.
// Records 1 to 156 are the named stars in alphabetical order ignoring case;
// records 157 to 246 are unnamed, in increasing right ascension.
//
// Each place is the star's Hipparcos place at J2000.0 (ESA 1997, or the new
// reduction of 2007 for the stars PyEphem's list lacks), rounded to the last
// digit of the record's own form; five faint records with no Hipparcos place
// at hand (67, 75, 169, 184, 188) carry the Yale Bright Star Catalogue's
// (5th revised ed., Hoffleit & Warren 1991). The references and how each
// record is identified are in tools/reference_etoiles.py and
// tools/reference_hipparcos.py.
//
// A few Bayer fields do not name the star at their place ("i Leo" for
// epsilon Leo, "n Car" for upsilon Car, "l Can" and "d Can" in Centaurus...):
// they are kept as the program has always shown them; the list is in
// tools/reference_etoiles.py, which identifies each record for the tests.
//
// To update: keep the order rules above, keep each record's form, and
// run the stars tests (every record is checked against its J2000 place, to
// half a unit of its last digit).
#include "stars/EnregistrementsEtoiles.h"

namespace pelmora {

const std::array<const char*, NombreEtoiles> EnregistrementsEtoiles = {
    "(q Eri)AcamarX02:58,3X-40:18", // 1
    "(a Eri)AchernarX01:37:42,8X-57:14:12", // 2
    "(a Cru)AcruxX12:26:36X-63:05:57", // 3
    "(e CMa)AdaraX06:58,6X-28:58", // 4
    "(a Gru)Al NairX22:08,2X-46:58", // 5
    "(p Sgr)AlbaldahX19:09,8X-21,01", // 6
    "(b Cyg)AlbireoX19:30:43,3X+27:57:35", // 7
    "(h UMa)AlcaidX13:47,5X+49:19", // 8
    "(h Tau)AlcyoneX03:47,5X+24:06", // 9
    "(a Tau)AldebaranX04:35:55X+16:30:33", // 10
    "(a Cep)AlderaminX21:18,6X+62:35", // 11
    "(z Dra)AldhibahX17:08,8X+65:43", // 12
    "(g Peg)AlgenibX00:13,2X+15:11", // 13
    "(g Leo)AlgiebaX10:20,0X+19:50", // 14
    "(b Per)AlgolX03:08,2X+40:57", // 15
    "(d Crv)AlgorabX12:29,9X-16:31", // 16
    "(g Gem)AlhenaX06:37,7X+16:24", // 17
    "(e UMa)AliothX12:54,0X+55:58", // 18
    "(g And)AlmachX02:03,9X+42:20", // 19
    "(b Tau)AlnathX05:26,3X+28:36", // 20
    "(e Ori)AlnilamX05:36,2X-01:12", // 21
    "(z Ori)AlnitakX05:40,8X-01:57", // 22
    "(s Sco)AlniyatX16:21,2X-25:36", // 23
    "(a Hya)AlphardX09:27,6X-08:40", // 24
    "(a CrB)AlphekkaX15:34,7X+26:43", // 25
    "(a And)AlpheratzX00:08:23X+29:05:26", // 26
    "(b Cep)AlphirkX21:28,7X+70:34", // 27
    "(g Cep)AlraiX23:39,3X+77:38", // 28
    "(a Aql)AltairX19:50:47,0X+08:52:6", // 29
    "(h CMa)AludraX07:24,1X-29:18", // 30
    "(a Pho)AnkaaX00:26,3X-42:18", // 31
    "(a Sco)AntaresX16:29,4X-26:26", // 32
    "(e Aur)AnzX05:02,0X+43:49", // 33
    "(a Boo)ArcturusX14:15:40X+19:10:57", // 34
    "(a Lep)ArnebX05:32,7X-17:49", // 35
    "(a TrA)ArtiaX16:48,7X-69:02", // 36
    "(z Sgr)AscellaX19:02,6X-29:53", // 37
    "(z Per)AtikX03:54,1X+31:53", // 38
    "(e Car)AviorX08:22,5X-59:31", // 39
    "(i Aur)AynX04:57,0X+33:10", // 40
    "(b Cru)Becrux MimosaX12:47,7X-59:41", // 41
    "(g Ori)BellatrixX05:25,1X+06:21", // 42
    "(a Ori)BetelgeuseX05:55:10X+07:24:25", // 43
    "(q Aur)BogardusX05:59,7X+37:13", // 44
    "(h Dra)BoobooX16:24,0X+61:31", // 45
    "(s Lib)BrachiumX15:04,1X-25:17", // 46
    "(a Car)CanopusX06:23:57,1X-52:41:44", // 47
    "(a Aur)CapellaX05:16:41,4X+45:59:53", // 48
    "(b Cas)CaphX00:09,2X+59:09", // 49
    "(a Gem)CastorX07:34:35,9X+31:53:18", // 50
    "(e Cyg)CatX20:46,2X+33:58", // 51
    "(b Oph)CebairaiX17:43,5X+04:34", // 52
    "(q Leo)ChortX11:14,2X+15:26", // 53
    "(a CVn)Cor CaroliX12:56,0X+38:19", // 54
    "(b Cap)DabihX20:21,0X-14:47", // 55
    "(a Cyg)DenebX20:41:25,9X+45:16:49", // 56
    "(b Leo)DenebolaX11:49,1X+14:34", // 57
    "(b Cet)DiphdaX00:43,6X-17:59", // 58
    "(d Sco)DschubbaX16:00,3X-22:37", // 59
    "(a UMa)DubheX11:03:43,7X+61:45:04", // 60
    "(i Dra)Ed AsichX15:24,9X+58,58", // 61
    "(e Peg)EnifX21:44,2X+09:53", // 62
    "(g Dra)EtaminX17:56,6X+51:29", // 63
    "(z Oph)FiehtX16:37,2X-10:34", // 64
    "(a PsA)FomalhautX22:57:39,0X-29:37:20", // 65
    "(g Cru)GacruxX12:31,2X-57:07", // 66
    "(t CrB)GaltX15:59,5X+25:55", // 67
    "(g Crv)Gienah GhurabX12:15,8X-17:33", // 68
    "(b CMi)GomeisaX07:27,2X+08:17", // 69
    "(b Sco)GraffiasX16:05,4X-19:48", // 70
    "(b Cen)HadarX14:03,8X-60:22", // 71
    "(a Ari)HamalX02:07,2X+23:28", // 72
    "(p Ori)HassaiehX04:49,8X+06:58", // 73
    "(h Aur)HoedusX05:06,5X+41:14", // 74
    "(L Pup)HR2748X07:13,5X-44:38", // 75
    "(e Boo)IzarX14:45,0X+27:04", // 76
    "(e Sgr)Kaus AustralisX18:24,2X-34:23", // 77
    "(l Sgr)Kaus BorealisX18:28,0X-25:25", // 78
    "(b UMi)KocabX14:50,7X+74:09", // 79
    "(b Her)KornephorosX16:30,2X+21:29", // 80
    "(b Crv)KrazX12:34,4X-23:24", // 81
    "(b Eri)KursaX05:07,8X-05:05", // 82
    "(g Cas)MarjX00:56,7X+60:43", // 83
    "(a Peg)MarkabX23:04,8X+15:12", // 84
    "(h Peg)MatarX22:43,0X+30:13", // 85
    "(e Gem)MebsutaX06:43,9X+25:08", // 86
    "(d UMa)MegrezX12:15,4X+57:02", // 87
    "(b Aur)MenkalinanX05:59,5X+44:57", // 88
    "(a Cet)MenkarX03:02,3X+04:05", // 89
    "(q Cen)MenkentX14:06,7X-36,22", // 90
    "(b UMa)MerakX11:01,8X+56:23", // 91
    "(b Car)MiaplacidusX09:13,2X-69:43", // 92
    "(e Crv)MinkarX12:10,1X-22:37", // 93
    "(d Ori)MintakaX05:32,0X-00:18", // 94
    "(o Cet)MiraX02:19,3X-02:59", // 95
    "(b And)MirachX01:09,7X+35:37", // 96
    "(a Per)MirfakX03:24:19X+49:51:40", // 97
    "(z UMa)MizarX13:23,9X+54:56", // 98
    "(h Boo)MufridX13:54,7X+18:24", // 99
    "(b CMa)MurzimX06:22,7X-17:57", // 100
    "(i Ori)Nair al SaifX05:35,4X-05:55", // 101
    "(z Pup)NaosX08:03,6X-40:00", // 102
    "(g Sgr)NashX18:05,8X-30,25", // 103
    "(b Lep)NihalX05:28,2X-20:46", // 104
    "(d Dra)Nodus SecundusX19:12,6X+67:40", // 105
    "(s Sgr)NunkiX18:55,3X-26,18", // 106
    "(a Pav)PeacockX20:25,6X-56:44", // 107
    "(g UMa)PhadX11:53,8X+53:42", // 108
    "(a Col)PhaetX05:39,6X-34,04", // 109
    "(g UMi)PherkadX15:20,7X+71:50", // 110
    "(z CMa)PhurudX06:20,3X-30:04", // 111
    "(a UMi)PolarisX02:31:49,1X+89:15:51", // 112
    "(b Gem)PolluxX07:45:19,0X+28:01:34", // 113
    "(a CMi)ProcyonX07:39:18,1X+05:13:30", // 114
    "(h Gem)PropusX06:14,9X+22:30", // 115
    "(a Her)Ras AlgethiX17:14,6X+14:23", // 116
    "(i Leo)Ras Elased AusX09:45,9X+23:46", // 117
    "(a Oph)RasalhagueX17:34,9X+12:34", // 118
    "(a Leo)RegulusX10:08:22.3X+11:58:02", // 119
    "(b Dra)RestabanX17:30,4X+52:18", // 120
    "(b Ori)RigelX05:14:32,3X-08:12:06", // 121
    "(a Cen)Rigil KentaurusX14:39:36,5X-60:50:02", // 122
    "(d Cas)RuchbahX01:25,8X+60:14", // 123
    "(h Oph)SabikX17:10,4X-15:43", // 124
    "(a Aqr)SadalmelikX22:05,8X-00:19", // 125
    "(b Aqr)SadalsuudX21:31,6X-05:34", // 126
    "(g Cyg)SadrX20:22,2X+40:15", // 127
    "(k Ori)SaiphX05:47,8X-09:40", // 128
    "(q Sco)SargasX17:37,3X-43:00", // 129
    "(d Her)SarinX17:15,0X+24:50", // 130
    "(b Peg)ScheatX23:03,8X+28:05", // 131
    "(a Cas)SchedirX00:40,5X+56:32", // 132
    "(g Boo)SeginusX14:32,1X+38:18", // 133
    "(b Ari)SharatonX01:54,6X+20:48", // 134
    "(l Sco)ShaulaX17:33,6X-37:06", // 135
    "(a CMa)SiriusX06:45:08,9X-16:42:58", // 136
    "(d Aqr)SkatX22:54,7X-15:49", // 137
    "(a Vir)SpicaX13:25:11,6X-11:09:41", // 138
    "(l Vel)SuhailX09:08,0X-43:26", // 139
    "(g Lyr)SulaphatX18:58,9X+32:41", // 140
    "(i UMa)TalithaX08:59,2X+48:03", // 141
    "(m UMa)Tania AustralisX10:22,3X+41:30", // 142
    "(g Aql)TarazedX19:46,3X+10:37", // 143
    "(m Gem)Tejat ProteriorX06:23,0X+22:31", // 144
    "(i Car)TuraisX09:17,1X-59,17", // 145
    "(a Ser)UnukulhaiX15:44,3X+06:26", // 146
    "(a Lyr)VegaX18:36:56X+38:47", // 147
    "(e Vir)VindamiatrixX13:02,2X+10:58", // 148
    "(d CMa)WezanX07:08,4X-26:24", // 149
    "(b Col)WeznX05:51,0X-35:46", // 150
    "(e Oph)Yed PosteriorX16:18,3X-04:42", // 151
    "(d Oph)Yed PriorX16:14,3X-03:42", // 152
    "(g Eri)ZaurakX03:58,0X-13:31", // 153
    "(d Leo)ZosmaX11:14,1X+20:31", // 154
    "(a Lib)Zuben ElgenubiX14:50,9X-16:03", // 155
    "(b Lib)Zuben ElschemaliX15:17,0X-09:23", // 156
    "(b Hyd)X00:25,8X-77:15", // 157
    "(d And)X00:39,3X+30:52", // 158
    "(b Pho)X01:06,1X-46:43", // 159
    "(a Hyd)X01:58,8X-61:34", // 160
    "(b Tri)X02:09,5X+34:59", // 161
    "(g Per)X03:04,8X+53:30", // 162
    "(d Per)X03:42,9X+47:47", // 163
    "(g Hyd)X03:47,2X-74:14", // 164
    "(e Per)X03:57,9X+40:01", // 165
    "(a Dor)X04:34,0X-55:03", // 166
    "(e Lep)X05:05,5X-22:22", // 167
    "(m Lep)X05:12,9X-16:12", // 168
    "(h Ori)X05:24,5X-02:24", // 169
    "(z Tau)X05:37,6X+21:09", // 170
    "(n Pup)X06:37,8X-43:12", // 171
    "(a Pic)X06:48,2X-61:56", // 172
    "(t Pup)X06:49,9X-50:37", // 173
    "(o CMa)X07:03,0X-23:50", // 174
    "(p Pup)X07:17,1X-37,06", // 175
    "(s Pup)X07:29,2X-43:18", // 176
    "(c Pup)X07:49,3X-24:52", // 177
    "(r Pup)X08:07,5X-24:18", // 178
    "(g Vel)X08:09,5X-47:20", // 179
    "(d Vel)X08:44,7X-54:43", // 180
    "(z Hya)X08:55,4X+05:57", // 181
    "(a Lyn)X09:21,1X+34:24", // 182
    "(k Vel)X09:22,1X-55:01", // 183
    "(n Vel)X09:31,2X-57:02", // 184
    "(q UMa)X09:32,9X+51:41", // 185
    "(n Car)X09:47,1X-65:04", // 186
    "(w Car)X10:13,7X-70:02", // 187
    "(r Car)X10:32,0X-61:41", // 188
    "(q Car)X10:43,0X-64:24", // 189
    "(m Vel)X10:46,8X-49:25", // 190
    "(n Hya)X10:49,6X-16:12", // 191
    "(y UMa)X11:09,7X+44:30", // 192
    "(l Can)X11:35,8X-63,01", // 193
    "(d Can)X12:08,4X-50:43", // 194
    "(d Cru)X12:15,1X-58:45", // 195
    "(a Mus)X12:37,2X-69:08", // 196
    "(g Cen)X12:41,5X-48:58", // 197
    "(g Vir)X12:41,7X-01:27", // 198
    "(b Mus)X12:46,3X-68:06", // 199
    "(g Hya)X13:18,9X-23:10", // 200
    "(i Cen)X13:20,6X-36:43", // 201
    "(e Cen)X13:39,9X-53:28", // 202
    "(m Cen)X13:49,6X-42:28", // 203
    "(z Cen)X13:55,5X-47:17", // 204
    "(p Hya)X14:06,4X-26:41", // 205
    "(e Cen)X14:35,5X-42:09", // 206
    "(a Lup)X14:41,9X-47:23", // 207
    "(a Cir)X14:42,5X-64:59", // 208
    "(b Lup)X14:58,5X-43:08", // 209
    "(k Cen)X14:59,2X-42:06", // 210
    "(g TrA)X15:18,9X-68:41", // 211
    "(d Lup)X15:21,4X-40:39", // 212
    "(a Lup)X15:35,1X-41:10", // 213
    "(b Tra)X15:55,1X-63:26", // 214
    "(p Sco)X15:58,9X-26:07", // 215
    "(t Sco)X16:35,9X-28:13", // 216
    "(z Her)X16:41,3X+31:36", // 217
    "(e Sco)X16:50,2X-34:18", // 218
    "(m Sco)X16:51,9X-38:03", // 219
    "(k Oph)X16:57,7X+09:23", // 220
    "(z Ara)X16:58,6X-55:59", // 221
    "(h Sco)X17:12,2X-43:14", // 222
    "(p Her)X17:15,0X+36:49", // 223
    "(a Oph)X17:22,0X-25:00", // 224
    "(b Ara)X17:25,3X-55:32", // 225
    "(g Ara)X17:25,4X-56:23", // 226
    "(u Sco)X17:30,8X-37:18", // 227
    "(a Ara)X17:31,8X-49:53", // 228
    "(k Sco)X17:42,5X-39:02", // 229
    "(i Sco)X17:47,6X-40:08", // 230
    "(g Sco)X17:49,9X-37:03", // 231
    "(n Oph)X17:59,0X-09:46", // 232
    "(h Sgr)X18:17,6X-36:46", // 233
    "(d Sgr)X18:21,0X-29:50", // 234
    "(h Ser)X18:21,3X-02:54", // 235
    "(f Sgr)X18:45,7X-26:59", // 236
    "(z Aql)X19:05,4X+13:52", // 237
    "(t Sgr)X19:06,9X-27:40", // 238
    "(d Cyg)X19:45,0X+45:08", // 239
    "(q Aql)X20:11,3X-00:49", // 240
    "(a Ind)X20:37,6X-47:17", // 241
    "(z Cyg)X21:12,9X+30:14", // 242
    "(d Cap)X21:47,0X-16:08", // 243
    "(g Gru)X21:53,9X-37:22", // 244
    "(a Tuc)X22:18,5X-60:16", // 245
    "(b Gru)X22:42,7X-46:53", // 246
};

} // namespace pelmora
