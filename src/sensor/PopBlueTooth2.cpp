/*
 * Switches a popup between two views and shows only the rows whose registry slot holds a sensor.
 * Row visibility is worked out once, in Start, so a later change to the registry doesn't alter the
 * rows of an open popup.
 */
#include "sensor/PopBlueTooth2.h"

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/RectTransform.h"

using _GolfLib::GolfDocment;

namespace {

void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

}  // namespace

void PopBlueTooth2::Start() {
    for (int i = 0; i < kRows; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const bool used = GolfDocment::m_SenInfo.BlueTooth_SensorList_GetSlot(i) != nullptr;
        SetShown(m_ViewLine1[n], used);
        SetShown(m_ViewLine2[n], used);
    }
    GolfDocment::gViewDlg.m_Pop_BlueTooth2 = true;
    // Selecting a view also hides the other, so the start doesn't depend on which one the scene
    // left active.
    ButClick_TabMode(0);
    SetShown(m_TabMode_MeshSel, false);
    for (const Handle<GameObject>& button : m_TabMode_MeshBut) {
        SetShown(button, false);
    }
}

void PopBlueTooth2::OnDestroy() {
    GolfDocment::gViewDlg.m_Pop_BlueTooth2 = false;
}

void PopBlueTooth2::ButClick_TabMode(int view) {
    // The index goes into two-element arrays, and 1 - n below names the other view only for 0 and
    // 1.
    if (view < 0 || view > 1) {
        return;
    }
    m_TabMode_Num = view;
    const auto n = static_cast<std::size_t>(view);
    GameObject* sel = m_TabMode_MeshSel.get();
    GameObject* button = m_TabMode_MeshBut[n].get();
    if (sel != nullptr && button != nullptr) {
        if (RectTransform* highlight = RectTransform::Of(sel)) {
            if (const RectTransform* at = RectTransform::Of(button)) {
                highlight->setAnchoredPosition(at->anchoredPosition());
            }
        }
    }
    SetShown(m_TabMode_MeshView[n], true);
    SetShown(m_TabMode_MeshView[1 - n], false);
}

void PopBlueTooth2::ButClick_Exit() {
    Object::Destroy(gameObject());
    SceneManager::UnloadScene(kSceneName);
}
