#pragma once
// Printing through Qt PrintSupport: the print dialog opens on the default
// printer, in landscape, and also offers a PDF file (which needs no
// printer), drawn by Qt's PDF writer and written whole or not at all
// (platform/FichierDisque.h): a file that cannot be written is told with
// its reason (pdfNonEcrit). Cancelling it prints nothing: Annulee when a
// printer was there, Echec when there was none, so that the user is told
// nothing was printed.
#include "platform/Imprimante.h"

class QPagedPaintDevice;

namespace pelmora {

class ImprimanteQt final : public Imprimante {
public:
    ResultatImpression imprime(const QImage& page) override;
    std::optional<PdfNonEcrit> pdfNonEcrit() const override { return pdfNonEcrit_; }

private:
    std::optional<PdfNonEcrit> pdfNonEcrit_;
};

// Draws Page on one page of Imprimante (a printer or a PDF file, already set
// up), as large as the printable area allows with its proportions kept, at
// the area's top and centred across it. False when the printer could not be
// opened or finished.
bool ImprimePage(QPagedPaintDevice& imprimante, const QImage& page);

} // namespace pelmora
