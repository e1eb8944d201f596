#include "gateball_ai/GateBallAI.h"
#include "support/Harness.h"

namespace {

// The computer player's class-wide plan back to its defaults for every test.
const bool kAdded = Harness::AddReset([] { _GolfLib::GateBallAI::Reset(); });

}  // namespace
