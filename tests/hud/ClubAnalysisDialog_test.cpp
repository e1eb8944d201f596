/*
 * Drives the club-analysis dialog through its global request record and reads back its texts,
 * panels and flags. A test fills the shot in gClubAnalysis, raises m_Event_Init and steps one
 * frame, in which the dialog takes the request, refreshes its widgets and, if the switch is on,
 * shows the panels for the club. Most texts exist twice, once for the full-swing panel and once
 * for the putter's, and must agree. The path classes and the texture helpers are static and are
 * tested by direct calls.
 */
#include "hud/ClubAnalysisDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hud/GamePlay_ClubAnalysis.h"
#include "hud/UnDownArrow2.h"
#include "model/GolfBallState.h"
#include "model/GolfTempData01.h"
#include "model/GolfUser.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/UiFixture.h"

namespace {

using _GolfLib::GolfDocment;

constexpr const char* kScene = "ClubAnalysisFixture";
constexpr const char* kDialog = "GAMEPLAY_CLUB_ANALYSIS";
// The club number that selects the putter's panel, face picture and tempo correction.
constexpr int kPutter = 51;

// Holds one additive scene with nothing but the dialog in it. The state set up here is what lets a
// request show: slot 0 in play, its ball ready and the analysis switch on.
class ClubAnalysisTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneManager::Register(kScene, [] { AddClubAnalysisDialog(nullptr); });
        GolfDocment::gUser.UserPlay_SetSlot(0);
        Player().m_Enable_Play = true;
        Player().m_BallData.m_State = static_cast<int>(_GolfLib::_BALL_STATE::READY);
        GolfDocment::gClubAnalysis.m_Active = true;
        // Comes last, because the dialog already runs a frame inside Load() and would otherwise
        // meet the old state.
        Load();
    }
    void Load() {
        ASSERT_TRUE(SceneManager::LoadSceneNow(kScene, LoadSceneMode::Additive));
        m_Harness->Step();
        // Looked up again on every load, since unloading the scene destroys the dialog that the
        // earlier pointer named.
        m_Dialog = GameObject::Find(kDialog)->GetComponent<GamePlay_ClubAnalysis>();
        ASSERT_NE(m_Dialog, nullptr);
    }
    static _GolfLib::GolfUser& Player() { return GolfDocment::gUser.m_UserData[0]; }
    static _GolfLib::GolfClubAnalysisShot& Shot() { return GolfDocment::gClubAnalysis.m_Shot; }
    // A request for `club` with the shot as it stands, handled in one frame.
    void Request(int club = 27) {
        // The club is written both to the shot and to the request itself; the flag is raised last,
        // and the step handles it.
        Shot().m_Club = club;
        GolfDocment::gClubAnalysis.m_ClubNum = club;
        GolfDocment::gClubAnalysis.m_Event_Init = true;
        m_Harness->Step();
    }
    // Index 0 and index 1 are the same text on two panels. A mismatch is reported but does not
    // stop the test.
    std::string Text0(const GamePlay_ClubAnalysis::TextPair& pair) const {
        EXPECT_EQ(pair[0]->text(), pair[1]->text()) << "both panels read the same";
        return pair[0]->text();
    }
    bool PanelShown(int i) const { return m_Dialog->m_DialogMesh[i]->activeSelf(); }
    GamePlay_ClubAnalysis* m_Dialog = nullptr;
};

