#pragma once
// The main window's services as the program runs them: the sight
// reductions, the star catalogue and the altitudes of the Moon limb
// suggestion from the computation libraries.
#include "mainwin/ServicesDonnees.h"

namespace pelmora {

ServicesDonnees ServicesProgramme();

// The altitudes compared by the Moon limb suggestion, degrees, for the
// sight's instant and estimated position as read; empty when the fields
// give no computable instant.
std::optional<float> HauteurSoleilPourBord(const Visee& visee);
std::optional<float> HauteurLunePourBord(const Visee& visee);

} // namespace pelmora
