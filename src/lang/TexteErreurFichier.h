#pragma once
// Why a file could not be read or written, as the navigator reads it: the
// program's own text for each kind of failure, in the interface language
// (messages 101 to 110 of the table), to be put where messages 58, 59, 87
// and 174 to 176 name the reason.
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
