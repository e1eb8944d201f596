#pragma once

#include <array>

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class GameObject;
class Text;

// The gateball settings screen (scene "OptionMain2", added on top of the main menu): a title,
// four tabs and one page per tab (information, sound, sensor, video), each page with its own
// controller that starts when the page is first shown. Every option but the language is saved
// by its page the moment it changes; the language picked on the information page is committed
// when the screen closes, by either close button.
class OptionMain2 : public UiPopup {
  public:
    static constexpr const char* kSceneName = "OptionMain2";
    static constexpr const char* kSenPlayScene = "PopMsgSafety2";
    static constexpr int kTabCount = 4;

    Handle<GameObject> m_Mesh;  // the screen's root
    Handle<Text> m_Title_Cap;
    std::array<Handle<GameObject>, kTabCount> m_Tab_Mesh;  // the tab buttons
    std::array<Handle<Text>, kTabCount> m_Tab_Cap;
    Handle<GameObject> m_Tab_Select;                        // the highlight over the chosen tab
    std::array<Handle<GameObject>, kTabCount> m_View_Mesh;  // the pages, each with its controller

    OptionMain2();

    void Start() override;

    void Title_Init();
    void Tab_Init();
    // Shows page n alone and moves the highlight onto tab button n; n outside 0..3 shows none.
    void Tab_Select(int n);
    void ButClick_TabSelect(int n);
    // Commits the information page's language when it differs: saved, and the main menu told.
    void Event_Lang();
    void Event_Exit();
    void ButClick_Exit();
    // Closes the screen and opens the sensor-play choice, where sensor play is switched.
    void ButClick_SenPlay();
};
