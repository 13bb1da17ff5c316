#pragma once
// The print sheet as the main window reaches it: created by the first row
// written to it (hidden) or by its first showing, then only hidden, never
// unloaded, until the program ends. Hiding rows of a sheet not yet created
// has nothing to hide and creates nothing.
#include <QPointer>
#include <functional>

#include "dialogs/Impression.h"

namespace pelmora {

class ImpressionProgramme final : public LignesImpression {
public:
    // ImageCarte: the main window's chart picture as it stands.
    ImpressionProgramme(Messages& boites, Imprimante& imprimante, std::function<QImage()> imageCarte);
    ~ImpressionProgramme() override;

    // The main window (the sheet's parent) and its message table.
    void relie(QWidget* fenetrePrincipale, const TableMessages& messages);

    // Command11_Click: shows the sheet, modeless, with the print button's
    // picture as its icon.
    void affiche(const QIcon& icone);

    void afficheRangee(int rangee, int numero, const LigneImpression& ligne) override;
    void cacheRangee(int rangee) override;
    void cacheRangees() override;

    // The sheet, created on first use.
    Impression& fenetre();
    bool creee() const { return !fenetre_.isNull(); }

private:
    Messages& boites_;
    Imprimante& imprimante_;
    std::function<QImage()> imageCarte_;
    QWidget* parent_ = nullptr;
    const TableMessages* messages_ = nullptr;
    QPointer<Impression> fenetre_;
};

} // namespace pelmora
