/*
 * Builds a fixed pool of line and marker objects once, then lays them over freshly sampled ground
 * when the ball's m_Event_Grid is set. GridData_Setup writes the sample points and the number of
 * rows in use, and the line and wave setups read both, so sampling must come first. Visibility
 * works on two levels: Grid_Show switches the four parent objects for the whole grid, while the
 * setups switch single segments and rows to fit the distance to the cup. While the grid shows,
 * Wave_Update restarts the markers together at a fixed interval.
 */
#include "play/GolfProcessorGrid2.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "play/GolfAreaCode.h"
#include "play/GridLine2.h"
#include "play/GridWave2.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;

namespace {

// v on the ground plane, normalised; zero when it has (almost) no horizontal length.
Vector3 Flat(const Vector3& v) {
    const Vector3 flat{v.x, 0.0f, v.z};
    const float length = flat.magnitude();
    // Guards the division below: a camera looking straight down has no ground heading, and the
    // zero result makes all rows fall on the same spot instead of producing NaN positions.
    if (length <= GolfProcessorGrid2::kFlatLength) {
        return Vector3::zero();
    }
    return flat / length;
}

void Show(const Handle<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) {
        g->SetActive(on);
    }
}

// The end points are world positions, which works because Line_Group set the renderer to world
// space. Both colours are overwritten here, so the creation colours last only until the first
// rebuild.
void SetLine(Transform* line, const Vector3& from, const Vector3& to, bool shown) {
    if (auto* renderer = line->gameObject()->GetComponent<LineRenderer>()) {
        renderer->SetPosition(0, from);
        renderer->SetPosition(1, to);
        renderer->setStartColor(GolfProcessorGrid2::kLineColor);
        renderer->setEndColor(GolfProcessorGrid2::kLineColor);
    }
    line->gameObject()->SetActive(shown);
}

}  // namespace

void GolfProcessorGrid2::Start() {
    GridData_Create();
    Line_Create();
    Wave_Create();
}

void GolfProcessorGrid2::GridData_Create() {
    m_GridData.fill({});
}

GameObject* GolfProcessorGrid2::Group(GameObject* parent, int number) {
    return GameObject::Create("List" + FormatNumber(number, "00"),
                              parent != nullptr ? parent->transform() : nullptr);
}

// Creation order matters: the setups address segments by child index, so "Pos01" is child 0 and
// joins samples 0 and 1. The shader is looked up once for the group, but each line gets its own
// material.
void GolfProcessorGrid2::Line_Group(Transform* group, int lines) {
    const std::shared_ptr<Shader> shader = Shader::Find(kLineShader);
    for (int k = 1; k <= lines; ++k) {
        GameObject* go = GameObject::Create("Pos" + FormatNumber(k, "00"), group);
        go->AddComponent<GridLine2>();
        auto* line = go->AddComponent<LineRenderer>();
        line->setUseWorldSpace(true);
        line->setPositionCount(2);
        line->setStartWidth(kLineWidth);
        line->setEndWidth(kLineWidth);
        line->setStartColor(kLineStartColor);
        line->setEndColor(kLineEndColor);
        auto material = std::make_shared<Material>(shader);
        material->setMainTexture(m_LineTexture2D);
        line->setMaterial(std::move(material));
    }
}

void GolfProcessorGrid2::LineFront_Create() {
    for (int c = 0; c < kColumns; ++c) {
        GameObject* group = Group(m_LineFront.get(), c + 1);
        m_LineFrontList[static_cast<std::size_t>(c)] = group;
        // One line more than the column can use: 20 samples give 19 segments, and LineFront_Setup
        // keeps the spare twentieth child switched off.
        Line_Group(group->transform(), kRows);
    }
}

// One group for each row, so LineSide_Setup can switch a whole row at once. Its segments join
// neighbouring columns, hence one fewer than there are columns.
void GolfProcessorGrid2::LineSide_Create() {
    for (int r = 0; r < kRows; ++r) {
        GameObject* group = Group(m_LineSide.get(), r + 1);
        m_LineSideList[static_cast<std::size_t>(r)] = group;
        Line_Group(group->transform(), kSideSegments);
    }
}

