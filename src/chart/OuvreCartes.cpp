#include "chart/OuvreCartes.h"

#include "chart/CadreCarte.h"
#include "chart/CoucheDessin.h"
#include "chart/ObjetsUtilisateurDessin.h"
#include "chart/VillesDessin.h"
#include "lang/TableMessages.h"
#include "platform/FichierUtilisateur.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"

#include <QFileInfo>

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
    if (secondes > 1)
        legende += QLatin1Char('s');
    return legende;
}

OuvreCartes::OuvreCartes(Contexte contexte) : contexte_(std::move(contexte)) {}

int OuvreCartes::secondesDuJour() const
{
    const TempsSysteme t = contexte_.horloge.GetSystemTime();
    return t.heure * 3600 + t.minute * 60 + t.seconde;
}

void OuvreCartes::noteCadre()
{
    const CadreCarte& c = contexte_.cadre;
    const float valeurs[7] = {c.latCentreDeg, c.lonCentreDeg, c.xCentreTwips, c.yCentreTwips,
                              c.echelleYTwipsParMin, c.echelleXTwipsParMin,
                              static_cast<float>(c.zoomMilles)};
    std::copy(std::begin(valeurs), std::end(valeurs), cadreDebut_);
}

bool OuvreCartes::cadreChange() const
{
    const CadreCarte& c = contexte_.cadre;
    const float valeurs[7] = {c.latCentreDeg, c.lonCentreDeg, c.xCentreTwips, c.yCentreTwips,
                              c.echelleYTwipsParMin, c.echelleXTwipsParMin,
                              static_cast<float>(c.zoomMilles)};
    return !std::equal(std::begin(valeurs), std::end(valeurs), cadreDebut_);
}

OuvreCartes::Suite OuvreCartes::apresAttente() const
{
    if (redemandee_)
        return Suite::Reprend;
    if (cadreChange())
        return Suite::Arrete;
    return Suite::Continue;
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
    noteCadre();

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
        AfficheVilles();
        if (const Suite suite = apresAttente(); suite != Suite::Continue)
            return suite;
    }
    if (options.objetsDefinis == 1) {
        AfficheObjetsUtilisateur();
        if (const Suite suite = apresAttente(); suite != Suite::Continue)
            return suite;
    }
    segments_ = segmentsPasse_;
    rapport_.legende = legendeDuree(contexte_.messages, secondesEcoulees(debutS, secondesDuJour()));
    return Suite::Continue;
}

OuvreCartes::Suite OuvreCartes::ChargePolygones(const QString& nomFichier, Couleur couleur)
{
    const CoucheCarte couche = LitCoucheCarte(contexte_.dossierProgramme + QLatin1Char('/') + nomFichier);
    if (couche.etat != EtatCouche::Lue) {
        contexte_.boites.MsgBox(contexte_.messages.MSG(MsgCoucheIllisible) + nomFichier);
        return apresAttente();
    }
    rapport_.infobulle += QStringLiteral(" + ") + QString::number(couche.points.size());
    if (rendLaMain)
        rendLaMain();
    if (const Suite suite = apresAttente(); suite != Suite::Continue)
        return suite;
    bool interrompue = false;
    segmentsPasse_ += Affiche(couche.points, couleur, contexte_.cadre, contexte_.surface, [&] {
        if (rendLaMain)
            rendLaMain();
        interrompue = apresAttente() != Suite::Continue;
        return !interrompue;
    });
    return interrompue ? apresAttente() : Suite::Continue;
}

void OuvreCartes::AfficheVilles()
{
    const FichierVilles fichier = LitVilles(contexte_.dossierProgramme + QStringLiteral("/Villes.txt"));
    if (!fichier.lu) {
        contexte_.boites.MsgBox(contexte_.messages.MSG(MsgVillesIllisibles));
        return;
    }
    DessineVilles(fichier.villes, contexte_.cadre, contexte_.surface);
}

void OuvreCartes::AfficheObjetsUtilisateur()
{
    const QString chemin = CheminFichierUtilisateur(contexte_.dossierProgramme);
    if (!QFileInfo::exists(chemin))
        return;
    const FichierObjets fichier = LitObjetsUtilisateur(chemin);
    if (!fichier.lu) {
        contexte_.boites.MsgBox(contexte_.messages.MSG(MsgObjetsIllisibles));
        return;
    }
    DessineObjetsUtilisateur(fichier.objets, contexte_.cadre, contexte_.surface);
}

} // namespace pelmora
