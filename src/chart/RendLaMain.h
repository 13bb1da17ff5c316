#pragma once
// The map drawing's hand-back to the event loop.
#include <functional>

namespace pelmora {

// Called at the drawing's yields to let the event loop run; returns false
// when the drawing must stop (the chart changed meanwhile).
using RendLaMain = std::function<bool()>;

// Points of a layer, cities or places between two yields.
inline constexpr int EntreesEntreAttentes = 10000;

} // namespace pelmora