// The caller passes the same `logged` flag for all its groups, so a missing template is reported
// once for the set and not once per group. The groups then stay empty, which the setups tolerate
// because they stop at childCount.
void GolfProcessorGrid2::Wave_Group(Transform* group, int markers, std::string_view path,
                                    bool& logged) {
    if (!Resources::HasTemplate(path)) {
        if (!logged) {
            PlatformLog::Write("grid: no marker template " + std::string(path) +
                               "; its markers are left out");
            logged = true;
        }
        return;
    }
    for (int k = 0; k < markers; ++k) {
        // A marker that can't be instantiated is skipped, so a group may hold fewer children than
        // `markers`.
        if (GameObject* marker = Resources::Instantiate(path, group)) {
            marker->AddComponent<GridWave2>();
        }
    }
}

void GolfProcessorGrid2::WaveFront_Create() {
    bool logged = false;
    for (int c = 0; c < kColumns; ++c) {
        GameObject* group = Group(m_WaveFront.get(), c + 1);
        m_WaveFrontList[static_cast<std::size_t>(c)] = group;
        Wave_Group(group->transform(), kRows, kWaveFrontTemplate, logged);
    }
}

void GolfProcessorGrid2::WaveSide_Create() {
    bool logged = false;
    for (int r = 0; r < kRows; ++r) {
        GameObject* group = Group(m_WaveSide.get(), r + 1);
        m_WaveSideList[static_cast<std::size_t>(r)] = group;
        Wave_Group(group->transform(), kSideSegments, kWaveSideTemplate, logged);
    }
}

void GolfProcessorGrid2::Update() {
    if (GolfDocment::gPlay.m_ViewMode.load() != _GolfLib::_VIEW_MODE::PLAY) {
        // Returning here leaves a pending m_Event_Grid untouched, so a rebuild asked for outside
        // play happens once play is on.
        Grid_Show(false);
        return;
    }
    const GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (hole == nullptr || user == nullptr) {
        return;
    }
    GolfBall& ball = user->GetBallData();
    // The order is fixed: the line and wave setups read what GridData_Setup has just written.
    // ModeShow comes last and, in the modes it lists, replaces whatever the player had toggled
    // before the rebuild.
    if (ball.m_Event_Grid) {
        GridData_Setup(*hole, ball);
        Line_Setup();
        Wave_Setup();
        ball.m_Event_Grid = false;
        ModeShow(ball);
    }
    // Placed after the rebuild, so a grid that ModeShow switched on for a ball that is not READY
    // is hidden again in the same frame.
    if (ball.GetState() != static_cast<int>(_GolfLib::_BALL_STATE::READY) && m_GridShow) {
        Grid_Show(false);
    }
    if (Input::GetKeyDown(KeyCode::G)) {
        Grid_Show(!m_GridShow);
    }
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    // The request is cleared as it is taken, so one request flips the grid once. Together with the
    // G key in the same frame the two flips cancel out.
    if (play.m_Grid_Event) {
        play.m_Grid_Event = false;
        Grid_Show(!m_GridShow);
    }
    // Unlike the toggles above, this request carries the wanted state. It is handled last, so it
    // wins over a toggle made in the same frame.
    if (play.m_GridEx_Event) {
        play.m_GridEx_Event = false;
        Grid_Show(play.m_GridEx_Show);
    }
    Wave_Update();
}

// Decides visibility only for the listed modes; in others the grid stays as it was. Stroke modes
// show it for a ball on the green or apron, or with the putter in hand anywhere. Putting practice
// shows it only when one of the two lie options is non-zero.
void GolfProcessorGrid2::ModeShow(const GolfBall& ball) {
    switch (GolfDocment::gPlay.m_GameMode.load()) {
        case _GAME_MODE::GAME_STROKE:
        case _GAME_MODE::STROKE_PUTTING:
        case _GAME_MODE::STROKE_APPROACH:
            Grid_Show(ball.m_Shot_Area == static_cast<int>(_GOLF_AREA::GREEN) ||
                      ball.m_Shot_Area == static_cast<int>(_GOLF_AREA::APRON) ||
                      ball.GetClub() == static_cast<int>(_GolfLib::_GOLF_CLUB::PUTTER));
            break;
        case _GAME_MODE::GAME_LONG:
            Grid_Show(false);
            break;
        case _GAME_MODE::PUTTING_PRACTICE:
            Grid_Show(GolfDocment::gOption.m_PuttingPractice_LieType1 != 0 ||
                      GolfDocment::gOption.m_PuttingPractice_LieType2 != 0);
            break;
        case _GAME_MODE::MINI_PUTSHORT:
        case _GAME_MODE::MINI_PUTLONG:
            Grid_Show(true);
            break;
        default:
            break;
    }
}

