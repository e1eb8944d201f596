/*
 * Plays the swing guide of the club analysis dialog frame by frame and checks which arrows, marks
 * and figures are on around the moments they should change. SwingGuideTest loads the dialog in its
 * own scene, switches on one panel and keeps the UnDownArrow2 found there; tests call Setup, step
 * the harness and read animator states just before and just after a change is due. Others send
 * event codes to an AE01 and read the drawn GUI calls, and the last builds a small scene for
 * UnDownArrow.
 */
#include "hud/UnDownArrow2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hud/AE01.h"
#include "hud/ClubAnalysisDialog.h"
#include "hud/GamePlay_ClubAnalysis.h"
#include "hud/UnDownArrow.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/widgets/GUI.h"
#include "ui/UiFixture.h"

namespace {

using _GolfLib::GolfDocment;

constexpr const char* kScene = "SwingGuideFixture";
// One harness step in seconds: 11 steps are 0.183 s, 13 are 0.217 s.
constexpr float kFrame = 1.0f / 60.0f;

class SwingGuideTest : public ui_test::UiTest {
  protected:
    // The scene has to be registered before it is loaded, and one step runs before the dialog is
    // looked up by name. The guide sits on the panel at index 2. A failed ASSERT here makes gtest
    // skip the test body, so tests can use m_Guide without checking it.
    void SetUp() override {
        UiTest::SetUp();
        SceneManager::Register(kScene, [] { AddClubAnalysisDialog(nullptr); });
        ASSERT_TRUE(SceneManager::LoadSceneNow(kScene, LoadSceneMode::Additive));
        m_Harness->Step();
        auto* dialog = GameObject::Find(GamePlay_ClubAnalysis::kObjectName)
                           ->GetComponent<GamePlay_ClubAnalysis>();
        m_Panel = dialog->m_DialogMesh[2].get();
        m_Panel->SetActive(true);
        m_Guide = m_Panel->GetComponent<UnDownArrow2>();
        ASSERT_NE(m_Guide, nullptr);
    }
    // Index 0 is the full-swing figure and 21 the approach figure; 5 and 7 are full-swing arrows,
    // 15 and 17 their approach counterparts.
    Animator* Arrow(int index) const { return m_Guide->ArrowMove[index].get(); }
    // Asks for the state in the hierarchy, so a mark under a switched-off parent counts as off, as
    // does a path that finds nothing.
    bool MarkOn(const char* path) const {
        Transform* t = m_Panel->transform()->Find(path);
        return t != nullptr && t->gameObject()->activeInHierarchy();
    }
    // Counts marks 1 to 10 and leaves out mark 0. Next to two marks checked by name, a count of 2
    // shows that no other is lit.
    int MarksOn() const {
        int n = 0;
        for (int i = 1; i <= 10; ++i) {
            n += MarkOn(UnDownArrow2::MarkPath(i)) ? 1 : 0;
        }
        return n;
    }
    // Frames until `seconds` of real time have passed since the guide's start.
    void Run(float seconds) { m_Harness->Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    GameObject* m_Panel = nullptr;
    UnDownArrow2* m_Guide = nullptr;
};

// Every animator, mark and line the guide looks up is there.
TEST_F(SwingGuideTest, TheGuideFindsItsTwentyTwoAnimatorsAndElevenMarks) {
    for (int i = 0; i < 22; ++i) {
        EXPECT_NE(Arrow(i), nullptr) << UnDownArrow2::ArrowPath(i);
    }
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(m_Guide->UiMark[i].exists()) << UnDownArrow2::MarkPath(i);
    }
    EXPECT_TRUE(m_Guide->RedLine01.exists());
    EXPECT_TRUE(m_Guide->RedLine02.exists());
    EXPECT_TRUE(m_Guide->AllArrow.exists());
    EXPECT_EQ(std::string(UnDownArrow2::ArrowPath(5)), "AllArrow/Up_DwH/UM");
    EXPECT_EQ(std::string(UnDownArrow2::ArrowPath(7)), "AllArrow/Dw_UpL/DM");
    // Class 5 lies outside -2..2 and must share the index of class 0.
    EXPECT_EQ(UnDownArrow2::ArrowIndex(5), UnDownArrow2::ArrowIndex(0));
}

// Back -2, down 1: after 0.2 s of real time the arrows Up_DwH and Dw_UpL with their marks; the
// figure rises at speed 1, falls 1.7 s later, rises again 1.45 s after that.
TEST_F(SwingGuideTest, FullSwingSequenceOnItsArrowsAndTimes) {
    // The arguments are right hand, approach, back swing class, down swing class and speed. Class
    // -2 picks Up_DwH and class 1 picks Dw_UpL.
    m_Guide->Setup(true, false, -2, 1, 1.0f);
    m_Harness->Step(11);
    EXPECT_TRUE(m_Guide->m_EventCheck) << "0.18 s: still waiting";
    EXPECT_FALSE(m_Guide->LiveAndDie);
    m_Harness->Step(2);
    EXPECT_FALSE(m_Guide->m_EventCheck);
    EXPECT_TRUE(m_Guide->LiveAndDie);
    EXPECT_TRUE(m_Guide->AllArrow->activeSelf());
    EXPECT_TRUE(m_Guide->RedLine01->activeSelf());
    EXPECT_FALSE(m_Guide->RedLine02->activeSelf());
    EXPECT_TRUE(MarkOn("BG/UiMark_Up_DwH"));
    EXPECT_TRUE(MarkOn("BG/UiMark_Dw_UpL"));
    EXPECT_EQ(MarksOn(), 2);
    m_Harness->Step();  // the triggers are taken at the next evaluation
    EXPECT_EQ(Arrow(5)->currentState(), "Mid");
    EXPECT_FLOAT_EQ(Arrow(5)->speed(), 1.0f);
    EXPECT_EQ(Arrow(0)->currentState(), "Up");
    EXPECT_EQ(Arrow(7)->currentState(), "Idle");
    EXPECT_EQ(Arrow(21)->currentState(), "Idle");
    // The start comes at about frame 13 and the fall 102 frames (1.7 s) later, near 115. This run
    // ends at 14 + 96 = 110, still before it; the next 9 frames end at 119, after it.
    Run(1.6f);
    EXPECT_EQ(Arrow(7)->currentState(), "Idle");
    Run(0.15f);
    EXPECT_EQ(Arrow(7)->currentState(), "Mid");
    EXPECT_EQ(Arrow(0)->currentState(), "Down");
    // The next rise is due 87 frames (1.45 s) after the fall, near frame 202. These 81 frames end
    // at 200, and the 9 after them at 209.
    Run(1.35f);
    EXPECT_NE(Arrow(0)->currentState(), "Up");
    Run(0.15f);
    EXPECT_EQ(Arrow(0)->currentState(), "Up");
}

// Approach: the approach arrows and figure with the same marks, 1.5 s down; speed 2 halves the
// waits and plays every animator at 2.
TEST_F(SwingGuideTest, ApproachAndSpeedTwo) {
    m_Guide->Setup(true, true, -2, 1, 2.0f);
    m_Harness->Step(14);
    EXPECT_TRUE(m_Guide->RedLine02->activeSelf());
    EXPECT_FALSE(m_Guide->RedLine01->activeSelf());
    EXPECT_TRUE(MarkOn("BG/UiMark_Up_DwH"));
    EXPECT_TRUE(MarkOn("BG/UiMark_Dw_UpL"));
    EXPECT_EQ(Arrow(15)->currentState(), "Mid");  // AppUp_DwH
    EXPECT_FLOAT_EQ(Arrow(15)->speed(), 2.0f);
    EXPECT_FLOAT_EQ(Arrow(21)->speed(), 2.0f);
    EXPECT_EQ(Arrow(21)->currentState(), "Up");
    EXPECT_EQ(Arrow(0)->currentState(), "Idle");
    // At speed 2 the fall is due 51 frames after the start, near frame 64: 14 + 48 = 62 is before
    // it, and 6 more frames are past it.
    Run(0.8f);
    EXPECT_EQ(Arrow(17)->currentState(), "Idle");
    Run(0.1f);                                    // 0.85 s = 1.7 s / 2
    EXPECT_EQ(Arrow(17)->currentState(), "Mid");  // AppDw_UpL
    EXPECT_EQ(Arrow(21)->currentState(), "Down");
    Run(0.6f);
    EXPECT_NE(Arrow(21)->currentState(), "Up");
    Run(0.15f);  // 0.85 s + 0.75 s (1.5 s / 2)
    EXPECT_EQ(Arrow(21)->currentState(), "Up");
}

// A second Setup within 0.2 s gives one start with its own values; a class outside -2..2
// plays the class-0 arrow; the left hand shows its mark and mirrors the models.
TEST_F(SwingGuideTest, ASecondSetupReplacesThePendingStart) {
    m_Guide->Setup(true, false, 2, 2, 1.0f);
    m_Harness->Step(6);
    m_Guide->Setup(false, false, 5, -1, 1.0f);
    // By now 17 frames (0.28 s) have passed since the first Setup, more than its 0.2 s wait, yet
    // the start is still pending: the second call began the wait again.
    m_Harness->Step(11);
    EXPECT_TRUE(m_Guide->m_EventCheck);
    m_Harness->Step(3);
    EXPECT_TRUE(MarkOn("BG/UiMark_Up_M"));
    EXPECT_TRUE(MarkOn("BG/UiMark_Dw_DwL"));
    EXPECT_EQ(MarksOn(), 2);
    EXPECT_EQ(Arrow(1)->currentState(), "Mid");
    EXPECT_EQ(Arrow(3)->currentState(), "Idle");
    EXPECT_FALSE(m_Guide->m_MarkImage[0]->activeSelf());
    EXPECT_TRUE(m_Guide->m_MarkImage[1]->activeSelf());
    EXPECT_FLOAT_EQ(m_Guide->m_MarkMesh[0]->transform()->localScale().x, -0.95f);
    m_Guide->ReSetAni();
    EXPECT_FALSE(m_Guide->LiveAndDie);
    EXPECT_FALSE(m_Guide->AllArrow->activeSelf());
    EXPECT_EQ(MarksOn(), 0);
    // 200 frames are 3.3 s, longer than the 1.7 s and 1.45 s waits together, so a sequence left
    // running would have had time to move the figure.
    m_Harness->Step(200);
    EXPECT_EQ(Arrow(0)->currentState(), "Idle") << "the sequence stopped";
}

// The arrow events switch the trail and the mesh of Arrow01 (1xxx) or Arrow02 (2xxx); a trail
// time of -1 is kept as 0.
TEST_F(SwingGuideTest, ArrowEventsSwitchTrailsAndMeshes) {
    GameObject* um = m_Panel->transform()->Find("AllArrow/Up_M/UM")->gameObject();
    auto* events = um->GetComponent<AE01>();
    ASSERT_NE(events, nullptr);
    auto* trail1 = um->transform()->Find("Arrow01")->gameObject()->GetComponent<TrailRenderer>();
    auto* mesh2 = um->transform()->Find("Arrow02")->gameObject()->GetComponent<MeshRenderer>();
    auto* mesh1 = um->transform()->Find("Arrow01")->gameObject()->GetComponent<MeshRenderer>();
    // Digit by digit, 1111 means Arrow01, trail, on, with a time of 0.2 s. Code 1100 switches the
    // trail off, and 1110 switches it on with time 0.
    events->SwingPathAniEvn(1111);
    EXPECT_TRUE(trail1->enabled());
    EXPECT_FLOAT_EQ(trail1->time(), 0.2f);
    events->SwingPathAniEvn(1100);
    EXPECT_FALSE(trail1->enabled());
    EXPECT_FLOAT_EQ(trail1->time(), 0.0f);
    events->SwingPathAniEvn(1110);
    EXPECT_TRUE(trail1->enabled());
    EXPECT_FLOAT_EQ(trail1->time(), 0.0f);
    // A second digit of 2 addresses the mesh, and the last digit switches it: 2201 on, 2200 off.
    events->SwingPathAniEvn(2201);
    EXPECT_TRUE(mesh2->enabled());
    events->OnMessage(AE01::kEventMethod, "2200");
    EXPECT_FALSE(mesh2->enabled());
    events->SwingPathAniEvn(1201);
    EXPECT_TRUE(mesh1->enabled());
    // None of these codes has an action. Trail and mesh of Arrow01 are both on beforehand, so a
    // code wrongly taken as an off switch would show in the checks below.
    for (const int none : {1300, 3100, 0, -1100, 1101}) {
        events->SwingPathAniEvn(none);
    }
    events->OnMessage(AE01::kEventMethod, "12x0");
    events->OnMessage("Other", "1200");
    EXPECT_TRUE(mesh1->enabled());
    EXPECT_TRUE(trail1->enabled());
}

// Only a developer edition draws the test panel, whose PLAY starts at once.
TEST_F(SwingGuideTest, TheTestPanelIsDrawnOnlyInDeveloperEditions) {
    auto texts = [] {
        std::vector<std::string> out;
        for (const GUICall& call : GUI::calls()) {
            out.push_back(call.text);
        }
        return out;
    };
    m_Harness->Step();
    EXPECT_TRUE(texts().empty());
    // Changing the edition in the running scene is enough: the next step draws the panel without a
    // reload.
    GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
    m_Harness->Step();
    const std::vector<std::string> drawn = texts();
    for (const char* expected : {"백 스윙", "다운 스윙", "어프로치", "에니 속도", " PLAY ",
                                 " 멈춤 ", "<<", ">>", "1.0", "False"}) {
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), expected), drawn.end()) << expected;
    }
}

