/*
 * Runs the connection side of the sensor link, from bringing the central up to sending commands.
 * Connect starts a chain of central callbacks; a sensor enters ConnectIDList only once one of its
 * characteristics matches a supported profile, and SetActiveID accepts only listed sensors. Motion
 * requests then clear the queues, raise the streaming flag and write the command. Callbacks that
 * touch the component hold a Handle and look it up again when called, so a late one finds null.
 * State shared with the worker lives in m_Link, which can outlive this component.
 */
#include "sensor/BT_ManagerScript.h"

#include <algorithm>

#include "platform/ble/BleCentral.h"
#include "platform/ble/BleUuid.h"
#include "platform/engine/GameObject.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

// The views refer to the class's string constants, which live as long as the program, so pointers
// into kProfiles stay valid.
struct Profile {
    std::string_view service;
    std::string_view notify;
    std::string_view write;
};

// In the order a reported characteristic is tried against them.
constexpr Profile kProfiles[] = {
    {BT_ManagerScript::m_strGAPServiceUUID, BT_ManagerScript::m_strGAPNotifyCharacteristicUUID,
     BT_ManagerScript::m_strGAPWriteCharacteristicUUID},
    {BT_ManagerScript::m_strGAPIServiceUUID, BT_ManagerScript::m_strGAPINotifyCharacteristicUUID,
     BT_ManagerScript::m_strGAPIWriteCharacteristicUUID},
    {BT_ManagerScript::m_strMLDPServiceUUID, BT_ManagerScript::m_strMLDPNotifyCharacteristicUUID,
     BT_ManagerScript::m_strMLDPWriteCharacteristicUUID},
};

// The profile whose notify characteristic this is. The exact upper-case text decides first, so
// a short "FFF1" is the short-form profile; any other spelling of the same UUID is then matched
// in normalised 128-bit form.
const Profile* MatchProfile(const std::string& characteristic) {
    // "0000fff1-0000-1000-8000-00805f9b34fb" in upper case equals the first entry, while "fff1"
    // misses it and equals the second. Both sides are converted because the third profile's
    // constants are written in lower case.
    const std::string upper = BleUuid::ToUpper(characteristic);
    for (const Profile& p : kProfiles) {
        if (upper == BleUuid::ToUpper(p.notify)) {
            return &p;
        }
    }
    for (const Profile& p : kProfiles) {
        if (BleUuid::Same(characteristic, p.notify)) {
            return &p;
        }
    }
    return nullptr;
}

}  // namespace

BT_ManagerScript::BT_ManagerScript() = default;
BT_ManagerScript::~BT_ManagerScript() {
    // A worker may keep its share of the link: it finds it idle and empty from now on.
    m_Link->m_bDataSending.store(false, std::memory_order_release);
    m_Link->m_bHasActiveID.store(false, std::memory_order_release);
    m_Link->m_bDeviceActive.store(false, std::memory_order_release);
    m_Link->m_queueQuaternion.Clear();
}

void BT_ManagerScript::Awake() {
    m_Identity = SensorIdentity::LoadFromDataFolder();
}

void BT_ManagerScript::OnEnable() {
    if (m_btDevice == nullptr) {
        InitializeCentral();
    }
}

void BT_ManagerScript::OnDisable() {
    if (!ConnectIDList.empty()) {
        Invoke([this] { DisconnectSelf(); }, kDisconnectStep);
    }
    m_bInvalidConnect = false;
    DeinitializeCentral();
}

// m_btDevice is set only after Initialize succeeds, so the other methods can take non-null to mean
// initialised. On failure it stays null and the next OnEnable or Initialize tries again. The
// atomic flag repeats this state for the worker, since the pointer belongs to the main thread.
void BT_ManagerScript::InitializeCentral() {
    const std::shared_ptr<BleCentral> central = BleCentral::Installed();
    if (central != nullptr && central->Initialize()) {
        m_btDevice = central;
        m_Link->m_bDeviceActive.store(true, std::memory_order_release);
    }
}

// Only the central and its flag go; ConnectIDList and the active ID stay as they are. A second
// call finds null and does nothing.
void BT_ManagerScript::DeinitializeCentral() {
    if (m_btDevice != nullptr) {
        m_btDevice->Deinitialize();
        m_btDevice.reset();
        m_Link->m_bDeviceActive.store(false, std::memory_order_release);
    }
}

