#pragma once

#include <memory>
#include <optional>

#include "AppOptions.h"

class BleCentral;

// The BLE central the game's sensors talk through, installed for the run and stopped when the
// run ends (so the BlueZ central's thread is joined before the program ends):
//   --sensor sim    the simulated central;
//   --sensor bluez  the BlueZ central; with no bus, no BlueZ or no adapter one line says so and
//                   the game runs with no sensor;
//   no --sensor     the BlueZ central when an adapter answers a short probe, else the simulated
//                   central, with one line saying which.
class SensorCentralChoice {
  public:
    explicit SensorCentralChoice(std::optional<SensorBackend> requested);
    ~SensorCentralChoice();
    SensorCentralChoice(const SensorCentralChoice&) = delete;
    SensorCentralChoice& operator=(const SensorCentralChoice&) = delete;

    // The installed central; null when the game runs with no sensor.
    const std::shared_ptr<BleCentral>& Central() const { return m_Central; }

  private:
    std::shared_ptr<BleCentral> m_Central;
};
