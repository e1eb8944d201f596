#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/GolfReturn.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class BT_ManagerScript;
class GameObject;
class Text;

// The sensor pairing popup (scene "PopBlueTooth1", added on top of the current scene). It
// scans for sensors as it opens, lists the ones the registry's name filter accepts in three
// rows with scroll buttons, and a touched row becomes the one registered sensor: saved to the
// registry file, connected and, once it has authenticated, made the active sensor. A blinking
// message line reports progress. While it exists its flag m_Pop_BlueTooth1 is raised, which
// pauses the supervisor's auto-connect, box and adapter reset; the popup runs the reset steps
// itself meanwhile. Timers count GolfPlay::m_TimeMove; the progress lines go to the platform
// log in every build. The widgets are handed over by the content that builds the scene.
class PopBlueTooth1 : public Component {
  public:
    static constexpr const char* kSceneName = "PopBlueTooth1";
    static constexpr float kAniTime = 0.5f;    // s a slide takes
    static constexpr float kScanTime = 5.0f;   // s a scan runs
    static constexpr float kPollTime = 1.0f;   // s between connection polls
    static constexpr int kPollMax = 10;        // polls a connection may take
    static constexpr int kRows = 3;            // visible rows of the found-sensor list
    static constexpr float kMsgLong = 300.0f;  // s, searching and connecting messages
    static constexpr float kMsgShort = 3.0f;   // s, the other known messages
    static constexpr float kMsgOther = 10.0f;  // s, an unknown code's blank line

    Handle<GameObject> m_Mesh;  // the panel that slides
    bool m_AniUse = false;      // a slide runs
    bool m_AniCome = true;      // it slides in (true) or out (false)
    // [0] the panel's rest position, [1] start of the slide-in, [2] end of the slide-out
    // (canvas units, anchored position in x and y).
    std::array<Vector2, 3> m_AniPos{};
    float m_AniTimes = 0.0f;  // s into the slide

    int m_BlueToothScan_State = 0;            // 0 idle, 1 start, 2 scanning, 3 look-up, 4 polling
    float m_BlueToothScan_Times = 0.0f;       // s in the state
    int m_BlueToothScan_TimeCount = 0;        // one-second polls in state 4
    bool m_BlueToothScan_ConnectUse = false;  // a connection to a chosen sensor is under way
    std::string m_BlueToothScan_ConnectName;
    std::string m_BlueToothScan_ConnectAddress;

    int m_ScanView_SelTop = 0;   // first visible entry
    int m_ScanView_SelNum = -1;  // chosen entry, -1 none
    int m_ScanView_SelMax = 0;   // largest first-visible entry (below 0 with under 4 results)
    Handle<Text> m_ScanView_Title;
    Handle<GameObject> m_ScanView_Select;  // the marker on the chosen row
    std::array<Handle<Text>, kRows> m_ScanView_Texts;
    std::array<Handle<GameObject>, 2> m_ScanView_SliderBut;
    // The popup's own copy of the found sensors (m_Str1 name, m_Str2 address), one per name.
    std::vector<_GolfLib::GolfReturn> m_ScanView_SensorList;

    Handle<Text> m_ListView_Title;
    Handle<Text> m_ListView_SelName;  // the registered sensor's name
    Handle<Text> m_Button_Scan;
    Handle<Text> m_Button_Exit;

    bool m_MsgBox_Show = false;
    int m_MsgBox_Type = 0;  // message code
    Handle<GameObject> m_MsgBox_Mesh;
    Handle<Text> m_MsgBox_Text;
    float m_MsgBox_TimeNum = 0.0f;  // s the message has shown
    float m_MsgBox_TimeMax = 0.0f;  // s it shows for

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Row 0 to 2 touched: that entry becomes the one registered sensor and is connected.
    void ButClick_ScanListSelect(int row);
    // Scrolls the list by `step` entries.
    void ButClick_ScanSliderButton(int step);
    // Starts a new scan; sound type 1 plays button sound 0.
    void ButClick_Scan(int soundType);
    // Registers the chosen entry when no sensor is registered yet.
    void ButClick_Add();
    void ButClick_Exit();
    void ButClick_Del() {}
    void ButClick_Call() {}
    void ButClick_ListViewSelect(int /*index*/) {}

    // The scroll buttons and the list's bounds for the registry's scan results.
    void ScanView_SetSlider();
    // The rows show results 0 to 2.
    void ScanView_SetTexts();
    // Shows the message of a code; `name` (with a line break) comes first for 301, 303, 401
    // and 503.
    void MsgBox_SetEvent(int code, const std::string& name = {});
    void MsgBox_Hide();
    // Starts a slide in (true) or out (false).
    void Ani_SetCome(bool come);
    // Entry n of the popup's list, or none.
    const _GolfLib::GolfReturn* ScanView_SensorList_GetSlot(int n) const;

  private:
    BT_ManagerScript* Link() const;
    void ReSet_Update(float timeMove);
    void Scan_Update(float timeMove);
    void Scan_Stopped();
    void Scan_LookUp();
    void Scan_Poll();
    void Scan_Abandon();
    void ScanView_Update();
    void MsgBox_Update(float timeMove);
    void Ani_Update(float timeMove);
    void ScanView_SensorList_ADD(const std::string& name, const std::string& address);
};