// Space plays the single figure: "SMNoMove" then the rise at once, the fall 3.3 s later.
TEST_F(SwingGuideTest, SpaceRaisesTheSingleFigureAndDropsIt3Point3SecondsLater) {
    SceneManager::Register("UnDownArrowFixture", [] {
        GameObject* root = GameObject::Create("Single");
        // Builds an animator that leaves Idle on the given trigger alone, so reaching the second
        // state proves that this trigger was fired.
        auto simple = [](Animator* a, const char* trigger, const char* to) {
            a->AddState({"Idle", nullptr, {{trigger, to}}});
            a->AddState({to, nullptr, {}});
        };
        simple(GameObject::Create("UM", root->transform())->AddComponent<Animator>(), "U_Mid_AE",
               "Up");
        simple(GameObject::Create("DM", root->transform())->AddComponent<Animator>(), "D_Mid_AE",
               "Down");
        Animator* man = GameObject::Create("SwingMan", root->transform())->AddComponent<Animator>();
        // Idle has no way out and Up is reached from SMNoMove, so seeing Up proves that SMNoMove
        // was entered by name and SM_UP followed it.
        man->AddState({"Idle", nullptr, {}});
        man->AddState({"SMNoMove", nullptr, {{"SM_UP", "Up"}}});
        man->AddState({"Up", nullptr, {{"SM_Down", "Down"}}});
        man->AddState({"Down", nullptr, {}});
        root->AddComponent<UnDownArrow>();
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("UnDownArrowFixture", LoadSceneMode::Additive));
    m_Harness->Step();
    auto* single = GameObject::Find("Single")->GetComponent<UnDownArrow>();
    ASSERT_NE(single->SwingManAni.get(), nullptr);
    m_Harness->PressKey(KeyCode::Space);
    EXPECT_EQ(single->SwingManAni->currentState(), "Up");
    EXPECT_EQ(single->UpArrowAni->currentState(), "Up");
    EXPECT_EQ(single->DownArrowAni->currentState(), "Idle");
    m_Harness->StepSeconds(3.2f);
    EXPECT_EQ(single->DownArrowAni->currentState(), "Idle");
    m_Harness->StepSeconds(0.15f);
    EXPECT_EQ(single->DownArrowAni->currentState(), "Down");
    EXPECT_EQ(single->SwingManAni->currentState(), "Down");
}

}  // namespace
