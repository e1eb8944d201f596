#include "SensorCentralChoice.h"

#include <cstdio>
#include <string>

#include "platform/ble/BleCentral.h"
#include "platform/ble/BluezCentral.h"
#include "platform/ble/SimulatedCentral.h"

namespace {

// The probe's time-outs: an adapter that answers does so within milliseconds.
BluezCentral::Options ProbeOptions() {
    BluezCentral::Options options;
    options.initTimeout = std::chrono::milliseconds(300);
    return options;
}

}  // namespace

SensorCentralChoice::SensorCentralChoice(std::optional<SensorBackend> requested) {
    if (requested == SensorBackend::Sim) {
        m_Central = std::make_shared<SimulatedCentral>();
    } else {
        auto bluez = std::make_shared<BluezCentral>(ProbeOptions());
        if (bluez->Initialize()) {
            std::fprintf(stderr, "tovarix: sensors through BlueZ (%s)\n",
                         bluez->AdapterPath().c_str());
            m_Central = bluez;
        } else if (requested == SensorBackend::Bluez) {
            std::fprintf(stderr, "tovarix: no sensor: BlueZ is unavailable (%s)\n",
                         bluez->InitError().c_str());
        } else {
            std::fprintf(stderr, "tovarix: sensors simulated (no Bluetooth adapter answered: %s)\n",
                         bluez->InitError().c_str());
            m_Central = std::make_shared<SimulatedCentral>();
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
