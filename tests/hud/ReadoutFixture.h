#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "kit/WidgetKit.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/os/AppPaths.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"
#include "support/Harness.h"
#include "support/TestFolder.h"

namespace readout_test {

using _GolfLib::_BALL_STATE;
using _GolfLib::_GOLF_CLUB;
using _GolfLib::GolfDocment;
using _GolfLib::GolfTempData01;

inline constexpr const char* kRig = "ReadoutRig";
inline constexpr const char* kButtonClip = "Button01";  // button click, slot 0

// The read-out panels on a canvas of their own, in a scene built by name so that their start
// steps run once the whole scene is there. The records are set by hand: course 11000's first
// hole with its cup marker at (0, 0.1, 0), slot 0 playing a putter at a READY ball. No frame
// clock runs: each frame sets GolfPlay::m_TimeMove itself.
class ReadoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AppPaths::SetDataFolder(m_Data.string());
        GolfDocment::Reset();
        SoundManager::CreateService();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(11000);
        GolfDocment::gCourse.Hole_SetSelect(0);
        GolfDocment::gCourse.CourseData_GetSelectHole()->m_HoleCup_Average = {0.0f, 0.1f, 0.0f};
        User().Enable_SetPlay(true);
        GolfDocment::gUser.UserPlay_SetSlot(0);
        Ball().SetClub(static_cast<int>(_GOLF_CLUB::PUTTER));
        SetReady(true);
        GolfDocment::gOption.m_DistUnit = 0;
    }

    static _GolfLib::GolfUser& User() { return *GolfDocment::gUser.UserData_GetSlot(0); }
    static _GolfLib::GolfBall& Ball() { return User().GetBallData(); }
    static void SetReady(bool ready) {
        Ball().SetState(static_cast<int>(ready ? _BALL_STATE::READY : _BALL_STATE::MOVE));
    }
    // Appends a result to the practice list.
    static void AddResult(const GolfTempData01& record) {
        GolfDocment::gTempMgr.PutResult_ListAdd(record);
    }

    // Builds the rig with what `add` puts on its canvas, and runs the frame of their start.
    void Build(const std::function<void(Transform*)>& add) {
        SceneManager::Register(kRig, [add] {
            GameObject* canvas = WidgetKit::CreateCanvasRoot("Canvas", WidgetKit::kScreenOrder);
            add(canvas->transform());
        });
        ASSERT_TRUE(h_.LoadScene(kRig));
        Frame(0.0f);
        h_.ClearSounds();
    }
    // A panel object as a mode scene places it, at `position` from the screen's centre.
    static GameObject* PanelObject(Transform* canvas, const char* name, Vector2 position = {}) {
        return WidgetKit::AddWidget(canvas, {.name = name, .position = position})->gameObject();
    }
    // One frame of `seconds`, on the game's clock and the platform's.
    void Frame(float seconds = 1.0f / 60.0f, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            GolfDocment::gPlay.m_TimeMove = seconds;
            h_.Step(1, seconds);
        }
    }
    int Clicks() const {
        int n = 0;
        for (const std::string& clip : h_.PlayedClips()) {
            n += clip == kButtonClip ? 1 : 0;
        }
        return n;
    }
    static std::string TextOf(const Handle<Text>& text) {
        return text.get() != nullptr ? text.get()->text() : "<none>";
    }
    static bool Shown(const Handle<GameObject>& object) {
        return object.get() != nullptr && object.get()->activeInHierarchy();
    }

    TestFolder m_Data{"tovarix_readout"};
    Harness h_;
};

}  // namespace readout_test
