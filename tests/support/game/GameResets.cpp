#include "model/GolfDocment.h"
#include "sensor/BT_ManagerScript.h"
#include "support/Harness.h"

namespace {

// The game's process-wide state on the harness's reset list: the global document and the
// sensor link's class-wide counters. Linked whole into every game test program.
const bool kAdded = Harness::AddReset([] {
    _GolfLib::GolfDocment::Reset();
    BT_ManagerScript::ResetCounters();
});

}  // namespace
