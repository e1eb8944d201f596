/*
 * Builds the green's helper objects in code and wires them to their components. Build runs three
 * builders that each hang one object under the given root, create the parts below it and store
 * pointers to those parts in the component, which drives them from then on. Parts that depend on
 * play start inactive, so nothing is drawn until a component switches them on. The texture and
 * mesh functions compute their pixels and vertices from scratch at each call. RegisterTemplates is
 * separate from Build: it hands over the marker builder for later use and creates no object
 * itself.
 */
#include "play/GreenProps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "play/GolfProcessorConcede.h"
#include "play/GolfProcessorFlagStick.h"
#include "play/GolfProcessorGrid2.h"

namespace GreenProps {
namespace {

constexpr float kStickHeight = 2.3f;  // m from the cup's bottom
constexpr float kStickRadius = 0.0125f;
constexpr float kClothThickness = 0.02f;  // m, the cloth's collider across its face
constexpr Color kStickColor{0.95f, 0.95f, 0.92f, 1.0f};
constexpr Color kMarkerColor{1.0f, 1.0f, 1.0f, 0.9f};
constexpr Color kRingColor{1.0f, 1.0f, 1.0f, 0.6f};
constexpr float kRingEdge = 0.92f;   // share of the radius where the ring's rim begins
constexpr float kRingInside = 0.2f;  // alpha inside the rim
// Putt-chance kinds: two or more under par, one under (birdie), par.
constexpr std::array<Color, 3> kChanceColors = {
    Color(1.0f, 0.8f, 0.1f, 0.8f), Color(0.2f, 0.6f, 1.0f, 0.8f), Color(0.2f, 0.85f, 0.3f, 0.8f)};
constexpr const char* kUnlitShader = "Unlit/Transparent";

GameObject* Child(Transform* parent, const std::string& name) {
    return GameObject::Create(name, parent);
}

// Every call makes a material of its own, so recolouring one part later leaves the others alone.
// Without a shader name the material is constructed from a null shader.
void Draw(GameObject* go, std::shared_ptr<Mesh> mesh, const Color& color,
          const char* shader = nullptr) {
    go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
    auto material = std::make_shared<Material>(shader != nullptr ? Shader::Find(shader) : nullptr);
    material->setName(go->name());
    material->setColor(color);
    go->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(material));
}

// A flat chevron on the ground pointing along +z, 10 cm wide.
std::shared_ptr<Mesh> Chevron() {
    auto mesh = std::make_shared<Mesh>();
    // Vertices 0 and 2 are the rear corners, 1 is the tip and 3 the notch, 2.5 cm ahead of the
    // corners (-0.005 against -0.03). Both triangles run clockwise seen from above; swapping two
    // indices of one would turn it face down.
    mesh->setVertices({{-0.05f, 0.0f, -0.03f},
                       {0.0f, 0.0f, 0.02f},
                       {0.05f, 0.0f, -0.03f},
                       {0.0f, 0.0f, -0.005f}});
    // Two triangles, the notch at the back; front faces up.
    mesh->setTriangles({0, 1, 3, 3, 1, 2});
    mesh->RecalculateNormals();
    return mesh;
}

void BuildGrid(Transform* root, Camera* camera) {
    GameObject* go = Child(root, "GolfGrid");
    GameObject* lineFront = Child(go->transform(), "LineFront");
    GameObject* lineSide = Child(go->transform(), "LineSide");
    GameObject* waveFront = Child(go->transform(), "WaveFront");
    GameObject* waveSide = Child(go->transform(), "WaveSide");
    for (GameObject* parent : {lineFront, lineSide, waveFront, waveSide}) {
        // The parents are switched off rather than their contents, so whatever is put under them
        // later stays hidden until the parent is activated.
        parent->SetActive(false);
    }
    auto* grid = go->AddComponent<GolfProcessorGrid2>();
    grid->m_MainCam = camera;
    grid->m_LineFront = lineFront;
    grid->m_LineSide = lineSide;
    grid->m_WaveFront = waveFront;
    grid->m_WaveSide = waveSide;
    grid->m_LineTexture2D = LineTexture();
}

void BuildFlagStick(Transform* root) {
    GameObject* go = Child(root, "GolfFlagStick");
    GameObject* stick = Child(go->transform(), "FlagStick");
    Draw(Child(stick->transform(), "Stick"),
         PrimitiveMesh::Cylinder(kStickRadius, kStickHeight, 12), kStickColor);
    Transform* pole = stick->transform()->Find("Stick");
    // Half the height, 1.15 m, lifts a cylinder centred on its own origin so that it stands from y
    // = 0 to 2.3. The collider sits on the same object and follows this offset.
    pole->setLocalPosition({0.0f, kStickHeight * 0.5f, 0.0f});
    // A golf ball meets the stick and the cloth; its contact step tells them by their tags.
    pole->gameObject()->setTag("FLAG_STICK");
    auto* poleCollider = pole->gameObject()->AddComponent<CapsuleCollider>();
    poleCollider->setRadius(kStickRadius);
    poleCollider->setHeight(kStickHeight);
    GameObject* cloth = Child(stick->transform(), "Flag");
    // The 1 x 1 quad is scaled to 0.5 x 0.35 m around this point, so the cloth spans x from 0 to
    // 0.5, with one edge on the pole's axis, and y from 1.925 to 2.275, just below the stick's
    // top.
    cloth->transform()->setLocalPosition({0.25f, kStickHeight - 0.2f, 0.0f});
    cloth->transform()->setLocalScale({0.5f, 0.35f, 1.0f});
    Draw(cloth, PrimitiveMesh::Quad(1.0f), Color::white(), "Unlit/Texture");
    cloth->setTag("FLAG_CLOTH");
    // The size is in the cloth's local space and is scaled with it to 0.5 x 0.35 x 0.02 m. The
    // cloth's z scale must stay 1 for kClothThickness to hold in metres.
    cloth->AddComponent<BoxCollider>()->setSize({1.0f, 1.0f, kClothThickness});
    stick->SetActive(false);

    GameObject* chance = Child(go->transform(), "ChanceMesh");
    auto* flag = go->AddComponent<GolfProcessorFlagStick>();
    for (std::size_t k = 0; k < kChanceColors.size(); ++k) {
        // Names count from 1 ("Type01" to "Type03") while the colour and the component's slot both
        // use k from 0, so the order of kChanceColors decides which kind each slot shows.
        GameObject* kind = Child(chance->transform(), "Type0" + std::to_string(k + 1));
        // Lifted a little over the cup's rim so it draws on top of the green.
        kind->transform()->setLocalPosition({0.0f, 0.16f, 0.0f});
        Draw(kind, PrimitiveMesh::FlatRing(0.3f, 0.36f), kChanceColors[k], kUnlitShader);
        flag->m_ChanceMeshType[k] = kind;
    }
    // Only the parent is inactive. The three rings lie at the same spot and are active themselves,
    // so activating the parent alone would show them all together.
    chance->SetActive(false);
    flag->m_Mesh_Object = stick;
    flag->m_ChanceMesh = chance;
    flag->m_CompFlag = cloth;
}

void BuildConcede(Transform* root) {
    GameObject* go = Child(root, "GolfConcede");
    GameObject* ring = Child(go->transform(), "ConcedeMesh");
    // The ring is assembled by hand because Draw keeps its filter and material to itself, while
    // here the component needs the filter and the material needs a texture.
    auto* filter = ring->AddComponent<MeshFilter>();
    filter->setMesh(RingMesh());
    auto material = std::make_shared<Material>(Shader::Find(kUnlitShader));
    material->setName("ConcedeMesh");
    material->setColor(kRingColor);
    material->setMainTexture(RingTexture());
    ring->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(material));
    ring->SetActive(false);
    auto* concede = go->AddComponent<GolfProcessorConcede>();
    concede->m_Mesh = ring;
    concede->m_MeshFilter = filter;
}

