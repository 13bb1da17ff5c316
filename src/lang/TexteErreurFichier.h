#pragma once
// Why a file could not be read or written, as the navigator reads it: the
// program's own text for each kind of failure, in the interface language
// (messages 101 to 114 of the table), to be put where messages 58, 59, 87
// and 174 to 176 name the reason. Those of the settings' lock (110 to 113)
// are whole sentences, said only below the settings file's name in the box
// of a save refused.
#include <QString>

#include "lang/TableMessages.h"
#include "platform/FichierDisque.h"

namespace pelmora {

// Indexes of the reasons, one for each kind of failure.
inline constexpr int MsgFichierIntrouvable = 101;
inline constexpr int MsgPasUnFichier = 102;
inline constexpr int MsgAccesRefuse = 103;
inline constexpr int MsgNomTropLong = 104;
inline constexpr int MsgDisquePlein = 105;
inline constexpr int MsgLectureImpossible = 106;
inline constexpr int MsgEcritureImpossible = 107;
inline constexpr int MsgLienEtranger = 108;
inline constexpr int MsgTropDeLiens = 109;
inline constexpr int MsgVerrouTenu = 110;
inline constexpr int MsgVerrouLien = 111;
inline constexpr int MsgVerrouPasUnFichier = 112;
inline constexpr int MsgVerrouDUnAutre = 113;
inline constexpr int MsgTropDeFichiersOuverts = 114;

int MessageErreurFichier(ErreurFichier erreur);

inline QString TexteErreurFichier(ErreurFichier erreur, const TableMessages& messages)
{
    return messages.MSG(MessageErreurFichier(erreur));
}

// The first words of a box about a file the program needs and could not
// read: message Absent (it is not there) when that is the reason, else
// message Illisible, whose "%1" takes the reason.
QString TexteFichierIllisible(ErreurFichier erreur, int absent, int illisible, const TableMessages& messages);

} // namespace pelmora
