#pragma once

namespace _GameLib {

// The gateball play log; the gateball referee work fills in its lines and operations.
struct GameTextMgr {};

}  // namespace _GameLib
