#include "platform/widgets/ImprimanteQt.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/FichierDisque.h"

namespace pelmora {

namespace {

void PagePaysage(QPrinter& imprimante)
{
    imprimante.setPageOrientation(QPageLayout::Landscape);
    imprimante.setFullPage(false);
}

// The page drawn in memory as a PDF file would hold it, on the page the
// dialog set up (size, orientation, margins, resolution); nothing when it
// could not be drawn.
std::optional<QByteArray> PagePdf(const QPrinter& imprimante, const QImage& page)
{
    QBuffer octets;
    octets.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&octets);
        pdf.setPageLayout(imprimante.pageLayout());
        pdf.setResolution(imprimante.resolution());
        pdf.setCreator(imprimante.creator());
        pdf.setTitle(imprimante.docName());
        if (!ImprimePage(pdf, page))
            return std::nullopt;
    }
    return octets.data();
}

} // namespace

bool ImprimePage(QPagedPaintDevice& imprimante, const QImage& page)
{
    if (page.isNull())
        return false;
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    const QRect zone = peintre.viewport();
    const QSize taille = page.size().scaled(zone.size(), Qt::KeepAspectRatio);
    const QPoint coin = zone.topLeft() + QPoint((zone.width() - taille.width()) / 2, 0);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.drawImage(QRect(coin, taille), page);
    return peintre.end();
}

ResultatImpression ImprimanteQt::imprime(const QImage& page)
{
    pdfNonEcrit_.reset();
    const bool aucuneImprimante = QPrinterInfo::defaultPrinter().isNull();
    QPrinter imprimante(QPrinter::HighResolution);
    if (aucuneImprimante)
        imprimante.setOutputFormat(QPrinter::PdfFormat);
    PagePaysage(imprimante);
    QPrintDialog dialogue(&imprimante, QApplication::activeWindow());
    dialogue.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialogue.exec() != QDialog::Accepted)
        return aucuneImprimante ? ResultatImpression::Echec : ResultatImpression::Annulee;
    if (imprimante.outputFormat() != QPrinter::PdfFormat)
        return ImprimePage(imprimante, page) ? ResultatImpression::Imprimee : ResultatImpression::Echec;
    // The PDF file the dialog named, written whole or not at all, as every
    // file the program writes: a disk that cuts it short leaves the file
    // that was there as it was, and nothing is said printed.
    const QString chemin = imprimante.outputFileName();
    const std::optional<QByteArray> octets = chemin.isEmpty() ? std::nullopt : PagePdf(imprimante, page);
    if (!octets)
        return ResultatImpression::Echec;
    if (const std::optional<ErreurFichier> erreur = EcritFichierEntier(chemin, *octets)) {
        pdfNonEcrit_ = PdfNonEcrit{chemin, *erreur};
        return ResultatImpression::Echec;
    }
    return ResultatImpression::Imprimee;
}

} // namespace pelmora
