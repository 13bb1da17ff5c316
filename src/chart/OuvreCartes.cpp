#include "chart/OuvreCartes.h"

#include "chart/CadreCarte.h"
#include "chart/CoucheDessin.h"
#include "chart/ObjetsUtilisateurDessin.h"
#include "chart/VillesDessin.h"
#include "lang/TableMessages.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"

namespace pelmora {

void OpCarte_Click(OptionsCarte& options, int index)
{
    if (index == 0) {
        options.carteGlobale = true;
        options.contoursPrecis = false;
        options.iles = 2;
        options.lacsRivieres = 2;
    } else if (index == 1) {
        options.carteGlobale = false;
        options.contoursPrecis = true;
        options.iles = 1;
        options.lacsRivieres = 1;
    }
}

int secondesEcoulees(int debutS, int finS)
{
    constexpr int secondesParJour = 86400;
    int ecart = (finS - debutS) % secondesParJour;
    if (ecart < 0)
        ecart += secondesParJour;
    return ecart;
}

QString legendeDuree(const TableMessages& messages, int secondes)
{
    QString legende = messages.MSG(MsgDureeAvant) + QString::number(secondes) + messages.MSG(MsgDureeApres);
    // The plural as the interface language has it: French from 2 on
    // ("0 seconde", "1 seconde"), English for all but 1 ("0 seconds").
    const bool pluriel = messages.langue() == Langue::Anglais ? secondes != 1 : secondes > 1;
    if (pluriel)
        legende += QLatin1Char('s');
    return legende;
}

QString texteCoupes(const TableMessages& messages, const QString& nomFichier, const Coupes& coupes)
{
    if (coupes.aucune())
        return {};
    const QString finDeLigne = QStringLiteral("\r\n");
    QString texte = messages.MSG(MsgFichierLuEnPartie) + nomFichier;
    if (coupes.finLaissee)
        texte += finDeLigne + messages.MSG(MsgFinLaissee) + QString::number(coupes.lignesLues);
    if (coupes.lignesRaccourcies > 0)
        texte += finDeLigne + messages.MSG(MsgLignesRaccourcies) + QString::number(coupes.lignesRaccourcies);
    if (coupes.lignesIllisibles > 0)
        texte += finDeLigne + messages.MSG(MsgLignesIllisibles) + QString::number(coupes.lignesIllisibles);
    return texte;
}

OuvreCartes::OuvreCartes(Contexte contexte)
    : contexte_(std::move(contexte)), memoire_(contexte_.dossierProgramme)
{
}

int OuvreCartes::secondesDuJour() const
{
    const TempsSysteme t = contexte_.horloge.GetSystemTime();
    return t.heure * 3600 + t.minute * 60 + t.seconde;
}

OuvreCartes::ValeursCadre OuvreCartes::valeursCadre() const
{
    const CadreCarte& c = contexte_.cadre;
    return {c.latCentreDeg, c.lonCentreDeg, c.xCentreTwips, c.yCentreTwips,
            c.echelleYTwipsParMin, c.echelleXTwipsParMin, static_cast<float>(c.zoomMilles)};
}

bool OuvreCartes::cadreChange() const
{
    return valeursCadre() != cadreDebut_;
}

OuvreCartes::Suite OuvreCartes::apresAttente() const
{
    if (redemandee_)
        return Suite::Reprend;
    if (cadreChange())
        return Suite::Arrete;
    return Suite::Continue;
}

OuvreCartes::Suite OuvreCartes::attente()
{
    if (rendLaMain)
        rendLaMain();
    return apresAttente();
}

RendLaMain OuvreCartes::rendLaMainPendantLeDessin(bool& interrompu)
{
    return [this, &interrompu] {
        interrompu = attente() != Suite::Continue;
        return !interrompu;
    };
}

void OuvreCartes::signaleCoupes(const QString& nomFichier, bool nouveau, const Coupes& coupes)
{
    if (nouveau && !coupes.aucune())
        contexte_.boites.MsgBox(texteCoupes(contexte_.messages, nomFichier, coupes));
}

void OuvreCartes::trace(const OptionsCarte& options)
{
    if (enCours_) {
        redemandee_ = true;
        optionsRedemandees_ = options;
        return;
    }
    enCours_ = true;
    if (sablier)
        sablier(true);
    OptionsCarte courantes = options;
    for (;;) {
        redemandee_ = false;
        if (passe(courantes) != Suite::Reprend)
            break;
        courantes = optionsRedemandees_;
    }
    if (sablier)
        sablier(false);
    enCours_ = false;
}

OuvreCartes::Suite OuvreCartes::passe(const OptionsCarte& options)
{
    const int debutS = secondesDuJour();
    rapport_.legende.clear();
    rapport_.infobulle = QStringLiteral("Polygones chargés");
    segmentsPasse_ = 0;
    if (contexte_.cadre.vueMonde())
        echellesVueMonde(contexte_.cadre, contexte_.surface.hauteurTwips());
    cadreDebut_ = valeursCadre();

    struct Couche {
        bool choisie;
        const char* fichier;
        Couleur couleur;
    };
    const Couche couches[] = {
        {options.contoursPrecis, "Contours.Asc", CouleurContours},
        {options.carteGlobale, "Totale.asc", CouleurTotale},
        {options.iles == 1, "Iles.Asc", CouleurIles},
        {options.lacsRivieres == 1, "Rivieres.Asc", CouleurRivieres},
        {options.lacsRivieres == 1, "Lacs.Asc", CouleurLacs},
    };
    for (const Couche& couche : couches) {
        if (!couche.choisie)
            continue;
        const Suite suite = ChargePolygones(QLatin1String(couche.fichier), couche.couleur);
        if (suite != Suite::Continue)
            return suite;
    }
    if (options.villes == 1) {
        if (const Suite suite = AfficheVilles(); suite != Suite::Continue)
            return suite;
    }
    if (options.objetsDefinis == 1) {
        if (const Suite suite = AfficheObjetsUtilisateur(); suite != Suite::Continue)
            return suite;
    }
    segments_ = segmentsPasse_;
    rapport_.legende = legendeDuree(contexte_.messages, secondesEcoulees(debutS, secondesDuJour()));
    return Suite::Continue;
}

OuvreCartes::Suite OuvreCartes::ChargePolygones(const QString& nomFichier, Couleur couleur)
{
    const LectureMemorisee<CoucheCarte> lecture = memoire_.couche(nomFichier);
    const CoucheCarte& couche = *lecture.contenu;
    if (couche.etat != EtatLecture::Lu) {
        // A file beyond a limit stays so until it changes: it is told once,
        // as what a reader cuts is; a missing or unreadable one at every
        // drawing.
        if (couche.etat != EtatLecture::TropLong || lecture.nouveau)
            contexte_.boites.MsgBox(contexte_.messages.MSG(MsgCoucheIllisible) + nomFichier);
        return apresAttente();
    }
    signaleCoupes(nomFichier, lecture.nouveau, couche.coupes);
    rapport_.infobulle += QStringLiteral(" + ") + QString::number(couche.points.size());
    if (const Suite suite = attente(); suite != Suite::Continue)
        return suite;
    bool interrompu = false;
    segmentsPasse_ += Affiche(couche.points, couleur, contexte_.cadre, contexte_.surface,
                              rendLaMainPendantLeDessin(interrompu));
    return interrompu ? apresAttente() : Suite::Continue;
}

OuvreCartes::Suite OuvreCartes::AfficheVilles()
{
    const LectureMemorisee<FichierVilles> lecture = memoire_.villes();
    const FichierVilles& fichier = *lecture.contenu;
    if (fichier.etat != EtatLecture::Lu) {
        contexte_.boites.MsgBox(contexte_.messages.MSG(MsgVillesIllisibles));
        return apresAttente();
    }
    signaleCoupes(QStringLiteral("Villes.txt"), lecture.nouveau, fichier.coupes);
    if (const Suite suite = attente(); suite != Suite::Continue)
        return suite;
    bool interrompu = false;
    DessineVilles(fichier.villes, contexte_.cadre, contexte_.surface, rendLaMainPendantLeDessin(interrompu));
    return interrompu ? apresAttente() : Suite::Continue;
}

OuvreCartes::Suite OuvreCartes::AfficheObjetsUtilisateur()
{
    const LectureMemorisee<FichierObjets> lecture = memoire_.objets();
    const FichierObjets& fichier = *lecture.contenu;
    if (fichier.etat == EtatLecture::Absent || fichier.etat == EtatLecture::Vide)
        return Suite::Continue;
    if (fichier.etat != EtatLecture::Lu) {
        contexte_.boites.MsgBox(contexte_.messages.MSG(MsgObjetsIllisibles));
        return apresAttente();
    }
    signaleCoupes(QStringLiteral("Utilisateur.txt"), lecture.nouveau, fichier.coupes);
    if (const Suite suite = attente(); suite != Suite::Continue)
        return suite;
    bool interrompu = false;
    DessineObjetsUtilisateur(fichier.objets, contexte_.cadre, contexte_.surface,
                             rendLaMainPendantLeDessin(interrompu));
    return interrompu ? apresAttente() : Suite::Continue;
}

} // namespace pelmora