// Face angles: below 0.1 square, else the angle and open or closed by the hand; the six face
// widgets turn by the face.
TEST_F(ClubAnalysisTest, FaceTextAndRotationFollowTheHand) {
    struct Case {
        float face;
        bool right;
        const char* text;
    };
    // For the right hand a positive angle is open, for the left hand a negative one. The limit
    // goes by size, not sign: -0.05 is still square, while 0.1 itself already counts as an angle.
    // The number is shown without its sign and to one decimal, so 12.34 reads 12.3.
    for (const Case c : {Case{0.05f, true, "SQUARE"}, Case{-0.05f, false, "SQUARE"},
                         Case{0.1f, true, "0.1\nOPEN"}, Case{-0.1f, true, "0.1\nCLOSE"},
                         Case{-0.1f, false, "0.1\nOPEN"}, Case{0.1f, false, "0.1\nCLOSE"},
                         Case{0.0f, true, "SQUARE"}, Case{12.34f, true, "12.3\nOPEN"}}) {
        Shot().m_SwingPath_ClubRot = {0.0f, c.face, 0.0f};
        Shot().m_Right = c.right;
        Request();
        EXPECT_EQ(Text0(m_Dialog->m_ClubFace_Ang), c.text) << c.face << " " << c.right;
    }
    Shot().m_SwingPath_ClubRot = {0.0f, 5.0f, 0.0f};
    Shot().m_Right = true;
    Request();
    // A face angle of 5 about y becomes a turn of -5 about z on the flat picture.
    const Quaternion right = Quaternion::Euler({0.0f, 0.0f, -5.0f});
    for (const auto* pair :
         {&m_Dialog->m_ClubFace_Dir, &m_Dialog->m_ClubFace_Line1, &m_Dialog->m_ClubFace_Img}) {
        for (const Handle<Image>& image : *pair) {
            EXPECT_NEAR(Quaternion::Angle(image->transform()->localRotation(), right), 0.0f, 0.01f);
        }
    }
    Shot().m_Right = false;
    Request();
    // For the left hand the picture is also flipped by 180 degrees about y, which reverses the
    // sign of the visible turn; hence +5 here.
    const Quaternion left = Quaternion::Euler({0.0f, 180.0f, 5.0f});
    EXPECT_NEAR(Quaternion::Angle(m_Dialog->m_ClubFace_Img[1]->transform()->localRotation(), left),
                0.0f, 0.01f);
    // Still the picture from the request above with club 27. The putter has its own, and a number
    // such as 99 falls back to ClubImg00.
    EXPECT_EQ(m_Dialog->m_ClubFace_Img[0]->sprite(), "Club/ClubImg01");
    Request(kPutter);
    EXPECT_EQ(m_Dialog->m_ClubFace_Img[0]->sprite(), "Club/ClubImg02");
    Request(99);
    EXPECT_EQ(m_Dialog->m_ClubFace_Img[0]->sprite(), "Club/ClubImg00");
}

// The newest practice record's distance in metres or, for any other unit, yards; none 0.00.
TEST_F(ClubAnalysisTest, DistanceOfTheNewestRecordByUnit) {
    // No record has been added yet, so this request covers the empty list.
    GolfDocment::gOption.m_DistUnit = 1;
    Request();
    EXPECT_EQ(Text0(m_Dialog->m_Distance_Num),
              "<size=28><color=#F0C800FF>0.00</color></size>   Yard");
    _GolfLib::GolfTempData01 old;
    old.m_Stop_DistMove = 3.0f;
    _GolfLib::GolfTempData01 newest;
    newest.m_Stop_DistMove = 10.0f;
    // The order of adding decides which record is newest: 10 m must be shown, not 3 m.
    GolfDocment::gTempMgr.PutResult_ListAdd(old);
    GolfDocment::gTempMgr.PutResult_ListAdd(newest);
    struct Case {
        int unit;
        const char* text;
    };
    // 10 m divided by 0.9144 is 10.94 yards. Unit 2 shows that only 0 means metres.
    for (const Case c : {Case{0, "<size=28><color=#F0C800FF>10.00</color></size>   Meter"},
                         Case{1, "<size=28><color=#F0C800FF>10.94</color></size>   Yard"},
                         Case{2, "<size=28><color=#F0C800FF>10.94</color></size>   Yard"}}) {
        GolfDocment::gOption.m_DistUnit = c.unit;
        Request();
        EXPECT_EQ(Text0(m_Dialog->m_Distance_Num), c.text) << c.unit;
    }
}

