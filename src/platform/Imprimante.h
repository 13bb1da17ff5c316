#pragma once
// Printing one page: the print sheet asks through this interface, so that
// tests can answer in place of the printer. ImprimanteQt (platform/widgets)
// offers the system's printers with the default one chosen, or a PDF file;
// ImprimanteScriptee keeps the pages and answers from a script.
#include <QImage>
#include <QList>

namespace pelmora {

enum class ResultatImpression {
    Imprimee,   // the page went to the printer or to the PDF file
    Annulee,    // a printer was there and the user chose not to print
    Echec,      // nothing printed: no printer and no PDF file chosen, or an error
};

class Imprimante {
public:
    virtual ~Imprimante() = default;
    // Prints Page whole on one landscape page, as large as the page allows
    // with its proportions kept.
    virtual ResultatImpression imprime(const QImage& page) = 0;
};

class ImprimanteScriptee final : public Imprimante {
public:
    ResultatImpression imprime(const QImage& page) override
    {
        pages.append(page);
        return reponse;
    }
    ResultatImpression reponse = ResultatImpression::Imprimee;
    QList<QImage> pages;
};

} // namespace pelmora
