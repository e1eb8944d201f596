#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/GolfReturn.h"
#include "platform/ble/SensorIdentity.h"

namespace _GolfLib {

// What the app remembers about sensors apart from the live connection: the filtered results of
// the last scan, the registered sensors and their file "/BluetoothM.txt", the advertised-name
// filter, and the sensor supervisor's timers and state machines. Name and address pairs are
// GolfReturn records: m_Str1 the advertised name, m_Str2 the device address (the central's ID).
// Neither list holds two entries of one name. Main thread only.
//
// The registry file, in the data folder: UTF-8, one value per LF-ended line, for each sensor in
// list order its name line and then its address line; no header. It is written whole to a
// temporary file and renamed over the old one, and read no further than its first pair.
struct GolfSenInfo {
    static constexpr std::string_view kFileName = "/BluetoothM.txt";  // under the data folder
    static constexpr int kNameLength = 8;  // characters (code points) of a sensor's name
    // Bytes a registry line may hold: more than any BLE name or address, so a longer line
    // marks a file that is not a registry.
    static constexpr std::size_t kMaxLineBytes = 256;

    bool m_AutoConnect_Version = false;   // the platform is the device: connection logic runs
    bool m_AutoConnect_Active = false;    // the registry held a sensor at the last save or load
    bool m_BlueToothReSet_Use = false;    // an adapter reset is in progress
    int m_BlueToothReSet_State = 0;       // reset step 0 to 5
    float m_BlueToothReSet_Times = 0.0f;  // s in the current reset step
    std::string m_AutoActive_Name;        // sensor the auto-activation last wanted; "" none
    float m_AutoActive_Time = 0.0f;       // s, auto-activation timer
    bool m_AutoConnect_Show = false;      // an auto-connect scan is running
    int m_AutoConnect_State = 0;          // 0 waiting, 1 scanning, 2 connecting
    float m_AutoConnect_TimeNum = 0.0f;   // s in the current auto-connect state
    int m_AutoConnect_TimeCount = 0;      // one-second polls in state 2
    int m_AutoConnect_Count = 0;          // auto-connect scans started since the last clear
    std::string m_AutoConnect_Name;       // the sensor being connected in state 2
    std::string m_AutoConnect_Address;    // its address
    bool m_MsgBox1_Show = false;          // not used
    int m_MsgBox1_State = 0;              // connection message box state 0 to 4
    float m_MsgBox1_Times = 0.0f;         // s, its blink timer
    bool m_MsgBox2_Show = false;          // not used
    int m_MsgBox2_Count = 0;              // frames the low-battery box has been due
    float m_MsgBox2_Times = 0.0f;         // s, low-battery box timer
    bool m_Connect_First = false;         // not used
    bool m_MainSenser_LoopUse = false;    // the main menu has enabled the supervisor's loop
    std::vector<GolfReturn> m_ScanResult_SensorList;  // filtered results of the last scan
    int m_ConnectCheck1_Count = 0;                    // not used
    float m_ConnectCheck1_Times = 0.0f;               // not used
    float m_ConnectCheck2_Times = 0.0f;               // not used
    std::vector<std::string> m_ConnectCheck2_Names;   // not used
    float m_ConnectCheck3_Times = 0.0f;               // not used
    bool m_BlueTooth_Active = false;  // false after the adapter was switched off, true after on
    // The registered sensors in registration order; an index is the sensor number that the
    // sensor assignment options store.
    std::vector<GolfReturn> m_BlueTooth_SensorList;
    // First letters a sensor's advertised name may start with: the NameLetters of the sensor
    // identity settings, which the supervisor copies in from the link when it starts.
    std::string m_NameLetters = SensorIdentity::Defaults().m_NameLetters;

    // m_AutoConnect_Version from the platform kind: true on the device.
    void AutoConnect_Version();
    // Stops auto-connect's bookkeeping: no scan shown, state, timers and count 0. The name and
    // address stay.
    void AutoConnect_Clear();

    // Entry n, or none when n is negative or not below the list's length.
    GolfReturn* ScanResult_SensorList_GetSlot(int n);
    GolfReturn* BlueTooth_SensorList_GetSlot(int n);
    // The entry of that name (exact, case-sensitive), or none.
    GolfReturn* ScanResult_SensorList_GetName(std::string_view name);
    GolfReturn* BlueTooth_SensorList_GetName(std::string_view name);
    // An entry of that name takes the address; otherwise (name, address) is appended.
    void ScanResult_SensorList_ADD(const std::string& name, const std::string& address);
    void BlueTooth_SensorList_ADD(const std::string& name, const std::string& address);
    void ScanResult_SensorList_Clear() { m_ScanResult_SensorList.clear(); }

    // Whether an advertised name is a sensor's: exactly kNameLength characters of valid UTF-8
    // without control characters, the first one of m_NameLetters. A scanned name is a peer's
    // text that may end up as a file line, hence the text checks.
    bool BlueTooth_CheckSensorName(std::string_view name) const;

    // Writes the registry file; false (one log line, the old file kept) when it fails.
    // m_AutoConnect_Active tells whether the registry holds a sensor.
    bool BlueTooth_FileSave();
    // Reads the registry file. A missing file leaves the registry as it is; otherwise the
    // registry becomes the file's first pair (see BlueTooth_FileLoadText).
    void BlueTooth_FileLoad();
    // Empties the registry and adds the pair of a file's first two lines when both exist,
    // each at most kMaxLineBytes of valid UTF-8 without control characters; lines end in LF or
    // CR LF and a leading byte-order mark is skipped; nothing after the second line is looked at.
    // Then m_AutoConnect_Active tells whether a sensor was added.
    void BlueTooth_FileLoadText(std::string_view bytes);
    // The file's text for the registry as it is.
    std::string BlueTooth_FileText() const;
    // Data folder + kFileName.
    static std::string BlueTooth_FileName();
};

}  // namespace _GolfLib
