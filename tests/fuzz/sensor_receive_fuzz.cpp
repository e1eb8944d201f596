// Feeds arbitrary notification bytes to the sensor link's receive path: from the active sensor
// and from another listed one, with streaming on or off, in notifications of any length (longer
// than the receive buffer included). The simulated sensors' answers to what the parser writes
// (stop commands, the identity reply) are delivered back through the same path.
//
// Input: byte 0 chooses the case (bit 0: sender, bit 1: the sender is active, bit 2: streaming,
// bit 3: no sensor active); then pieces of [length byte][that many bytes].

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/ble/BleCentral.h"
#include "platform/ble/SimulatedCentral.h"
#include "platform/engine/GameObject.h"
#include "platform/os/AppPaths.h"
#include "platform/os/PlatformLog.h"
#include "sensor/BT_ManagerScript.h"

namespace {

struct Rig {
    std::shared_ptr<SimulatedCentral> central = std::make_shared<SimulatedCentral>();
    BT_ManagerScript* link = nullptr;
    std::string ids[2];

    Rig() {
        PlatformLog::SetEcho(false);
        AppPaths::SetDataFolder("/nonexistent/tovarix-fuzz");  // placeholder identity
        central->SetFollowEngineClock(false);
        BleCentral::Install(central);
        link = GameObject::Create("SensorObject")->AddComponent<BT_ManagerScript>();
        for (int i = 0; i < 2; ++i) {
            SimulatedSensorDef def;
            def.m_ID = "5C:F3:70:00:00:0" + std::to_string(i + 1);
            def.m_Name = "A000000" + std::to_string(i + 1);
            def.m_Profile = i == 0 ? SimulatedProfile::GAP : SimulatedProfile::MLDP;
            ids[i] = central->AddSensor(def).ID();
        }
        link->Scan();
        central->Poll();
        for (const std::string& id : ids) {
            link->Connect(id);
        }
        for (int i = 0; i < 3; ++i) {
            central->Poll();
        }
    }

    // Both sensors listed afresh (empty buffers), none active, queues and stop count cleared.
    void Reset() {
        for (const std::string& id : ids) {
            SimulatedSensor* s = central->FindSensor(id);
            link->OnPeripheralDisconnected(id);
            link->OnCharacteristicDiscovered(id, s->ServiceUuid(), s->NotifyCharacteristicUuid());
            s->ClearWrites();
        }
        link->SetActiveID(ids[0]);
        link->StopMotionData();
        link->SetActiveID(std::nullopt);
        central->Poll();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    rig.Reset();
    if (size == 0) {
        return 0;
    }
    const std::uint8_t flags = data[0];
    const std::string& sender = rig.ids[flags & 1];
    const std::string& other = rig.ids[(flags & 1) ^ 1];
    if ((flags & 8) == 0) {
        rig.link->SetActiveID((flags & 2) != 0 ? sender : other);
    }
    if ((flags & 4) != 0) {
        rig.link->RequestMotionData();
    }
    std::size_t at = 1;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t n = length < size - at ? length : size - at;
        rig.link->DidUpdateCharacteristicWithDeviceAddressValueAction(
            sender, "0000FFF1-0000-1000-8000-00805F9B34FB", std::span(data + at, n));
        at += n;
        rig.central->Poll();
    }
    // Take what was queued, as the worker would.
    while (rig.link->TryDequeueQuaternion()) {
    }
    rig.link->ReSetQueueClear();
    return 0;
}
