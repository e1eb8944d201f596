/*
 * Starts the short putting game and publishes its boats through the shared object manager, leaving
 * the player start and the panel rule to the base class.
 */
#include "golf/GamePlay_MiniPutHoleIn.h"

#include "golf/GolfPracticeSetup.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using GolfPracticeSetup::SetShown;

void GamePlay_MiniPutHoleIn::Awake() {
    GolfDocment::gTempMgr.PutResult_ListClear();
    GolfDocment::gOption.MiniGame_PutHoleIn_Clear();
    GolfDocment::gOption.MiniGame_PutHoleIn_SetRandom();
    User_Init();
    // The base class never switches the distance panel, so it stays on from here; the other two
    // follow the ready state.
    for (const Handle<GameObject>* panel : {&m_DlgDist, &m_DlgClub, &m_DlgHitMode}) {
        SetShown(*panel, true);
    }
    Boat_Init();
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->BackGroundEx(1);
    }
    const _GolfLib::GolfObjectMgr& objects = GolfDocment::gObjectMgr;
    for (const Handle<GameObject>* ring : {&objects.m_TerrainCycle, &objects.m_TerrainCycle3,
                                           &objects.m_TerrainCycle4, &objects.m_TerrainCycle5}) {
        SetShown(*ring, false);
    }
    ShotCount_Init();
    ScorePrev_Init();
    ScoreTotal_Init();
}

void GamePlay_MiniPutHoleIn::Boat_Init() {
    std::vector<Handle<GameObject>>& boats = GolfDocment::gObjectMgr.m_MiniBoats;
    // The list is shared, so entries from an earlier start are dropped before new ones are added.
    boats.clear();
    for (const char* path : kBoats) {
        // A boat that is not found leaves no gap: without the second, the third moves to index 1.
        if (GameObject* boat = GameObject::Find(path)) {
            boats.emplace_back(boat);
        }
    }
}
