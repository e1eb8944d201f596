/*
 * Builds the gateball courts in code from a GateBallCourtLayout, which supplies the gate, pole and
 * start positions. Registration stores one builder per scene name; loading a scene runs
 * BuildCourt, which makes the terrain root first and then hangs the gates, pole and cup marker
 * under it. Gates and pole get colliders sized separately from their drawn shapes. The practice
 * ground takes the same path, with rings and a logo added.
 */
#include "courts/CourtScenes.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "courts/CourtTerrain.h"
#include "courts/GateBallBall.h"
#include "courts/GateBallCourtLayout.h"
#include "platform/core/Color.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "platform/render/Skybox.h"

namespace {

constexpr Color kAmbient{0.55f, 0.55f, 0.58f};

constexpr float kPoleRadius = 0.01f;   // m, the 2 cm goal pole
constexpr float kPoleHeight = 0.2f;    // m above the ground
constexpr float kGateHeight = 0.19f;   // m
constexpr float kWireRadius = 0.005f;  // m

GameObject* Marker(const std::string& name, Transform* parent, const Vector3& pos) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setPosition(pos);
    return go;
}

std::shared_ptr<Material> Plain(const std::string& name, const Color& color) {
    auto m = std::make_shared<Material>();
    m->setName(name);
    m->setColor(color);
    return m;
}

void Draw(GameObject* go, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
    go->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(material));
}

// A gate: two posts 22 cm apart and the bar over them, across the direction it is crossed
// in (`acrossX`: the posts stand apart along x). Each post and the bar has its collider on
// its own object, so contacts name it; the posts reach 2 cm into the ground, as the pole
// does, so a ball meets them at any height.
void Gate(GameObject* gate, bool acrossX) {
    // Function statics: the first gate creates them and later gates, in later scene loads too,
    // share them. Changing the colour or mesh of one post would change them all.
    static const auto white = Plain("GateBall_Gate", Color(0.97f, 0.97f, 0.97f));
    static const auto post = PrimitiveMesh::Cylinder(kWireRadius, kGateHeight, 8);
    constexpr float kBelow = 0.02f;  // m of post under the ground
    // Post centres stand half a gate width plus one wire radius out, which leaves the full width
    // clear between the wires. With a 22 cm gate that is 11 + 0.5 = 11.5 cm each way.
    const float half = GateBallCourtLayout::kGateWidth * 0.5f + kWireRadius;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* p = GameObject::Create(side < 0.0f ? "PostA" : "PostB", gate->transform());
        p->transform()->setLocalPosition(acrossX ? Vector3{side * half, kGateHeight * 0.5f, 0}
                                                 : Vector3{0, kGateHeight * 0.5f, side * half});
        Draw(p, post, white);
        auto* rod = p->AddComponent<CapsuleCollider>();
        rod->setRadius(kWireRadius);
        // Only the collider goes below ground. The post's origin is 9.5 cm up, and a 21 cm capsule
        // centred 1 cm under it runs from -2 cm to the 19 cm top.
        rod->setHeight(kGateHeight + kBelow);
        rod->setCenter({0, -kBelow * 0.5f, 0});
    }
    // A 1 m cube scaled to a 1 cm thick bar that ends at the post centres. It is centred at gate
    // height, so its underside is at 18.5 cm and its top at 19.5 cm.
    GameObject* bar = GameObject::Create("Bar", gate->transform());
    bar->transform()->setLocalPosition({0, kGateHeight, 0});
    bar->transform()->setLocalScale(acrossX ? Vector3{2.0f * half, 0.01f, 0.01f}
                                            : Vector3{0.01f, 0.01f, 2.0f * half});
    Draw(bar, PrimitiveMesh::Cube(1.0f), white);
    bar->AddComponent<BoxCollider>();
}

// The goal pole: its collider on "Gate04" itself, so contacts name it.
void GoalPole(GameObject* pole) {
    auto* capsule = pole->AddComponent<CapsuleCollider>();
    capsule->setRadius(kPoleRadius);
    // The drawn pole ends at 20 cm, but this 24 cm capsule is centred at 10 cm and so runs from 2
    // cm under the ground to 22 cm above it.
    capsule->setHeight(kPoleHeight + 0.04f);
    capsule->setCenter({0, kPoleHeight * 0.5f, 0});
    GameObject* look = GameObject::Create("Pole", pole->transform());
    look->transform()->setLocalPosition({0, kPoleHeight * 0.5f, 0});
    Draw(look, PrimitiveMesh::Cylinder(kPoleRadius, kPoleHeight, 12),
         Plain("GateBall_Pole", Color(0.95f, 0.95f, 0.95f)));
}

// A flat ring on the ground around the pole, `radius` metres out.
std::shared_ptr<Mesh> Ring(float radius) {
    // Taken to each side of the radius, so the band is 8 cm wide: the 1 m ring covers 0.96 to 1.04
    // m.
    constexpr float kWidth = 0.04f;
    constexpr float kLift = 0.003f;  // over the court, so it draws on top
    return PrimitiveMesh::FlatRing(radius - kWidth, radius + kWidth, 64, kLift);
}

