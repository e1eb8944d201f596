#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/GolfViewDlg.h"
#include "platform/engine/Component.h"

// The pattern every dialog shares. A popup is a scene named like its controller, added on top of
// the scene it opens on; its controller sits on the scene's root object. The controller raises
// its flag in GolfViewDlg when it starts (RaiseFlag, at the point of its Start that the popup
// needs) and the flag is lowered whenever the controller is destroyed: by its own close, by an
// unload, or by a load that replaces every scene. A controller with an OnDestroy of its own
// calls this one from it. A popup without a flag passes none (nullptr).
class UiPopup : public Component {
  public:
    using Flag = bool _GolfLib::GolfViewDlg::*;
    // Texts of one caption in the five interface languages: English, Korean, Japanese,
    // Chinese simplified, Chinese traditional.
    using LangTable = std::array<std::string_view, 5>;
    static constexpr const char* kMainMenuScene = "GameSelect01";

    UiPopup(const char* sceneName, Flag flag) : m_SceneName(sceneName), m_Flag(flag) {}

    // The caption of language `langMode`; any value outside 1..4 gives the English entry.
    static std::string LangText(int langMode, const LangTable& table);

    const char* SceneName() const { return m_SceneName; }
    void OnDestroy() override;

  protected:
    void RaiseFlag();
    // Plays the button click (slot 0) when asked, destroys the popup's root object and unloads
    // its scene by name.
    void ClosePopup(bool click = true);
    // Leaves the game for the main menu: view SELECT, game mode NO, and the menu loaded in place
    // of every scene (this popup's included).
    static void ReturnToMainMenu();

  private:
    const char* m_SceneName;
    Flag m_Flag;
};