void GolfProcessorGrid2::GridData_Setup(const GolfHole& hole, const GolfBall& ball) {
    const Vector3 s = ball.m_Shot_Pos;
    // Samples start on the ground under the ball.
    const Vector3 base{s.x, s.y - kBallRadius, s.z};
    const Vector3 cup = hole.m_HoleCup_Average;
    const float d = std::hypot(cup.x - s.x, cup.z - s.z);
    Vector3 forward = Vector3::zero();
    Vector3 right = Vector3::zero();
    // Without a camera both directions stay zero and all samples fall on the one point under the
    // ball.
    if (const Camera* camera = m_MainCam.get()) {
        forward = Flat(camera->transform()->forward());
        right = Flat(camera->transform()->right());
    }
    for (int g = 0; g < kRows; ++g) {
        for (int i = 0; i < kColumns; ++i) {
            // Row g lies g metres ahead. The 2.5 centres the six columns on the ball: column 0 is
            // 2.5 m to the left, column 5 is 2.5 m to the right, and the aim line runs midway
            // between columns 2 and 3.
            const Vector3 q =
                base + forward * static_cast<float>(g) + right * (static_cast<float>(i) - 2.5f);
            Vector3 p = q;
            const std::optional<_GolfLib::GolfArea> hit = m_Terrain.RayPos_Ground(q);
            // Where no ground is found the sample keeps the height of the ground under the ball,
            // so the grid runs on level there instead of breaking off.
            if (hit.has_value() && hit->m_Return) {
                p = hit->m_Pos;
            }
            m_GridData[static_cast<std::size_t>(g)].m_Pos[static_cast<std::size_t>(i)] = {
                p.x, p.y + kBallRadius, p.z};
        }
    }
    // The cast drops the fraction: a cup 7.4 m away gives 10.4, so 10 segments ahead. At 25 m the
    // sum is 28 and the cap holds it at 19, the last index in m_GridData.
    m_GridLineCount = std::min(static_cast<int>(d + kCupBeyond), kRowsMax);
}

void GolfProcessorGrid2::LineFront_Setup() {
    for (int i = 0; i < kColumns; ++i) {
        GameObject* group = m_LineFrontList[static_cast<std::size_t>(i)].get();
        if (group == nullptr) {
            continue;
        }
        Transform* t = group->transform();
        for (int k = 0; k < t->childCount() && k < kRows; ++k) {
            // Segment k ends at sample k + 1, so child 19 would read row 20, past the end of
            // m_GridData. It is switched off before that read.
            if (k >= kRowsMax) {
                t->GetChild(k)->gameObject()->SetActive(false);
                continue;
            }
            const auto col = static_cast<std::size_t>(i);
            SetLine(t->GetChild(k), m_GridData[static_cast<std::size_t>(k)].m_Pos[col],
                    m_GridData[static_cast<std::size_t>(k) + 1].m_Pos[col], k < m_GridLineCount);
        }
    }
}

void GolfProcessorGrid2::LineSide_Setup() {
    for (int r = 0; r < kRows; ++r) {
        GameObject* group = m_LineSideList[static_cast<std::size_t>(r)].get();
        if (group == nullptr) {
            continue;
        }
        const auto& row = m_GridData[static_cast<std::size_t>(r)].m_Pos;
        Transform* t = group->transform();
        for (int k = 0; k < t->childCount() && k < kSideSegments; ++k) {
            SetLine(t->GetChild(k), row[static_cast<std::size_t>(k)],
                    row[static_cast<std::size_t>(k) + 1], true);
        }
        // Here the test is <= where the front lines use <, because n segments touch n + 1 rows:
        // with a count of 10, front segments 0 to 9 run from row 0 to row 10, and side rows 0 to
        // 10 are shown.
        group->SetActive(r <= m_GridLineCount);
    }
}

float GolfProcessorGrid2::CameraYaw() const {
    const Camera* camera = m_MainCam.get();
    return camera != nullptr ? camera->transform()->eulerAngles().y : 0.0f;
}