void BuildCourt(const GateBallCourtLayout& c, bool practice) {
    GameObject* terrainRoot = GameObject::Create("21_TERRAIN");
    Transform* root = terrainRoot->transform();
    CourtTerrain::Create(c, root);
    // The flag turns the gate: Gate01 has its posts apart along x and is crossed along z, while
    // Gate02 and Gate03 are crossed along x.
    Gate(Marker("Gate01", root, c.gate1), true);
    Gate(Marker("Gate02", root, c.gate2), false);
    Gate(Marker("Gate03", root, c.gate3), false);
    GoalPole(Marker("Gate04", root, c.pole));
    Marker("Holecup", root, c.pole);
    if (practice) {
        const auto ringLook = Plain("GateBall_Ring", Color(1.0f, 1.0f, 1.0f, 0.8f));
        const std::array<std::pair<const char*, float>, 4> rings = {
            {{"Cycle", 1.0f}, {"Cycle3", 3.0f}, {"Cycle4", 4.0f}, {"Cycle5", 5.0f}}};
        for (const auto& [name, radius] : rings) {
            Draw(Marker(name, root, c.pole), Ring(radius), ringLook);
        }
        // Lies 3 m outside the court's edge on the negative z side. The 90 degree turn about x
        // lays the quad flat, and the 3 mm lift keeps it above the ground at y = 0.
        GameObject* logo = Marker("Logo", root, {0, 0.003f, -c.halfZ - 3.0f});
        logo->transform()->setRotation(Quaternion::Euler(90, 0, 0));
        logo->transform()->setLocalScale({4, 1, 1});
        Draw(logo, PrimitiveMesh::Quad(1.0f), Plain("GateBall_Logo", Color(1, 1, 1)));
    }

    const Vector3 start = c.startPoint();
    // The two lists are paired by index in the loop below, so they must keep the same colour order
    // and length.
    static constexpr std::array<const char*, 5> kTees = {"Red", "Yellow", "White", "Blue", "Black"};
    static constexpr std::array<const char*, 5> kBoxes = {"B_RED", "B_YELLOW", "B_WHITE", "B_BLUE",
                                                          "B_BLACK"};
    Transform* pos = GameObject::Create("04_TEE_SHOT_POS")->transform();
    Transform* dir = GameObject::Create("05_TEE_SHOT_DIR")->transform();
    Transform* box = GameObject::Create("06_TEE_SHOT_BOX")->transform();
    for (std::size_t i = 0; i < kTees.size(); ++i) {
        Marker(std::string("P_") + kTees[i], pos, start);
        Marker(std::string("D_") + kTees[i], dir, c.gate1);
        Marker(std::string("WD_") + kTees[i], dir, c.gate1);
        Transform* b = Marker(kBoxes[i], box, start)->transform();
        // Marker sets world positions, so layout coordinates can be passed as they are. The box
        // already stands at the start point, and local positions would add that offset a second
        // time.
        Marker("Right", b, c.startMin);
        Marker("Left", b, c.startMax);
    }

    // Left at the origin: for a directional light only the rotation counts.
    GameObject* light = GameObject::Create("08_LIGHT");
    light->transform()->setRotation(Quaternion::Euler(50, -30, 0));
    auto* sun = light->AddComponent<Light>();
    sun->setType(LightType::Directional);
    sun->setIntensity(1.0f);
    // Enough light from all round that the shaded sides of the balls keep their colours.
    RenderSettings::setAmbientLight(kAmbient);

    // The scene's own camera carries the sky the loader hands to the play camera.
    GameObject* cameraRoot = GameObject::Create("09_CAMERA");
    GameObject* camera = Marker("Camera", cameraRoot->transform(), {start.x, 1.6f, start.z + 2});
    camera->AddComponent<Camera>();
    auto sky = std::make_shared<Material>(Shader::Find("Skybox/Procedural"));
    sky->setName("GateBallSky");
    sky->SetColor("_SkyTint", Color(0.30f, 0.52f, 0.88f));
    sky->SetColor("_HorizonColor", Color(0.80f, 0.87f, 0.95f));
    camera->AddComponent<Skybox>()->setMaterial(sky);

    Transform* guide = GameObject::Create("12_GUIDE")->transform();
    Marker("GP_00", guide, c.gate1);
    Marker("GP_01", guide, c.gate2);
    Marker("GP_02", guide, c.gate3);
}

}  // namespace

// The layout is made inside each builder, so nothing is worked out until the scene loads. The
// large court and the practice ground both use court type 1 and differ only in the practice flag.
void RegisterCourtScenes() {
    SceneManager::Register(kGateBallCourtSmallScene,
                           [] { BuildCourt(GateBallCourtLayout::ForCourtType(0), false); });
    SceneManager::Register(kGateBallCourtLargeScene,
                           [] { BuildCourt(GateBallCourtLayout::ForCourtType(1), false); });
    SceneManager::Register(kGateBallPracticeScene,
                           [] { BuildCourt(GateBallCourtLayout::ForCourtType(1), true); });
    GateBallBall::RegisterTemplates();
}
