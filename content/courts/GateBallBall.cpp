/*
 * Makes the ten balls entirely in code: a painted skin, a sphere mesh, a collider and a rigid
 * body. RegisterTemplates gives Resources one builder per slot, filed under the path from
 * TemplatePath, and that builder calls Build on the root object it is handed. Build names the root
 * through ObjectName and paints it through BallSkin, so the slot alone decides name, number and
 * colour. The mesh is shared by the balls, while the material, texture and surface are made anew
 * in each call.
 */
#include "courts/GateBallBall.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "model/GolfDef.h"
#include "platform/core/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/physics/CollisionDetectionMode.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Texture2D.h"

namespace {

// Digits 0 to 9, 3 x 5 cells, rows from the top, bit 2 the left column.
constexpr std::array<std::array<int, 5>, 10> kDigits{{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

// The ball's skin: its team colour with its number round the equator four times over (white
// on red, red on white, as the balls are painted), so some copy faces the camera.
std::shared_ptr<Texture2D> BallSkin(int slot, Color base, Color ink) {
    constexpr int kW = 128;
    constexpr int kH = 64;
    constexpr int kCell = 3;  // texels per digit cell
    auto skin = Texture2D::Create(kW, kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            skin->SetPixel(x, y, base);
        }
    }
    const std::string number = std::to_string(slot + 1);
    // A digit takes 4 cells, 3 of ink and 1 of gap, and the gap after the last digit is dropped:
    // "7" is 9 texels wide, "10" is 21.
    const int width = static_cast<int>(number.size()) * 4 * kCell - kCell;
    for (int copy = 0; copy < 4; ++copy) {
        // The copies are centred at 1/8, 3/8, 5/8 and 7/8 of the width, that is at x = 16, 48, 80
        // and 112. For "7" the left edges are 12, 44, 76 and 108.
        const int left = kW * (2 * copy + 1) / 8 - width / 2;
        // 32 + 7 = 39 is the highest row; the 15 texel rows run down from there to 25.
        const int top = kH / 2 + 5 * kCell / 2;  // texture rows grow upwards
        for (std::size_t d = 0; d < number.size(); ++d) {
            const auto& rows = kDigits[static_cast<std::size_t>(number[d] - '0')];
            for (int r = 0; r < 5; ++r) {
                for (int c = 0; c < 3; ++c) {
                    // Column 0 tests bit 2, so a row value of 6 inks the left and middle cells and
                    // leaves the right one in the base colour.
                    if ((rows[static_cast<std::size_t>(r)] >> (2 - c) & 1) == 0) {
                        continue;
                    }
                    for (int dy = 0; dy < kCell; ++dy) {
                        for (int dx = 0; dx < kCell; ++dx) {
                            const int x = left + static_cast<int>(d) * 4 * kCell + c * kCell + dx;
                            skin->SetPixel((x + kW) % kW, top - r * kCell - dy, ink);
                        }
                    }
                }
            }
        }
    }
    skin->Apply();
    return skin;
}

}  // namespace

std::string GateBallBall::ObjectName(int slot) {
    // Callers can test for an empty name instead of checking the range themselves, as TemplatePath
    // does.
    if (slot < 0 || slot >= kCount) {
        return {};
    }
    char name[16];
    std::snprintf(name, sizeof(name), "GBall_%02d", slot + 1);
    return name;
}

std::string GateBallBall::TemplatePath(int slot) {
    const std::string name = ObjectName(slot);
    // An empty name stays empty, so a bad slot never yields the bare folder path.
    return name.empty() ? name : "GateBall/Ball/" + name;
}

void GateBallBall::Build(GameObject& root, int slot) {
    constexpr float radius = _GolfLib::GolfDef::BALL_RADIUS2;
    root.setName(ObjectName(slot));
    // Built on the first call and then shared, since the balls differ in their material and not in
    // their shape.
    static const std::shared_ptr<Mesh> mesh = PrimitiveMesh::Sphere(radius, 16, 10);
    root.AddComponent<MeshFilter>()->setSharedMesh(mesh);
    const bool red = slot % 2 == 0;  // balls 1, 3, 5, 7, 9
    auto look = std::make_shared<Material>();
    look->setName(red ? "GateBall_Red" : "GateBall_White");
    const Color redPaint{0.85f, 0.12f, 0.10f};
    const Color whitePaint{0.96f, 0.96f, 0.94f};
    // The paint is already in the texture, so the tint stays white and leaves it unchanged.
    look->setColor(Color::white());
    look->setMainTexture(red ? BallSkin(slot, redPaint, whitePaint)
                             : BallSkin(slot, whitePaint, redPaint));
    root.AddComponent<MeshRenderer>()->setSharedMaterial(look);

    auto* collider = root.AddComponent<SphereCollider>();
    collider->setRadius(radius);
    auto surface = std::make_shared<PhysicMaterial>("GateBall", kFriction, kFriction, kBounciness);
    surface->setFrictionCombine(PhysicMaterialCombine::Minimum);
    collider->setMaterial(surface);

    auto* body = root.AddComponent<Rigidbody>();
    body->setMass(kMass);
    body->setDrag(kDrag);
    body->setAngularDrag(kAngularDrag);
    body->setMaxAngularVelocity(kMaxAngularVelocity);
    // A small, fast ball can cross a thin collider between two physics steps; continuous detection
    // sweeps its path to catch that.
    body->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
}

void GateBallBall::RegisterTemplates() {
    for (int slot = 0; slot < kCount; ++slot) {
        // The slot is captured by value because the builder may run long after this loop has
        // ended.
        Resources::RegisterTemplate(TemplatePath(slot),
                                    [slot](GameObject& root) { Build(root, slot); });
    }
}
