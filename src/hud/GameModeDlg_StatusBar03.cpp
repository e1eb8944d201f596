/*
 * Shows one of two sensor images according to the shared link manager, and lets a tap break the
 * links before pairing. Panel_Show decides first whether the panel appears at all; Mesh_Update
 * runs only while sensor play is on.
 */
#include "hud/GameModeDlg_StatusBar03.h"

#include <optional>
#include <string>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "sensor/BT_ManagerScript.h"
#include "services/GameDebug.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

namespace {

void ShowImage(const std::array<Handle<GameObject>, 2>& images, int shown) {
    for (int i = 0; i < 2; ++i) {
        if (GameObject* o = images[static_cast<std::size_t>(i)].get()) {
            o->SetActive(i == shown);
        }
    }
}

}  // namespace

void GameModeDlg_StatusBar03::Panel_Show() {
    if (!GolfDocment::gOption.m_BlueTooth_LinkPlay) {
        // The flag is cleared together with the body, so the two agree when Mesh_Update takes over
        // again.
        m_MeshShow = false;
        if (GameObject* mesh = m_Mesh.get()) {
            mesh->SetActive(false);
        }
        return;
    }
    Mesh_Update();
}

void GameModeDlg_StatusBar03::Bluetooth_Init() {
    ShowImage(m_Bluetooth_Img, 0);
}

void GameModeDlg_StatusBar03::Bluetooth_Update() {
    const BT_ManagerScript* link = GolfDocment::m_SenMgr.get();
    // A missing link manager counts as no active sensor and selects image 0.
    ShowImage(m_Bluetooth_Img, link != nullptr && link->HasActiveID() ? 1 : 0);
}

void GameModeDlg_StatusBar03::ButClick_Bluetooth() {
    if (m_AniUse) {
        return;
    }
    _GameLib::GameDebug::Log("status panel: sensor links dropped for pairing");
    // Links are dropped and the active ID is cleared before the popup opens. Without a link
    // manager the popup still opens.
    if (BT_ManagerScript* link = GolfDocment::m_SenMgr.get()) {
        link->DisconnectAll();
        link->SetActiveID(std::nullopt);
    }
    SoundManager::PlayButton(0);
    OpenScene("PopBlueTooth1");
}
