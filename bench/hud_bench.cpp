#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "ContentRegistry.h"
#include "CourtPlayScene.h"
#include "courts/CourtScenes.h"
#include "gateball/GateBallPlay.h"
#include "gateball/GateBallProcessor_BallMain.h"
#include "hud/ButtonEffect.h"
#include "hud/ClubAnalysisDialog.h"
#include "hud/GameModeDlg_LongLocus.h"
#include "hud/GateEffect.h"
#include "hud/GateTouch.h"
#include "hud/GolfControls.h"
#include "hud/GolfReadoutPanels.h"
#include "hud/HudPanels.h"
#include "hud/LongLocusPanel.h"
#include "hud/UnDownArrow2.h"
#include "kit/WidgetKit.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfTempData01.h"
#include "model/GolfViewMode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "play/GolfProcessorMain.h"

namespace {

using namespace _GolfLib;

// One 1/60 s play frame of a court match with all ten balls rolling, as the gateball frame
// bench, with the court screen's panels (status bar, title bar, shot clock, sensor panel), a
// gate banner, a touch banner and a green-speed toast alive. Budget 1 ms on one core.
void BM_GateBallFrameWithHud(benchmark::State& state) {
    CourtPlayScene court(true);
    for (auto _ : state) {
        court.Frame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GateBallFrameWithHud)->Unit(benchmark::kMicrosecond);

// The flight trace panel of long drive with its three 160 x 240 textures, after its start,
// the play user's ball in the air and `points` points in each of two traces.
GameModeDlg_LongLocus* LongLocusPanel(int points) {
    Engine::Reset();
    GolfDocment::Reset();
    GameModeDlg_LongLocus* panel = AddLongLocusPanel(GameObject::Create("GAMEPLAY_LONG"));
    GolfDocment::gUser.UserPlay_SetSlot(0);
    GolfDocment::gUser.UserData_GetSlot(0)->GetBallData().SetState(
        static_cast<int>(_BALL_STATE::MOVE));
    for (int trace = 0; trace < 2; ++trace) {
        GolfLocusData data;
        for (int k = 0; k < points; ++k) {
            const float t = static_cast<float>(k) * 0.2f;
            GolfLocus p;
            p.m_LineTop = {0.05f * t, -0.4f * t, 0.0f};
            p.m_LineSide = {-0.4f * t, -0.72f * t * (24.0f - t) * 0.2f, 0.0f};
            data.List_Add(p);
        }
        GolfDocment::gLocusMgr.ListData_Add(data);
    }
    Engine::Step(1.0f / 60.0f);
    return panel;
}

// The redraw at a long-drive launch over a previous trace of 600 points: the earlier and
// previous flights drawn, two textures cleared. Budget 1 ms on one core.
void BM_LongLocusRedraw(benchmark::State& state) {
    GameModeDlg_LongLocus* panel = LongLocusPanel(600);
    for (auto _ : state) {
        panel->Image_ReDraw();
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Reset();
    GolfDocment::Reset();
}
BENCHMARK(BM_LongLocusRedraw)->Unit(benchmark::kMicrosecond);

// One frame of the flight in the air: the newest segment drawn in both views and texture 2
// applied. Budget 20 us on one core.
void BM_LongLocusLiveFrame(benchmark::State& state) {
    GameModeDlg_LongLocus* panel = LongLocusPanel(600);
    for (auto _ : state) {
        panel->Image2_UpData();
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Reset();
    GolfDocment::Reset();
}
BENCHMARK(BM_LongLocusLiveFrame)->Unit(benchmark::kMicrosecond);

// Twenty live bursts the size of the largest fairway shot, each stepped by one 1/60 s frame;
// an emptied burst is refilled outside the timing. Budget 50 us on one core.
void BM_TwentyBurstsStepped(benchmark::State& state) {
    Engine::Reset();
    std::vector<ParticleSystem*> bursts;
    for (int i = 0; i < 20; ++i) {
        auto* burst = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
        burst->burstCount = 28;
        burst->lifetime = 0.9f;
        bursts.push_back(burst);
    }
    Engine::Step(0.0f);
    for (auto _ : state) {
        for (ParticleSystem* burst : bursts) {
            burst->Step(1.0f / 60.0f);
        }
        state.PauseTiming();
        for (ParticleSystem* burst : bursts) {
            if (burst->particleCount() == 0) {
                burst->Emit(burst->burstCount);
            }
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Reset();
}
BENCHMARK(BM_TwentyBurstsStepped)->Unit(benchmark::kMicrosecond);

// The golf read-outs on a canvas of their own over course 11000's first hole, slot 0 at a
// READY putt, ten results in the practice list; `add` places the panels. Answers after their
// start frame.
void ReadoutScene(void (*add)(Transform*)) {
    Engine::Reset();
    GolfDocment::Reset();
    GolfDocment::gCourse.CourseData_MakeBuiltIn();
    GolfDocment::gCourse.Course_SetSelect(11000);
    GolfDocment::gCourse.Hole_SetSelect(0);
    GolfDocment::gUser.UserPlay_SetSlot(0);
    GolfBall& ball = GolfDocment::gUser.UserData_GetSlot(0)->GetBallData();
    ball.SetState(static_cast<int>(_BALL_STATE::READY));
    ball.Shot_SetPos({0.4f, 0.048f, 1.1f});
    ball.Move_SetPos({0.4f, 0.0f, 1.1f});
    for (int i = 0; i < 10; ++i) {
        GolfTempData01 r;
        r.m_Stop_Pos = {0.1f * static_cast<float>(i) - 0.5f, 0.0f, 0.3f};
        r.m_Stop_DistMove = 3.0f + 0.1f * static_cast<float>(i);
        r.m_Shot_SpeedBall = 4.0f;
        r.m_Tempo_Check = true;
        r.m_Tempo_TimeBack = 0.8f;
        r.m_Tempo_TimeDown = 0.3f;
        GolfDocment::gTempMgr.PutResult_ListAdd(r);
    }
    GameObject* canvas = WidgetKit::CreateCanvasRoot("Canvas", WidgetKit::kScreenOrder);
    add(canvas->transform());
    GolfDocment::gPlay.m_TimeMove = 1.0f / 60.0f;
    Engine::Step(1.0f / 60.0f);
    // Through the slides in, so the rows refresh every frame.
    for (int i = 0; i < 90; ++i) {
        Engine::Step(1.0f / 60.0f);
    }
}

void ReadoutFrames(benchmark::State& state) {
    for (auto _ : state) {
        Engine::Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Reset();
    GolfDocment::Reset();
}

// One frame of the putting practice's read-outs: the title bar, the set distance, the target
// distance, the result rows and the top view with its ten stop marks and the ball. Budget
// 0.1 ms on one core.
void BM_PuttingPracticeReadoutFrame(benchmark::State& state) {
    ReadoutScene([](Transform* canvas) {
        GolfReadoutPanels::AddPuttingPracticePanels(canvas->gameObject());
    });
    ReadoutFrames(state);
}
BENCHMARK(BM_PuttingPracticeReadoutFrame)->Unit(benchmark::kMicrosecond);

// One frame of the four stroke panels: distances in play, distance and height at the ball,
// and both result panels. Budget 0.1 ms on one core.
void BM_StrokeReadoutFrame(benchmark::State& state) {
    ReadoutScene([](Transform* canvas) {
        auto panel = [canvas](const char* name, Vector2 at) {
            return WidgetKit::AddWidget(canvas, {.name = name, .position = at})->gameObject();
        };
        GolfReadoutPanels::AddStrokeDist(panel("m_DlgDist1", {0.0f, 280.0f}));
        GolfReadoutPanels::AddStrokeReady(panel("m_DlgDist2", {0.0f, 150.0f}));
        GolfReadoutPanels::AddResult1(panel("m_DlgResult1", {0.0f, -280.0f}));
        GolfReadoutPanels::AddResult2(panel("m_DlgResult2", {0.0f, -130.0f}));
    });
    ReadoutFrames(state);
}
BENCHMARK(BM_StrokeReadoutFrame)->Unit(benchmark::kMicrosecond);

// A scene built by `build` (so its controllers wake after the whole build) over the READY
// putt of ReadoutScene, run through its first frames.
void BuiltScene(void (*build)()) {
    ReadoutScene([](Transform*) {});
    SceneManager::Register("HudBenchScene", build);
    SceneManager::LoadSceneNow("HudBenchScene", LoadSceneMode::Additive);
    for (int i = 0; i < 30; ++i) {
        Engine::Step(1.0f / 60.0f);
    }
}

// One frame of the club-analysis dialog showing a full swing with its guide running: the
// figure and the arrows' 22 animators evaluated, the sequence's waits, the arrows' events and
// trails. Budget 0.1 ms on one core.
void BM_SwingGuideFrame(benchmark::State& state) {
    BuiltScene([] { AddClubAnalysisDialog(nullptr); });
    auto& request = GolfDocment::gClubAnalysis;
    request.m_Active = true;
    request.m_Shot.m_Club = 27;
    request.m_Shot.m_SwingTempo_Check1 = true;
    request.m_Shot.m_SwingTempo_Check2 = true;
    request.m_Shot.m_SwingTempo_Count1 = 40;
    request.m_Shot.m_SwingTempo_Count2 = 200;
    request.m_Event_Init = true;
    for (int i = 0; i < 30; ++i) {
        Engine::Step(1.0f / 60.0f);
    }
    GameObject* guide = GameObject::Find("GAMEPLAY_CLUB_ANALYSIS/SwingPath");
    const auto* arrows = guide != nullptr ? guide->GetComponent<UnDownArrow2>() : nullptr;
    if (arrows == nullptr || !arrows->LiveAndDie) {
        state.SkipWithError("the guide is not running");
        return;
    }
    ReadoutFrames(state);
}
BENCHMARK(BM_SwingGuideFrame)->Unit(benchmark::kMicrosecond);

// One frame of the stroke scene's setting buttons, lie label and club indicator at a READY
// ball. Budget 0.1 ms on one core.
void BM_StrokeControlsFrame(benchmark::State& state) {
    BuiltScene([] {
        GameObject* root = WidgetKit::CreateCanvasRoot("Controls", WidgetKit::kScreenOrder);
        int i = 0;
        for (void (*add)(GameObject*) :
             {GolfControls::AddMulligan, GolfControls::AddScoreCard, GolfControls::AddGrid,
              GolfControls::AddGreenSpeed, GolfControls::AddBatter,
              GolfControls::AddAngleCorrection, GolfControls::AddClubAnalysis,
              GolfControls::AddArea, GolfControls::AddClubSelect}) {
            GameObject* panel =
                WidgetKit::AddEmpty(root->transform(), "Panel" + std::to_string(i)).get();
            add(panel);
            GolfControls::Place(
                panel, {0.0f, 1.0f},
                {545.0f + 116.0f * static_cast<float>(i % 5), i < 5 ? -10.0f : -66.0f});
            ++i;
        }
    });
    ReadoutFrames(state);
}
BENCHMARK(BM_StrokeControlsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
