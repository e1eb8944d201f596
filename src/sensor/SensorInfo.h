#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// One connected sensor of the sensor link, with its receive state. Records are equal when their
// IDs are equal, whatever else they hold, so the connected list is searched by ID.
struct SensorInfo {
    static constexpr std::size_t kDataBufSize = 128;

    std::string ID;                              // device ID (address) from the central
    std::optional<std::string> FirmwareVersion;  // 16 characters, NUL-padded; none until reported
    std::optional<std::string> DeviceVersion;    // 32 characters, NUL-padded; none until reported
    std::int32_t BatteryGauge = 0;               // last reported battery value
    bool Authentification = false;               // the sensor sent its authentication frame
    std::string ServiceUUID;                     // constants of the matching profile
    std::string NotifyCharacteristicUUID;
    std::string WriteCharacteristicUUID;
    std::array<std::uint8_t, kDataBufSize> DataBuf{};        // received bytes not yet parsed
    std::int32_t BufCount = 0;                               // bytes waiting in DataBuf
    std::int32_t GabageCount = 0;                            // consecutive failed parses
    std::chrono::system_clock::time_point LastUpdateTime{};  // listed, then each battery report

    SensorInfo() = default;
    explicit SensorInfo(std::string id) : ID(std::move(id)) {}

    bool operator==(const SensorInfo& other) const { return ID == other.ID; }
};