// Turns the marker to the given yaw and hands its slide to GridWave2. The yaw is taken at the
// rebuild, so markers do not follow a camera that turns afterwards.
void GolfProcessorGrid2::Wave_Segment(Transform* marker, const Vector3& e1, const Vector3& e2,
                                      float yaw, bool shown) {
    marker->setLocalRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    marker->setLocalScale({kMarkerScale, kMarkerScale, kMarkerScale});
    if (auto* wave = marker->gameObject()->GetComponent<GridWave2>()) {
        // Always downhill: a level segment starts at its second end.
        const bool firstHigher = e1.y > e2.y;
        wave->m_PosFrom = firstHigher ? e1 : e2;
        wave->m_PosTo = firstHigher ? e2 : e1;
        // The speed is the height difference between the ends: 0.10 m and 0.04 m give 0.06, and a
        // level segment gives 0. Neighbouring samples are 1 m apart on the ground, so steeper
        // ground gives a faster marker.
        wave->m_Speed = std::fabs(e1.y - e2.y);
    }
    marker->gameObject()->SetActive(shown);
}

void GolfProcessorGrid2::WaveFront_Setup() {
    const float yaw = CameraYaw();
    for (int i = 0; i < kColumns; ++i) {
        GameObject* group = m_WaveFrontList[static_cast<std::size_t>(i)].get();
        if (group == nullptr) {
            continue;
        }
        const auto col = static_cast<std::size_t>(i);
        Transform* t = group->transform();
        for (int k = 0; k < t->childCount() && k < kRows; ++k) {
            // The same bound as in LineFront_Setup: the spare last child has no sample to end at.
            if (k >= kRowsMax) {
                t->GetChild(k)->gameObject()->SetActive(false);
                continue;
            }
            Wave_Segment(t->GetChild(k), m_GridData[static_cast<std::size_t>(k)].m_Pos[col],
                         m_GridData[static_cast<std::size_t>(k) + 1].m_Pos[col], yaw,
                         k < m_GridLineCount);
        }
    }
}

void GolfProcessorGrid2::WaveSide_Setup() {
    const float yaw = CameraYaw();
    for (int r = 0; r < kRows; ++r) {
        GameObject* group = m_WaveSideList[static_cast<std::size_t>(r)].get();
        if (group == nullptr) {
            continue;
        }
        const auto& row = m_GridData[static_cast<std::size_t>(r)].m_Pos;
        Transform* t = group->transform();
        for (int k = 0; k < t->childCount() && k < kSideSegments; ++k) {
            Wave_Segment(t->GetChild(k), row[static_cast<std::size_t>(k)],
                         row[static_cast<std::size_t>(k) + 1], yaw, true);
        }
        // Rows past the count are hidden as a group, so their markers can keep their own active
        // flags on. The limit must match LineSide_Setup, or markers would slide where no line is
        // drawn.
        group->SetActive(r <= m_GridLineCount);
    }
}

// Only the parents are switched. The flags that the setups gave to segments and rows survive, so a
// grid hidden and shown again comes back with the same length and without new sampling.
void GolfProcessorGrid2::Line_Active(bool on) {
    Show(m_LineFront, on);
    Show(m_LineSide, on);
}

void GolfProcessorGrid2::Wave_Active(bool on) {
    Show(m_WaveFront, on);
    Show(m_WaveSide, on);
}

// m_GridShow must change together with the parents, since the toggles in Update flip it and
// Wave_Update runs its timer by it. Switching a parent directly would leave them out of step.
void GolfProcessorGrid2::Grid_Show(bool on) {
    m_GridShow = on;
    Line_Active(on);
    Wave_Active(on);
}

void GolfProcessorGrid2::Wave_Update() {
    if (!m_GridShow) {
        // A hidden grid holds the timer at zero, so the first restart after showing comes a full
        // interval later.
        m_WaveTimeCount = 0.0f;
        return;
    }
    m_WaveTimeCount += Time::deltaTime();
    if (m_WaveTimeCount < kWaveRestart) {
        return;
    }
    // Starts again from zero and drops any overshoot, so a long frame causes one restart, not
    // several.
    m_WaveTimeCount = 0.0f;
    // Walks the direct children of one group. An empty handle, or a child without GridWave2, is
    // passed over.
    const auto reset = [](const Handle<GameObject>& group, int count) {
        GameObject* g = group.get();
        if (g == nullptr) {
            return;
        }
        Transform* t = g->transform();
        for (int k = 0; k < t->childCount() && k < count; ++k) {
            if (auto* wave = t->GetChild(k)->gameObject()->GetComponent<GridWave2>()) {
                wave->ReSet();
            }
        }
    };
    for (const auto& group : m_WaveFrontList) {
        // The limit leaves out the spare last marker of each column, which is never shown.
        reset(group, kRowsMax);
    }
    for (const auto& group : m_WaveSideList) {
        reset(group, kSideSegments);
    }
}
