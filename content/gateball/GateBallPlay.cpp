/*
 * Puts together the objects of a gateball game below the main processor: one "GateBallPlay" node
 * that carries the ball processor, with a ball and a flat ground mark for each player slot as
 * children. Both are stored in the processor's arrays under the slot number and start inactive.
 * The ball templates have to be registered before the first ball is instantiated, so that is
 * checked first.
 */
#include "gateball/GateBallPlay.h"

#include <memory>
#include <string>

#include "courts/GateBallBall.h"
#include "gateball/GateBallProcessor_BallMain.h"
#include "gateball/GateBallProcessor_BallUser.h"
#include "model/GolfDef.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"

namespace {

constexpr float kMarkRadius = 0.04f;   // m, a little wider than the ball
constexpr float kMarkHeight = 0.004f;  // m, flat on the ground

std::string MarkName(int slot) {
    const std::string n = std::to_string(slot + 1);
    // Pads to two digits: slot 0 gives "GMark_01", slot 9 "GMark_10".
    return "GMark_" + (n.size() < 2 ? "0" + n : n);
}

GameObject* Mark(Transform* parent, int slot) {
    GameObject* go = GameObject::Create(MarkName(slot));
    go->transform()->SetParent(parent, false);
    // The cylinder has radius 0.5 and height 1, so the scale is the size in metres: 0.08 across
    // and 0.004 high.
    go->transform()->setLocalScale({kMarkRadius * 2.0f, kMarkHeight, kMarkRadius * 2.0f});
    go->AddComponent<MeshFilter>()->setSharedMesh(PrimitiveMesh::Cylinder(0.5f, 1.0f, 16));
    auto look = std::make_shared<Material>();
    look->setName("GateBall_Mark");
    look->setColor(Color(0.95f, 0.85f, 0.2f));
    go->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(look));
    go->SetActive(false);
    return go;
}

}  // namespace

GameObject* BuildGateBallPlay(GameObject& mainProcessor) {
    // The templates are registered together, so the first one answers for all ten and a second
    // build does not register them again.
    if (!Resources::HasTemplate(GateBallBall::TemplatePath(0))) {
        GateBallBall::RegisterTemplates();
    }
    GameObject* play = GameObject::Create("GateBallPlay");
    play->transform()->SetParent(mainProcessor.transform(), false);
    auto* main = play->AddComponent<GateBallProcessor_BallMain>();
    for (int slot = 0; slot < _GolfLib::GolfDef::USER_MAX; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        GameObject* ball =
            Resources::Instantiate(GateBallBall::TemplatePath(slot), play->transform());
        if (ball == nullptr) {
            // A ball that could not be made leaves its array entry untouched, and the other slots
            // are still built.
            continue;
        }
        if (Rigidbody* body = ball->GetComponent<Rigidbody>(); body != nullptr) {
            // Neither gravity nor collisions move the ball until these two settings are changed
            // again.
            body->setUseGravity(false);
            body->setIsKinematic(true);
        }
        ball->AddComponent<GateBallProcessor_BallUser>()->m_UserSlot = slot;
        ball->SetActive(false);
        main->m_BallMesh[s] = ball;
    }
    for (int slot = 0; slot < _GolfLib::GolfDef::USER_MAX; ++slot) {
        main->m_BallMark[static_cast<std::size_t>(slot)] = Mark(play->transform(), slot);
    }
    return play;
}