// Tempo from the two counts: measured times, the ratio to one decimal, "ㅡㅡ" without a
// measure or above 6; implausible times are drawn from their ranges, ends included.
TEST_F(ClubAnalysisTest, TempoTimesRatioAndTheirSubstitutes) {
    struct Case {
        int club;
        bool checked;
        int down;
        int back;
        std::vector<double> draws;
        const char* downText;
        const char* backText;
        const char* ratio;
    };
    // The expected times fit count / 200 seconds with 0.1 s moved from the back swing to the down
    // swing, or 0.05 s for the putter. Counts 40 and 200 give 0.2 + 0.1 = 0.300 and 1.0 - 0.1 =
    // 0.900, ratio 3.0. The putter's 40 and 100 give 0.250 and 0.450, ratio 1.8. A ratio above 6
    // blanks both times as well.
    const std::vector<Case> cases = {
        {27, true, 40, 200, {}, "0.300", "0.900", "3.0"},
        {27, true, 40, 400, {}, "0.000", "0.000", "ㅡㅡ"},  // 1.9 / 0.3 = 6.33
        {27, true, 40, 340, {}, "0.300", "1.600", "5.3"},
        {27, true, 21, 200, {}, "0.205", "0.900", "4.4"},       // above 0.2 s: kept
        {27, true, 19, 200, {0.261}, "0.261", "0.900", "3.4"},  // below: replaced
        {27, true, 10, 200, {0.211}, "0.211", "0.900", "4.3"},  // 0.15 s replaced
        {27, true, 40, 20, {0.461}, "0.300", "0.461", "1.5"},   // 0 s replaced
        {kPutter, true, 40, 100, {}, "0.250", "0.450", "1.8"},
        {27, false, 40, 200, {}, "0.000", "0.000", "ㅡㅡ"},
    };
    for (const Case& c : cases) {
        // Only the first check flag varies; with it off, both times read 0.000 whatever the counts
        // are.
        Shot().m_SwingTempo_Check1 = c.checked;
        Shot().m_SwingTempo_Check2 = true;
        Shot().m_SwingTempo_Count1 = c.down;
        Shot().m_SwingTempo_Count2 = c.back;
        // Handled at once, so the scripted draws are the dialog's.
        Shot().m_Club = c.club;
        // m_ClubNum is left alone here, so the putter row's smaller correction can come only from
        // the club in the shot.
        GolfDocment::gClubAnalysis.m_Event_Init = true;
        // The draws have to be in place before Dialog_Update(), which uses them up while it
        // replaces implausible times.
        m_Harness->ScriptRandom(c.draws);
        m_Dialog->Dialog_Update();
        EXPECT_EQ(Text0(m_Dialog->m_SwingTempo_Down), std::string("<size=28><color=#F0C800FF>") +
                                                          c.downText +
                                                          "</color></size>     sec\nDown Swing")
            << c.down << "/" << c.back;
        EXPECT_EQ(Text0(m_Dialog->m_SwingTempo_Back), std::string("<size=28><color=#F0C800FF>") +
                                                          c.backText +
                                                          "</color></size>     sec\nBack Swing")
            << c.down << "/" << c.back;
        EXPECT_EQ(Text0(m_Dialog->m_SwingTempo_Ratio), c.ratio) << c.down << "/" << c.back;
    }
}

// Down-swing classes at their boundaries for either hand, handed to the guide with the
// back-swing class, the hand and the approach flag.
TEST_F(ClubAnalysisTest, SwingPathClassesAtTheirBoundaries) {
    struct Case {
        float path;
        bool right;
        int down;
    };
    // For the right hand the classes begin at -8, -4, 0 and 6, and each limit belongs to the class
    // above it: -8 is -1, -4 is 0, 0 is 1 and 6 is 2. The left hand mirrors the sign, so 8 is -1
    // and -6 is 2.
    for (const Case c :
         {Case{-9.0f, true, -2}, Case{-8.0f, true, -1}, Case{-5.0f, true, -1}, Case{-4.0f, true, 0},
          Case{-1.0f, true, 0}, Case{0.0f, true, 1}, Case{5.9f, true, 1}, Case{6.0f, true, 2},
          Case{9.0f, false, -2}, Case{8.0f, false, -1}, Case{4.0f, false, 0}, Case{0.0f, false, 1},
          Case{-5.9f, false, 1}, Case{-6.0f, false, 2}}) {
        EXPECT_EQ(GamePlay_ClubAnalysis::SwingPathClass(c.path, c.right), c.down)
            << c.path << " " << c.right;
    }
    auto* guide = m_Dialog->m_DialogMesh[2]->GetComponent<UnDownArrow2>();
    ASSERT_NE(guide, nullptr);
    // 5 for the left hand counts as -5 for the right, which is class -1. The back-swing class is
    // passed on as it stands.
    Shot().m_SwingPath_ClubDir = {5.0f, 0.0f};
    Shot().m_Right = false;
    Shot().m_RunApproach = true;
    Shot().m_SwingBack_ImgNum = -2;
    Request();
    EXPECT_EQ(guide->m_SwingDown, -1);
    EXPECT_EQ(guide->m_SwingBack, -2);
    EXPECT_TRUE(guide->m_RunApproach);
    EXPECT_TRUE(guide->m_EventCheck);
    EXPECT_FLOAT_EQ(guide->m_SwingAniSpeed, 1.0f);
}

