#pragma once

#include <array>

#include "holes/HoleDesign.h"

// The design rows of course 11000 "Pelloren", holes 1 to 18 in order.
const std::array<HoleDesign, 18>& PellorenDesigns();
