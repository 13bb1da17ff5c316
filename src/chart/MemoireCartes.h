#pragma once
// MemoireCartes: the map layers, the cities and the places as last read,
// kept from one drawing to the next. Each file is read again only when its
// stamp (existence, size, times: see EmpreinteFichier.h) changed since it
// was read; a missing file is looked for again at every drawing.
#include "chart/CoucheCarte.h"
#include "chart/EmpreinteFichier.h"
#include "chart/ObjetsUtilisateur.h"
#include "chart/Villes.h"

#include <QString>
#include <map>
#include <memory>

namespace pelmora {

// A file's content as its reader gave it, and whether it is new: read for
// the first time or changed on disk since the last request (a recent file
// read again as a precaution with the same stamp is not new).
template <class Contenu> struct LectureMemorisee {
    std::shared_ptr<const Contenu> contenu;
    bool nouveau = false;
};

// One file kept in memory.
template <class Contenu> class FichierEnMemoire {
public:
    using Lecteur = Contenu (*)(const QString& chemin);

    LectureMemorisee<Contenu> lit(const QString& chemin, Lecteur lecteur)
    {
        // The stamp is taken before reading: a change made meanwhile shows
        // at the next request.
        const EmpreinteFichier empreinte = empreinteDe(chemin);
        if (contenu_ && empreinte.memeQue(empreinte_))
            return {contenu_, false};
        const bool nouveau = !contenu_ || !empreinte.memesDates(empreinte_);
        empreinte_ = empreinte;
        contenu_ = std::make_shared<const Contenu>(lecteur(chemin));
        return {contenu_, nouveau};
    }

private:
    EmpreinteFichier empreinte_;
    std::shared_ptr<const Contenu> contenu_;
};

class MemoireCartes {
public:
    explicit MemoireCartes(QString dossierProgramme) : dossier_(std::move(dossierProgramme)) {}

    // A layer by its file name ("Contours.Asc").
    LectureMemorisee<CoucheCarte> couche(const QString& nomFichier);
    LectureMemorisee<FichierVilles> villes();   // "Villes.txt"
    LectureMemorisee<FichierObjets> objets();   // "Utilisateur.txt"

private:
    QString chemin(const QString& nomFichier) const { return dossier_ + QLatin1Char('/') + nomFichier; }

    QString dossier_;
    std::map<QString, FichierEnMemoire<CoucheCarte>> couches_;
    FichierEnMemoire<FichierVilles> villes_;
    FichierEnMemoire<FichierObjets> objets_;
};

} // namespace pelmora
