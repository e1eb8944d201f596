/*
 * Places the flag and the chance marker at the cup of the selected hole and decides each frame
 * whether they show. Start puts the company texture on the flag cloth and shares its handle. In
 * PLAY mode, ViewStatePlay either hides everything or updates the flag first and the marker
 * second. Both follow the ball state: READY makes a fresh choice, and a moving putt builds on that
 * choice through m_Mesh_Clean and the marker kind already shown.
 */
#include "play/GolfProcessorFlagStick.h"

#include <array>
#include <cmath>
#include <memory>

#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfCompile.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfUser;

namespace {

// Indexed by the numeric value of _COMPILE_COMPANY, so the order here has to follow that enum.
// Entry 0 is also the fallback.
constexpr std::array<std::string_view, 6> kFlagPaths = {
    "01_Company/Kelvo/flag01", "01_Company/Tavik/flag01", "01_Company/Ospra/flag01",
    "01_Company/XOLA/flag01",  "01_Company/NUVIA/flag01", "01_Company/BRELLIN/flag01",
};

void Show(const Handle<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) {
        g->SetActive(on);
    }
}

bool IsPutter(const GolfBall& ball) {
    return ball.GetClub() == static_cast<int>(_GolfLib::_GOLF_CLUB::PUTTER);
}

}  // namespace

std::string_view GolfProcessorFlagStick::FlagTexturePath(_GolfLib::_COMPILE_COMPANY company) {
    const int firm = static_cast<int>(company);
    // Values below 1 or past the table get the first path: 5 picks the last entry, 6 picks entry
    // 0.
    if (firm < 1 || firm >= static_cast<int>(kFlagPaths.size())) {
        return kFlagPaths[0];
    }
    return kFlagPaths[static_cast<std::size_t>(firm)];
}

void GolfProcessorFlagStick::Start() {
    Company_Init();
}

void GolfProcessorFlagStick::Company_Init() {
    GameObject* cloth = m_CompFlag.get();
    if (cloth != nullptr) {
        auto* renderer = cloth->GetComponent<Renderer>();
        // The material is requested only when the renderer has at least one; otherwise the cloth
        // keeps its look.
        if (renderer != nullptr && !renderer->sharedMaterials().empty()) {
            if (std::shared_ptr<Material> material = renderer->material()) {
                material->setMainTexture(Texture2D::LoadFromResource(
                    FlagTexturePath(GolfDocment::gCompile.m_Compile_Company)));
            }
        }
    }
    // Shared even when no texture could be set.
    GolfDocment::gObjectMgr.m_CompFlag = m_CompFlag;
}

void GolfProcessorFlagStick::Update() {
    switch (GolfDocment::gPlay.m_ViewMode.load()) {
        case _GolfLib::_VIEW_MODE::SELECT:
            ViewStateSelect();
            break;
        case _GolfLib::_VIEW_MODE::SETUP:
            ViewStateSetup();
            break;
        case _GolfLib::_VIEW_MODE::PLAY:
            ViewStatePlay();
            break;
        default:
            break;
    }
}

// Also resets the remembered ball state, so no old READY or MOVE outlasts the hiding. m_Mesh_Clean
// is left alone, as the next READY frame sets it anew.
void GolfProcessorFlagStick::HideAll() {
    m_BallState = static_cast<int>(_BALL_STATE::NO);
    Show(m_Mesh_Object, false);
    Show(m_ChanceMesh, false);
}

void GolfProcessorFlagStick::ViewStatePlay() {
    const GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    const _GAME_MODE mode = GolfDocment::gPlay.m_GameMode.load();
    // Loading and the modes listed here show neither flag nor marker. The null tests have to come
    // before the references taken below.
    if (GolfDocment::gViewDlg.m_Pop_Loading || hole == nullptr || user == nullptr ||
        mode == _GAME_MODE::GAME_LONG || mode == _GAME_MODE::GATEBALL_PRACTICE1 ||
        mode == _GAME_MODE::GATEBALL_COURT1 || mode == _GAME_MODE::GATEBALL_COURT2) {
        HideAll();
        return;
    }
    ViewStatePlay_Stroke(*hole, *user);
    ViewStatePlay_ChanceUpdate(*hole, *user);
}