// A request shows panels 0 and 2 for a full swing, panel 1 for the putter, raising the flags;
// with the switch off it refreshes but hides; the shot record written after the request
// changes nothing shown.
TEST_F(ClubAnalysisTest, PanelsByClubAndTheSwitch) {
    Shot().m_SwingPath_ClubRot = {0.0f, 2.0f, 0.0f};
    Shot().m_Right = true;
    Request(27);
    EXPECT_TRUE(m_Dialog->m_DialogShow);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_ClubAnalysis);
    EXPECT_TRUE(GolfDocment::gClubAnalysis.m_Event_Show);
    EXPECT_FALSE(GolfDocment::gClubAnalysis.m_Event_Init);
    EXPECT_TRUE(PanelShown(0));
    EXPECT_FALSE(PanelShown(1));
    EXPECT_TRUE(PanelShown(2));
    // The dialog reads its own copy in gClubAnalysis.m_Shot. If it read the live record, the next
    // frame would show 7.0 and switch to the putter's panel.
    GolfDocment::gShotData.m_SwingPath_ClubRot = {0.0f, -7.0f, 0.0f};
    GolfDocment::gShotData.m_Club = kPutter;
    m_Harness->Step();
    EXPECT_EQ(Text0(m_Dialog->m_ClubFace_Ang), "2.0\nOPEN");
    EXPECT_TRUE(PanelShown(0));

    Request(kPutter);
    EXPECT_FALSE(PanelShown(0));
    EXPECT_TRUE(PanelShown(1));
    EXPECT_FALSE(PanelShown(2));

    GolfDocment::gClubAnalysis.m_Active = false;
    // A new angle makes the refresh visible: the text must change to 3.0 although no panel is
    // shown.
    Shot().m_SwingPath_ClubRot = {0.0f, -3.0f, 0.0f};
    Request(27);
    EXPECT_FALSE(m_Dialog->m_DialogShow);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_ClubAnalysis);
    EXPECT_FALSE(GolfDocment::gClubAnalysis.m_Event_Show);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(PanelShown(i)) << i;
    }
    EXPECT_EQ(Text0(m_Dialog->m_ClubFace_Ang), "3.0\nCLOSE") << "refreshed while hidden";
}

// Each of the eight popup flags, a moving ball and an armed swing close the dialog.
TEST_F(ClubAnalysisTest, EveryCloseRuleClosesIt) {
    auto& dlg = GolfDocment::gViewDlg;
    // `set` turns one closing condition on or off, so that the loop below can treat flags, ball
    // state and sensor state alike.
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    const std::vector<Case> cases = {
        {"pairing", [&](bool on) { dlg.m_Pop_BlueTooth1 = on; }},
        {"assignment", [&](bool on) { dlg.m_Pop_BlueTooth2 = on; }},
        {"club select", [&](bool on) { dlg.m_Pop_ClubSelect = on; }},
        {"exit", [&](bool on) { dlg.m_Pop_GameExit = on; }},
        {"retake", [&](bool on) { dlg.m_Pop_Mulligan = on; }},
        {"score card", [&](bool on) { dlg.m_Pop_ScoreCard = on; }},
        {"message", [&](bool on) { dlg.m_Pop_MsgBox01 = on; }},
        {"putting options", [&](bool on) { dlg.m_PopOpiton_Putting = on; }},
        {"moving ball",
         [](bool on) {
             Player().m_BallData.m_State =
                 static_cast<int>(on ? _GolfLib::_BALL_STATE::MOVE : _GolfLib::_BALL_STATE::READY);
         }},
        {"swing armed", [](bool on) { GolfDocment::m_SenData.m_Ready_State = on ? 2 : 0; }},
    };
    for (const Case& c : cases) {
        // Opens the dialog afresh, because the case before has closed it.
        Request();
        ASSERT_TRUE(m_Dialog->m_DialogShow) << c.what;
        // Thirty idle frames show that the dialog does not close by itself, so the close after
        // c.set(true) is due to the rule under test.
        m_Harness->Step(30);
        EXPECT_TRUE(m_Dialog->m_DialogShow) << "no timer: " << c.what;
        c.set(true);
        m_Harness->Step();
        EXPECT_FALSE(m_Dialog->m_DialogShow) << c.what;
        EXPECT_FALSE(PanelShown(0)) << c.what;
        // The condition is withdrawn, or it would also close the dialog in the next case.
        c.set(false);
    }
}

