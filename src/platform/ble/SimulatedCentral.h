#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ble/BleCentral.h"
#include "platform/ble/SimulatedSensor.h"

// A BLE central with simulated sensors in range, for headless runs, demonstrations and tests.
// Connecting reports the generic access service and the sensor's own service with their
// characteristics; subscribing and writing reach the sensor, whose answers come back as
// notifications on the next poll. The sensors' clocks follow the engine's real time at each
// poll (switch off with SetFollowEngineClock(false) and call Advance to drive them by hand).
// Main thread only.
class SimulatedCentral : public BleCentral, private SimulatedSensorLink {
  public:
    SimulatedCentral();
    ~SimulatedCentral() override;

    // Adds a sensor that is switched on and advertising; a running scan finds it.
    SimulatedSensor& AddSensor(SimulatedSensorDef def);
    SimulatedSensor* FindSensor(std::string_view id);
    const std::vector<std::unique_ptr<SimulatedSensor>>& Sensors() const { return m_Sensors; }

    // Advances every sensor's clock by `seconds` (negative taken as 0).
    void Advance(double seconds);
    void SetFollowEngineClock(bool follow) { m_FollowEngineClock = follow; }

  protected:
    bool OnInitialize() override;
    void OnDeinitialize() override;
    void OnStartScan(const std::vector<std::string>& serviceUuids) override;
    void OnStopScan() override;
    void OnConnect(const std::string& id) override;
    void OnDisconnect(const std::string& id) override;
    void OnSubscribe(const std::string& id, const std::string& service,
                     const std::string& characteristic) override;
    void OnUnsubscribe(const std::string& id, const std::string& service,
                       const std::string& characteristic) override;
    void OnWrite(const std::string& id, const std::string& service,
                 const std::string& characteristic, std::span<const std::uint8_t> bytes) override;
    void BeforeDelivery() override;

  private:
    // From the sensors.
    void SensorNotify(const SimulatedSensor& sensor, std::vector<std::uint8_t> bytes) override;
    void SensorLinkLost(SimulatedSensor& sensor) override;
    void SensorAdvertises(const SimulatedSensor& sensor) override;

    bool Advertised(const SimulatedSensor& sensor) const;

    std::vector<std::unique_ptr<SimulatedSensor>> m_Sensors;
    std::vector<std::string> m_ScanFilter;  // normalised service UUIDs of the running scan
    bool m_Scanning = false;
    bool m_FollowEngineClock = true;
    double m_LastClock = -1.0;  // engine real time at the last poll, s; -1 before the first
};
