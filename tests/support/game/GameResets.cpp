#include "model/GolfDocment.h"
#include "sensor/BT_ManagerScript.h"
#include "sensor/Main_Senser.h"
#include "support/Harness.h"

namespace {

// The game's process-wide state on the harness's reset list: the global document, the sensor
// link's class-wide counters and the supervisor's thread switch. It runs after the engine's
// reset, which has destroyed the supervisor and joined its workers. Linked whole into every
// game test program.
const bool kAdded = Harness::AddReset([] {
    _GolfLib::GolfDocment::Reset();
    BT_ManagerScript::ResetCounters();
    Main_Senser::s_ThreadStart = true;
});

}  // namespace
