/*
 * Starts the long putting game in a single pass, after which the inherited update runs the panels.
 * Earlier results and targets are cleared and new targets set before the players are reset and the
 * first ball is readied.
 */
#include "golf/GamePlay_MiniPutHoleDist.h"

#include "golf/GolfPracticeSetup.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using GolfPracticeSetup::SetShown;

namespace {

constexpr int kYards = 1;

}  // namespace

void GamePlay_MiniPutHoleDist::Awake() {
    GolfDocment::gTempMgr.PutResult_ListClear();
    GolfDocment::gOption.MiniGame_PutLong_Clear();
    GolfDocment::gOption.MiniGame_PutLong_SetRandom();
    m_Company_Logo = Handle<GameObject>(GameObject::Find(kLogo));
    SetShown(m_Company_Logo, false);
    User_Init();
    SetShown(m_DlgClub, true);
    SetShown(m_DlgHitMode, true);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->BackGroundEx(1);
    }
    const _GolfLib::GolfObjectMgr& objects = GolfDocment::gObjectMgr;
    for (const Handle<GameObject>* ring :
         {&objects.m_TerrainCycle, &objects.m_TerrainCycle3, &objects.m_TerrainCycle4}) {
        SetShown(*ring, false);
    }
    if (GameObject* ring = objects.m_TerrainCycle5.get()) {
        // In metres the ring keeps the scale the scene gave it. The yard value is ten times
        // 0.9144, the metres in a yard, and replaces the old scale instead of multiplying it.
        ring->SetActive(true);
        if (GolfDocment::gOption.m_DistUnit == kYards) {
            ring->transform()->setLocalScale({kYardRingScale, kYardRingScale, kYardRingScale});
        }
    }
}
