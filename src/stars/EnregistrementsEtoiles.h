#pragma once
// The star catalogue's records as text, entry 1 at position 0 (see
// EnregistrementsEtoiles.cpp for the source and the form of each field).
#include "stars/Etoiles.h"

#include <array>

namespace pelmora {

extern const std::array<const char*, NombreEtoiles> EnregistrementsEtoiles;

} // namespace pelmora
