/*
 * Turns the sensor's three keys into game actions and carries out the events raised in the sensor
 * data. EventCheck_KeyButUpdate derives clicks and held keys on each pass and hands them to the
 * play or select handler, which serves an open dialog, times long presses or toggles the ready
 * state. That toggle leaves a code in m_Event_Num1, which EventCheck_SenDataUpdate takes and turns
 * into sensor commands, sounds and effects. The handlers share the key fields and
 * m_KeyBut_ClickCount, so where these are reset decides what the next click means.
 */
#include <algorithm>
#include <chrono>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/SleepService.h"
#include "sensor/BT_ManagerScript.h"
#include "sensor/Main_Senser.h"
#include "services/GameDebug.h"
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"
#include "services/SoundManager.h"
#include "shell/ActivityBridge.h"

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfSenData;
using _GolfLib::GolfUser;

namespace {

constexpr float kKeyTimesMax = 10.0f;   // s, cap of the key timer
constexpr float kKeyTimesStart = 1.0f;  // s after a sensor became active before keys count
constexpr float kLongPress = 2.0f;      // s a key is held for its long-press action
constexpr std::chrono::milliseconds kCommandPause{20};  // between commands to the sensor

// The dialogs the keys drive, found by their root objects' names and told what to do by the
// names of their methods.
constexpr const char* kExitDialog = "POP_EXIT_GAME";
constexpr const char* kClubDialog = "POP_CLUBSELECT";

// Without a SoundManager the call does nothing, so callers need no check.
void EffectEvent(int slot) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Effect_Event(slot);
    }
}

void EffectButton(int slot) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Effect_Button(slot);
    }
}

// Additive loading puts the popup's scene beside the running one, which stays loaded underneath.
void LoadPopup(const char* scene) {
    SceneManager::LoadScene(scene, LoadSceneMode::Additive);
}

