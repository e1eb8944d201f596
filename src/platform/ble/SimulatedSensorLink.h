#pragma once

#include <cstdint>
#include <vector>

class SimulatedSensor;

// What carries a simulated sensor's side of the radio link: the simulated central inside the
// process, or a stand-in Bluetooth service outside it. The sensor calls these as things happen on
// its side; the carrier calls the sensor's link-side operations (SimulatedSensor::OnConnected and
// the others) as things happen on the central's side.
class SimulatedSensorLink {
  public:
    virtual ~SimulatedSensorLink() = default;

    // The sensor sends one notification on its notify characteristic.
    virtual void SensorNotify(const SimulatedSensor& sensor, std::vector<std::uint8_t> bytes) = 0;
    // The sensor dropped the link by itself (switched off, out of range).
    virtual void SensorLinkLost(SimulatedSensor& sensor) = 0;
    // The sensor may be advertising again (switched on, or free after a link).
    virtual void SensorAdvertises(const SimulatedSensor& sensor) = 0;
};
