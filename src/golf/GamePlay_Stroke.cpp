/*
 * Starts a stroke-play hole and runs its panels through the shared base class. Awake sets up the
 * players before storing the result panels' positions, and each Update applies the panel rules.
 * The drawing methods do their work only when the compile version is not FORMAL.
 */
#include "golf/GamePlay_Stroke.h"

#include <string>

#include "model/GolfDef.h"
#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rect.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/GUI.h"
#include "play/GolfFunction_Terrain.h"

using _GolfLib::_COMPILE_VERSION;
using _GolfLib::GolfDocment;

namespace {

bool DeveloperBuild() {
    return GolfDocment::gCompile.m_Compile_Version != _COMPILE_VERSION::FORMAL;
}

}  // namespace

void GamePlay_Stroke::Awake() {
    // No shared start spot is passed, so each player begins on the tee of their own tee type.
    Player_Setup(std::nullopt);
    Result_Init();
}

void GamePlay_Stroke::Update() {
    Panel_Update(false);
}

void GamePlay_Stroke::OnGUI() {
    DrawHoleSkip();
}

void GamePlay_Stroke::DrawHoleSkip() {
    if (!DeveloperBuild()) {
        return;
    }
    if (GUI::Button(Rect(326.0f, 74.0f, 100.0f, 28.0f), "Hole Skip")) {
        _GolfLib::GolfCourseMgr& course = GolfDocment::gCourse;
        // The remainder wraps the selection after the last hole back to index 0. The new hole is
        // selected before the scene loads, so the loading scene finds it already chosen.
        course.Hole_SetSelect((course.Hole_GetSelect() + 1) % _GolfLib::GolfDef::HOLE_MAX);
        SceneManager::LoadScene(kLoadingScene);
    }
}

void GamePlay_Stroke::TestRay_Line() {
    const _GolfFunction::GolfFunction_Terrain terrain;
    const float z = static_cast<float>(m_TestRay_Line) / 100.0f;
    for (int i = 0; i < kRayColumns; ++i) {
        // Centres the columns on x = 0: i = 0 gives -140.00, i = 7000 gives 0 and the last, 13999,
        // gives 139.98. The rays start at height 500.
        const float x = static_cast<float>(i - kRayColumns / 2) / 50.0f;
        if (terrain.RayPosDir_WaterLand({x, 500.0f, z})) {
            continue;
        }
        // A point is recorded only if a second ray 0.001 further along z misses as well, so one
        // ray slipping through a hairline seam does not count.
        if (terrain.RayPosDir_WaterLand({x, 500.0f, z + 0.001f})) {
            continue;
        }
        m_TestRay_List.push_back({x, 0.0f, z});
    }
}

void GamePlay_Stroke::DrawRay() {
    if (!DeveloperBuild()) {
        return;
    }
    if (m_TestRay_Type != 1 && GUI::Button(Rect(270.0f, 80.0f, 100.0f, 28.0f), "충돌 검사")) {
        // The button is also offered after a finished sweep, so the old points are dropped and the
        // line goes back to the start before sweeping again.
        m_TestRay_List.clear();
        m_TestRay_Line = -kRayLineEnd;
        m_TestRay_Type = 1;
    }
    if (m_TestRay_Type == 1) {
        // One line advances z by 0.02 and casts at least 14000 rays, which is why the sweep is
        // spread over calls.
        m_TestRay_Line += kRayLineStep;
        TestRay_Line();
        if (m_TestRay_Line > kRayLineEnd) {
            m_TestRay_Type = 2;
        }
    }
    if (m_TestRay_Type == 0) {
        return;
    }
    GUI::Label(Rect(120.0f, 200.0f, 400.0f, 28.0f),
               "진행 라인 :  " + std::to_string(m_TestRay_Line) + " / 30000 ");
    GUI::Label(Rect(120.0f, 230.0f, 400.0f, 28.0f),
               " 충돌체 없는 수 :  " + std::to_string(m_TestRay_List.size()));
    float y = 160.0f;
    for (const Vector3& p : m_TestRay_List) {
        GUI::Label(Rect(320.0f, y, 200.0f, 28.0f), "(" + FormatNumber(p.x, "0.00") + ", " +
                                                       FormatNumber(p.y, "0.00") + ", " +
                                                       FormatNumber(p.z, "0.00") + ")");
        y += 30.0f;
    }
}