// Has to list the same codes as the switch in EventCheck_SenDataUpdate: a code absent here is
// never taken, and one absent there would be cleared without effect.
bool IsEventCode(int code) {
    switch (code) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 100:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Expects both the sensor data and the manager to exist, as they are dereferenced at once.
void Main_Senser::EventCheck_KeyButUpdate(float timeMove) {
    GolfSenData& data = *m_SenData;
    const BT_ManagerScript& mgr = *m_SenMgr;
    if (mgr.HasActiveID()) {
        data.m_KeyBut_Times = std::min(data.m_KeyBut_Times + timeMove, kKeyTimesMax);
    } else {
        // Losing the active sensor restarts the one-second wait and forgets held keys, so a key
        // that was down at that moment does not turn into a click when a sensor returns.
        data.m_KeyBut_Times = 0.0f;
        data.m_KeyBut_Down1 = false;
        data.m_KeyBut_Down2 = false;
        data.m_KeyBut_Down3 = false;
    }
    // Until the wait is over the keys are not read and no handler runs. A key held through it is
    // first seen as down afterwards, and its release then counts as a click.
    if (data.m_KeyBut_Times < kKeyTimesStart) {
        return;
    }
    // A click is the release: held in the previous pass and not any more.
    const bool held1 = mgr.PressKey1();
    const bool held2 = mgr.PressKey2();
    const bool held3 = mgr.PressKey3();
    data.m_KeyBut_Click1 = data.m_KeyBut_Down1 && !held1;
    data.m_KeyBut_Click2 = data.m_KeyBut_Down2 && !held2;
    data.m_KeyBut_Click3 = data.m_KeyBut_Down3 && !held3;
    // Taken from the raw level on each pass and only after the clicks are worked out. A Down flag
    // that a long press has cleared therefore comes back while the key is still held, and its
    // release later counts as a click.
    data.m_KeyBut_Down1 = held1;
    data.m_KeyBut_Down2 = held2;
    data.m_KeyBut_Down3 = held3;
    switch (GolfDocment::gPlay.m_ViewMode.load()) {
        case _VIEW_MODE::PLAY:
            SenData_OnButKey_Play(timeMove);
            break;
        case _VIEW_MODE::SELECT:
            SenData_OnButKey_Select(timeMove);
            break;
        default:
            break;
    }
}

void Main_Senser::SenData_OnButKey_Select(float timeMove) {
    GolfSenData& data = *m_SenData;
    // An open exit dialog takes over the keys. Returning here also skips the resets below, which
    // would wipe the click count the dialog relies on.
    if (GolfDocment::gViewDlg.m_Pop_GameExit) {
        SenData_OnButKey_PopGameExit();
        return;
    }
    if (data.m_KeyBut_Down3) {
        data.m_KeyBut_DownTime3 += timeMove;
        // The limit must be exceeded: with passes of 0.5 s the fourth reaches 2.0 and does
        // nothing, the fifth opens the popup.
        if (data.m_KeyBut_DownTime3 > kLongPress) {
            data.m_KeyBut_Down3 = false;
            data.m_KeyBut_DownTime3 = 0.0f;
            data.m_KeyBut_ClickCount = 0;
            LoadPopup("PopExitGame");
        }
        return;
    }
    data.m_KeyBut_DownTime1 = 0.0f;
    data.m_KeyBut_DownTime3 = 0.0f;
    data.m_KeyBut_ClickCount = 0;
}

void Main_Senser::SenData_OnButKey_Play(float timeMove) {
    GolfSenData& data = *m_SenData;
    const _GolfLib::GolfViewDlg& dlg = GolfDocment::gViewDlg;
    if (dlg.m_Pop_GameExit) {
        SenData_OnButKey_PopGameExit();
        // Cleared on each pass with the dialog open, so time a key is held there does not count
        // towards a long press after it closes.
        data.m_KeyBut_DownTime1 = 0.0f;
        data.m_KeyBut_DownTime3 = 0.0f;
        return;
    }
    // These popups and the intro camera block the keys but leave hold times and click count as
    // they are.
    if (dlg.m_Pop_Loading2 || dlg.m_Pop_ScoreCard || dlg.m_Pop_Mulligan ||
        dlg.m_Pop_AngleCorrection1 || GolfDocment::gObjectMgr.m_Cam_IntroUse) {
        return;
    }
    GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // Keys act only while the playing user's ball is in the READY state; a missing user is handled
    // the same way, with hold times and count dropped.
    if (user == nullptr || user->m_BallData.m_State != static_cast<int>(_BALL_STATE::READY)) {
        data.m_KeyBut_DownTime1 = 0.0f;
        data.m_KeyBut_DownTime3 = 0.0f;
        data.m_KeyBut_ClickCount = 0;
        return;
    }
    if (dlg.m_Pop_ClubSelect) {
        SenData_OnButKey_Play_ClubSelect();
    } else {
        SenData_OnButKey_Play_Normal(timeMove, *user);
    }
}

void Main_Senser::SenData_OnButKey_PopGameExit() {
    // If the dialog's flag is set but no object of that name is found, the click has no effect and
    // is not counted.
    GameObject* dialog = GameObject::Find(kExitDialog);
    if (dialog == nullptr) {
        return;
    }
    GolfSenData& data = *m_SenData;
    int& answer = GolfDocment::gPlay.m_GameExit_KeyNum;
    if (data.m_KeyBut_Click1 || data.m_KeyBut_Click3) {
        // The first click is the release of the long press that opened the dialog.
        data.m_KeyBut_ClickCount += 1;
        // Click 1 is only counted; from click 2 on each one flips the answer between 0 and 1.
        if (data.m_KeyBut_ClickCount >= 2) {
            EffectButton(2);
            answer = answer == 0 ? 1 : 0;
        }
    } else if (data.m_KeyBut_Click2) {
        // Answer 0 confirms and any other value declines.
        dialog->SendMessage(answer != 0 ? "Button_ClickNo" : "Button_ClickYes");
    }
}

void Main_Senser::SenData_OnButKey_Play_ClubSelect() {
    GameObject* dialog = GameObject::Find(kClubDialog);
    if (dialog == nullptr) {
        return;
    }
    GolfSenData& data = *m_SenData;
    if (data.m_KeyBut_Click1 || data.m_KeyBut_Click3) {
        data.m_KeyBut_ClickCount += 1;
        // As in the exit dialog, the first click belongs to the long press that opened this one
        // and moves nothing.
        if (data.m_KeyBut_ClickCount >= 2) {
            EffectButton(2);
            // If keys 1 and 3 are released in the same pass, key 1 decides and the selection moves
            // back.
            dialog->SendMessage(data.m_KeyBut_Click1 ? "SenButKey_MovePrev" : "SenButKey_MoveNext");
        }
    } else if (data.m_KeyBut_Click2) {
        dialog->SendMessage("SenButKey_MoveSlect");
    }
}

// Handles long presses of keys 1 and 3 first, then a click of key 2 as the ready button. A long
// press that fires ends the pass, so it cannot also toggle the ready state.
void Main_Senser::SenData_OnButKey_Play_Normal(float timeMove, GolfUser& user) {
    GolfSenData& data = *m_SenData;
    // Key 1 goes first: while both are held, only its time grows.
    if (data.m_KeyBut_Down1) {
        data.m_KeyBut_DownTime1 += timeMove;
        if (data.m_KeyBut_DownTime1 > kLongPress) {
            data.m_KeyBut_Down1 = false;
            data.m_KeyBut_DownTime1 = 0.0f;
            data.m_KeyBut_ClickCount = 0;
            // Only these four modes open the club popup; elsewhere the long press merely resets
            // its timer and count.
            switch (GolfDocment::gPlay.m_GameMode.load()) {
                case _GAME_MODE::GAME_STROKE:
                case _GAME_MODE::GAME_LONG:
                case _GAME_MODE::STROKE_PUTTING:
                case _GAME_MODE::STROKE_APPROACH:
                    LoadPopup("PopClubSelect");
                    break;
                default:
                    break;
            }
            return;
        }
    } else if (data.m_KeyBut_Down3) {
        data.m_KeyBut_DownTime3 += timeMove;
        if (data.m_KeyBut_DownTime3 > kLongPress) {
            data.m_KeyBut_Down3 = false;
            data.m_KeyBut_DownTime3 = 0.0f;
            data.m_KeyBut_ClickCount = 0;
            LoadPopup("PopExitGame");
            return;
        }
    } else {
        data.m_KeyBut_DownTime1 = 0.0f;
        data.m_KeyBut_DownTime3 = 0.0f;
        data.m_KeyBut_ClickCount = 0;
    }

    // Also reached while key 1 or 3 is held below the limit, so key 2 still works then.
    const _GolfLib::GolfViewDlg& dlg = GolfDocment::gViewDlg;
    if (dlg.m_Pop_BlueTooth1 || dlg.m_Pop_Info01 || dlg.m_PopOpiton_Putting ||
        dlg.m_PopOpiton_Type01 || dlg.m_Pop_Result1 || dlg.m_Pop_Mulligan ||
        dlg.m_Pop_GateBall_Board || dlg.m_Pop_GameExit || !data.m_KeyBut_Click2) {
        return;
    }

    _GameLib::GameDebug::Log("레디 버튼 : START");
    // The shot state and the ready pose are cleared for both directions of the toggle, before the
    // state itself changes.
    data.m_Ready_CheckTimes.store(0.0f);
    data.m_Shot_State.store(0);
    data.m_Shot_TimeCount.store(0.0);
    data.m_Ready_Pos.Set(Vector3::zero());
    data.m_Ready_PitchYawRoll.Set(Vector3::zero());
    data.m_Ready_Quaternion.Set(Quaternion::identity());
    data.m_Ready_QuaternionInverse.Set(Quaternion::identity());
    // Any non-zero ready state is disarmed and raises event 2; from 0 the sensor is armed with
    // event 1.
    if (data.m_Ready_State.load(std::memory_order_acquire) != 0) {
        data.Ready_Disarm();
        data.m_Event_Num1.store(2, std::memory_order_release);
    } else {
        // The count goes up when the sensor is armed, not when a ball is hit.
        data.m_ShotCount.fetch_add(1);
        data.m_ReadyQuat_Angle.Set(Vector3::zero());
        data.m_ReadyQuat_AngleMove1.Set(Vector3::zero());
        data.m_ReadyQuat_AngleMove2.Set(Vector3::zero());
        data.Move_DataClear();
        data.m_Event_Num1.store(1, std::memory_order_release);
        // Stored last: the worker takes the armed state, and with it the cleared record.
        data.Ready_Arm();
        TTS_TargetDistance(user);
    }
    _GameLib::GameDebug::Log("레디 버튼 : END");
}

void Main_Senser::EventCheck_SenDataUpdate() {
    GolfSenData& data = *m_SenData;
    int code = data.m_Event_Num1.load(std::memory_order_acquire);
    if (!IsEventCode(code)) {
        return;  // nothing pending, or a code this handler does not know: left as it is
    }
    // Cleared only if still the code read: one raised meanwhile waits for the next pass.
    if (!data.m_Event_Num1.compare_exchange_strong(code, 0, std::memory_order_acq_rel)) {
        return;
    }
    BT_ManagerScript& mgr = *m_SenMgr;
    _GolfLib::GolfVideoMgr& video = GolfDocment::gWebVideo;
    switch (code) {
        case 1:
            // The calling thread waits after each command, so this event takes at least 40 ms
            // before its sound.
            mgr.RequestMotionData();
            SleepService::Sleep(kCommandPause);
            mgr.SetReadyLED_Off();
            SleepService::Sleep(kCommandPause);
            EffectEvent(6);
            // Only gate ball practice with the video option on and the video active starts a
            // capture; a running replay is switched off first.
            if (GolfDocment::gPlay.m_GameMode.load() == _GAME_MODE::GATEBALL_PRACTICE1 &&
                GolfDocment::gOption.m_Video_Active && video.m_Active) {
                video.m_RePlay_Active = false;
                video.m_Capture_Save = true;
                video.Capture_SetShotNum(-1);
            }
            break;
        case 2:
            mgr.StopMotionData();
            SleepService::Sleep(kCommandPause);
            mgr.SetReadyLED_Off();
            EffectEvent(5);
            // Capture and replay are switched off here whatever the game mode, unlike event 1,
            // which sets them in one mode only.
            video.m_Capture_Save = false;
            video.m_RePlay_Active = false;
            break;
        case 3:
            mgr.SetReadyLED_On();
            if (SoundManager* sound = SoundManager::Instance()) {
                sound->Voice_Ready();
            }
            break;
        case 4:
            mgr.StopMotionData();
            break;
        case 5:
            EffectEvent(1);
            break;
        case 6:
            mgr.RunningBall();
            break;
        // Sends the same commands as event 2 but with another sound and a miss effect, and leaves
        // the video flags alone.
        case 100:
            mgr.StopMotionData();
            SleepService::Sleep(kCommandPause);
            mgr.SetReadyLED_Off();
            EffectEvent(9);
            Resources::Instantiate("Effect/Miss/Miss01");
            break;
        // Not reached, since IsEventCode lets through only the codes above.
        default:
            break;
    }
}

void Main_Senser::TTS_TargetDistance(const GolfUser& user) {
    if (PlatformInfo::Kind() == PlatformKind::DevelopmentHost) {
        return;
    }
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    // Both options must be on; with either one off nothing is spoken.
    if (!option.m_PuttingPractice_DistanceRandom || !option.m_TTS_TargetDistance) {
        return;
    }
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    if (hole == nullptr) {
        return;
    }
    float distance =
        _GolfLib::GolfUtil::Distance3D_XZ(user.m_BallData.m_Move_Pos, hole->m_HoleCup_Average);
    // The distance is treated as metres: unit 2 converts it to feet, unit 1 to yards, and any
    // other value leaves it. The unit is passed on with the number, so the phrase has to get both
    // from here.
    const int unit = option.m_DistUnit;
    if (unit == 2) {
        distance = _GolfLib::GolfUtil::MeterToFeet(distance);
    } else if (unit == 1) {
        distance = _GolfLib::GolfUtil::MeterToYard(distance);
    }
    TTS_TargetDistance_Android(_GolfLib::GolfLangString::TTS_TargetDistance(
        GolfDocment::gPlay.GetLangMode(), distance, unit));
}

void Main_Senser::TTS_TargetDistance_Android(const std::string& text) {
    // The target-distance phrase has no Chinese traditional text: it is spoken in English.
    ActivityBridge::Speak(ActivityBridge::SpeechLanguage(GolfDocment::gPlay.GetLangMode(), false),
                          text);
}
