#pragma once
// Printing one page: the print sheet asks through this interface, so that
// tests can answer in place of the printer. ImprimanteQt (platform/widgets)
// offers the system's printers with the default one chosen, or a PDF file;
// ImprimanteScriptee keeps the pages and answers from a script.
#include <QImage>
#include <QList>
#include <QString>
#include <optional>

#include "platform/FichierDisque.h"

namespace pelmora {

enum class ResultatImpression {
    Imprimee,   // the page went to the printer or to the PDF file
    Annulee,    // a printer was there and the user chose not to print
    Echec,      // nothing printed: no printer and no PDF file chosen, or an error
};

// The PDF file that a printing could not write, and why.
struct PdfNonEcrit {
    QString chemin;
    ErreurFichier erreur;
};

class Imprimante {
public:
    virtual ~Imprimante() = default;
    // Prints Page whole on one landscape page, as large as the page allows
    // with its proportions kept.
    virtual ResultatImpression imprime(const QImage& page) = 0;
    // After a printing that failed (Echec) for want of writing its PDF file:
    // which file, and why; nothing after any other printing.
    virtual std::optional<PdfNonEcrit> pdfNonEcrit() const = 0;
};

class ImprimanteScriptee final : public Imprimante {
public:
    ResultatImpression imprime(const QImage& page) override
    {
        pages.append(page);
        return reponse;
    }
    std::optional<PdfNonEcrit> pdfNonEcrit() const override { return nonEcrit; }
    ResultatImpression reponse = ResultatImpression::Imprimee;
    std::optional<PdfNonEcrit> nonEcrit;   // what a failure answered says of its PDF file
    QList<QImage> pages;
};

} // namespace pelmora
