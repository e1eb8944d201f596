#pragma once

#include <array>
#include <cstddef>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"
#include "ui/UiPopup.h"

// A tabbed guide popup: a title, N tab buttons with a selection marker that takes the chosen
// button's world position, and one view per tab of which exactly one is shown. Title and tab
// captions are written once at the start for the interface language.
template <std::size_t N>
class GuidePopup : public UiPopup {
  public:
    static constexpr int kTabs = static_cast<int>(N);

    Handle<Text> m_Title_Cap;
    std::array<Handle<GameObject>, N> m_Tab_ButMesh{};
    std::array<Handle<Text>, N> m_Tab_ButCap{};
    Handle<GameObject> m_Tab_SelMesh;
    std::array<Handle<GameObject>, N> m_View_Mesh{};

    void ButClick_TabSel(int tab) {
        SoundManager::PlayButton(0);
        SelectTab(tab);
    }
    void ButClick_Exit() { ClosePopup(); }
    // Shows view `tab` and hides the others, without sound and without moving the marker.
    void SetTabPage(int tab) {
        for (int i = 0; i < kTabs; ++i) {
            if (GameObject* view = m_View_Mesh[static_cast<std::size_t>(i)].get()) {
                view->SetActive(i == tab);
            }
        }
    }
    void Title_Init() {
        Text::SetText(m_Title_Cap, LangText(_GolfLib::GolfDocment::gPlay.GetLangMode(), m_Title));
    }
    void Tab_Init() {
        const int lang = _GolfLib::GolfDocment::gPlay.GetLangMode();
        for (std::size_t i = 0; i < N; ++i) {
            Text::SetText(m_Tab_ButCap[i], LangText(lang, m_Tabs[i]));
        }
    }
    void View_Init() {}
    void Msg_Init() {}
    void Button_Init() {}
    void Title_Update() {}
    void Tab_Update() {}
    void View_Update() {}
    void Msg_Update() {}
    void Button_Update() {}

  protected:
    GuidePopup(const char* sceneName, Flag flag, const LangTable& title,
               const std::array<LangTable, N>& tabs)
        : UiPopup(sceneName, flag), m_Title(title), m_Tabs(tabs) {}

    // Moves the marker onto tab button `tab` and shows its view.
    void SelectTab(int tab) {
        if (tab < 0 || tab >= kTabs) {
            return;
        }
        GameObject* marker = m_Tab_SelMesh.get();
        GameObject* button = m_Tab_ButMesh[static_cast<std::size_t>(tab)].get();
        if (marker != nullptr && button != nullptr) {
            marker->transform()->setPosition(button->transform()->position());
        }
        SetTabPage(tab);
    }
    // The popup's start for a guide that opens on `tab`.
    void GuideStart(int tab) {
        Title_Init();
        Tab_Init();
        View_Init();
        Msg_Init();
        Button_Init();
        SelectTab(tab);
        RaiseFlag();
    }

  private:
    const LangTable& m_Title;
    const std::array<LangTable, N>& m_Tabs;
};
