#pragma once

#include <array>
#include <string>

#include "model/GolfCourseFileData.h"
#include "model/GolfGameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "play/GolfFunction_Terrain.h"

class GameObject;
class Image;
class Text;

// The loader of the scene "GamePlay_Base": assembles the playable hole over a few seconds
// while the loading screen shows a gauge. It empties the loading folder, adds the hole scene
// of the game mode, reads the hole's markers into the selected hole and the object registry,
// resets per-hole play state, adds the mode scenes and then runs the gauge to its end and
// lowers the loading flags play waits for. The loader scene stays loaded under the added
// scenes for the whole hole.
//
// Content that is missing or a loading folder that will not empty halts the loader: one
// platform-log line names the cause and the message box offers the way back to the main menu.
class GamePlay_Base : public Component {
  public:
    static constexpr int kLoadTimeCount = 20;
    static constexpr float kFrameMax = 0.1f;          // s, the loader's own frame clamp
    static constexpr float kFolderCheckTime = 1.0f;   // s between loading-folder checks
    static constexpr int kFolderChecksMax = 10;       // checks still finding files before halting
    static constexpr float kNoHoleWait = 5.0f;        // s of clamped time without a selected hole
    static constexpr float kGaugeTime = 3.0f;         // s the gauge runs in state 12
    static constexpr float kGaugeDone = 0.99f;        // fill above which loading ends
    static constexpr float kPlayFieldOfView = 45.0f;  // degrees, the main camera in play
    static constexpr int kLoadedState = 100;
    static constexpr int kHaltedState = -1;
    static constexpr const char* kMainMenuScene = "GameSelect01";
    static constexpr const char* kUserInfoScene = "GamePlay_UserInfo1";
    static constexpr const char* kTouchSwingScene = "GamePlay_GateBallSenPlay";

    Handle<GameObject> m_Company_BackImg;  // not used
    _GolfFunction::GolfFunction_Terrain m_Terrain;
    bool m_StartInit = false;         // not used
    Handle<GameObject> m_LoadMesh;    // the loading screen, hidden when loading ends
    Handle<Image> m_LoadGaugeImage;   // the gauge's fill
    Handle<Image> m_LoadGaugeImage2;  // the marker riding the fill's edge
    float m_TimeCount1 = 0.0f;        // s, the recheck timer of state 1
    int m_LoadState = 0;              // 0 to 12 loading, 100 done, -1 halted
    int m_LoadStateEx = 0;            // step of the resource-bundle load, which nothing starts
    // Progress value per state (T[n]); only T[12] drives the gauge, entries 13 to 19 are unused.
    std::array<float, kLoadTimeCount> m_LoadTimes = {};
    _GolfLib::GolfCourseFileData m_CourseFile;
    std::string m_CourseFilePath1;  // the course's folder in the play course tree
    std::string m_CourseFilePath2;  // the loading folder
    std::string m_CourseFilePath3;  // the loading folder as a file address
    std::string m_CourseFileName;   // the hole's course file
    // Flags of the resource-bundle load; it is left out of this edition, so they stay false.
    bool m_AssetLoad = false;
    bool m_AssetError1 = false;
    bool m_AssetError2 = false;
    bool m_AssetCheck1 = false;
    bool m_AssetCheck2 = false;
    int m_ReLoadCount = 0;             // failed loads
    Handle<GameObject> m_MsgBox_Mesh;  // hidden until loading halts
    Handle<Text> m_MsgBox_Text;
    Handle<Text> m_MsgBox_But;

    void Awake() override;
    void Update() override;
    void OnGUI() override;

    // Fill from T[12] and the marker on the fill's edge, vertically centred.
    void LoadGauge_SetView();
    void Load_ReLoad();
    void MsgBox_ShowType(int type);
    void MsgBox_ButClick();
    void CourseFile_Init();
    // The hole's course file exists and is not empty; nothing reads it in this edition.
    bool CourseFile_Check() const;
    void Company_Init() {}
    void MsgBox_Init() {}

    // Scene names by game mode, course index, hole index and distance unit; the mode scene is
    // empty for a mode without one.
    static std::string HoleSceneName(_GolfLib::_GAME_MODE mode, int course, int hole, int distUnit);
    static std::string ModeSceneName(_GolfLib::_GAME_MODE mode);
    // The message box's text for a type in a language.
    static std::string MsgBox_GetText(int type, int langMode, bool strokePay);

  private:
    void State_Update00();
    void State_Update01();
    void State_Update02();
    void State_Update11();
    void State_Update12();
    void State_Chain(int state);  // states 3 to 10, which nothing enters in this edition
    void LogStateEntered();
    // Deletes the regular files directly in the loading folder; answers how many were found.
    int LoadingFolder_Clear() const;
    // One platform-log line naming the cause, then the halt of a second failed load.
    void Halt(const std::string& cause);
    // Adds a mode, information or touch-swing scene; one without a builder is skipped.
    void AddPlayScene(const std::string& name) const;
    void RestartLoad();

    int m_LoggedState = -2;          // the state whose "ViewStateNN" line was last written
    int m_FolderChecks = 0;          // state-1 checks that still found files
    float m_NoHoleTime = 0.0f;       // s of clamped time without a selected hole
    bool m_RenderAfterLoad = false;  // fog off and anti-aliasing 4 once the hole scene is built
};
