#pragma once

#include <array>
#include <string>

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class GameObject;
class Text;

// The exit dialog (scene "PopExitGame", root "POP_EXIT_GAME", which the sensor supervisor finds
// by name). Yes in the main menu asks the app to quit; Yes anywhere else abandons the game for
// the main menu; No closes the dialog. The sensor keys choose through m_GameExit_KeyNum and
// confirm with the named messages "Button_ClickYes" and "Button_ClickNo".
class PopExitGame : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopExitGame";
    static constexpr const char* kRootName = "POP_EXIT_GAME";

    Handle<Text> m_MsgText;
    Handle<Text> m_ButYes;
    Handle<Text> m_ButNo;
    Handle<GameObject> m_KeyMesh;                // sensor-key highlight, kept hidden
    std::array<Handle<GameObject>, 2> m_KeyPos;  // highlight places over Yes and No; not used

    PopExitGame();

    void Start() override;
    void Update() override;
    void OnMessage(const std::string& name, const std::string& argument) override;

    void SetLangText();
    void SenKey_Update();
    void Button_ClickYes();
    void Button_ClickNo();
};