// Only the RSSI callback does any work here: m_nRSSI holds the latest report from whichever device
// sent it, not from a chosen sensor. The devices found are read from the central through the
// GetScan methods.
void BT_ManagerScript::Scan() {
    if (m_btDevice == nullptr) {
        return;
    }
    m_btDevice->StopScan();
    const Handle<BT_ManagerScript> self(this);
    m_btDevice->ScanForPeripheralsWithServices(
        {}, [](const std::string&, const std::string&) {},
        [self](const std::string&, const std::string&, int rssi, const std::vector<std::uint8_t>&) {
            if (BT_ManagerScript* s = self.get()) {
                s->m_nRSSI = rssi;
            }
        });
}

void BT_ManagerScript::ScanStop() {
    if (m_btDevice != nullptr) {
        m_btDevice->StopScan();
    }
}

int BT_ManagerScript::GetScanCount() const {
    return m_btDevice != nullptr ? static_cast<int>(m_btDevice->DiscoveredDeviceIDs().size()) : 0;
}

// Valid n runs from 0 to one less than the number of names. A negative n is turned away before the
// cast to an unsigned size, and anything out of range, or no central, gives an empty result.
std::optional<std::string> BT_ManagerScript::GetScanDeviceName(int n) const {
    if (m_btDevice == nullptr || n < 0 ||
        static_cast<std::size_t>(n) >= m_btDevice->DiscoveredDeviceNames().size()) {
        return std::nullopt;
    }
    return m_btDevice->DiscoveredDeviceNames()[static_cast<std::size_t>(n)];
}

std::optional<std::string> BT_ManagerScript::GetScanDeviceID(int n) const {
    if (m_btDevice == nullptr || n < 0 ||
        static_cast<std::size_t>(n) >= m_btDevice->DiscoveredDeviceIDs().size()) {
        return std::nullopt;
    }
    return m_btDevice->DiscoveredDeviceIDs()[static_cast<std::size_t>(n)];
}

void BT_ManagerScript::SetDeviceNameClear() {
    if (m_btDevice != nullptr) {
        m_btDevice->ClearDiscoveredDevices();
    }
}

// Needs a central and at least one discovered device, but does not check that id is among those
// discovered.
void BT_ManagerScript::Connect(const std::string& id) {
    if (m_btDevice == nullptr || m_btDevice->DiscoveredDeviceIDs().empty()) {
        return;
    }
    const Handle<BT_ManagerScript> self(this);
    m_btDevice->ConnectToPeripheral(
        id,
        [self](const std::string& device) {
            if (BT_ManagerScript* s = self.get()) {
                s->OnPeripheralConnected(device);
            }
        },
        [](const std::string&, const std::string&) {},
        [self](const std::string& device, const std::string& service, const std::string& chr) {
            if (BT_ManagerScript* s = self.get()) {
                s->OnCharacteristicDiscovered(device, service, chr);
            }
        },
        [self](const std::string& device) {
            if (BT_ManagerScript* s = self.get()) {
                s->OnPeripheralDisconnected(device);
            }
        });
    // Starts the 4 s limit: unless OnCharacteristicDiscovered lists a sensor and cancels the timer
    // first, InvalidConnect raises the flag. A bare connection without a supported characteristic
    // does not stop the timer.
    m_bInvalidConnect = false;
    Invoke([this] { InvalidConnect(); }, kInvalidConnectDelay);
}

// DISTANCE_AWAY is the presumed reason from here on: if the link drops and nothing has set another
// code, this is what GetDisconnectCode reports. Samples left from before the connection are
// dropped.
void BT_ManagerScript::OnPeripheralConnected(const std::string& /*id*/) {
    m_eDisconnectCode = DISCONNECT_CODE::DISTANCE_AWAY;
    m_eDataMode = DATA_MODE::DATA_MODE1;
    ClearQueues();
}

