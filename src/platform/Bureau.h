#pragma once
// The desktop: the about box hands its mail and web links to the user's own
// programs through this interface, so that tests can see what was asked.
// BureauQt (platform/widgets) asks the desktop; BureauScripte keeps the
// requests.
#include <QList>
#include <QUrl>

namespace pelmora {

class Bureau {
public:
    virtual ~Bureau() = default;
    // Opens Cible (a "mailto:" or a web address) with the program the
    // desktop gives it. Nothing is reported: when the desktop cannot open
    // it, the caller shows nothing of its own.
    virtual void ouvre(const QUrl& cible) = 0;
};

class BureauScripte final : public Bureau {
public:
    void ouvre(const QUrl& cible) override { demandes.append(cible); }
    QList<QUrl> demandes;
};

} // namespace pelmora
