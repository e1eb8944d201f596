#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "UiFixture.h"
#include "hud/GamePlay_ClubAnalysis.h"
#include "model/GolfOption.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/RawImage.h"
#include "ui/PopVideo1.h"

namespace ui_test {

inline constexpr const char* kPracticeFixture = "VideoPracticeFixture";

// A practice screen and a club-analysis dialog for the replay to open on, and a ring whose
// entries each carry their own slot number in the red of pixel (0, 0).
class PopVideo1Test : public UiTest {
  protected:
    static constexpr int kStart = 70;  // the window wraps past entry 99
    static constexpr int kCount = 41;

    void SetUp() override {
        UiTest::SetUp();
        GolfDocment::gOption.m_FileName = (m_Data / "Option.txt").string();
        SceneManager::Register(kPracticeFixture, [] {
            GameObject::Create(PopVideo1::kMainInterfaceName);
            GameObject* analysis = GameObject::Create(PopVideo1::kClubAnalysisName);
            auto* dialog = analysis->AddComponent<GamePlay_ClubAnalysis>();
            // Gives each panel handle of the dialog a real object, so none is left empty.
            for (Handle<GameObject>& panel : dialog->m_DialogMesh) {
                GameObject* p = GameObject::Create("Panel");
                p->transform()->SetParent(analysis->transform(), false);
                panel = Handle<GameObject>(p);
            }
        });
        ASSERT_TRUE(SceneManager::LoadSceneNow(kPracticeFixture));
        GolfDocment::gUser.UserPlay_SetSlot(0);
        auto& video = GolfDocment::gWebVideo;
        for (int slot = 0; slot < _GolfLib::GolfVideoMgr::kCaptureCount; ++slot) {
            auto& entry = video.m_Capture_Data[static_cast<std::size_t>(slot)];
            entry.m_Texture = Texture2D::Create(8, 6);
            entry.m_Texture->Fill(Color(0.2f, 0.6f, 0.3f, 1.0f));
            // The slot is narrowed to eight bits, so the marks stay distinct only while the ring
            // has at most 256 entries.
            entry.m_Texture->SetPixel32(0, 0, Color32{static_cast<std::uint8_t>(slot), 0, 0, 255});
        }
        video.m_RePlay_Start = kStart;
        video.m_RePlay_Count = kCount;
        video.m_RePlay_Active = true;
        // A fixed 0.25 s per frame lets timed effects be counted in steps.
        GolfDocment::gPlay.m_TimeMove = 0.25f;
        m_Harness->Step();
    }

    PopVideo1* OpenReplay(bool automatic) {
        // Has to be set before opening, because the popup settles what it shows at its start.
        GolfDocment::gWebVideo.m_RePlay_Auto = automatic;
        return Open<PopVideo1>(PopVideo1::kSceneName);
    }
    // The ring slot the picture shows; none without a picture.
    static std::optional<int> ShownSlot(const PopVideo1& pop) {
        if (pop.PictureTexture() == nullptr) {
            return std::nullopt;
        }
        return pop.PictureTexture()->GetPixel32(0, 0).r;
    }
    static int SlotOfFrame(int frame) {
        // Frame 0 is slot 70, frame 30 wraps to slot 0 and the last frame, 40, is slot 10.
        return _GolfLib::GolfVideoMgr::Capture_GetRangeSlot(kStart + frame);
    }
    // The options as the file holds them.
    static std::unique_ptr<_GolfLib::GolfOption> Saved() {
        // Loads into a new object, so the values come from the file and not from the options in
        // memory.
        auto saved = std::make_unique<_GolfLib::GolfOption>();
        saved->FileLoad();
        return saved;
    }
    static void Press(Vector2 at) {
        // The pointer moves before the button goes down, so the press begins at the given place.
        // The caller still has to step a frame.
        InputFeed::MouseMove(at);
        InputFeed::MouseButton(0, true);
    }
    static void Release() { InputFeed::MouseButton(0, false); }
};

}  // namespace ui_test