void BT_ManagerScript::OnCharacteristicDiscovered(const std::string& id, const std::string& service,
                                                  const std::string& characteristic) {
    const Profile* profile = MatchProfile(characteristic);
    if (profile == nullptr) {
        return;
    }
    if (m_btDevice != nullptr) {
        const Handle<BT_ManagerScript> self(this);
        // The subscription uses the reported texts in upper case, whereas the record below takes
        // the profile's own spelling, which later writes and unsubscribes use.
        m_btDevice->SubscribeCharacteristic(
            id, BleUuid::ToUpper(service), BleUuid::ToUpper(characteristic),
            [](const std::string&, const std::string&) {},
            [self](const std::string& device, const std::string& chr, Bytes bytes) {
                if (BT_ManagerScript* s = self.get()) {
                    s->DidUpdateCharacteristicWithDeviceAddressValueAction(device, chr, bytes);
                }
            });
    }
    SensorInfo* listed = FindListed(id);
    // A repeated discovery for the same ID refreshes its entry instead of adding a second, so IDs
    // stay unique in the list. back() is read after push_back because growth may move the entries.
    if (listed == nullptr) {
        SensorInfo info(id);
        info.LastUpdateTime = std::chrono::system_clock::now();
        ConnectIDList.push_back(std::move(info));
        listed = &ConnectIDList.back();
    }
    listed->ServiceUUID = profile->service;
    listed->NotifyCharacteristicUUID = profile->notify;
    listed->WriteCharacteristicUUID = profile->write;
    // Listing ends the connect timer, and with it any pending DisconnectSelf or Reconnect step.
    CancelInvoke();
}

// Resets the live state only if the lost sensor is the active one, so that no held key, stability
// value or old sample outlives it. An ID that is no longer listed gives index -1 and skips the
// unsubscribe.
void BT_ManagerScript::OnPeripheralDisconnected(const std::string& id) {
    if (IsActive(id)) {
        m_eSensorStable = SENSOR_STABLE::NONE;
        SetActiveState(std::nullopt);
        m_bPressKey1 = m_bPressKey2 = m_bPressKey3 = false;
        m_Link->m_bDataSending.store(false);
        ClearQueues();
    }
    const int index = IndexOf(id);
    if (index >= 0) {
        // This reference points into the vector, so the erase has to come after its last use.
        const SensorInfo& info = ConnectIDList[static_cast<std::size_t>(index)];
        if (m_btDevice != nullptr) {
            m_btDevice->UnsubscribeCharacteristic(info.ID, info.ServiceUUID,
                                                  info.NotifyCharacteristicUUID);
        }
        ConnectIDList.erase(ConnectIDList.begin() + index);
    }
}

// Sensors go one at a time, kDisconnectStep apart: three listed sensors take about 0.1, 0.2 and
// 0.3 s. The call returns before the first has gone and, unlike Disconnect, leaves
// m_eDisconnectCode alone.
void BT_ManagerScript::DisconnectAll() {
    if (!ConnectIDList.empty()) {
        Invoke([this] { DisconnectSelf(); }, kDisconnectStep);
    }
    m_bInvalidConnect = false;
}

// One step of the chain DisconnectAll starts: it takes the first entry and schedules itself again
// while others remain. Without a central the entry is still removed, so the chain comes to an end.
void BT_ManagerScript::DisconnectSelf() {
    if (ConnectIDList.empty()) {
        return;
    }
    const SensorInfo info = ConnectIDList.front();
    if (m_btDevice != nullptr) {
        m_btDevice->UnsubscribeCharacteristic(info.ID, info.ServiceUUID,
                                              info.NotifyCharacteristicUUID);
        const Handle<BT_ManagerScript> self(this);
        m_btDevice->DisconnectPeripheral(info.ID, [self](const std::string& device) {
            if (BT_ManagerScript* s = self.get()) {
                s->OnPeripheralDisconnected(device);
            }
        });
    }
    ConnectIDList.erase(ConnectIDList.begin());
    if (!ConnectIDList.empty()) {
        Invoke([this] { DisconnectSelf(); }, kDisconnectStep);
    }
}

