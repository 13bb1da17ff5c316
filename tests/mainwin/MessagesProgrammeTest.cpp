// Every message the program's windows show has a built-in text in both
// languages, so that no box is empty when a language file lacks it.
#include <gtest/gtest.h>

#include "chart/OuvreCartes.h"
#include "dialogs/AideProgramme.h"
#include "dialogs/Impression.h"
#include "dialogs/ModeleFSelect.h"
#include "dialogs/Utilisateur.h"
#include "dialogs/apropos.h"
#include "lang/MessagesIntegres.h"
#include "reduction/TextesRefus.h"
#include "sky/ChoixAstreCiel.h"

namespace pelmora {
namespace {

TEST(MessagesProgramme, ChaqueMessageMontreAUnTexteIntegre)
{
    const int montres[] = {
        // The table's own, by the windows and the reductions.
        MsgVillesIllisibles, MsgObjetsIllisibles, MsgCoucheIllisible, 4, 5, MsgQuitter, 7, 8, 10, 11, 12, 13, 14,
        15, 16, 17, 18, 19, 20, 21, 22, MsgDeuxiemeAuteur, MsgImpressionEchouee, MsgTitreUtilisateur, MsgDureeAvant,
        MsgDureeApres, 28, 29, 30, 31, 32, 33, 34,
        // Settings, language file and map files.
        MsgReglagesNonEnregistres, MsgReglagesTropGrandsAEcrire, MsgFichierAbsent, MsgLangueLueEnPartie,
        MsgLignesTropLongues, MsgLectureArretee,
        MsgReglagesInutilisables, MsgRendreInscriptible, MsgReessayer, MsgQuitterSansEnregistrer,
        MsgRevenirAuLogiciel, MsgFichierLuEnPartie, MsgFinLaissee, MsgLignesRaccourcies, MsgLignesIllisibles,
        // Stored lines and dead reckoning.
        50, 51, 52, 53, 54, 130, 131, 132, 133, 134, 135, 160, 161, 162, 163, 164,
        // Sight files: written, read, refused; a line that is no text, a file without a line.
        58, 59, 97, 98, 99, 100, 172, 177, 178,
        // Sights refused, and a body below the horizon.
        MsgDateImpossible, MsgPositionIncalculable, MsgNomsChamps, MsgChampVide, MsgValeurRefusee, MsgDateInexistante,
        MsgLectureNulle, MsgAstreSousHorizon, MsgAstreAChoisir, MsgAngleHorsLimite, MsgFichierViseeRefusee,
        MsgMemoireRefusee, MsgViseeNonSauvegardee, MsgLectureVide, MsgNombreEntier, MsgDixiemesSextant,
        // A slot's value that cannot be read; why the language file, the help or the places could not be read.
        173, MsgLangueIllisible, MsgAideIllisible, MsgLieuxNonLus,
        // The print sheet's PDF file not written.
        MsgPdfNonEcrit,
        // Why a file could not be read or written (lang/TexteErreurFichier.h).
        101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
        // File chooser, help, places editor, sky view.
        MsgLecteurIllisible, MsgDossierIllisible, MsgNomRefuse, MsgRemplacerFichier, MsgSupprimerFichier,
        MsgRienASupprimer, MsgSuppressionRefusee, MsgSuppressionImpossible, MsgFichierIntrouvable,
        MsgAideIntrouvable, MsgLatitudeRefusee, MsgLongitudeRefusee, MsgRayonRefuse, MsgNomLieuRefuse,
        MsgSupprimerLieu, MsgLieuxNonEcrits, MsgLieuxIllisibles, MsgListeLieuxPleine, MsgEtoileRefusee,
    };
    for (const int n : montres) {
        SCOPED_TRACE(n);
        for (const Langue langue : {Langue::Francais, Langue::Anglais}) {
            const std::optional<QString> texte = TexteIntegre(n, langue);
            ASSERT_TRUE(texte.has_value());
            EXPECT_FALSE(texte->trimmed().isEmpty());
        }
    }
}

} // namespace
} // namespace pelmora
