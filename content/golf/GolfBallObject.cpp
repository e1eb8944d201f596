/*
 * Assembles the golf ball as a root with the GolfProcessorBall component, a "Ball" child that
 * carries the physics, the trail and the visible meshes, and a shadow and a mark beside that
 * child. The parts are created first and then handed to the processor, the global object manager
 * and the tee stick. The ball comes out inactive and its body kinematic, so it does nothing until
 * other code releases it. The camera and the tee stick are looked up by name under the main
 * processor and must already be there to be connected.
 */
#include "golf/GolfBallObject.h"

#include <array>
#include <memory>
#include <string>

#include "golf/GolfProcessorBall.h"
#include "golf/GolfProcessorBallContact.h"
#include "model/GolfDef.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CollisionDetectionMode.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Shader.h"
#include "platform/render/TrailRenderer.h"
#include "play/GolfProcessorTeeStick.h"

namespace {

using namespace GolfBallObject;

constexpr float kRadius = _GolfLib::GolfDef::BALL_RADIUS;
constexpr const char* kUnlitShader = "Unlit/Transparent";

// Makes a child object that only draws: a mesh, a renderer and a material of its own. Because the
// material is new on each call, recolouring one model leaves others with the same mesh unchanged.
// Without a shader name the material is built from a null shader pointer.
GameObject* Model(Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                  const Color& color, const char* shader = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
    auto material = std::make_shared<Material>(shader != nullptr ? Shader::Find(shader) : nullptr);
    material->setName(name);
    material->setColor(color);
    go->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(material));
    return go;
}

}  // namespace

GameObject* BuildGolfBall(Transform* mainProcessor) {
    GameObject* root = GameObject::Create("BALL", mainProcessor);
    // The processor sits on the root and not on the ball, so switching the ball off does not
    // switch the processor off with it.
    auto* processor = root->AddComponent<GolfProcessorBall>();

    GameObject* ball = GameObject::Create("Ball", root->transform());
    auto* collider = ball->AddComponent<SphereCollider>();
    collider->setRadius(kRadius);
    auto surface = std::make_shared<PhysicMaterial>("GolfBall", kFriction, kFriction, kBounciness);
    // Multiply makes the ball's values scale those of the surface it touches: a friction of 0.5
    // against 0.4, for example, acts as 0.2.
    surface->setFrictionCombine(PhysicMaterialCombine::Multiply);
    surface->setBounceCombine(PhysicMaterialCombine::Multiply);
    collider->setMaterial(surface);
    auto* body = ball->AddComponent<Rigidbody>();
    body->setMass(kMass);
    body->setDrag(kDrag);
    body->setAngularDrag(kAngularDrag);
    body->setMaxAngularVelocity(kMaxAngularVelocity);
    // Contacts change the ball's path but do not turn it. This also keeps the putt ring, a child
    // of the ball, underneath it.
    body->setFreezeRotation(true);
    // A small, fast ball can move further than its own diameter in one physics step; continuous
    // detection keeps it from passing through what lies between.
    body->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    body->setIsKinematic(true);
    body->setUseGravity(false);
    ball->AddComponent<ConstantForce>();
    // The contact component sits next to the collider and the body, and this pointer is its way
    // back to the processor on the parent.
    ball->AddComponent<GolfProcessorBallContact>()->m_Owner = processor;
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->setStartWidth(kRadius * 2.0f);
    trail->setEndWidth(0.0f);
    trail->setStartColor(Color(1.0f, 1.0f, 1.0f, 0.8f));
    trail->setEndColor(Color(1.0f, 1.0f, 1.0f, 0.0f));

    // Static, so the sphere is built on the first call and shared by the four ball meshes and by
    // later balls.
    static const std::shared_ptr<Mesh> sphere = PrimitiveMesh::Sphere(kRadius, 16, 10);
    std::array<GameObject*, 4> meshes = {};
    // Creates BallMesh11 to BallMesh14 with equal shape and colour, and leaves only the first one
    // active.
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        meshes[i] = Model(ball->transform(), "BallMesh1" + std::to_string(i + 1), sphere,
                          Color(0.97f, 0.97f, 0.95f));
        meshes[i]->SetActive(i == 0);
    }
    // The trace meshes: a glow behind a full shot, a small ring under a putt.
    GameObject* trace0 =
        Model(ball->transform(), "TrailMesh01", PrimitiveMesh::Sphere(kRadius * 1.6f, 12, 8),
              Color(1.0f, 1.0f, 0.8f, 0.25f), kUnlitShader);
    GameObject* trace1 =
        Model(ball->transform(), "TrailMesh02", PrimitiveMesh::Cylinder(kRadius * 1.5f, 0.002f, 16),
              Color(1.0f, 1.0f, 1.0f, 0.35f), kUnlitShader);
    // Lowers the ring to the underside of the ball, 0.002 above its lowest point, so it does not
    // lie exactly level with the ground.
    trace1->transform()->setLocalPosition({0.0f, -kRadius + 0.002f, 0.0f});
    trace1->SetActive(false);

    // The shadow and the mark hang on the root, so they keep their own position and active state
    // when the ball moves or is hidden.
    GameObject* shadow =
        Model(root->transform(), "BallShadow", PrimitiveMesh::Cylinder(kRadius * 1.2f, 0.002f, 16),
              Color(0.0f, 0.0f, 0.0f, 0.45f), kUnlitShader);
    shadow->SetActive(false);
    GameObject* mark = Model(root->transform(), "BallMake", PrimitiveMesh::Sphere(0.5f, 12, 8),
                             Color(1.0f, 0.9f, 0.2f, 0.7f), kUnlitShader);
    mark->SetActive(false);
    ball->SetActive(false);

    processor->m_Ball = ball;
    processor->m_BallMesh11 = meshes[0];
    processor->m_BallMesh12 = meshes[1];
    processor->m_BallMesh13 = meshes[2];
    processor->m_BallMesh14 = meshes[3];
    processor->m_BallShadow = shadow;
    processor->m_BallTrail = trail;
    processor->m_BallMake = mark;
    processor->m_BallRigidbody = body;
    processor->m_TrailMesh = {trace0, trace1};
    // Without a camera of this name the processor's m_Camera is simply not set here, and building
    // goes on.
    if (Transform* camera = mainProcessor->Find("GolfMainCamera")) {
        processor->m_Camera = camera->gameObject()->GetComponent<Camera>();
    }
    // This is a single global slot, so building another ball makes it point to the newest one.
    _GolfLib::GolfDocment::gObjectMgr.m_BallObject = ball;
    if (Transform* tee = mainProcessor->Find("GolfTeeStick")) {
        if (auto* stick = tee->gameObject()->GetComponent<GolfProcessorTeeStick>()) {
            stick->m_Ball = ball;
        }
    }
    return root;
}