void BT_ManagerScript::Disconnect(const std::string& id) {
    const int index = IndexOf(id);
    if (index < 0) {
        return;
    }
    const SensorInfo info = ConnectIDList[static_cast<std::size_t>(index)];
    if (m_btDevice != nullptr) {
        m_btDevice->UnsubscribeCharacteristic(info.ID, info.ServiceUUID,
                                              info.NotifyCharacteristicUUID);
        const Handle<BT_ManagerScript> self(this);
        m_btDevice->DisconnectPeripheral(info.ID, [self](const std::string& device) {
            if (BT_ManagerScript* s = self.get()) {
                s->OnPeripheralDisconnected(device);
            }
        });
    }
    // Replaces the DISTANCE_AWAY set on connection, so the loss is reported as the app's own
    // doing.
    m_eDisconnectCode = DISCONNECT_CODE::USER_DISCONNECT;
    ConnectIDList.erase(ConnectIDList.begin() + index);
}

// The cancel drops every pending step, the connect timer and a running disconnect chain included,
// even if the central is already up.
void BT_ManagerScript::Initialize() {
    CancelInvoke();
    if (m_btDevice == nullptr) {
        InitializeCentral();
    }
}

// With a central up this is a restart: it is released now and Initialize follows after 0.1 s. The
// cancel must precede the Invoke, or it would remove that very step. Without a central nothing is
// scheduled.
void BT_ManagerScript::Deinitialize() {
    CancelInvoke();
    if (m_btDevice != nullptr) {
        DeinitializeCentral();
        Invoke([this] { Initialize(); }, kReinitializeDelay);
    }
}

// Scans for the active sensor, ignoring other IDs, and repeats every 30 s. The repetition ends
// when a step finds no central or when CancelInvoke runs, as it does once a sensor is listed.
void BT_ManagerScript::Reconnect() {
    if (m_btDevice == nullptr) {
        return;
    }
    const Handle<BT_ManagerScript> self(this);
    m_btDevice->ScanForPeripheralsWithServices(
        {},
        [self](const std::string& id, const std::string&) {
            BT_ManagerScript* s = self.get();
            if (s != nullptr && s->IsActive(id) && s->m_btDevice != nullptr) {
                s->m_btDevice->StopScan();
                s->Connect(id);
            }
        },
        nullptr);
    Invoke([this] { Reconnect(); }, kReconnectPeriod);
}

// An unlisted ID returns false and leaves the present choice and the queues untouched. Otherwise
// the queues are cleared first, so samples from the previous sensor are not taken for the new
// one's. An empty id deselects and succeeds. The streaming flag is not changed here.
bool BT_ManagerScript::SetActiveID(const std::optional<std::string>& id) {
    if (id.has_value()) {
        const SensorInfo* info = FindSensorInfo(*id);
        if (info == nullptr) {
            return false;
        }
        ClearQueues();
        SetActiveState(*id);
        m_strServiceUUID = info->ServiceUUID;
        m_strNotifyCharacteristicUUID = info->NotifyCharacteristicUUID;
        m_strWriteCharacteristicUUID = info->WriteCharacteristicUUID;
        return true;
    }
    ClearQueues();
    SetActiveState(std::nullopt);
    return true;
}

// The mutex covers only the ID, which the worker may read; the UUID texts belong to the main
// thread. The flag follows after the lock is released, so another thread can briefly see the new
// ID with the old flag.
void BT_ManagerScript::SetActiveState(const std::optional<std::string>& id) {
    if (!id.has_value()) {
        m_strServiceUUID.reset();
        m_strNotifyCharacteristicUUID.reset();
        m_strWriteCharacteristicUUID.reset();
    }
    {
        const std::lock_guard lock(m_ActiveIDMutex);
        m_strActiveID = id;
    }
    m_Link->m_bHasActiveID.store(id.has_value(), std::memory_order_release);
}

// Returns a copy made under the lock, so the caller's text stays valid when the active sensor
// changes.
std::optional<std::string> BT_ManagerScript::GetActiveID() const {
    const std::lock_guard lock(m_ActiveIDMutex);
    return m_strActiveID;
}

bool BT_ManagerScript::IsActive(std::string_view address) const {
    const std::lock_guard lock(m_ActiveIDMutex);
    return m_strActiveID.has_value() && *m_strActiveID == address;
}

