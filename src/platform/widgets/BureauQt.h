#pragma once
#include "platform/Bureau.h"

namespace pelmora {

// Hands the address to the desktop (QDesktopServices).
class BureauQt final : public Bureau {
public:
    void ouvre(const QUrl& cible) override;
};

} // namespace pelmora
