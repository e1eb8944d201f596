/*
 * Prepares a practice screen with live video on which tests drive the replay button and the camera
 * panel by a simulated pointer. VideoPanelTest first fills the shared GolfDocment records, then
 * loads a scene whose builder wires the widgets to GameModeDlg_Video and GameModeDlg_VideoView.
 * Tests act through PointerTo and learn from the option file whether a setting was saved.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "hud/GameModeDlg_Video.h"
#include "hud/GameModeDlg_VideoView.h"
#include "kit/WidgetKit.h"
#include "model/GolfBallState.h"
#include "model/GolfGameMode.h"
#include "model/GolfOption.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/camera/WebCamTexture.h"
#include "platform/input/InputFeed.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UiFixture.h"

namespace hud_test {

using _GolfLib::GolfDocment;

inline constexpr const char* kPanelsScene = "VideoPanelsFixture";

// A practice screen carrying the replay button and a 320 x 240 live camera panel whose lower
// left corner is at (100, 300), over two synthetic cameras; the player stands at a ready ball
// in gateball practice with video on and a replay window of the last shot.
class VideoPanelTest : public ui_test::UiTest {
  protected:
    // With anchor and pivot both at (0, 0), the panel covers x from 100 to 420 and y from 300 to
    // 540.
    static constexpr Vector2 kViewMin{100.0f, 300.0f};
    static constexpr Vector2 kViewSize{320.0f, 240.0f};

    void SetUp() override {
        UiTest::SetUp();
        // Saves go into the test's own data folder, where Saved() looks for them. The next line
        // copies m_CamNum, so a derived fixture has to change it before this SetUp runs.
        GolfDocment::gOption.m_FileName = (m_Data / "Option.txt").string();
        GolfDocment::gOption.m_Video_CamNum = m_CamNum;
        // The synthetic cameras must be in place before devices() is read below, or the list would
        // not hold them.
        m_Harness->UseSyntheticCamera(2);
        auto& video = GolfDocment::gWebVideo;
        video.m_Active = true;
        video.m_WebCamDevices = WebCamTexture::devices();
        video.m_WebCamTexture = std::make_shared<WebCamTexture>(320, 240, 30);
        video.m_WebCamTexture->Play();
        video.m_RePlay_Active = true;
        GolfDocment::gOption.m_Video_Active = true;
        GolfDocment::gViewDlg.m_Pop_ScoreCard = false;
        GolfDocment::gViewDlg.m_Pop_Video1 = false;
        GolfDocment::gViewDlg.m_Pop_ClubAnalysis = false;
        GolfDocment::m_SenData.m_Ready_State = 0;
        GolfDocment::gPlay.m_GameMode = _GolfLib::_GAME_MODE::GATEBALL_PRACTICE1;
        GolfDocment::gUser.UserPlay_SetSlot(0);
        GolfDocment::gUser.m_UserData[0].m_BallData.m_State =
            static_cast<int>(_GolfLib::_BALL_STATE::READY);
        // Registering stores the builder, which runs in LoadSceneNow, when the records above are
        // already filled.
        SceneManager::Register(kPanelsScene, [] {
            using namespace WidgetKit;
            GameObject* root = CreateCanvasRoot("GAMEPLAY_GATEBALLPRACTICE1", kScreenOrder);
            const ButtonParts replay =
                AddButton(root->transform(), {.name = "RePlay", .position = {500.0f, -250.0f}},
                          kButtonColor, {.text = "Replay"}, [] {});
            // Both components sit on the root and reach their widgets through handles, so SetUp
            // can fetch them from the root by its name afterwards.
            auto* button = root->AddComponent<GameModeDlg_Video>();
            button->m_Mesh = Handle<GameObject>(replay.button->gameObject());
            replay.button->onClick().AddListener(
                Calls(button, &GameModeDlg_Video::ButClick_RePlay));
            RectTransform* panel = AddWidget(root->transform(), {.name = "VideoView",
                                                                 .anchor = {0.0f, 0.0f},
                                                                 .position = kViewMin,
                                                                 .size = kViewSize});
            panel->setPivot({0.0f, 0.0f});
            RectTransform* image =
                AddWidget(panel->transform(), {.name = "Image", .stretch = true});
            auto* view = root->AddComponent<GameModeDlg_VideoView>();
            view->m_Mesh = Handle<GameObject>(panel->gameObject());
            view->m_ViewImage = Handle<RawImage>(image->gameObject()->AddComponent<RawImage>());
            view->m_ViewImageRect = Handle<RectTransform>(image);
        });
        ASSERT_TRUE(SceneManager::LoadSceneNow(kPanelsScene));
        m_Harness->Step();
        GameObject* root = GameObject::Find("GAMEPLAY_GATEBALLPRACTICE1");
        ASSERT_NE(root, nullptr);
        m_Button = root->GetComponent<GameModeDlg_Video>();
        m_View = root->GetComponent<GameModeDlg_VideoView>();
    }

    // Position and button are set before the one step, so both count for the same frame. Two calls
    // with held true at different points make a drag, and a call with false releases it.
    void PointerTo(Vector2 at, bool held) {
        InputFeed::MouseMove(at);
        InputFeed::MouseButton(0, held);
        m_Harness->Step();
    }
    bool Saved() const { return DataExists("Option.txt"); }
    // Lets a test look for a later save. Removing a file that does not exist is no error, so this
    // may come before the first save.
    void ForgetSave() const { std::filesystem::remove(m_Data / "Option.txt"); }

    GameModeDlg_Video* m_Button = nullptr;
    GameModeDlg_VideoView* m_View = nullptr;
    int m_CamNum = 0;  // the camera option the panel starts with
};

}  // namespace hud_test
