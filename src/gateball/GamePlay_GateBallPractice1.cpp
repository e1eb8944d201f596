/*
 * Places the ball on the line from the cup toward the white tee, at the practice distance stored
 * in gOption, once at the start and again after each change of distance. Awake resets that
 * distance, puts every user's slot at the start, finds the first turn and readies its ball. Later
 * MessageEvent_Update leads to DistSetup, which moves the current player's ball only. Both paths
 * share GroundDir and DistanceMetres, so the stored number must be in the unit m_DistUnit names.
 */
#include "gateball/GamePlay_GateBallPractice1.h"

#include <cmath>
#include <memory>

#include "gateball/GateBallMatchStart.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "play/GolfFunction_HoleMarker.h"
#include "play/GolfFunction_UserOrder.h"
#include "services/SoundManager.h"

using _GolfLib::_BALL_STATE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

namespace {

constexpr int kSlots = 10;
constexpr float kMinLength = 1e-5f;

void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

}  // namespace

float GamePlay_GateBallPractice1::DistanceMetres(float distance, int distUnit) {
    switch (distUnit) {
        case 1:
            return distance * kYard;
        case 2:
            return distance * kFoot;
        default:
            return distance;
    }
}

// Height is left out, so a slope between the points does not shorten the step along the ground.
// From (0, 0) to (3, 4) in x and z the length is 5 and the result (0.6, 0, 0.8). Points closer
// than kMinLength give zero instead of a division by almost nothing, which puts the ball at the
// cup.
Vector3 GamePlay_GateBallPractice1::GroundDir(const Vector3& from, const Vector3& to) {
    const Vector3 d{to.x - from.x, 0.0f, to.z - from.z};
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    return length > kMinLength ? Vector3{d.x / length, 0.0f, d.z / length} : Vector3::zero();
}

void GamePlay_GateBallPractice1::PracticeGreen_Reset(_GolfLib::GolfOption& option) {
    option.m_PuttingPractice_Distance = option.m_DistUnit == 2 ? 30.0f : 10.0f;
    option.m_PuttingPractice_LieAngle_UpDown = 0.0f;
    option.m_PuttingPractice_LieAngle_RightLeft = 0.0f;
    option.m_PuttingPractice_LieType1 = 0;
    option.m_PuttingPractice_LieType2 = 0;
}

void GamePlay_GateBallPractice1::Awake() {
    // Comes before the hole check, so the logo gets its texture even when no hole is selected.
    Company_Init();
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    if (hole == nullptr) {
        return;
    }
    GolfDocment::gTempMgr.PutResult_ListClear();
    const Vector3 cup = hole->HoleCup_GetAverage();
    const Vector3 tee = hole->ShotPos_GetPosition(_GolfLib::_GOLF_TEE::WHITE);
    _GolfLib::GolfOption& option = GolfDocment::gOption;
    // Has to precede the ball position below, which reads the distance this stores.
    PracticeGreen_Reset(option);
    const Vector3 ball =
        cup +
        GroundDir(cup, tee) * DistanceMetres(option.m_PuttingPractice_Distance, option.m_DistUnit);
    for (int s = 0; s < kSlots; ++s) {
        if (GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s)) {
            GateBall_StartSlot(*user, tee, ball);
            // Practice has no computer turns, so a flag left from a match against the computer is
            // cleared in each slot.
            user->m_AI_State = false;
        }
    }
    _GolfFunction::GolfFunction_UserOrder().SearchNext(GolfDocment::gPlay.m_GameMode.load(), true,
                                                       -1, 0);
    if (GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser()) {
        user->GetBallData().SetState(static_cast<int>(_BALL_STATE::READY));
        user->GetBallData().Event_SetReady(true);
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->BackGroundEx(0);
    }
    const _GolfLib::GolfObjectMgr& objects = GolfDocment::gObjectMgr;
    SetShown(objects.m_TerrainCycle, true);
    SetShown(objects.m_TerrainCycle3, false);
    SetShown(objects.m_TerrainCycle4, false);
    SetShown(objects.m_TerrainCycle5, false);
}

void GamePlay_GateBallPractice1::Company_Init() {
    m_Company_Logo = Handle<GameObject>(GameObject::Find("21_TERRAIN/Logo"));
    SetLogoTexture(m_Company_Logo.get());
}

void GamePlay_GateBallPractice1::SetLogoTexture(GameObject* logo) {
    Renderer* renderer = logo != nullptr ? logo->GetComponent<Renderer>() : nullptr;
    // The first material is checked before its texture is set, because a renderer may have an
    // empty list or an empty first entry.
    if (renderer == nullptr || renderer->sharedMaterials().empty() ||
        renderer->sharedMaterials()[0] == nullptr) {
        return;
    }
    renderer->material()->setMainTexture(Texture2D::LoadFromResource(kLogoTexture));
}

void GamePlay_GateBallPractice1::MessageEvent_Update(int /*number*/) {
    DistSetup();
}

// Takes the distance from gOption, so the caller must store it first. The ball's height is the
// cup's, since the direction has no y part.
void GamePlay_GateBallPractice1::DistSetup() {
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (hole == nullptr || user == nullptr) {
        return;
    }
    const Vector3 cup = hole->HoleCup_GetPos();
    const Vector3 tee = hole->ShotPos_GetPosition(_GolfLib::_GOLF_TEE::WHITE);
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    const Vector3 at = cup + GroundDir(cup, tee) * DistanceMetres(option.m_PuttingPractice_Distance,
                                                                  option.m_DistUnit);
    _GolfLib::GolfBall& ball = user->GetBallData();
    // The practice position, the shot position and the moving position are set to the same point,
    // so the ball is at rest where the next shot starts.
    ball.m_PutPract_ShotPos = at;
    ball.Shot_SetPos(at);
    ball.Move_SetPos(at);
    ball.Event_SetReady(true);
}

void GamePlay_GateBallPractice1::HoleCupSetup() {
    if (_GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole()) {
        _GolfFunction::GolfFunction_HoleMarker().FindObject_HoleCup(*hole);
    }
}