void BuildMarker(GameObject& root) {
    // The chevron is a child of the template's root, so a placed copy can be turned through its
    // root and the chevron's +z tip follows. Both templates share this look.
    GameObject* look = GameObject::Create("Chevron", root.transform());
    Draw(look, Chevron(), kMarkerColor, kUnlitShader);
}

}  // namespace

std::shared_ptr<Texture2D> LineTexture() {
    constexpr int kWidth = 4;
    constexpr int kHeight = 16;
    auto texture = Texture2D::Create(kWidth, kHeight);
    texture->setName("GridLine");
    for (int y = 0; y < kHeight; ++y) {
        // The half texel samples each row at its centre and keeps the strip symmetric: row 0 gives
        // -0.9375 and row 15 gives +0.9375. The factor 1.5 with the clamp makes the middle third
        // solid: rows 5 to 10 reach alpha 1, row 4 about 0.84 and row 0 about 0.09.
        const float across = (static_cast<float>(y) + 0.5f) / kHeight * 2.0f - 1.0f;
        const float alpha = std::clamp(1.5f * (1.0f - std::fabs(across)), 0.0f, 1.0f);
        for (int x = 0; x < kWidth; ++x) {
            texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    texture->setWrapMode(TextureWrapMode::Clamp);
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> RingTexture() {
    constexpr int kSize = 64;
    auto texture = Texture2D::Create(kSize, kSize);
    texture->setName("ConcedeRing");
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float r = std::hypot(u, v);
            // The tests run from the outside in. On the middle row texel 61 has r of about 0.922
            // and belongs to the rim, texel 60 with about 0.891 gets the faint alpha, and a corner
            // texel with r of about 1.39 is clear.
            const float alpha = r > 1.0f ? 0.0f : (r > kRingEdge ? 1.0f : kRingInside);
            texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    texture->setWrapMode(TextureWrapMode::Clamp);
    texture->Apply();
    return texture;
}

std::shared_ptr<Mesh> RingMesh() {
    // The side count and the lift come from the component, so the vertex numbering here and the
    // component's own use of kSide change together.
    constexpr int n = GolfProcessorConcede::kSide;
    constexpr float half = (n - 1) / 2.0f;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // With 11 vertices a side, half is 5, so i = 0, 5 and 10 give x = -1, 0 and 1. The
            // circle inscribed in the texture therefore has a radius of 1 m, and a uniform scale
            // equals the radius in metres.
            v.push_back({(static_cast<float>(i) - half) / half, GolfProcessorConcede::kLift,
                         (static_cast<float>(j) - half) / half});
            uv.push_back({static_cast<float>(i) / (n - 1), static_cast<float>(j) / (n - 1)});
        }
    }
    std::vector<int> t;
    // The loops stop one short because each vertex starts a cell towards +x and +z. For i = 2, j =
    // 3 the corners are a = 25, b = 26, c = 36 and d = 37; both triangles wind clockwise from
    // above, which makes them face up.
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = 0; j + 1 < n; ++j) {
            const int a = i * n + j;  // (x0, z0)
            const int b = a + 1;      // (x0, z1)
            const int c = a + n;      // (x1, z0)
            const int d = c + 1;      // (x1, z1)
            t.insert(t.end(), {a, b, d, a, d, c});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->setName("ConcedeMesh");
    mesh->setVertices(std::move(v));
    mesh->setUv(std::move(uv));
    mesh->setTriangles(std::move(t));
    mesh->RecalculateNormals();
    return mesh;
}

void Build(Transform* mainProcessor, Camera* camera) {
    // Nothing checks for an earlier set, so a second call on the same root adds a second set of
    // props.
    BuildGrid(mainProcessor, camera);
    BuildFlagStick(mainProcessor);
    BuildConcede(mainProcessor);
}

void RegisterTemplates() {
    Resources::RegisterTemplate(std::string(GolfProcessorGrid2::kWaveSideTemplate), BuildMarker);
    Resources::RegisterTemplate(std::string(GolfProcessorGrid2::kWaveFrontTemplate), BuildMarker);
}

}  // namespace GreenProps
