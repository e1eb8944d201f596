/*
 * Plays a BLE central in memory: requests go straight to the SimulatedSensor with the given ID,
 * and what it answers is posted as central events. Sensors call back through the private
 * SimulatedSensorLink base to notify, drop the link or advertise. The scan flag and filter decide
 * whether an advertisement becomes a discovery. Time enters through BeforeDelivery or Advance,
 * which drive the sensors' battery reports and motion streams.
 */
#include "platform/ble/SimulatedCentral.h"

#include <algorithm>

#include "platform/ble/BleUuid.h"
#include "platform/engine/Time.h"

namespace {

// The generic access service every device offers, with its device-name characteristic: the
// sensor link must pass over it.
constexpr std::string_view kGenericAccessService = "00001800-0000-1000-8000-00805f9b34fb";
constexpr std::string_view kDeviceNameCharacteristic = "00002a00-0000-1000-8000-00805f9b34fb";

// The arguments are not interchangeable: the first must be normalised already, while the second is
// normalised here. A UUID that can't be normalised matches nothing.
bool SameUuid(const std::string& normalised, const std::string& reported) {
    const auto n = BleUuid::Normalize(reported);
    return n.has_value() && *n == normalised;
}

}  // namespace

SimulatedCentral::SimulatedCentral() = default;
SimulatedCentral::~SimulatedCentral() = default;

SimulatedSensor& SimulatedCentral::AddSensor(SimulatedSensorDef def) {
    // The link base is private, so this conversion works only inside the class.
    SimulatedSensorLink& link = *this;
    m_Sensors.push_back(std::make_unique<SimulatedSensor>(link, std::move(def)));
    SimulatedSensor& sensor = *m_Sensors.back();
    SensorAdvertises(sensor);
    return sensor;
}

SimulatedSensor* SimulatedCentral::FindSensor(std::string_view id) {
    for (const auto& s : m_Sensors) {
        if (s->ID() == id) {
            return s.get();
        }
    }
    return nullptr;
}

void SimulatedCentral::Advance(double seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // steps.
    if (!(seconds > 0.0)) {
        return;
    }
    for (const auto& s : m_Sensors) {
        s->Advance(seconds);
    }
}

bool SimulatedCentral::OnInitialize() {
    return true;
}

void SimulatedCentral::OnDeinitialize() {
    m_Scanning = false;
    m_ScanFilter.clear();
    for (const auto& s : m_Sensors) {
        if (s->Connected()) {
            // Calls the sensor directly instead of SensorLinkLost, so shutting down posts no
            // disconnection and no new advertisement.
            s->OnLinkLost();
        }
    }
}

bool SimulatedCentral::Advertised(const SimulatedSensor& sensor) const {
    // A connected sensor stays out of scan results until its link is lost.
    if (!sensor.PoweredOn() || sensor.Connected()) {
        return false;
    }
    if (m_ScanFilter.empty()) {
        return true;
    }
    return std::any_of(m_ScanFilter.begin(), m_ScanFilter.end(),
                       [&](const std::string& f) { return SameUuid(f, sensor.ServiceUuid()); });
}

void SimulatedCentral::OnStartScan(const std::vector<std::string>& serviceUuids) {
    m_Scanning = true;
    // The flag and filter must be set before the loop, because SensorAdvertises reads both.
    // Sensors already in range are reported at once this way.
    m_ScanFilter = serviceUuids;
    for (const auto& s : m_Sensors) {
        SensorAdvertises(*s);
    }
}

void SimulatedCentral::OnStopScan() {
    m_Scanning = false;
    m_ScanFilter.clear();
}

void SimulatedCentral::SensorAdvertises(const SimulatedSensor& sensor) {
    if (m_Scanning && Advertised(sensor)) {
        PostDiscovered(sensor.ID(), sensor.Def().m_Name, sensor.Def().m_RSSI);
    }
}

