/*
 * Shows or hides the ring around the cup each frame and reshapes its mesh on request. Update tests
 * the view mode, then the game mode, then the option distance; failing one of them hides the ring,
 * and passing all three leads to ConcedeShowYes. There the shared m_ConcedeEvent flag is consumed,
 * so one event gives at most one rebuild.
 */
#include "play/GolfProcessorConcede.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;

void GolfProcessorConcede::Start() {
    ConcedeShowNo();
}

void GolfProcessorConcede::Update() {
    if (GolfDocment::gPlay.m_ViewMode.load() == _GolfLib::_VIEW_MODE::PLAY) {
        ViewModeYes();
    } else {
        ViewModeNo();
    }
}

void GolfProcessorConcede::ViewModeYes() {
    const _GAME_MODE mode = GolfDocment::gPlay.m_GameMode.load();
    if (mode == _GAME_MODE::GAME_STROKE || mode == _GAME_MODE::STROKE_PUTTING ||
        mode == _GAME_MODE::STROKE_APPROACH) {
        GameModeYes();
    } else {
        GameModeNo();
    }
}

void GolfProcessorConcede::GameModeYes() {
    const int dist = GolfDocment::gOption.m_ConcedeDist;
    if (dist == 0) {
        ConcedeShowNo();
        return;
    }
    // The option is in centimetres, so 150 becomes 1.5 m; zero has already switched the ring off.
    ConcedeShowYes(static_cast<float>(dist) * 0.01f);
}

void GolfProcessorConcede::ConcedeShowYes(float dist) {
    if (GameObject* ring = m_Mesh.get()) {
        ring->SetActive(true);
    }
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    // An event raised while the ring is hidden is not consumed here and waits until the ring is
    // next shown.
    if (!play.m_ConcedeEvent) {
        return;
    }
    play.m_ConcedeEvent = false;
    if (const GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole()) {
        Rebuild(*hole, dist);
    }
}

void GolfProcessorConcede::ConcedeShowNo() {
    if (GameObject* ring = m_Mesh.get()) {
        ring->SetActive(false);
    }
}

void GolfProcessorConcede::Rebuild(const GolfHole& hole, float dist) {
    const Vector3 c = hole.m_HoleCup_Average;
    if (GameObject* ring = m_Mesh.get()) {
        ring->transform()->setPosition(c);
    }
    MeshFilter* filter = m_MeshFilter.get();
    std::shared_ptr<Mesh> mesh = filter != nullptr ? filter->mesh() : nullptr;
    if (mesh == nullptr) {
        return;
    }
    // Five steps of 0.2 on each side of the middle vertex reach the full distance, so this factor
    // and kSide have to change together.
    const float step = 0.2f * dist;
    std::vector<Vector3> vertices;
    vertices.reserve(kSide * kSide);
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            const float ox = step * static_cast<float>(i - kSide / 2);
            const float oz = step * static_cast<float>(j - kSide / 2);
            // Vertices are relative to the cup, where the ring object stands. This flat value
            // remains when the ray finds no ground.
            Vector3 v{ox, kLift, oz};
            const std::optional<_GolfLib::GolfArea> hit =
                m_Terrain.RayPos_Ground({c.x + ox, c.y, c.z + oz});
            // The cup itself stays flat.
            if (hit.has_value() && hit->m_Return && std::hypot(ox, oz) >= kCupFlat) {
                v = {hit->m_Pos.x - c.x, hit->m_Pos.y - c.y + kLift, hit->m_Pos.z - c.z};
            }
            vertices.push_back(v);
        }
    }
    // Only positions are replaced, so the order, i * kSide + j, has to match the triangles the
    // mesh already has.
    mesh->setVertices(std::move(vertices));
}