void GolfProcessorFlagStick::ViewStatePlay_Stroke(const GolfHole& hole, const GolfUser& user) {
    GameObject* flag = m_Mesh_Object.get();
    if (flag == nullptr) {
        return;
    }
    const Vector3 cup = hole.m_HoleCup_Pos;
    flag->transform()->setPosition(cup);
    const GolfBall& ball = user.GetBallData();
    // Measured on the ground plane, so a height difference between ball and cup does not count.
    const bool near =
        std::hypot(ball.m_Move_Pos.x - cup.x, ball.m_Move_Pos.z - cup.z) < kPullDistance;
    // READY sets m_Mesh_Clean both ways, while a moving putt can only turn it on. A putt from far
    // away therefore loses the flag on coming near, and the flag does not pop back if the ball
    // rolls past. With another club the flag keeps its last visibility once the ball has left
    // READY.
    if (ball.GetState() == static_cast<int>(_BALL_STATE::READY)) {
        m_Mesh_Clean = near;
        flag->SetActive(!near);
    } else if (IsPutter(ball)) {
        if (near) {
            m_Mesh_Clean = true;
        }
        // A flag pulled during this putt stays out.
        flag->SetActive(!m_Mesh_Clean);
    }
}

void GolfProcessorFlagStick::ViewStatePlay_ChanceUpdate(const GolfHole& hole,
                                                        const GolfUser& user) {
    const _GAME_MODE mode = GolfDocment::gPlay.m_GameMode.load();
    if (mode == _GAME_MODE::PUTTING_PRACTICE || mode == _GAME_MODE::STROKE_PUTTING ||
        mode == _GAME_MODE::STROKE_APPROACH) {
        m_BallState = static_cast<int>(_BALL_STATE::NO);
        Chance_Hide();
        return;
    }
    const GolfBall& ball = user.GetBallData();
    m_BallState = ball.GetState();
    if (!IsPutter(ball)) {
        Chance_Hide();
        return;
    }
    // On a par 4, a HoleShot_Score of 1 leaves 3 and shows kind 0, a score of 2 shows kind 1, a
    // score of 3 shows kind 2, and 4 or more hides the marker.
    const int left = hole.m_Hole_Par - user.HoleShot_Score;
    if (m_BallState == static_cast<int>(_BALL_STATE::READY)) {
        if (left > 2) {
            Chance_Show(hole, 0);
        } else if (left == 2) {
            Chance_Show(hole, 1);
        } else if (left == 1) {
            Chance_Show(hole, 2);
        } else {
            Chance_Hide();
        }
    } else if (m_BallState == static_cast<int>(_BALL_STATE::MOVE)) {
        // The kind chosen while READY stays.
        if (left <= 1) {
            Chance_Hide();
        }
    } else {
        Chance_Hide();
    }
}

void GolfProcessorFlagStick::Chance_Hide() {
    Show(m_ChanceMesh, false);
}

void GolfProcessorFlagStick::Chance_Show(const GolfHole& hole, int kind) {
    GameObject* marker = m_ChanceMesh.get();
    if (marker == nullptr) {
        return;
    }
    // The parent is switched on first, then exactly the child whose index equals kind; the others
    // go off. Repeating the call on each READY frame changes nothing further, and a kind outside
    // the range would leave all children off.
    marker->SetActive(true);
    marker->transform()->setPosition(hole.m_HoleCup_Pos);
    for (int k = 0; k < kChanceKinds; ++k) {
        Show(m_ChanceMeshType[static_cast<std::size_t>(k)], k == kind);
    }
}
