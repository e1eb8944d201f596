/*
 * Prepares the scene once in Awake, then switches its panels every frame from the current play
 * state. The sign, distance board and player steps each return early when the object or hole they
 * need is absent, and the steps after them still run. The hole must already be selected when Awake
 * runs, or no player is reset or readied.
 */
#include "golf/GamePlay_Long.h"

#include "golf/GolfPracticeSetup.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfLevel.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using GolfPracticeSetup::SetShown;

// Numbers outside 1 to 5, 0 included, get the default picture, so the path is never empty. The
// views point at string literals and stay valid for the whole run.
std::string_view GamePlay_Long::SignPath(int company) {
    switch (company) {
        case 1:
            return "01_Company/Tavik/LongSign03";
        case 2:
            return "01_Company/Ospra/LongSign03";
        case 3:
            return "01_Company/XOLA/LongSign03";
        case 4:
            return "01_Company/NUVIA/LongSign03";
        case 5:
            return "01_Company/BRELLIN/LongSign03";
        default:
            return "01_Company/Kelvo/LongSign03";
    }
}

void GamePlay_Long::Awake() {
    GolfDocment::gTempMgr.PutResult_ListClear();
    Company_Init();
    Terrain_Init();
    User_Init();
    Dialog_Init();
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->BackGroundEx(0);
    }
}

void GamePlay_Long::Company_Init() {
    GameObject* sign = GameObject::Find(kSignboard);
    Renderer* renderer = sign != nullptr ? sign->GetComponent<Renderer>() : nullptr;
    // The tests run left to right, so an absent sign or renderer, an empty material list and a
    // null first material are each caught before the next step would use them.
    if (renderer == nullptr || renderer->sharedMaterials().empty() ||
        renderer->sharedMaterials()[0] == nullptr) {
        return;
    }
    const int company = static_cast<int>(GolfDocment::gCompile.m_Compile_Company);
    renderer->material()->SetTexture(kSignTexture, Texture2D::LoadFromResource(SignPath(company)));
}

void GamePlay_Long::Terrain_Init() {
    m_TerrainMeter = Handle<GameObject>(GameObject::Find(kMeterBoards));
    m_TerrainYard = Handle<GameObject>(GameObject::Find(kYardBoards));
    // With only one of the boards found, neither is touched and it keeps the state the scene gave
    // it.
    if (!m_TerrainMeter.exists() || !m_TerrainYard.exists()) {
        return;
    }
    // Unit 0 picks the metre boards and any other value the yard boards, so one set is switched on
    // and the other off.
    const bool meter = GolfDocment::gOption.m_DistUnit == 0;
    SetShown(m_TerrainMeter, meter);
    SetShown(m_TerrainYard, !meter);
}

void GamePlay_Long::User_Init() {
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    if (hole == nullptr) {
        return;
    }
    const Vector3 tee = hole->ShotPos_GetPosition(_GolfLib::_GOLF_TEE::WHITE);
    for (int s = 0; s < GolfPracticeSetup::kSlots; ++s) {
        if (_GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s)) {
            GolfPracticeSetup::ResetSlot(*user,
                                         {.tee = tee,
                                          .ball = tee,
                                          .level = static_cast<int>(_GolfLib::_GOLF_LEVEL::LOW),
                                          .club = static_cast<int>(_GolfLib::_GOLF_CLUB::IRON7)});
        }
    }
    // Comes after the loop so that the slots already have their tee, ball position, level and club
    // when the first player is readied.
    if (_GolfLib::GolfUser* user = GolfPracticeSetup::FirstTurn(GolfDocment::gPlay.m_GameMode)) {
        GolfPracticeSetup::Ready(*user);
    }
}

// The result and trace panels are set only here. The other three are set again by Dialog_Update;
// the distance panel, for one, goes off as soon as the ball is ready.
void GamePlay_Long::Dialog_Init() {
    for (const Handle<GameObject>* panel :
         {&m_DlgResult, &m_DlgLocus, &m_DlgDist, &m_DlgClub, &m_DlgHitMode}) {
        SetShown(*panel, true);
    }
}

void GamePlay_Long::Update() {
    Dialog_Update();
    User_Update();
}

void GamePlay_Long::Dialog_Update() {
    const GolfPracticeSetup::PlayState s = GolfPracticeSetup::CurrentPlay();
    // Without a current user the panels keep their last state.
    if (s.user == nullptr) {
        return;
    }
    for (const Handle<GameObject>* panel :
         {&m_DlgPlayer, &m_DlgHitMode, &m_DlgBatter, &m_DlgClubAnalysis, &m_DlgClubSpin,
          &m_DlgUserLevel, &m_DlgShotCount}) {
        SetShown(*panel, s.ready);
    }
    // Some panels need only a ready ball, others also need the swing not to be armed. With a ready
    // ball and an armed swing the player panel stays on while the club, exit and green speed
    // panels go off.
    const bool readyIdle = s.ready && s.notArmed;
    SetShown(m_DlgClub, readyIdle);
    SetShown(m_DlgDist, !s.ready);
    SetShown(m_DlgExit, readyIdle);
    SetShown(m_DlgGreenSpeed, readyIdle && s.user->GetBallData().GetClub() ==
                                               static_cast<int>(_GolfLib::_GOLF_CLUB::PUTTER));
}

void GamePlay_Long::ButClick_Exit() {
    GolfPracticeSetup::OpenExitDialog();
}
