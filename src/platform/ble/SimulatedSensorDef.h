#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ble/SensorIdentity.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

// The three service layouts the supported sensors come with: the 128-bit FFF0 service, the same
// reported in 16-bit short form, and the MLDP service whose one characteristic both notifies and
// takes writes.
enum class SimulatedProfile { GAP, GAPI, MLDP };

// How the simulated stack spells the sensor's UUIDs in its reports.
enum class SimulatedUuidCase { AsProfile, Lower, Upper };

// The motion frame a sensor streams: two samples per frame ('Q'), one sample with a sequence
// number ('D'), or one sample with acceleration ('A').
enum class SimulatedMotionKind { QuaternionPair, QuaternionSequence, QuaternionAcceleration };

// Everything a simulated sensor is made from; the defaults describe a healthy sensor.
struct SimulatedSensorDef {
    std::string m_ID = "5C:F3:70:00:00:01";  // device address
    std::string m_Name = "A0000001";         // advertised name
    SimulatedProfile m_Profile = SimulatedProfile::GAP;
    SimulatedUuidCase m_UuidCase = SimulatedUuidCase::AsProfile;
    bool m_OffersNotify = true;                 // false: only the write characteristic is offered
    int m_RSSI = -60;                           // dBm in advertising reports
    std::uint8_t m_BatteryByte = 80;            // as sent in the battery frame
    std::string m_DeviceVersion = "V102";       // 4 characters: short frame; else long, 14 at most
    std::string m_FirmwareVersion = "1.00.03";  // 7 characters at most
    SimulatedMotionKind m_MotionKind = SimulatedMotionKind::QuaternionPair;
    SensorIdentity m_Identity{};          // expected identity reply and the tag it answers with
    double m_BatteryReportPeriod = 60.0;  // s between unasked battery reports; 0 for none
    // Club pose at t seconds after streaming started; empty holds the identity pose.
    std::function<Quaternion(double t)> m_Motion{};
    // Raw accelerometer counts at t (rounded to 16 bits); empty gives zeros.
    std::function<Vector3(double t)> m_Acceleration{};
};