void SimulatedCentral::OnConnect(const std::string& id) {
    SimulatedSensor* s = FindSensor(id);
    if (s == nullptr || !s->PoweredOn() || s->Connected()) {
        return;  // nothing answers: the caller's own timeout decides
    }
    s->OnConnected();
    const SimulatedUuidCase spelling = s->Def().m_UuidCase;
    const auto spell = [spelling](std::string_view uuid) {
        return spelling == SimulatedUuidCase::Upper ? BleUuid::ToUpper(uuid) : std::string(uuid);
    };
    // The connection is posted first, then the services, then the characteristics, so each event
    // refers to something already reported.
    PostConnected(id);
    PostServiceDiscovered(id, spell(kGenericAccessService));
    PostServiceDiscovered(id, s->ServiceUuid());
    PostCharacteristicDiscovered(id, spell(kGenericAccessService),
                                 spell(kDeviceNameCharacteristic));
    if (s->Def().m_OffersNotify) {
        PostCharacteristicDiscovered(id, s->ServiceUuid(), s->NotifyCharacteristicUuid());
    }
    // A profile may use one UUID for both notifying and writing, as MLDP does. That characteristic
    // is posted once, unless notifying is not offered, in which case it is posted here for
    // writing.
    if (!s->Def().m_OffersNotify || s->WriteCharacteristicUuid() != s->NotifyCharacteristicUuid()) {
        PostCharacteristicDiscovered(id, s->ServiceUuid(), s->WriteCharacteristicUuid());
    }
}

void SimulatedCentral::OnDisconnect(const std::string& id) {
    if (SimulatedSensor* s = FindSensor(id); s != nullptr && s->Connected()) {
        SensorLinkLost(*s);
    }
}

void SimulatedCentral::OnSubscribe(const std::string& id, const std::string& service,
                                   const std::string& characteristic) {
    SimulatedSensor* s = FindSensor(id);
    if (s == nullptr || !s->Connected() || !s->Def().m_OffersNotify ||
        !SameUuid(service, s->ServiceUuid()) ||
        !SameUuid(characteristic, s->NotifyCharacteristicUuid())) {
        return;
    }
    // Posted before the sensor is told, because OnSubscribed may send its first frame immediately
    // and the state change has to come ahead of that value.
    PostNotificationState(id, s->NotifyCharacteristicUuid());
    s->OnSubscribed();
}

void SimulatedCentral::OnUnsubscribe(const std::string& id, const std::string& service,
                                     const std::string& characteristic) {
    SimulatedSensor* s = FindSensor(id);
    if (s != nullptr && s->Connected() && SameUuid(service, s->ServiceUuid()) &&
        SameUuid(characteristic, s->NotifyCharacteristicUuid())) {
        s->OnUnsubscribed();
    }
}

void SimulatedCentral::OnWrite(const std::string& id, const std::string& service,
                               const std::string& characteristic,
                               std::span<const std::uint8_t> bytes) {
    SimulatedSensor* s = FindSensor(id);
    if (s != nullptr && s->Connected() && SameUuid(service, s->ServiceUuid()) &&
        SameUuid(characteristic, s->WriteCharacteristicUuid())) {
        s->OnWrite(bytes);
    }
}

void SimulatedCentral::BeforeDelivery() {
    if (!m_FollowEngineClock) {
        return;
    }
    const double now = Time::realtimeExact();
    // The engine's clock starts again from 0 when the engine is reset.
    if (m_LastClock >= 0.0 && now > m_LastClock) {
        Advance(now - m_LastClock);
    }
    m_LastClock = now;
}

void SimulatedCentral::SensorNotify(const SimulatedSensor& sensor,
                                    std::vector<std::uint8_t> bytes) {
    // Frames sent without a connection and a subscription are dropped here, so sensors can send
    // without checking first.
    if (IsInitialized() && sensor.Connected() && sensor.Subscribed()) {
        PostValue(sensor.ID(), sensor.NotifyCharacteristicUuid(), std::move(bytes));
    }
}

void SimulatedCentral::SensorLinkLost(SimulatedSensor& sensor) {
    // The sensor must be marked as disconnected before it advertises, or Advertised would refuse
    // it. A sensor that lost its link by switching off is still refused, since PowerOff clears its
    // power flag first.
    sensor.OnLinkLost();
    PostDisconnected(sensor.ID());
    SensorAdvertises(sensor);
}