// Captions in the dialog's three languages, with the one Chinese traditional caption; a
// request raised before the dialog exists is dropped.
TEST_F(ClubAnalysisTest, CaptionsByLanguageAndAnEarlierRequestIsDropped) {
    struct Case {
        int lang;
        const char* title;
        const char* distance;
        const char* path;
    };
    for (const Case c :
         {Case{0, "Analysis", "Distance", "Swing Path"},
          Case{1, "Analysis", "Distance", "Swing Path"},
          Case{2, "スイング解析", "距離", "スイング軌道"}, Case{3, "球杆分析", "距离", "挥杆轨迹"},
          Case{4, "Analysis", "距離", "Swing Path"}}) {
        // The old dialog has to be gone before Load() searches for one by name, and the captions
        // are checked on a newly loaded dialog for each language.
        SceneManager::UnloadScene(kScene);
        m_Harness->Step();
        GolfDocment::gPlay.SetLangMode(c.lang);
        // Raised while no dialog exists. Loading must clear the flag without showing anything, or
        // a stale request would open the dialog at the start.
        GolfDocment::gClubAnalysis.m_Event_Init = true;
        Load();
        EXPECT_FALSE(GolfDocment::gClubAnalysis.m_Event_Init);
        EXPECT_FALSE(m_Dialog->m_DialogShow) << c.lang;
        EXPECT_EQ(Text0(m_Dialog->m_TitleCap), c.title) << c.lang;
        EXPECT_EQ(Text0(m_Dialog->m_Distance_Cap), c.distance) << c.lang;
        EXPECT_EQ(m_Dialog->m_SwingPath_Cap->text(), c.path) << c.lang;
    }
}

// The texture helpers draw runs with the far end left out and skip pixels outside; only the
// clear applies the texture.
TEST(ClubAnalysisTexture, RunsLeaveOutTheirFarEndAndSkipWhatLiesOutside) {
    Texture2D texture(4, 3);
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // The revision tells whether the texture has been applied; drawing must leave it as it is, so
    // a caller has to apply its drawing itself.
    const auto applied = texture.revision();
    // Column 1 from row -1 up to but not including row 2: row -1 is skipped.
    GamePlay_ClubAnalysis::Textuer_DrawLine1(texture, 1, -1, 2, red);  // rows 0 and 1
    // Row 2 from column 2 towards 9: the columns from 4 on lie outside a width of 4 and are
    // skipped.
    GamePlay_ClubAnalysis::Textuer_DrawLine2(texture, 2, 9, 2, red);   // columns 2 and 3
    // Without a bounds check, x = 4 in a row of 4 pixels would land on the first pixel of row 1,
    // which the picture below expects to be empty.
    GamePlay_ClubAnalysis::Textuer_DrawPixel(texture, 4, 0, red);      // outside
    GamePlay_ClubAnalysis::Textuer_DrawPixel(texture, 0, -1, red);     // outside
    EXPECT_EQ(texture.revision(), applied);
    std::string drawn;
    // Row 0 comes first in the string, so the expected text reads from y = 0 downwards.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            drawn += texture.GetPixel(x, y).r > 0.5f ? '#' : '.';
        }
    }
    EXPECT_EQ(drawn,
              ".#.."
              ".#.."
              "..##");
    // Clearing must leave every pixel transparent, the ones drawn in red included, and must raise
    // the revision.
    GamePlay_ClubAnalysis::Textuer_Clear(texture);
    EXPECT_GT(texture.revision(), applied);
    for (const auto& p : texture.pixels32()) {
        EXPECT_EQ(p.a, 0);
        EXPECT_EQ(p.r, 0);
    }
}

}  // namespace
