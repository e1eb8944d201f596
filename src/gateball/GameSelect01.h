#pragma once

#include <array>
#include <string>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;
class Text;

// The main menu, scene "GameSelect01": the update chain loads it once start-up is over and
// every way back from a game loads it again. Entering it resets the per-match state that must
// not leak into the next game (player slots, holes played, the replay window, the loader's
// scratch folders) and lets the sensor supervisor's loop run. Its buttons start the three
// gateball modes, switch the interface language and open the settings, exit, guide and
// pairing popups; its GOLF button opens the golf panel. The widgets are handed over by the
// content that builds the scene.
class GameSelect01 : public Component {
  public:
    static constexpr const char* kSceneName = "GameSelect01";
    static constexpr const char* kSetupScene = "GameSetup_GateBallCourt01";
    static constexpr const char* kLoadingScene = "PopLoading";
    static constexpr int kPracticeCourse = 4000;
    static constexpr int kCourtCourse = 5100;

    Handle<Image> m_Company_Logo;  // not touched by code
    Handle<Text> m_VersionText1;   // "Ver " and the application's version
    Handle<Text> m_VersionText2;   // emptied whenever the captions are set
    // Practice, court match, match against the computer.
    std::array<Handle<GameObject>, 3> m_ModeMesh;
    std::array<Handle<Text>, 3> m_ModeNameCap;
    Handle<GameObject> m_ModeKey_Mesh;                    // not touched by code
    std::array<Handle<GameObject>, 2> m_MenuButton_Mesh;  // not touched by code
    std::array<Vector3, 2> m_MenuButton_Pos{};            // not touched by code
    Handle<GameObject> m_Bluetooth_Mesh;                  // hidden on every frame
    std::array<Handle<GameObject>, 2> m_Bluetooth_Img;    // first shown, second hidden on entry
    Handle<GameObject> m_GolfPanel;                       // the golf panel, run by its own part

    void Awake() override;
    void Update() override;
    void OnDestroy() override {}

    void ButClick_GateBallPractice1();
    void ButClick_GateBallCourt1();
    void ButClick_GateBallCourt2();
    // Language 1, 2 or 3; any other number selects English.
    void ButClick_Language(int language);
    void ButClick_Option();
    void ButClick_Exit();
    void ButClick_GameGuide();
    void ButClick_GateGuide();
    void ButClick_Bluetooth();
    // Shows the golf panel, the way into the golf game.
    void ButClick_Golf();

    void Language_Init() {}
    void MenuButton_Init() {}
    void ModeKey_Update() {}
    void Version_Init();
    void Company_Init();
    void Language_ChangeText(int langMode);
    void Bluetooth_Init();
    void Bluetooth_Update();
    // Empties the files directly inside "/Loading" and "/PackageExport" of the play course
    // tree, creating either folder when it is missing; subfolders stay.
    void CourseData_LoadingClear();

    // The three mode captions of a language mode: practice, court match, computer match.
    static std::array<std::string, 3> ModeCaptions(int langMode);

  private:
    void SetCourtMode(int gameMode, bool computer);
};
