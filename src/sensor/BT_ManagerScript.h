#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/BT_LinkShared.h"
#include "model/BT_SampleQueue.h"
#include "model/GolfSenData.h"
#include "model/QueueAccData.h"
#include "model/QueueQuaternionData.h"
#include "platform/ble/SensorIdentity.h"
#include "platform/engine/Component.h"
#include "sensor/SensorInfo.h"

class BleCentral;

// The sensor link: the game's one contact with the swing sensors, on the object "SensorObject".
// It sets the installed BLE central up, connects sensors, recognises which of the three
// supported profiles a sensor offers, subscribes to its notifications, keeps the connected
// sensors with their receive state, chooses the active sensor, sends the sensors their text
// commands, and cuts the notification bytes into 17-byte frames: motion samples go into two
// queues that the sensor worker thread empties, reports go into the sensor's SensorInfo.
//
// Threads: everything runs on the main thread except the calls marked "any thread" (the
// queues, IsDataSending, IsBTActive, HasActiveID, GetActiveID), which the worker also makes.
class BT_ManagerScript : public Component {
  public:
    enum class DISCONNECT_CODE {
        DISTANCE_AWAY = 0,  // set when a connection succeeds
        POWER_SAVING = 1,   // these four from the sensor's power-off frame
        LOW_BATTERY = 2,
        USER_POWEROFF = 3,
        ID_AUTHENTIFICATION = 4,
        USER_DISCONNECT = 5,  // the app disconnected one sensor by ID
    };
    enum class DATA_MODE {
        DATA_MODE1 = 0,
        DATA_MODE2,
        DATA_MODE3,
        DATA_MODE4,
        DATA_MODE5,
        DATA_MODE6,
        DATA_MODE7,
        DATA_MODE8,
        DATA_MODE9,
    };
    enum class SENSOR_STABLE { NONE = 0, NOT_STABLE = 1, STABLE = 2 };

    // The three supported profiles: service, notify and write characteristic.
    static constexpr std::string_view m_strGAPServiceUUID = "0000FFF0-0000-1000-8000-00805F9B34FB";
    static constexpr std::string_view m_strGAPNotifyCharacteristicUUID =
        "0000FFF1-0000-1000-8000-00805F9B34FB";
    static constexpr std::string_view m_strGAPWriteCharacteristicUUID =
        "0000FFF2-0000-1000-8000-00805F9B34FB";
    static constexpr std::string_view m_strGAPIServiceUUID = "FFF0";
    static constexpr std::string_view m_strGAPINotifyCharacteristicUUID = "FFF1";
    static constexpr std::string_view m_strGAPIWriteCharacteristicUUID = "FFF2";
    static constexpr std::string_view m_strMLDPServiceUUID = "00035b03-58e6-07dd-021a-08123a000300";
    static constexpr std::string_view m_strMLDPNotifyCharacteristicUUID =
        "00035b03-58e6-07dd-021a-08123a000301";
    static constexpr std::string_view m_strMLDPWriteCharacteristicUUID =
        "00035b03-58e6-07dd-021a-08123a000301";

    static constexpr int kFrameSize = 17;           // bytes of every sensor frame
    static constexpr int kBufAppendLimit = 64;      // waiting bytes kept before a notification
    static constexpr int kGarbageLimit = 4;         // failures tolerated before the buffer goes
    static constexpr int kStopCheckLimit = 5;       // unasked motion frames tolerated
    static constexpr float kDisconnectStep = 0.1f;  // s between sensors in DisconnectAll
    static constexpr float kInvalidConnectDelay = 4.0f;  // s a connection may take to list
    static constexpr float kReinitializeDelay = 0.1f;    // s after Deinitialize
    static constexpr float kReconnectPeriod = 30.0f;     // s between Reconnect scans
    // Samples each motion queue holds before the oldest are dropped: as many as the motion
    // ring, 50 s of streaming.
    static constexpr int kSampleQueueLimit = BT_LinkShared::kSampleQueueLimit;

