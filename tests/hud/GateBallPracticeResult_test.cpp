/*
 * Plays one real practice shot from the menu to the result rows. The fixture taps its way into
 * practice and waits for the loader; the test then pulls the touch swing, waits for the shot's
 * record in PutResult_List, and compares the rows with that record once the ball is ready again.
 * Waiting is done in bounded loops, and each is followed by a check that its condition was met.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gateball/GamePlay_GateBallPractice1.h"
#include "gateball/GameSelect01.h"
#include "gateball/MenuFixture.h"
#include "hud/GameModeDlg_Result4.h"
#include "model/GolfBallState.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Text.h"
#include "play/GamePlay_Base.h"
#include "services/GolfUtil.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUtil;

constexpr const char* kResult4 = "GAMEPLAY_GATEBALLPRACTICE1/HudPanels/Result4Holder";

// Gateball practice from the main menu over the persistent main root as the shell builds it,
// played with the touch swing.
class PracticeResultTest : public MenuFixture {
  protected:
    // The play root has to exist before the menu starts practice, since Loaded() looks for the
    // GamePlay_Base object. The result panel is fetched last, when loading has finished.
    void SetUp() override {
        MenuFixture::SetUp();
        std::filesystem::create_directories(Play("Loading"));
        BuildPlayRoot();
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
        ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Practice"));
        // At most 2000 steps of 0.5 s, so a load that hangs ends in the failed check below and not
        // in an endless loop.
        for (int guard = 0; guard < 2000 && !Loaded(); ++guard) {
            h_.Step(1, 0.5f);
        }
        ASSERT_TRUE(Loaded());
        m_Result = Find<GameModeDlg_Result4>(kResult4);
        ASSERT_NE(m_Result, nullptr);
    }
    static bool Loaded() {
        const auto* loader = Find<GamePlay_Base>("GamePlay_Base");
        return loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState;
    }
    static bool BallReady() {
        const auto* user = GolfDocment::gUser.UserData_GetPlayUser();
        return user != nullptr &&
               user->GetBallData().GetState() == static_cast<int>(_BALL_STATE::READY);
    }
    // The panel counts as up when its body is active together with its parents and its slide has
    // ended; during the slide the rows are not yet at rest.
    bool ResultUp() const {
        const GameObject* body = m_Result->m_Mesh.get();
        return body != nullptr && body->activeInHierarchy() && !m_Result->m_AniUse;
    }
    // Builds the text a row should show, unit markup included, from a distance in metres.
    static std::string Yards(float metres) {
        return FormatNumber(GolfUtil::MeterToYard(metres), "0.00") + " <size=20>yd</size>";
    }

    GameModeDlg_Result4* m_Result = nullptr;
};

TEST_F(PracticeResultTest, TheNextReadyBallShowsTheShotsResultRows) {
    bool pulled = false;
    // The swing may not be accepted in the first frames, so it is tried once a frame, up to 1800
    // times, with a step after each failed try.
    for (int frame = 0; frame < 60 * 30 && !pulled; ++frame) {
        pulled = PullTouchSwing();
        if (!pulled) {
            h_.Step();
        }
    }
    ASSERT_TRUE(pulled);
    auto& list = GolfDocment::gTempMgr.PutResult_List;
    for (int frame = 0; frame < 60 * 30 && list.empty(); ++frame) {
        h_.Step();
    }
    // One shot has to leave exactly one record; the rows are compared with this one later.
    ASSERT_EQ(list.size(), 1u);
    // The stopped ball waits through the handover with the rows away.
    EXPECT_FALSE(BallReady());
    EXPECT_FALSE(m_Result->m_MeshShow);
    // Waits for both together, since the ball can be ready while the panel is still sliding in.
    for (int frame = 0; frame < 60 * 10 && !(BallReady() && ResultUp()); ++frame) {
        h_.Step();
    }
    ASSERT_TRUE(BallReady());
    ASSERT_TRUE(ResultUp());
    const auto& record = list.back();
    // Makes sure the ball really rolled, so the row comparison is not made on a distance near
    // zero.
    EXPECT_GT(record.m_Stop_DistMove, 0.5f);
    // Unit 1 is the one Yards() writes; with another unit the expected texts below would not fit.
    EXPECT_EQ(GolfDocment::gOption.m_DistUnit, 1);
    EXPECT_EQ(h_.TextOf(std::string(kResult4) + "/Result4/Row0/Value"),
              Yards(record.m_Stop_DistMove));
    EXPECT_EQ(h_.TextOf(std::string(kResult4) + "/Result4/Row1/Value"),
              Yards(record.m_Stop_DistRemain));

    // The tempo row answers only with sensor play on.
    h_.ClearSounds();
    const std::string tempo = std::string(kResult4) + "/Result4/Row3";
    ASSERT_TRUE(h_.TapWidget(tempo));
    EXPECT_FALSE(GolfDocment::gOption.m_TTS_SwingTempo);
    EXPECT_EQ(Clicks(), 0);
    // The same tap now toggles the setting, clicks once and recolours the row, so the link flag
    // alone made the first tap do nothing.
    GolfDocment::gOption.m_BlueTooth_LinkPlay = true;
    ASSERT_TRUE(h_.TapWidget(tempo));
    EXPECT_TRUE(GolfDocment::gOption.m_TTS_SwingTempo);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(m_Result->m_Tempo[1].get()->color(), m_Result->m_Color1);
}

}  // namespace
