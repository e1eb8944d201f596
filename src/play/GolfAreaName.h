#pragma once

#include <string>

#include "play/GolfAreaCode.h"

namespace _GolfLib {

// A surface code as the developer pages show it: its member name ("ROUGH", "GB_GREEN"), or its
// number for the codes the enumeration does not name (the putting and mini-game results).
std::string EnumName(_GOLF_AREA value);

}  // namespace _GolfLib
