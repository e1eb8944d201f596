/*
 * Decides each frame from the view mode whether the tab button is visible, and builds the entry
 * list anew at each click that opens it. List_Close is the common way back to a closed list: the
 * frame rules call it when the menu is not allowed, and every button handler calls it before doing
 * its own work. Start has to measure the tab through List_Init first, since the entry positions
 * derive from m_ListMoveX.
 */
#include "sensor/Main_Menu.h"

#include <array>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/RectTransform.h"
#include "services/SoundManager.h"

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

namespace {

// A handle that yields no object is passed over, so widgets may be absent.
void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

// Modes whose play screens have their own menus: putting practice, the mini putting games,
// stroke play, long drive and the approach game.
bool ModeWithoutTab(_GAME_MODE mode) {
    switch (mode) {
        case _GAME_MODE::PUTTING_PRACTICE:
        case _GAME_MODE::MINI_PUTSHORT:
        case _GAME_MODE::MINI_PUTLONG:
        case _GAME_MODE::GAME_STROKE:
        case _GAME_MODE::GAME_LONG:
        case _GAME_MODE::STROKE_APPROACH:
            return true;
        default:
            return false;
    }
}

// With a single sensor there is nothing to assign, so the entry needs at least two.
bool SeveralSensors() {
    return GolfDocment::m_SenInfo.m_BlueTooth_SensorList.size() > 1;
}

}  // namespace

void Main_Menu::Start() {
    List_Init();
}

void Main_Menu::Update() {
    List_Update();
}

void Main_Menu::List_Init() {
    List_Close();
    const GameObject* tab = m_ObjTab.get();
    const RectTransform* rect = tab != nullptr ? tab->GetComponent<RectTransform>() : nullptr;
    // Without a tab or rectangle the base is 0, and entries then sit just 2 units apart.
    m_ListMoveX = rect != nullptr ? 2.0f * rect->rect().x : 0.0f;
}

void Main_Menu::List_Close() {
    m_ListShow = false;
    SetShown(m_ObjOption, false);
    SetShown(m_ObjSenser, false);
    SetShown(m_ObjPrev, false);
    SetShown(m_ObjExit, false);
}

void Main_Menu::List_Update() {
    switch (GolfDocment::gPlay.m_ViewMode.load()) {
        case _VIEW_MODE::UPDATE:
        case _VIEW_MODE::SETUP:
            SetShown(m_ObjTab, false);
            List_Close();
            break;
        // Hides the tab but leaves an open list as it is, unlike the two modes above.
        case _VIEW_MODE::SELECT:
            SetShown(m_ObjTab, false);
            break;
        case _VIEW_MODE::PLAY:
            List_PlayRule();
            break;
        default:
            break;
    }
}

// Runs every frame in the play view, so a list left open closes as soon as one condition fails.
// When all hold, just the tab is shown and the list keeps its state.
void Main_Menu::List_PlayRule() {
    const _GolfLib::GolfViewDlg& dlg = GolfDocment::gViewDlg;
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // Without a play user the ball does not block the menu.
    const bool ballNotReady =
        user != nullptr && user->m_BallData.m_State != static_cast<int>(_BALL_STATE::READY);
    if (dlg.m_Pop_ScoreCard || dlg.m_Pop_Loading ||
        GolfDocment::m_SenData.m_Ready_State.load(std::memory_order_acquire) != 0 || ballNotReady ||
        ModeWithoutTab(GolfDocment::gPlay.m_GameMode.load())) {
        SetShown(m_ObjTab, false);
        List_Close();
        return;
    }
    SetShown(m_ObjTab, true);
}

void Main_Menu::ButClick_Tab() {
    SoundManager::PlayButton(0);
    // Taken before List_Close, which clears m_ListShow; read afterwards, a second click would open
    // the list again instead of closing it.
    const bool open = !m_ListShow;
    List_Close();
    m_ListShow = open;
    if (!open) {
        return;
    }
    bool option = false;
    bool senser = false;
    bool exit = false;
    switch (GolfDocment::gPlay.m_ViewMode.load()) {
        case _VIEW_MODE::SELECT:
            option = true;
            exit = true;
            senser = SeveralSensors();
            break;
        case _VIEW_MODE::PLAY:
            exit = true;
            senser = SeveralSensors();
            break;
        default:
            break;
    }
    const GameObject* tab = m_ObjTab.get();
    const Vector3 from = tab != nullptr ? tab->transform()->localPosition() : Vector3::zero();
    // In list order; the back entry is never offered.
    const std::array<std::pair<const Handle<GameObject>*, bool>, 4> entries{{
        {&m_ObjOption, option},
        {&m_ObjSenser, senser},
        {&m_ObjPrev, false},
        {&m_ObjExit, exit},
    }};
    int n = 0;
    for (const auto& [entry, shown] : entries) {
        GameObject* go = entry->get();
        if (!shown || go == nullptr) {
            continue;
        }
        // The slot number grows for shown entries only, so hidden ones leave no gap. With
        // m_ListMoveX at -100 the step is -102: in the select view with two sensors, option,
        // senser and exit land at -102, -204 and -306 from the tab. With one sensor, exit moves up
        // to -204.
        n += 1;
        go->SetActive(true);
        go->transform()->setLocalPosition(
            {from.x + static_cast<float>(n) * (m_ListMoveX - 2.0f), from.y, from.z});
    }
}

void Main_Menu::ButClick_Option() {
    SoundManager::PlayButton(0);
    List_Close();
    // The view may have changed since the list was opened, so the mode is tested again; outside
    // the select view the click just closes the list.
    if (GolfDocment::gPlay.m_ViewMode.load() == _VIEW_MODE::SELECT) {
        SceneManager::LoadScene("OptionMain", LoadSceneMode::Additive);
    }
}

void Main_Menu::ButClick_Senser() {
    SoundManager::PlayButton(0);
    List_Close();
    // Additive loading puts the popup on top and keeps the current scene loaded.
    SceneManager::LoadScene("PopBlueTooth2", LoadSceneMode::Additive);
}

void Main_Menu::ButClick_Prev() {
    SoundManager::PlayButton(0);
    List_Close();
}

void Main_Menu::ButClick_Exit() {
    SoundManager::PlayButton(0);
    List_Close();
    SceneManager::LoadScene("PopExitGame", LoadSceneMode::Additive);
}
