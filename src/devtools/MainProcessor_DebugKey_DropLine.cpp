/*
 * Builds and toggles the yellow lines that outline the drop areas of the selected hole. m_DropLine
 * holds handles to the line objects: creation replaces the whole list, and the toggle walks it.
 * The toggle affects only lines that exist, so a rebuild has to come before showing the lines of a
 * new hole.
 */
#include <memory>

#include "devtools/MainProcessor_DebugKey.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace {

constexpr const char* kLineShader = "Particles/Additive";
constexpr Color kLineColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr float kLineWidth = 0.1f;  // m

}  // namespace

void MainProcessor_DebugKey::DropLine_CreateObject() {
    // The earlier lines go with their list, so a rebuild never leaves hidden objects behind.
    for (const Handle<GameObject>& line : m_DropLine) {
        if (GameObject* go = line.get()) {
            Object::Destroy(go);
        }
    }
    // Emptied before the hole is looked up, so without a hole the list ends empty and holds no
    // handles to destroyed objects.
    m_DropLine.clear();
    const _GolfLib::GolfHole* hole = _GolfLib::GolfDocment::gCourse.CourseData_GetSelectHole();
    if (hole == nullptr) {
        return;
    }
    // Looked up once and shared, while each line gets a material of its own.
    const std::shared_ptr<Shader> shader = Shader::Find(kLineShader);
    for (const _GolfLib::GolfPosList& area : hole->m_DropArea_DataList) {
        GameObject* go = GameObject::Create("DropLine");
        auto* line = go->AddComponent<LineRenderer>();
        line->setSharedMaterial(std::make_shared<Material>(shader));
        line->setStartColor(kLineColor);
        line->setEndColor(kLineColor);
        line->setStartWidth(kLineWidth);
        line->setEndWidth(kLineWidth);
        line->SetPositions(area.mList);
        // An area list without entries leaves m_DropLine empty, and toggling then does nothing.
        m_DropLine.emplace_back(go);
    }
}

void MainProcessor_DebugKey::DropLine_SetActive(bool active) {
    // Lines that went with their scene are skipped.
    for (const Handle<GameObject>& line : m_DropLine) {
        if (GameObject* go = line.get()) {
            go->SetActive(active);
        }
    }
}