    BT_ManagerScript();
    ~BT_ManagerScript() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Central and connection.
    void Scan();
    void ScanStop();
    int GetScanCount() const;
    std::optional<std::string> GetScanDeviceName(int n) const;
    std::optional<std::string> GetScanDeviceID(int n) const;
    void SetDeviceNameClear();
    void Connect(const std::string& id);
    void InvalidConnect() { m_bInvalidConnect = true; }
    bool IsInvalidConnect() const { return m_bInvalidConnect; }
    void SetInvalidConnect(bool flag) { m_bInvalidConnect = flag; }
    void DisconnectAll();
    void DisconnectSelf();
    void Disconnect(const std::string& id);
    void Initialize();
    void Deinitialize();
    void Reconnect();

    // The central's connection callbacks (public so a test can report what a stack would).
    void OnPeripheralConnected(const std::string& id);
    void OnCharacteristicDiscovered(const std::string& id, const std::string& service,
                                    const std::string& characteristic);
    void OnPeripheralDisconnected(const std::string& id);

    // Queries.
    bool SetActiveID(const std::optional<std::string>& id);
    std::optional<std::string> GetActiveID() const;  // any thread
    bool HasActiveID() const { return m_Link->m_bHasActiveID.load(std::memory_order_acquire); }
    bool IsConnect(std::string_view id) const;
    int GetConnectedIDCount() const { return static_cast<int>(ConnectIDList.size()); }
    int GetBatteryGauge(std::string_view id) const;
    std::optional<std::string> GetDeviceVersion(std::string_view id) const;
    std::optional<std::string> GetBTFWVersion(std::string_view id) const;
    std::chrono::system_clock::time_point GetLastUpdateTime(std::string_view id) const;
    DATA_MODE GetDataMode() const { return m_eDataMode; }
    int GetRSSI() const { return m_nRSSI; }
    bool IsBTActive() const { return m_Link->m_bDeviceActive.load(std::memory_order_acquire); }
    bool PressKey1() const { return m_bPressKey1; }
    bool PressKey2() const { return m_bPressKey2; }
    bool PressKey3() const { return m_bPressKey3; }
    SENSOR_STABLE GetSensorStable() const { return m_eSensorStable; }
    DISCONNECT_CODE GetDisconnectCode() const { return m_eDisconnectCode; }
    const std::optional<std::string>& GetServiceUUID() const { return m_strServiceUUID; }
    const std::optional<std::string>& GetNotifyCharacteristicUUID() const {
        return m_strNotifyCharacteristicUUID;
    }
    const std::optional<std::string>& GetWriteCharacteristicUUID() const {
        return m_strWriteCharacteristicUUID;
    }
    const std::vector<SensorInfo>& GetConnectIDList() const { return ConnectIDList; }
    // The listed record of that ID, or null.
    const SensorInfo* FindSensorInfo(std::string_view id) const;
    static int GetStopCheckCount() { return m_nStopCheckCount; }
    // The class-wide counters back to zero, as at start (tests).
    static void ResetCounters() { m_nStopCheckCount = 0; }

    // The sensor's identity settings (loaded from the data folder when created).
    const SensorIdentity& GetSensorIdentity() const { return m_Identity; }
    void SetSensorIdentity(const SensorIdentity& identity) { m_Identity = identity; }

    // Queues, any thread. Each call takes its queue's lock for its one access.
    bool IsDataSending() const;
    std::int64_t GetQuaternionTimeStamp() const;  // -1 when empty
    std::int32_t GetQuaternionX() const;          // -1 when empty, likewise Y, Z, W
    std::int32_t GetQuaternionY() const;
    std::int32_t GetQuaternionZ() const;
    std::int32_t GetQuaternionW() const;
    void DequeueQuaternion();
    int GetQuaternionCount() const { return m_Link->m_queueQuaternion.Count(); }
    // The oldest motion sample, removed, whole: what the worker takes.
    std::optional<QueueQuaternionData> TryDequeueQuaternion() {
        return m_Link->TryDequeueQuaternion();
    }
    // The worker's share of the queue and its flags; it stays valid after the link is gone.
    std::shared_ptr<BT_LinkShared> GetLinkShared() const { return m_Link; }
    void ReSetQueueClear();
    // Samples each queue dropped because it was full, over the link's life (diagnostics).
    std::int64_t GetQuaternionDropCount() const { return m_Link->m_queueQuaternion.DropCount(); }
    std::int64_t GetAccDropCount() const { return m_queueAcc.DropCount(); }
    std::int64_t GetAccTimeStamp() const;
    std::int32_t GetAccX() const;
    std::int32_t GetAccY() const;
    std::int32_t GetAccZ() const;
    void DequeueAcc();
    int GetAccCount() const { return m_queueAcc.Count(); }
    std::optional<QueueAccData> TryDequeueAcc() { return m_queueAcc.TryDequeue(); }

