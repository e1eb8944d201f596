#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The golf panel of the main menu, the one way into the golf game: the menu's GOLF button shows
// `m_Panel`, whose buttons set the view, the game mode and, where the mode needs one, the course
// and hole, then load the mode's setup screen or the loading screen. Every button plays button
// click 0 and switches the computer opponent off first, as the gateball practice button does.
// The component sits on an always-active object, so it keeps the captions (the GOLF button's
// too) in the current language while the panel is hidden.
class GolfMenuPanel : public Component {
  public:
    enum Slot : int {
        kStroke,
        kApproach,
        kPutting,
        kMiniPutShort,
        kMiniPutLong,
        kLongDrive,
        kPuttingPractice,
        kSettings,
        kBack,
        kButtons,
    };
    static constexpr const char* kStrokeSetupScene = "GameSetup_Stroke";
    static constexpr const char* kMiniSetupScene = "GameSetup_Mini01";
    static constexpr const char* kLoadingScene = "PopLoading";
    static constexpr const char* kSettingsScene = "OptionMain";
    static constexpr int kMiniCourse = 4000;  // putting green of the mini games and the practice
    static constexpr int kMiniHole = 1;
    static constexpr int kPracticeHole = 0;
    static constexpr int kLongCourse = 3000;  // the driving range

    Handle<GameObject> m_Panel;                      // shown by the menu's GOLF button
    Handle<Text> m_GolfCap;                          // the menu's GOLF button
    Handle<Text> m_TitleCap;                         // the panel's title
    std::array<Handle<Text>, kButtons> m_ButtonCap;  // by Slot
    int m_LangShown = -1;                            // language of the captions shown

    void Awake() override;
    void Update() override;

    void ButClick_Stroke();
    void ButClick_Approach();
    void ButClick_Putting();
    void ButClick_MiniPutShort();
    void ButClick_MiniPutLong();
    void ButClick_LongDrive();
    void ButClick_PuttingPractice();
    // Only in the menu's SELECT view: the golf settings on top; otherwise only the click.
    void ButClick_Option();
    void ButClick_Back();

    // The captions of a language: the panel's buttons by Slot.
    static std::array<std::string, kButtons> Captions(int langMode);

  private:
    void Language_ChangeText(int langMode);
};
