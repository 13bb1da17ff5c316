#include "platform/widgets/ImprimanteQt.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace pelmora {

namespace {

void PagePaysage(QPrinter& imprimante)
{
    imprimante.setPageOrientation(QPageLayout::Landscape);
    imprimante.setFullPage(false);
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

bool ImprimeEnPdf(const QImage& page, const QString& chemin)
{
    // A PDF file needs no printer: the writer asks nothing of the system's
    // printing service.
    QPdfWriter pdf(chemin);
    pdf.setPageOrientation(QPageLayout::Landscape);
    return ImprimePage(pdf, page);
}

ResultatImpression ImprimanteQt::imprime(const QImage& page)
{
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
    if (imprimante.outputFormat() == QPrinter::PdfFormat && imprimante.outputFileName().isEmpty())
        return ResultatImpression::Echec;
    return ImprimePage(imprimante, page) ? ResultatImpression::Imprimee : ResultatImpression::Echec;
}

} // namespace pelmora