    // Commands to the active sensor (nothing without one) or to a listed ID.
    void RequestMotionData();                          // "MDRQ"
    void StopMotionData();                             // "MDST"
    void SetReadyLED_On();                             // "RLON"
    void SetReadyLED_Off();                            // "RLOFF"
    void RunningBall();                                // "RNGB"
    void FindDevice(const std::string& id);            // "FNDD"
    void RequestBatteryGauge(const std::string& id);   // "BGRQ"
    void RequestDeviceVersion(const std::string& id);  // "DVRQ"
    void PowerOff();                                   // "PWOFF"
    // "CHMD1" to "CHMD9"; other numbers are ignored.
    void ChangeMode(int mode);
    void ChangeMode1() { ChangeMode(1); }
    void ChangeMode2() { ChangeMode(2); }
    void ChangeMode3() { ChangeMode(3); }
    void ChangeMode4() { ChangeMode(4); }
    void ChangeMode5() { ChangeMode(5); }
    void ChangeMode6() { ChangeMode(6); }
    void ChangeMode7() { ChangeMode(7); }
    void ChangeMode8() { ChangeMode(8); }
    void ChangeMode9() { ChangeMode(9); }

    // Receive path: the value callback of every subscribed notify characteristic.
    void DidUpdateCharacteristicWithDeviceAddressValueAction(const std::string& address,
                                                             const std::string& characteristic,
                                                             std::span<const std::uint8_t> bytes);
    // Parses one frame at the start of buffer (its size is the count of waiting bytes): 17 when
    // a frame was recognised and acted on, -1 otherwise.
    int ParserWithDeviceAddressAction(const std::string& address,
                                      std::span<const std::uint8_t> buffer);

  private:
    SensorInfo* FindListed(std::string_view id);
    int IndexOf(std::string_view id) const;
    bool IsActive(std::string_view address) const;
    void SetActiveState(const std::optional<std::string>& id);
    void ClearQueues();
    void WriteToActive(std::string_view command);
    void WriteToID(const std::string& id, std::string_view command);
    void WriteTo(const std::string& id, const std::string& service,
                 const std::string& characteristic, std::string_view command);
    void InitializeCentral();
    void DeinitializeCentral();
    void StopCheck();
    int ParseActive(std::span<const std::uint8_t> b);
    int ParseListed(const std::string& address, std::span<const std::uint8_t> b);

    std::vector<SensorInfo> ConnectIDList;  // in the order their notify characteristic was found
    std::optional<std::string> m_strServiceUUID;  // the active sensor's UUIDs
    std::optional<std::string> m_strNotifyCharacteristicUUID;
    std::optional<std::string> m_strWriteCharacteristicUUID;
    // Motion frames from the active sensor while streaming was not asked for; one count for the
    // whole class.
    static inline std::int32_t m_nStopCheckCount = 0;
    std::shared_ptr<BleCentral> m_btDevice;  // the initialised central; main thread
    mutable std::mutex m_ActiveIDMutex;
    std::optional<std::string> m_strActiveID;  // guarded by m_ActiveIDMutex; written on main
    bool m_bPressKey1 = false;
    bool m_bPressKey2 = false;
    bool m_bPressKey3 = false;
    bool m_bInvalidConnect = false;  // a connection found no supported characteristic in 4 s
    SENSOR_STABLE m_eSensorStable = SENSOR_STABLE::NONE;
    int m_nRSSI = 0;  // dBm of the last advertising report
    DISCONNECT_CODE m_eDisconnectCode = DISCONNECT_CODE::DISTANCE_AWAY;
    DATA_MODE m_eDataMode = DATA_MODE::DATA_MODE1;
    // The queue and the flags the worker shares (device set, active ID set, streaming asked).
    std::shared_ptr<BT_LinkShared> m_Link = std::make_shared<BT_LinkShared>();
    BT_SampleQueue<QueueAccData> m_queueAcc{kSampleQueueLimit};  // filled, never read by the game
    SensorIdentity m_Identity{};
};
