#include "sensor/Main_Ready.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "SupervisorFixture.h"
#include "platform/render/Camera.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;
using sensor_test::SupervisorTest;

class ReadyTest : public SupervisorTest {
  protected:
    // Gateball play with a play camera behind the ball and the ball 5 m ahead of it.
    void Play(int club = 51) {
        PlayView(_GAME_MODE::GATEBALL_COURT1, club);
        Boot();
        GameObject* eye = GameObject::Create("PlayCamera");
        eye->transform()->setPosition({0.0f, 1.0f, -5.0f});
        m_Camera = eye->AddComponent<Camera>();
        GolfDocment::gObjectMgr.m_CamMain = Handle<Camera>(m_Camera);
        GolfDocment::gUser.m_UserData[0].m_BallData.m_Shot_Pos = {0.4f, 0.0f, 0.0f};
    }

    float Turn(const Handle<GameObject>& object) const {
        const Vector3 e = object->transform()->localRotation().eulerAngles();
        return e.z > 180.0f ? e.z - 360.0f : e.z;
    }

    Camera* m_Camera = nullptr;
};

// Armed in gateball play: the putter image at the ball's screen point, not turned, with the
// armed marker. Address taken: the image and the ready marker turn with the club face, and
// while the aim is set by the club the angle goes to the gateball screens.
TEST_F(ReadyTest, ClubIconFollowsTheBallAndTurnsWithTheFace) {
    Play();
    auto& data = GolfDocment::m_SenData;
    data.m_Ready_State = 1;
    Step();
    ASSERT_TRUE(Shown(m_Ready->m_ClubMesh));
    const Vector3 screen = m_Camera->WorldToScreenPoint({0.4f, 0.0f, 0.0f});
    const Vector3 at = m_Ready->m_ClubMesh->transform()->position();
    EXPECT_NEAR(at.x, screen.x, 1e-3);
    EXPECT_NEAR(at.y, screen.y, 1e-3);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Shown(m_Ready->m_ClubImg[static_cast<std::size_t>(i)]), i == 4) << i;
    }
    EXPECT_NEAR(Turn(m_Ready->m_ClubImg[4]), 0.0f, 1e-4);
    EXPECT_TRUE(Shown(m_Ready->m_Gauge_Base[0]));
    EXPECT_FALSE(Shown(m_Ready->m_Gauge_Base[1]));
    EXPECT_FALSE(Shown(m_Ready->m_Gauge_Ball));
    EXPECT_FALSE(Shown(m_Ready->m_Gauge_Dir));
    EXPECT_FALSE(Shown(m_Ready->m_NameMesh));

    const Quaternion address = Quaternion::Euler(5.0f, 30.0f, 0.0f);
    data.m_Ready_Quaternion.Set(address);
    data.m_Next_Quaternion.Set(address * Quaternion::Euler(0.0f, 0.0f, -25.0f));
    data.m_Ready_State = 2;
    GolfDocment::gPlay.m_GateBall_SetDirRot = 7.0f;
    Step();
    EXPECT_NEAR(m_Ready->m_ClubRot, -25.0f, 1e-3);
    EXPECT_NEAR(Turn(m_Ready->m_ClubImg[4]), -25.0f, 1e-3);
    EXPECT_FALSE(Shown(m_Ready->m_Gauge_Base[0]));
    EXPECT_TRUE(Shown(m_Ready->m_Gauge_Base[1]));
    EXPECT_NEAR(Turn(m_Ready->m_Gauge_Base[1]), -25.0f, 1e-3);
    EXPECT_EQ(GolfDocment::gPlay.m_GateBall_SetDirRot, 7.0f);  // not setting the aim
    GolfDocment::gPlay.m_GateBall_SetupDirection = true;
    Step();
    EXPECT_NEAR(GolfDocment::gPlay.m_GateBall_SetDirRot, -25.0f, 1e-3);

    data.m_Ready_State = 1;
    Step();
    EXPECT_NEAR(Turn(m_Ready->m_ClubImg[4]), 0.0f, 1e-4);
    EXPECT_EQ(GolfDocment::gPlay.m_GateBall_SetDirRot, 0.0f);
}

TEST_F(ReadyTest, EachClubClassHasItsImageAndOtherCodesNone) {
    Play();
    GolfDocment::m_SenData.m_Ready_State = 1;
    struct Case {
        int club;
        int image;
    };
    const std::vector<Case> cases = {
        {1, 0},  {13, 1},  {15, 1}, {23, 2},  {29, 2},  {41, 3},  {43, 3},
        {51, 4}, {60, -1}, {0, -1}, {22, -1}, {30, -1}, {44, -1}, {14, -1},
    };
    for (const Case& c : cases) {
        GolfDocment::gUser.m_UserData[0].m_BallData.m_Club = c.club;
        Step();
        ASSERT_TRUE(Shown(m_Ready->m_ClubMesh)) << c.club;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Shown(m_Ready->m_ClubImg[static_cast<std::size_t>(i)]), i == c.image)
                << c.club << " " << i;
        }
    }
}

// The group hides without an armed swing, outside play, when the ball is not READY, while a
// loading popup is open and without a player in turn.
TEST_F(ReadyTest, IconHidesUnlessAnArmedBallWaitsInPlay) {
    Play();
    auto& data = GolfDocment::m_SenData;
    auto& ball = GolfDocment::gUser.m_UserData[0].m_BallData;
    struct Case {
        const char* label;
        std::function<void()> change;
        std::function<void()> undo;
    };
    const std::vector<Case> cases = {
        {"idle", [&] { data.m_Ready_State = 0; }, [&] { data.m_Ready_State = 1; }},
        {"select view", [] { GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT; },
         [] { GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY; }},
        {"moving", [&] { ball.m_State = 11; }, [&] { ball.m_State = 10; }},
        {"loading", [] { GolfDocment::gViewDlg.m_Pop_Loading = true; },
         [] { GolfDocment::gViewDlg.m_Pop_Loading = false; }},
        {"loading 2", [] { GolfDocment::gViewDlg.m_Pop_Loading2 = true; },
         [] { GolfDocment::gViewDlg.m_Pop_Loading2 = false; }},
        {"nobody", [] { GolfDocment::gUser.UserPlay_SetSlot(-1); },
         [] { GolfDocment::gUser.UserPlay_SetSlot(0); }},
    };
    data.m_Ready_State = 1;
    for (const Case& c : cases) {
        Step();
        ASSERT_TRUE(Shown(m_Ready->m_ClubMesh)) << c.label;
        c.change();
        Step();
        EXPECT_FALSE(Shown(m_Ready->m_ClubMesh)) << c.label;
        c.undo();
    }
}

}  // namespace