int BT_ManagerScript::IndexOf(std::string_view id) const {
    // Compares IDs only, as SensorInfo's equality does.
    for (std::size_t i = 0; i < ConnectIDList.size(); ++i) {
        if (ConnectIDList[i].ID == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer leads into the vector and holds only until an entry is added or erased, so look it
// up again rather than store it.
const SensorInfo* BT_ManagerScript::FindSensorInfo(std::string_view id) const {
    const int index = IndexOf(id);
    return index >= 0 ? &ConnectIDList[static_cast<std::size_t>(index)] : nullptr;
}

SensorInfo* BT_ManagerScript::FindListed(std::string_view id) {
    const int index = IndexOf(id);
    return index >= 0 ? &ConnectIDList[static_cast<std::size_t>(index)] : nullptr;
}

// Being listed is not enough: the record must also be marked Authentification and a central must
// be up.
bool BT_ManagerScript::IsConnect(std::string_view id) const {
    const SensorInfo* info = FindSensorInfo(id);
    return m_btDevice != nullptr && info != nullptr && info->Authentification;
}

int BT_ManagerScript::GetBatteryGauge(std::string_view id) const {
    const SensorInfo* info = FindSensorInfo(id);
    return info != nullptr ? info->BatteryGauge : -1;
}

std::optional<std::string> BT_ManagerScript::GetDeviceVersion(std::string_view id) const {
    const SensorInfo* info = FindSensorInfo(id);
    return info != nullptr ? info->DeviceVersion : std::nullopt;
}

std::optional<std::string> BT_ManagerScript::GetBTFWVersion(std::string_view id) const {
    const SensorInfo* info = FindSensorInfo(id);
    return info != nullptr ? info->FirmwareVersion : std::nullopt;
}

// The fixed time, 3600 + 60 + 1 s after the epoch, stands for no known update. It is returned even
// for a listed sensor while no central is up.
std::chrono::system_clock::time_point BT_ManagerScript::GetLastUpdateTime(
    std::string_view id) const {
    const SensorInfo* info = FindSensorInfo(id);
    if (m_btDevice == nullptr || info == nullptr) {
        // 1 January 1970 01:01:01.
        return std::chrono::system_clock::time_point(std::chrono::seconds(3661));
    }
    return info->LastUpdateTime;
}

bool BT_ManagerScript::IsDataSending() const {
    return m_Link->IsDataSending();
}

// This and the four getters below each peek at the oldest sample under a separate lock and leave
// it queued. If another thread dequeues between two calls, the values come from different samples;
// TryDequeueQuaternion takes one whole.
std::int64_t BT_ManagerScript::GetQuaternionTimeStamp() const {
    const auto s = m_Link->m_queueQuaternion.Peek();
    return s ? s->m_lTimeStamp : -1;
}

std::int32_t BT_ManagerScript::GetQuaternionX() const {
    const auto s = m_Link->m_queueQuaternion.Peek();
    return s ? s->m_nX : -1;
}

std::int32_t BT_ManagerScript::GetQuaternionY() const {
    const auto s = m_Link->m_queueQuaternion.Peek();
    return s ? s->m_nY : -1;
}

std::int32_t BT_ManagerScript::GetQuaternionZ() const {
    const auto s = m_Link->m_queueQuaternion.Peek();
    return s ? s->m_nZ : -1;
}

std::int32_t BT_ManagerScript::GetQuaternionW() const {
    const auto s = m_Link->m_queueQuaternion.Peek();
    return s ? s->m_nW : -1;
}

void BT_ManagerScript::DequeueQuaternion() {
    m_Link->m_queueQuaternion.Drop();
}

void BT_ManagerScript::ReSetQueueClear() {
    ClearQueues();
}

// The accelerometer queue belongs to this object and not to m_Link, so unlike the motion queue it
// ends with the component.
std::int64_t BT_ManagerScript::GetAccTimeStamp() const {
    const auto s = m_queueAcc.Peek();
    return s ? s->m_lTimeStamp : -1;
}

std::int32_t BT_ManagerScript::GetAccX() const {
    const auto s = m_queueAcc.Peek();
    return s ? s->m_nX : -1;
}

std::int32_t BT_ManagerScript::GetAccY() const {
    const auto s = m_queueAcc.Peek();
    return s ? s->m_nY : -1;
}

std::int32_t BT_ManagerScript::GetAccZ() const {
    const auto s = m_queueAcc.Peek();
    return s ? s->m_nZ : -1;
}

void BT_ManagerScript::DequeueAcc() {
    m_queueAcc.Drop();
}

void BT_ManagerScript::ClearQueues() {
    // Never both locks at once: the motion queue first, then the accelerometer queue.
    m_Link->m_queueQuaternion.Clear();
    m_queueAcc.Clear();
}

// Every command goes out through here with a carriage return added: "MDRQ" is sent as five bytes,
// 4D 44 52 51 0D. The write asks for no response, so the caller does not learn whether the sensor
// received it.
void BT_ManagerScript::WriteTo(const std::string& id, const std::string& service,
                               const std::string& characteristic, std::string_view command) {
    if (m_btDevice == nullptr) {
        return;
    }
    std::vector<std::uint8_t> bytes(command.begin(), command.end());
    bytes.push_back('\r');
    m_btDevice->WriteCharacteristicWithoutResponse(id, service, characteristic, bytes);
}

// Works on a copy of the ID and sends nothing unless the ID and both UUIDs are set.
void BT_ManagerScript::WriteToActive(std::string_view command) {
    const std::optional<std::string> id = GetActiveID();
    if (id.has_value() && m_strServiceUUID.has_value() &&
        m_strWriteCharacteristicUUID.has_value()) {
        WriteTo(*id, *m_strServiceUUID, *m_strWriteCharacteristicUUID, command);
    }
}

// Takes the UUIDs from the listed record, so it reaches any listed sensor, active or not; an
// unlisted ID is ignored.
void BT_ManagerScript::WriteToID(const std::string& id, std::string_view command) {
    if (const SensorInfo* info = FindSensorInfo(id)) {
        WriteTo(info->ID, info->ServiceUUID, info->WriteCharacteristicUUID, command);
    }
}

void BT_ManagerScript::RequestMotionData() {
    if (!HasActiveID()) {
        return;
    }
    // Old samples go first, so the queues start empty for the new stream. The flag is raised
    // before the command is written, so the first frames to arrive already count as asked for.
    ClearQueues();
    m_Link->m_bDataSending.store(true, std::memory_order_release);
    WriteToActive("MDRQ");
}

void BT_ManagerScript::StopMotionData() {
    if (!HasActiveID()) {
        return;
    }
    ClearQueues();
    m_Link->m_bDataSending.store(false, std::memory_order_release);
    // Frames still on their way after the stop are counted as unasked, so the count starts again
    // from zero to give them the full tolerance.
    m_nStopCheckCount = 0;
    WriteToActive("MDST");
}

void BT_ManagerScript::SetReadyLED_On() {
    WriteToActive("RLON");
}

void BT_ManagerScript::SetReadyLED_Off() {
    WriteToActive("RLOFF");
}

void BT_ManagerScript::RunningBall() {
    WriteToActive("RNGB");
}

void BT_ManagerScript::FindDevice(const std::string& id) {
    WriteToID(id, "FNDD");
}

// Only sends the question; GetBatteryGauge returns whatever the record holds at the time, or -1
// for an unlisted ID.
void BT_ManagerScript::RequestBatteryGauge(const std::string& id) {
    WriteToID(id, "BGRQ");
}

void BT_ManagerScript::RequestDeviceVersion(const std::string& id) {
    WriteToID(id, "DVRQ");
}

void BT_ManagerScript::PowerOff() {
    WriteToActive("PWOFF");
}

// Without an active sensor, or for a number outside 1 to 9, neither the command nor the stored
// mode changes.
void BT_ManagerScript::ChangeMode(int mode) {
    if (mode < 1 || mode > 9 || !HasActiveID()) {
        return;
    }
    WriteToActive("CHMD" + std::to_string(mode));
    // The enum counts from 0: mode 3 sends "CHMD3" and stores 2, which is DATA_MODE3. The value is
    // the mode requested, recorded without waiting for the sensor to confirm.
    m_eDataMode = static_cast<DATA_MODE>(mode - 1);
    // Streaming counts as not asked for after a mode change, so RequestMotionData has to be called
    // again. The queues keep their samples.
    m_Link->m_bDataSending.store(false, std::memory_order_release);
}
