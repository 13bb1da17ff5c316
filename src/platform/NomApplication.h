#pragma once

namespace pelmora {

// The program's fixed name: title of its boxes and name of its settings store.
inline constexpr const char* NomApplication = "Pelmora";

} // namespace pelmora
