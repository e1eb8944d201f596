/*
 * Picks the BLE central for a run, holds it in m_Central and keeps it installed in BleCentral for
 * as long as the choice object lives. Unless simulation was asked for, a BlueZ central is built
 * first and the result of its Initialize decides whether it is kept. The destructor stops the
 * central before it clears the installed one.
 */
#include "SensorCentralChoice.h"

#include <cstdio>
#include <string>

#include "platform/ble/BleCentral.h"
#include "platform/ble/BluezCentral.h"
#include "platform/ble/SensorIdentity.h"
#include "platform/ble/SimulatedCentral.h"

namespace {

// The probe's time-outs: an adapter that answers does so within milliseconds.
BluezCentral::Options ProbeOptions() {
    BluezCentral::Options options;
    options.initTimeout = std::chrono::milliseconds(300);
    return options;
}

// The simulated sensors in range, "A0000001" and "A0000002". They share the data folder's
// sensor identity with the game, so they answer its identity reply.
std::shared_ptr<SimulatedCentral> MakeSimulatedCentral() {
    auto central = std::make_shared<SimulatedCentral>();
    const SensorIdentity identity = SensorIdentity::LoadFromDataFolder();
    for (int n = 1; n <= 2; ++n) {
        SimulatedSensorDef def;
        // The literal ends in 0 so that a one-digit n completes the last pair; an n above 9 would
        // make it three digits.
        def.m_ID = "5C:F3:70:00:00:0" + std::to_string(n);
        def.m_Name = "A000000" + std::to_string(n);
        def.m_Identity = identity;
        central->AddSensor(std::move(def));
    }
    return central;
}

}  // namespace

SensorCentralChoice::SensorCentralChoice(std::optional<SensorBackend> requested) {
    // An unset option compares unequal to Sim, so it takes the probing branch too.
    if (requested == SensorBackend::Sim) {
        m_Central = MakeSimulatedCentral();
    } else {
        auto bluez = std::make_shared<BluezCentral>(ProbeOptions());
        if (bluez->Initialize()) {
            std::fprintf(stderr, "tovarix: sensors through BlueZ (%s)\n",
                         bluez->AdapterPath().c_str());
            m_Central = bluez;
        } else if (requested == SensorBackend::Bluez) {
            // m_Central stays null here, and that null is what gets installed.
            std::fprintf(stderr, "tovarix: no sensor: BlueZ is unavailable (%s)\n",
                         bluez->InitError().c_str());
        } else {
            std::fprintf(stderr, "tovarix: sensors simulated (no Bluetooth adapter answered: %s)\n",
                         bluez->InitError().c_str());
            m_Central = MakeSimulatedCentral();
        }
    }
    BleCentral::Install(m_Central);
}

SensorCentralChoice::~SensorCentralChoice() {
    if (m_Central != nullptr) {
        m_Central->Deinitialize();
    }
    BleCentral::Install(nullptr);
}
