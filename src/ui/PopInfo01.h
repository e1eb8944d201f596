#pragma once

#include <array>

#include "model/GolfLangMode.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class GameObject;
class Text;

// The information popup (scene "PopInfo01"): a panel slides in from the right over 0.5 s and
// shows the app version, the active sensor's version and battery, a two-step quality level and
// the interface language. Both choices take effect on OK: a new language is saved at once, a
// new quality level is saved and reloads the play scene through "PopLoading"; otherwise the
// panel slides out and the popup closes. Buttons do nothing while the panel slides.
class PopInfo01 : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopInfo01";
    static constexpr const char* kLoadingScene = "PopLoading";
    static constexpr float kAniTime = 0.5f;  // s per slide

    Handle<GameObject> m_Mesh;  // the sliding panel
    bool m_AniUse = false;      // a slide runs
    bool m_AniCome = true;      // sliding in (true) or out
    // 0 resting place; 1 and 2 the same point one screen width to the right.
    std::array<Vector3, 3> m_AniPos{};
    float m_AniTimes = 0.0f;                  // s into the slide
    std::array<Handle<Text>, 2> m_Version;    // caption, app version
    std::array<Handle<Text>, 2> m_Buletooth;  // caption, sensor device version
    std::array<Handle<Text>, 2> m_Battery;    // caption, sensor battery level
    int m_QualityNum = 1;                     // 0 low, 1 high
    std::array<Handle<Text>, 2> m_QualityCap;
    _GolfLib::_LANG_MODE m_LanguageNum = _GolfLib::_LANG_MODE::ENGLISH;
    std::array<Handle<Text>, 2> m_LanguageCap;
    Handle<Text> m_Button_Exit;  // the OK caption

    PopInfo01();

    void Start() override;
    void Update() override;

    void Ani_Init();
    void Ani_Update(float t);
    // Restarts a slide, in (true) or out.
    void Ani_SetCome(bool come);
    void Version_Init();
    void Bluetooth_Init();
    void Battery_Init();
    void Quality_Init();
    void Language_Init();
    void Button_Init();
    void Version_Update(float /*t*/) {}
    void Bluetooth_Update(float /*t*/) {}
    void Battery_Update(float /*t*/) {}
    void Quality_Update(float t);
    void Language_Update(float t);
    void Button_Update(float /*t*/) {}

    // Quality step: past 1 wraps to 0, below 0 to 1.
    void ButClick_Quality(int step);
    // Language step over the panel's four languages; anything above 3 becomes English.
    void ButClick_Language(int step);
    void ButClick_Exit();
    void Button_Exit();
};
