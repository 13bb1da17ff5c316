#include "lang/MessagesIntegres.h"

#include <QList>

namespace pelmora {

namespace {

struct MessageIntegre {
    int index;
    const char* francais;   // UTF-8
    const char* anglais;
};

// One line per message: its index, the French text, the English text.
// Messages 1 to 34 are the table's own; the program added 35 to 44 (settings,
// language file), 46 to 49 (map files read in part), 50 to 54 (stored
// lines, dead reckoning), 58 and 59 (sight files
// written and read), 60 to 70 (sight readings refused: 64 is the fields'
// names, "|" between), 72 to 80 (file chooser),
// 81 (help), 82 to 89 (places editor), 90 (sky view) and 97 to 100 (sight
// files refused). From 101 on, the program's own texts, which no language
// file carries (a file's message indexes stop at 100): 101 to 114 why a file
// could not be read or written (lang/TexteErreurFichier.h; 110 to 113 the
// settings' lock file), 115 to 119 a
// sight refused as a whole (an angle beyond its limit with its minutes; a
// sight file, a stored line or a save refused for its sight; a reading
// whose fields are empty), 130 to 137
// (stored lines without a line, the dead-reckoning fields, a slot whose
// save or erase the settings refused), 145 to 149 the
// titles of the windows whose title no language file can give (the sky
// view, the print sheet, the about box, the file chooser to save and to
// load), 150 to 155 a settings file that cannot be read (the start-up's
// box, its two buttons, a file too large, what a save says) or that a save
// would make too large to be read, 160 to 164 (the
// run of the dead-reckoning point, a stored line whose fields give another
// line today, the run's departure a sight of another time or a point
// picked up), 170 to 179
// what a refusal adds to name what it refused (a
// whole number, the tenths of a sextant minute, a sight file's line, a
// slot's value, the reason a language file, the help or the places file
// could not be read, or the print sheet's PDF file written) and a sight
// file without a line. "%1", "%2", "%3" stand for what the message names.
constexpr MessageIntegre Messages[] = {
    {1, "Le fichier des villes (Villes.txt) est absent ou illisible.", "The cities file (Villes.txt) is missing or unreadable."},
    {2, "Le fichier des lieux (Utilisateur.txt) est absent ou illisible.", "The places file (Utilisateur.txt) is missing or unreadable."},
    {3, "Impossible de lire le fichier de carte ", "Cannot read the map file "},
    {4, "Le départ et l'arrivée sont le même point.", "Departure and arrival are the same point."},
    {5, "Caps et distances", "Courses and distances"},
    {6, "Voulez-vous quitter le logiciel ?", "Do you want to quit the program?"},
    {7, " à ", " at "},
    {8, "Visée : ", "Sight: "},
    {9, "", ""},
    {10, "Effacer les quatre droites mémorisées ?", "Erase the four stored lines?"},
    {11, "Cette mémoire est vide.", "This slot is empty."},
    {12, "Choisissez le numéro de la droite sur laquelle transporter.", "Choose the number of the line to transfer to."},
    {13, "Effacer cette droite mémorisée ?", "Erase this stored line?"},
    {14, "Dépression : ", "Dip: "},
    {15, "Réfraction : ", "Refraction: "},
    {16, "Parallaxe : ", "Parallax: "},
    {17, "Ho = ", "Ho = "},
    {18, "D = ", "Dec = "},
    {19, "Hc = ", "Hc = "},
    {20, "Soleil : ", "Sun: "},
    {21, "Azimut : ", "Azimuth: "},
    {22, "Hauteur : ", "Altitude: "},
    {23, "Calculs astronomiques du logiciel.", "Astronomical computations of the program."},
    {24, "L'impression a échoué.", "Printing failed."},
    {25, "Lieux définis par l'utilisateur", "User-defined places"},
    {26, "Carte tracée en ", "Map drawn in "},
    {27, " seconde", " second"},
    {28, "AHL = ", "LHA = "},
    {29, "AHG = ", "GHA = "},
    {30, "Position de la Lune", "Position of the Moon"},
    {31, "Diamètre : ", "Diameter: "},
    {32, "Coordonnées de la Lune :", "Coordinates of the Moon:"},
    {33, "AD = ", "RA = "},
    {34, "Coordonnées de l'astre :", "Coordinates of the body:"},
    {35, "Les réglages n'ont pas pu être enregistrés.", "The settings could not be saved."},
    {36, "Fichier absent.", "File not found."},
    {37, "Fichier de langue lu en partie : ", "Language file read in part: "},
    {38, "Lignes trop longues ignorées : ", "Lines too long, skipped: "},
    {39, "Lecture arrêtée à la ligne ", "Reading stopped at line "},
    {40, "Valeurs enregistrées inutilisables, remplacées par leur valeur par défaut : ", "Stored values that could not be used, replaced by their defaults: "},
    {41, "Rendez le fichier ou son dossier accessible en écriture, puis réessayez.", "Make the file or its folder writable, then try again."},
    {42, "Réessayer", "Try again"},
    {43, "Quitter sans enregistrer", "Quit without saving"},
    {44, "Revenir au logiciel", "Back to the program"},
    {46, "Fichier lu en partie : ", "File read in part: "},
    {47, "Fin du fichier laissée de côté après la ligne ", "End of the file left out after line "},
    {48, "Lignes trop longues, coupées : ", "Over-long lines cut short: "},
    {49, "Lignes illisibles laissées de côté : ", "Unreadable lines left out: "},
    {50, "Rien à enregistrer : cette visée ne donne pas de droite de hauteur.", "Nothing to store: this sight gives no line of position."},
    {51, "La droite n° %1 est illisible : ses valeurs enregistrées sont endommagées.", "Line no. %1 cannot be read: its stored values are damaged."},
    {52, "Pas de carte : affichez d'abord une droite, puis transportez-y les autres.", "No chart: show a line first, then transfer the others onto it."},
    {53, "La droite n° %1, sur laquelle transporter, est vide.", "Line no. %1, the one to transfer to, is empty."},
    {54, "Valeur illisible : « %1 ». Tapez un nombre, par exemple 7,5.", "Unreadable value: \"%1\". Type a number, for example 7.5."},
    {58, "Le fichier « %1 » n'a pas pu être écrit : %2. La visée n'est pas sauvegardée.", "File \"%1\" could not be written: %2. The sight is not saved."},
    {59, "Le fichier « %1 » n'a pas pu être lu : %2.", "File \"%1\" could not be read: %2."},
    {60, "Hauteur de l'oeil illisible : tapez un nombre de mètres, par exemple 2,5.", "Height of eye unreadable: type a number of metres, for example 2.5."},
    {61, "Collimation illisible : tapez un nombre de minutes d'arc, par exemple -1,5.", "Index correction unreadable: type a number of minutes of arc, for example -1.5."},
    {62, "Date ou heure de la visée impossible : vérifiez le jour, le mois, l'année et l'heure.", "Impossible date or time of sight: check the day, month, year and time."},
    {63, "La position de la planète ne peut pas être calculée pour cette date.", "The planet's position cannot be computed for this date."},
    {64, "Jour|Mois|Année|Heure|Minutes|Secondes|Latitude (degrés)|Latitude (minutes)|Longitude (degrés)|Longitude (minutes)|Hauteur de l'oeil (mètres)|Collimation (minutes)|Hauteur lue (degrés)|Hauteur lue (minutes)|Hauteur lue (secondes ou centièmes)|Astre", "Day|Month|Year|Hour|Minutes|Seconds|Latitude (degrees)|Latitude (minutes)|Longitude (degrees)|Longitude (minutes)|Height of eye (metres)|Index correction (minutes)|Sextant reading (degrees)|Sextant reading (minutes)|Sextant reading (seconds or hundredths)|Body"},
    {65, "%1 : le champ est vide. Tapez une valeur de %2 à %3.", "%1: the field is empty. Type a value from %2 to %3."},
    {66, "%1 : « %2 » n'est pas accepté. Tapez une valeur de %3 à %4.", "%1: \"%2\" is not accepted. Type a value from %3 to %4."},
    {67, "La date %1 n'existe pas : vérifiez le jour, le mois et l'année.", "The date %1 does not exist: check the day, the month and the year."},
    {68, "La hauteur lue au sextant est nulle : tapez-la avant le calcul.", "The sextant reading is zero: type it in before the computation."},
    {69, "Hauteur calculée %1 : à cette heure et en ce lieu, l'astre était sous l'horizon. La droite est tracée, mais un champ est sans doute faux : vérifiez l'heure, la date et la position estimée.", "Computed altitude %1: at that time and place the body was below the horizon. The line is drawn, but a field is most likely wrong: check the time, the date and the estimated position."},
    {70, "sélectionnez un astre dans la liste", "select a body in the list"},
    {72, "Le lecteur « %1 » ne peut pas être lu.", "Drive \"%1\" cannot be read."},
    {73, "Le dossier « %1 » ne peut pas être lu.", "Folder \"%1\" cannot be read."},
    {74, "Nom refusé : « %1 ». Un nom de fichier ne contient ni dossier, ni « .. », ni lecteur.", "Name refused: \"%1\". A file name holds no folder, no \"..\" and no drive."},
    {75, "Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?", "File \"%1\" already exists. Do you want to replace it?"},
    {76, "Supprimer définitivement le fichier « %1 » ?", "Delete file \"%1\" for good?"},
    {77, "Choisissez d'abord dans la liste le fichier à supprimer.", "First choose in the list the file to delete."},
    {78, "Seul un fichier de visée (.LoP) de la liste peut être supprimé : « %1 ».", "Only a sight file (.LoP) of the list can be deleted: \"%1\"."},
    {79, "Le fichier « %1 » n'a pas pu être supprimé.", "File \"%1\" could not be deleted."},
    {80, "Le fichier « %1 » est introuvable dans ce dossier.", "File \"%1\" is not in this folder."},
    {81, "L'aide est introuvable :", "The help cannot be found:"},
    {82, "Latitude refusée : les degrés vont de 0 à 90, les minutes de 0 à moins de 60 (les centièmes de 0 à moins de 100).", "Latitude refused: degrees go from 0 to 90, minutes from 0 to less than 60 (hundredths from 0 to less than 100)."},
    {83, "Longitude refusée : les degrés vont de 0 à 180, les minutes de 0 à moins de 60 (les centièmes de 0 à moins de 100).", "Longitude refused: degrees go from 0 to 180, minutes from 0 to less than 60 (hundredths from 0 to less than 100)."},
    {84, "Rayon refusé : tapez un nombre entier de milles, de 0 à 999.", "Radius refused: type a whole number of miles, from 0 to 999."},
    {85, "Nom refusé : tapez un nom d'au plus 200 caractères, sans caractère de contrôle ni caractère que le fichier des lieux ne peut pas contenir (comme « € » ou « œ »).", "Name refused: type a name of at most 200 characters, without control characters or characters the places file cannot hold (such as \"€\" or \"œ\")."},
    {86, "Supprimer le lieu « %1 » ?", "Delete the place \"%1\"?"},
    {87, "Le fichier des lieux n'a pas pu être écrit : %1 (%2). La liste reste dans l'éditeur, qui reste ouvert.", "The places file could not be written: %1 (%2). The list stays in the editor, which stays open."},
    {88, "Le fichier des lieux « %1 » ne peut pas être lu en entier : l'éditeur le montre sans le modifier.", "The places file \"%1\" cannot be read whole: the editor shows it without changing it."},
    {89, "La liste est pleine : 2001 lieux au plus.", "The list is full: 2001 places at most."},
    {90, "L'étoile « %1 » ne peut pas être choisie pour la visée : la liste des étoiles de la fenêtre principale ne la contient pas.", "The star \"%1\" cannot be chosen for the sight: the main window's star list does not hold it."},
    {97, "Le fichier « %1 » n'est pas chargé : il est incomplet. Un fichier de visée tient une valeur par ligne, au moins les 14 premières (de l'heure à la hauteur lue) et au plus 31 lignes ; il n'en a que %2.", "File \"%1\" is not loaded: it is incomplete. A sight file holds one value a line, at least the first 14 (from the hour to the sextant reading) and at most 31 lines; this one has only %2."},
    {98, "Le fichier « %1 » n'est pas chargé : ce n'est pas un fichier texte.", "File \"%1\" is not loaded: it is not a text file."},
    {99, "Le fichier « %1 » n'est pas chargé : sa ligne %2 (« %3 ») ne tient pas une valeur permise.", "File \"%1\" is not loaded: its line %2 (\"%3\") holds no allowed value."},
    {100, "Le fichier « %1 » n'est pas chargé : il est plus long qu'un fichier de visée (une valeur par ligne, 31 lignes au plus).", "File \"%1\" is not loaded: it is longer than a sight file (one value a line, 31 lines at most)."},
    {101, "le fichier ou son dossier n'existe pas", "the file or its folder does not exist"},
    {102, "ce n'est pas un fichier ordinaire (c'est un dossier, un tube ou un périphérique)", "it is not an ordinary file (it is a folder, a pipe or a device)"},
    {103, "accès refusé (droits insuffisants, ou disque protégé en écriture)", "access denied (not permitted, or the disk is write-protected)"},
    {104, "nom de fichier ou chemin trop long", "file name or path too long"},
    {105, "disque plein, ou fichier plus grand que le système ne le permet", "disk full, or the file is larger than the system allows"},
    {106, "le disque n'a pas pu le lire", "the disk could not read it"},
    {107, "le disque n'a pas pu l'écrire", "the disk could not write it"},
    {108, "c'est un lien qu'un autre utilisateur a mis dans un dossier partagé, et le logiciel ne le suit pas", "it is a link that another user put in a shared folder, and the program does not follow it"},
    {109, "le chemin passe par trop de liens (une boucle de liens ?)", "the path goes through too many links (a loop of links?)"},
    {110, "un autre exemplaire du logiciel enregistre les réglages dans ce fichier en ce moment ; réessayez dans un instant.", "another instance of the program is saving the settings to this file at this moment; try again in a moment."},
    {111, "son fichier de verrou (le même nom, suivi de « .lock ») est un lien, que le logiciel ne suit pas : retirez ce lien, puis réessayez.", "its lock file (the same name followed by \".lock\") is a link, which the program does not follow: remove that link, then try again."},
    {112, "son fichier de verrou (le même nom, suivi de « .lock ») n'est pas un fichier ordinaire (c'est un dossier, un tube ou un périphérique) : retirez-le, puis réessayez.", "its lock file (the same name followed by \".lock\") is not an ordinary file (it is a folder, a pipe or a device): remove it, then try again."},
    {113, "son fichier de verrou (le même nom, suivi de « .lock ») appartient à un autre utilisateur, qui le tient verrouillé ou ne le laisse pas ouvrir : demandez-lui de le retirer, puis réessayez.", "its lock file (the same name followed by \".lock\") belongs to another user, who holds it locked or does not let it be opened: ask that user to remove it, then try again."},
    {114, "trop de fichiers ouverts, par le logiciel ou sur le système", "too many files open, by the program or on the system"},
    {115, "%1 : %2 dépasse %3°. Degrés et minutes ensemble vont de 0 à %3°.", "%1: %2 is beyond %3°. Degrees and minutes together go from 0 to %3°."},
    {116, "Le fichier « %1 » n'est pas chargé : la visée qu'il tient est refusée. %2", "File \"%1\" is not loaded: the sight it holds is refused. %2"},
    {117, "La droite n° %1 ne peut pas servir : la visée qu'elle tient est refusée. %2", "Line no. %1 cannot be used: the sight it holds is refused. %2"},
    {118, "La visée n'est pas sauvegardée. %1", "The sight is not saved. %1"},
    {119, "Les champs de la hauteur lue au sextant sont vides : tapez-la avant le calcul.", "The sextant reading's fields are empty: type it in before the computation."},
    {130, "La mémoire n° %1 garde la position estimée et les champs de cette visée, sans droite de hauteur : la visée n'en donne pas.", "Slot no. %1 keeps the estimated position and the fields of this sight, without a line of position: the sight gives none."},
    {131, "La mémoire n° %1 ne garde pas de droite de hauteur, seulement une position estimée et les champs d'une visée.", "Slot no. %1 holds no line of position, only an estimated position and the fields of a sight."},
    {132, "%1 : « %2 » n'est pas un nombre utilisable. Tapez par exemple 7,5. Le point d'estime est effacé.", "%1: \"%2\" is not a usable number. Type for example 7.5. The dead-reckoning point is cleared."},
    {133, "%1 : « %2 » est négatif. Tapez une valeur positive ou nulle. Le point d'estime est effacé.", "%1: \"%2\" is negative. Type a value of zero or more. The dead-reckoning point is cleared."},
    {134, "Pas de point d'estime : calculez-le d'abord dans le module Estime.", "No dead-reckoning point: compute it first in the dead-reckoning panel."},
    {135, "%1 : « %2 » n'est pas une route utilisable. Tapez-la en degrés, par exemple 215. Le point d'estime est effacé.", "%1: \"%2\" is not a usable course. Type it in degrees, for example 215. The dead-reckoning point is cleared."},
    {136, "La droite n'est pas enregistrée dans la mémoire n° %1, qui garde ce qu'elle tenait.", "The line is not stored in slot no. %1, which keeps what it held."},
    {137, "La mémoire n° %1 n'est pas effacée : elle garde ce qu'elle tenait.", "Slot no. %1 is not erased: it keeps what it held."},
    {145, "Ciel", "Sky"},
    {146, "Feuille d'impression", "Print sheet"},
    {147, "A propos de Pelmora", "About Pelmora"},
    {148, "Sauvegarder le FICHIER", "Save the FILE"},
    {149, "Charger un FICHIER ", "Load a FILE"},
    {150, "Le fichier des réglages ne peut pas être lu :\n%1\n%2.\nLe logiciel peut démarrer avec les réglages par défaut : il laisse ce fichier tel quel et n'y enregistre rien tant qu'il ne peut pas le lire. Pour retrouver vos réglages et vos droites mémorisées, quittez, réparez le fichier ou rendez-le lisible, puis relancez le logiciel.", "The settings file cannot be read:\n%1\n%2.\nThe program can start with the default settings: it leaves this file as it is and saves nothing to it while it cannot read it. To get your settings and stored lines back, quit, repair the file or make it readable, then start the program again."},
    {151, "Démarrer avec les réglages par défaut", "Start with the default settings"},
    {152, "Quitter", "Quit"},
    {153, "il fait %1 octets, plus que les %2 octets qu'un fichier de réglages peut faire", "it is %1 bytes long, more than the %2 bytes a settings file may be"},
    {154, "Ce fichier ne peut pas être lu : il n'est pas remplacé. Réparez-le ou rendez-le lisible (ou mettez-le de côté pour repartir des réglages par défaut), puis réessayez.", "This file cannot be read, so it is not written over. Repair it or make it readable (or move it aside to start again from the default settings), then try again."},
    {155, "il ferait %1 octets, plus que les %2 octets qu'un fichier de réglages peut faire, et ne pourrait plus être lu : il est gardé tel quel. Retirez-en les lignes que le logiciel n'écrit pas (ou mettez-le de côté pour repartir des réglages par défaut), puis réessayez.", "it would be %1 bytes long, more than the %2 bytes a settings file may be, and could no longer be read: it is kept as it was. Remove from it the lines the program does not write (or move it aside to start again from the default settings), then try again."},
    {160, "Point de %1 à %2, route %3°, %4 milles, depuis %5 %6", "Point from %1 to %2, course %3°, %4 NM, from %5 %6"},
    {161, "Point gardé, d'une route antérieure : de %1 à %2, route %3°, %4 milles, depuis %5 %6", "Point kept, from an earlier run: from %1 to %2, course %3°, %4 NM, from %5 %6"},
    {162, "Droite n° %1 : ses champs donnent aujourd'hui Zn %2° et intercept %3 milles, et non Zn %4° et intercept %5 milles comme à son enregistrement. La droite tracée est celle de ses champs.", "Line no. %1: its fields give today Zn %2° and intercept %3 NM, not Zn %4° and intercept %5 NM as when it was stored. The line drawn is the one its fields give."},
    {163, ", position de la visée de %1", ", the position of the sight at %1"},
    {164, ", point repris de la route de %1 à %2", ", the point picked up from the run %1 to %2"},
    {170, "Ce champ ne prend que des nombres entiers.", "This field takes whole numbers only."},
    {171, "Les dixièmes de minute vont dans le champ des secondes ou des centièmes.", "Tenths of a minute go in the seconds or hundredths field."},
    {172, "Le fichier « %1 » n'est pas chargé : ce n'est pas un fichier texte (sa ligne %2 contient un caractère de contrôle).", "File \"%1\" is not loaded: it is not a text file (its line %2 holds a control character)."},
    {173, "Valeur illisible : %1 = « %2 ».", "Unreadable value: %1 = \"%2\"."},
    {174, "Le fichier de langue ne peut pas être lu : %1.", "The language file cannot be read: %1."},
    {175, "L'aide ne peut pas être ouverte : %1. Page :", "The help cannot be opened: %1. Page:"},
    {176, "Le fichier des lieux « %1 » ne peut pas être lu : %2. L'éditeur ne l'écrira pas.", "The places file \"%1\" cannot be read: %2. The editor will not write over it."},
    {177, "Le fichier « %1 » ne tient pas de droite de hauteur, seulement une position estimée et les champs d'une visée.", "File \"%1\" holds no line of position, only an estimated position and the fields of a sight."},
    {178, "Le fichier « %1 » garde la position estimée et les champs de cette visée, sans droite de hauteur : la visée n'en donne pas.", "File \"%1\" keeps the estimated position and the fields of this sight, without a line of position: the sight gives none."},
    {179, "Le fichier PDF « %1 » n'a pas pu être écrit : %2.", "The PDF file \"%1\" could not be written: %2."},
};

} // namespace

std::optional<QString> TexteIntegre(int n, Langue langue)
{
    for (const MessageIntegre& m : Messages)
        if (m.index == n)
            return QString::fromUtf8(langue == Langue::Anglais ? m.anglais : m.francais);
    return std::nullopt;
}

QList<int> IndexIntegres()
{
    QList<int> index;
    for (const MessageIntegre& m : Messages)
        index.append(m.index);
    return index;
}

} // namespace pelmora
