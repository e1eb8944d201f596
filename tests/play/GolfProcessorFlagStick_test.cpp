/*
 * Steps the flag stick processor through single frames on a prepared green and checks the cloth
 * texture, whether the stick stands or is pulled, and which putt chance marker shows. The ball
 * tests go through BallOn, which places the ball, picks club and state and runs one frame, so the
 * assertions after it read that frame's outcome. Mode, view, hole and player live in GolfDocment
 * globals and have to be set before the frame that is meant to see them. Some tests build on the
 * flag left by the frame before, so the order of their BallOn calls matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GreenWorld.h"
#include "model/GolfCompile.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "play/GolfProcessorFlagStick.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_COMPILE_COMPANY;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::_GOLF_CLUB;
using green_test::BallAt;
using green_test::ExpectNear;

class FlagStickTest : public green_test::GreenWorld {
  protected:
    void SetUp() override {
        GreenWorld::SetUp();
        flag_ = Processor<GolfProcessorFlagStick>("GolfFlagStick");
        ASSERT_NE(flag_, nullptr);
        // Par is fixed so that strokes left are par minus HoleShot_Score: a score of 1 leaves 3.
        hole_->m_Hole_Par = 4;
    }

    GameObject* Stick() { return flag_->m_Mesh_Object.get(); }
    GameObject* Chance() { return flag_->m_ChanceMesh.get(); }
    // The kind shown, -1 when the marker is hidden.
    int ChanceKind() {
        // The parent is tested first because a kind may keep its own active flag while the marker
        // above it is off; such a kind counts as hidden.
        if (!Chance()->activeSelf()) {
            return -1;
        }
        int shown = -1;
        for (int k = 0; k < GolfProcessorFlagStick::kChanceKinds; ++k) {
            if (flag_->m_ChanceMeshType[k].get()->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one kind at a time";
                shown = k;
            }
        }
        return shown;
    }
    // The ball at z on the line x = 0, its state set, one frame run.
    void BallOn(float z, _BALL_STATE state, _GOLF_CLUB club = _GOLF_CLUB::PUTTER) {
        // Position, club and state are all in place before the step, so a single frame judges them
        // together.
        Ball().Move_SetData(static_cast<int>(_GOLF_AREA::GREEN), BallAt(0.0f, z), 0.0f);
        Ball().SetClub(static_cast<int>(club));
        SetState(state);
        h_.Step();
    }

    GolfProcessorFlagStick* flag_ = nullptr;
};

TEST_F(FlagStickTest, ClothTakesTheFirmsFlag) {
    struct Case {
        int firm;
        const char* path;
    };
    // Firms 0 to 5 have a flag of their own; 6, 7 and -1 fall outside that range and get the same
    // flag as firm 0.
    const std::vector<Case> cases = {
        {0, "01_Company/Kelvo/flag01"},  {1, "01_Company/Tavik/flag01"},
        {2, "01_Company/Ospra/flag01"},  {3, "01_Company/XOLA/flag01"},
        {4, "01_Company/NUVIA/flag01"},  {5, "01_Company/BRELLIN/flag01"},
        {6, "01_Company/Kelvo/flag01"},  {7, "01_Company/Kelvo/flag01"},
        {-1, "01_Company/Kelvo/flag01"},
    };
    GameObject* cloth = flag_->m_CompFlag.get();
    ASSERT_NE(cloth, nullptr);
    h_.Step();  // Start dresses the cloth for the edition built
    ASSERT_EQ(GolfDocment::gObjectMgr.m_CompFlag.get(), cloth);
    for (const Case& c : cases) {
        GolfDocment::gCompile.m_Compile_Company = static_cast<_COMPILE_COMPANY>(c.firm);
        // Emptying the handle makes the last check of the loop prove that this Company_Init call
        // registered the cloth, not an earlier one.
        GolfDocment::gObjectMgr.m_CompFlag.reset();
        flag_->Company_Init();
        const auto texture = cloth->GetComponent<Renderer>()->sharedMaterials()[0]->mainTexture();
        ASSERT_NE(texture, nullptr) << c.firm;
        EXPECT_EQ(texture->resourcePath(), c.path) << c.firm;
        EXPECT_EQ(GolfDocment::gObjectMgr.m_CompFlag.get(), cloth);
    }
}

TEST_F(FlagStickTest, ClothWithoutMaterialKeepsItsLookAndIsStillRegistered) {
    GameObject* cloth = flag_->m_CompFlag.get();
    // With an empty material list there is no slot for the firm's texture, yet the cloth must
    // still reach the object manager.
    cloth->GetComponent<Renderer>()->setSharedMaterials({});
    GolfDocment::gObjectMgr.m_CompFlag.reset();
    flag_->Company_Init();
    EXPECT_EQ(GolfDocment::gObjectMgr.m_CompFlag.get(), cloth);
    EXPECT_TRUE(cloth->GetComponent<Renderer>()->sharedMaterials().empty());
}

TEST_F(FlagStickTest, ReadyBallPullsTheFlagWithinThreeMetres) {
    struct Case {
        float distance;
        bool shown;
    };
    // The limit itself counts as far enough: 3.0 keeps the stick and 2.9 pulls it. Shown and
    // pulled alternate, so from the second case on the frame has to flip what the case before
    // left.
    for (const Case c :
         {Case{2.9f, false}, Case{3.0f, true}, Case{0.5f, false}, Case{12.0f, true}}) {
        BallOn(-c.distance, _BALL_STATE::READY);
        EXPECT_EQ(Stick()->activeSelf(), c.shown) << c.distance;
        EXPECT_EQ(flag_->m_Mesh_Clean, !c.shown) << c.distance;
        // The stick is kept at the cup even while it is pulled, so it needs no move when it comes
        // back.
        ExpectNear(Stick()->transform()->position(), hole_->m_HoleCup_Pos, "at the cup");
    }
}

TEST_F(FlagStickTest, PullDuringAPuttStaysOutWhileTheBallRollsAway) {
    BallOn(-5.0f, _BALL_STATE::READY);
    ASSERT_TRUE(Stick()->activeSelf());
    BallOn(-4.0f, _BALL_STATE::MOVE);
    EXPECT_TRUE(Stick()->activeSelf());
    // At 2 m the moving putt crosses the three metre limit, and this is the frame that pulls the
    // flag.
    BallOn(-2.0f, _BALL_STATE::MOVE);
    EXPECT_FALSE(Stick()->activeSelf());
    BallOn(2.5f, _BALL_STATE::MOVE);
    // 4 m would be far enough for a ball in READY, but a pull made during a putt is not undone by
    // MOVE or STOP.
    BallOn(4.0f, _BALL_STATE::MOVE);
    EXPECT_FALSE(Stick()->activeSelf()) << "rolled past and away";
    BallOn(4.0f, _BALL_STATE::STOP);
    EXPECT_FALSE(Stick()->activeSelf());
    BallOn(4.0f, _BALL_STATE::READY);
    EXPECT_TRUE(Stick()->activeSelf()) << "the next ball readied far enough away";
    EXPECT_FALSE(flag_->m_Mesh_Clean);
}

TEST_F(FlagStickTest, OtherClubsInFlightLeaveTheFlagAsItWas) {
    // Both starting states are tried, since one alone could not tell an untouched flag from one
    // forced to a fixed value.
    for (const bool before : {true, false}) {
        BallOn(before ? -10.0f : -1.0f, _BALL_STATE::READY, _GOLF_CLUB::IRON7);
        ASSERT_EQ(Stick()->activeSelf(), before);
        // The ball lands on the other side of the limit from where it was readied, so a distance
        // check applied to the iron in flight would flip the flag.
        BallOn(before ? -1.0f : -10.0f, _BALL_STATE::MOVE, _GOLF_CLUB::IRON7);
        EXPECT_EQ(Stick()->activeSelf(), before);
    }
}

TEST_F(FlagStickTest, HiddenWhileLoadingOutsideGolfAndWithoutAHole) {
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    const std::vector<Case> cases = {
        {"loading", [] { GolfDocment::gViewDlg.m_Pop_Loading = true; }},
        {"long drive", [] { GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_LONG; }},
        {"gateball practice",
         [] { GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_PRACTICE1; }},
        {"court", [] { GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_COURT1; }},
        {"court vs computer", [] { GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_COURT2; }},
        {"no hole", [] { GolfDocment::gCourse.Hole_SetSelect(3); }},
        {"no player", [] { GolfDocment::gUser.UserPlay_SetSlot(-1); }},
        {"select", [] { GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT; }},
        {"setup", [] { GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SETUP; }},
    };
    for (const Case& c : cases) {
        // One stroke taken leaves three, which gives kind 0; stick and marker are thus both
        // visible before the condition changes.
        user_->HoleShot_Score = 1;
        BallOn(-10.0f, _BALL_STATE::READY);
        ASSERT_TRUE(Stick()->activeSelf()) << c.what;
        ASSERT_EQ(ChanceKind(), 0) << c.what;
        c.set();
        // The ball is not touched again, so whatever disappears in this frame is due to the one
        // condition just set.
        h_.Step();
        EXPECT_FALSE(Stick()->activeSelf()) << c.what;
        EXPECT_FALSE(Chance()->activeSelf()) << c.what;
        EXPECT_EQ(flag_->m_BallState, 0) << c.what;
        // The whole set of globals is put back whichever one the case changed, because the next
        // case first needs a frame with everything shown.
        GolfDocment::gViewDlg.m_Pop_Loading = false;
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
        GolfDocment::gCourse.Hole_SetSelect(0);
        GolfDocment::gUser.UserPlay_SetSlot(0);
    }
    // Other views leave both as they are.
    BallOn(-10.0f, _BALL_STATE::READY);
    // UPDATE neither hides nor refreshes: stick and marker stay as the READY frame left them.
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::UPDATE;
    h_.Step();
    EXPECT_TRUE(Stick()->activeSelf());
    EXPECT_TRUE(Chance()->activeSelf());
}

// Par 4: strokes left to par pick the kind while READY; a moving ball keeps it while more than
// one stroke is left.
TEST_F(FlagStickTest, PuttChanceKindByStrokesLeft) {
    struct Case {
        int score;
        int ready;   // kind while READY, -1 hidden
        bool moves;  // still shown once the ball moves
    };
    // Scores 0 and 1 leave four and three strokes and share kind 0, score 2 leaves two for kind 1,
    // and score 3 leaves one for kind 2. At par or over it nothing is left and the marker is
    // hidden.
    for (const Case c : {Case{0, 0, true}, Case{1, 0, true}, Case{2, 1, true}, Case{3, 2, false},
                         Case{4, -1, false}, Case{6, -1, false}}) {
        user_->HoleShot_Score = c.score;
        BallOn(-6.0f, _BALL_STATE::READY);
        EXPECT_EQ(ChanceKind(), c.ready) << c.score;
        EXPECT_EQ(flag_->m_BallState, static_cast<int>(_BALL_STATE::READY));
        if (c.ready >= 0) {
            ExpectNear(Chance()->transform()->position(), hole_->m_HoleCup_Pos, "at the cup");
        }
        // Score 2 still has two strokes left and keeps kind 1 on the move, while score 3 has one
        // left and loses kind 2 here.
        BallOn(-4.0f, _BALL_STATE::MOVE);
        EXPECT_EQ(ChanceKind(), c.moves ? c.ready : -1) << c.score;
        EXPECT_EQ(flag_->m_BallState, static_cast<int>(_BALL_STATE::MOVE));
        BallOn(-4.0f, _BALL_STATE::STOP);
        EXPECT_EQ(ChanceKind(), -1) << c.score;
    }
}

TEST_F(FlagStickTest, PuttChanceOnlyWithThePutterInStrokeAndMiniGames) {
    struct Case {
        _GAME_MODE mode;
        _GOLF_CLUB club;
        bool shown;
    };
    // The first three rows vary the club within stroke play; the rest keep the putter and vary the
    // mode, so either condition can fail on its own.
    for (const Case c : {Case{_GAME_MODE::GAME_STROKE, _GOLF_CLUB::PUTTER, true},
                         Case{_GAME_MODE::GAME_STROKE, _GOLF_CLUB::IRON7, false},
                         Case{_GAME_MODE::GAME_STROKE, _GOLF_CLUB::DRIVER, false},
                         Case{_GAME_MODE::PUTTING_PRACTICE, _GOLF_CLUB::PUTTER, false},
                         Case{_GAME_MODE::STROKE_PUTTING, _GOLF_CLUB::PUTTER, false},
                         Case{_GAME_MODE::STROKE_APPROACH, _GOLF_CLUB::PUTTER, false},
                         Case{_GAME_MODE::MINI_PUTSHORT, _GOLF_CLUB::PUTTER, true},
                         Case{_GAME_MODE::MINI_PUTLONG, _GOLF_CLUB::PUTTER, true}}) {
        GolfDocment::gPlay.m_GameMode = c.mode;
        // Two strokes left give kind 1, the value expected wherever the marker shows. The ball
        // then lies 6 m out, well beyond the pull limit, so the stick must stand.
        user_->HoleShot_Score = 2;
        BallOn(-6.0f, _BALL_STATE::READY, c.club);
        EXPECT_EQ(ChanceKind(), c.shown ? 1 : -1) << static_cast<int>(c.mode);
        // The flag works in every one of these modes.
        EXPECT_TRUE(Stick()->activeSelf()) << static_cast<int>(c.mode);
    }
}

}  // namespace
