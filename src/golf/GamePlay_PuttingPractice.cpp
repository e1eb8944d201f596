/*
 * Lays out the practice green and keeps it in step with the options the player picks. Awake puts
 * the slots' balls on one common spot and readies the first turn; after that, MessageEvent_Update
 * re-lays green, cup and ball for the current player. Both measure from the cup toward the WHITE
 * tee and read the distance from the shared GolfOption, which holds it in the player's unit until
 * Metres converts it.
 */
#include "golf/GamePlay_PuttingPractice.h"

#include "gateball/GamePlay_GateBallPractice1.h"
#include "golf/GolfPracticeSetup.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfLevel.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "play/GolfFunction_Terrain.h"

using _GolfLib::GolfDocment;
using GolfPracticeSetup::SetShown;

namespace {

float Metres(float distance) {
    return GamePlay_GateBallPractice1::DistanceMetres(distance, GolfDocment::gOption.m_DistUnit);
}

}  // namespace

void GamePlay_PuttingPractice::Awake() {
    // Runs ahead of the hole check, so the logo plate is dressed even when no hole is selected.
    Company_Init();
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    if (hole == nullptr) {
        return;
    }
    GolfDocment::gTempMgr.PutResult_ListClear();
    const Vector3 cup = hole->HoleCup_GetAverage();
    const Vector3 tee = hole->ShotPos_GetPosition(_GolfLib::_GOLF_TEE::WHITE);
    const Vector3 d = GamePlay_GateBallPractice1::GroundDir(cup, tee);
    // Kept in memory only: the practice starts from these each time.
    _GolfLib::GolfOption& option = GolfDocment::gOption;
    // Must come before the distance is read below; otherwise the balls would be laid at the
    // distance left over from an earlier practice.
    GamePlay_GateBallPractice1::PracticeGreen_Reset(option);
    const Vector3 ball = cup + d * Metres(option.m_PuttingPractice_Distance);
    for (int s = 0; s < GolfPracticeSetup::kSlots; ++s) {
        if (_GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s)) {
            GolfPracticeSetup::ResetSlot(*user,
                                         {.tee = tee,
                                          .ball = ball,
                                          .level = static_cast<int>(_GolfLib::_GOLF_LEVEL::PRO),
                                          .club = static_cast<int>(_GolfLib::_GOLF_CLUB::PUTTER),
                                          .whiteTee = true});
        }
    }
    // The slots are reset first, so the player whose turn comes up is readied with the ball
    // already on the practice spot. With no such player, no ball is readied.
    if (_GolfLib::GolfUser* user = GolfPracticeSetup::FirstTurn(GolfDocment::gPlay.m_GameMode)) {
        GolfPracticeSetup::Ready(*user);
    }
    const _GolfLib::GolfObjectMgr& objects = GolfDocment::gObjectMgr;
    SetShown(objects.m_TerrainCycle, true);
    SetShown(objects.m_TerrainCycle3, false);
    SetShown(objects.m_TerrainCycle4, false);
    SetShown(objects.m_TerrainCycle5, false);
}

void GamePlay_PuttingPractice::Company_Init() {
    m_Company_Logo = Handle<GameObject>(GameObject::Find(kLogo));
    GamePlay_GateBallPractice1::SetLogoTexture(m_Company_Logo.get());
}

// Does nothing without both a selected hole and a current player, so the three steps below start
// with both present.
void GamePlay_PuttingPractice::MessageEvent_Update(int /*number*/) {
    _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (GolfDocment::gCourse.CourseData_GetSelectHole() == nullptr || user == nullptr) {
        return;
    }
    // The order matters: the tilt can move the cup marker, the cup is then read from the marker's
    // world position, and the ball is measured from the cup just stored. Swapping steps would
    // place the ball for the previous lie.
    LieAngleSetup();
    HoleCupSetup();
    DistSetup();
    // Readied last, once the ball is on its new spot.
    user->GetBallData().Event_SetReady(true);
}

void GamePlay_PuttingPractice::LieAngleSetup() {
    GameObject* green = GolfDocment::gObjectMgr.m_TerrainObject2.get();
    if (green == nullptr) {
        return;
    }
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    // The right-left angle is negated for the z rotation: up-down 2 and right-left 3 give (2, 0,
    // -3). The angles are set outright, not added, so repeated calls do not build up tilt.
    green->transform()->setLocalEulerAngles({option.m_PuttingPractice_LieAngle_UpDown, 0.0f,
                                             -option.m_PuttingPractice_LieAngle_RightLeft});
}

void GamePlay_PuttingPractice::HoleCupSetup() {
    _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    // The marker is looked up under two paths, since it may sit directly below the terrain root or
    // one level deeper. If neither exists, the cup keeps its earlier position.
    GameObject* marker = GameObject::Find(kHoleCup);
    if (marker == nullptr) {
        marker = GameObject::Find(kHoleCupTilted);
    }
    if (hole == nullptr || marker == nullptr) {
        return;
    }
    const Vector3 at = marker->transform()->position();
    const _GolfFunction::GolfFunction_Terrain terrain;
    hole->HoleCup_SetPos(terrain.HoleCup_SearchPos(at));
    hole->HoleCup_SetAverage(terrain.HoleCup_SearchAverage(at));
}

void GamePlay_PuttingPractice::DistSetup() {
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (hole == nullptr || user == nullptr) {
        return;
    }
    const Vector3 cup = hole->HoleCup_GetPos();
    const Vector3 d = GamePlay_GateBallPractice1::GroundDir(
        cup, hole->ShotPos_GetPosition(_GolfLib::_GOLF_TEE::WHITE));
    const Vector3 at = cup + d * Metres(GolfDocment::gOption.m_PuttingPractice_Distance);
    // The four positions are set together, so the tee, the practice spot, the shot start and the
    // moving ball agree; changing one alone would split them.
    user->Tee_Pos = at;
    _GolfLib::GolfBall& ball = user->GetBallData();
    ball.m_PutPract_ShotPos = at;
    ball.Shot_SetPos(at);
    ball.Move_SetPos(at);
}
