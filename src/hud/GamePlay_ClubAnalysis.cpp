#include "hud/GamePlay_ClubAnalysis.h"

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"

void GamePlay_ClubAnalysis::Dialog_Close() {
    m_DialogShow = false;
    _GolfLib::GolfDocment::gViewDlg.m_Pop_ClubAnalysis = false;
    for (const Handle<GameObject>& panel : m_DialogMesh) {
        if (GameObject* p = panel.get()) {
            p->SetActive(false);
        }
    }
}
