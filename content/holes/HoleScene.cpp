/*
 * Turns a finished layout into scene objects. Build makes the terrain mesh once, puts it under
 * "21_TERRAIN" in the arrangement the kind of hole needs, and then adds the markers, map pictures,
 * light and camera that all kinds share. Those shared parts are roots of their own, so moving or
 * tilting "21_TERRAIN" later leaves them where they are. Heights come from the layout's formula
 * and not from the colliders, so no physics step has to run first. Object names and tags are the
 * interface to the code that reads the scene.
 */
#include "holes/HoleScene.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "holes/HolePictures.h"
#include "holes/HoleTerrain.h"
#include "platform/core/Color.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Shader.h"
#include "platform/render/Skybox.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/Image.h"

namespace HoleScene {
namespace {

using Kind = HoleLayout::Kind;

// Both name tables follow the order of HoleLayout's tees and aims, RED to BLACK; one index serves
// all of them.
constexpr std::array<const char*, 5> kTees = {"Red", "Yellow", "White", "Blue", "Black"};
constexpr std::array<const char*, 5> kBoxes = {"B_RED", "B_YELLOW", "B_WHITE", "B_BLUE", "B_BLACK"};
constexpr float kCupDepth = 0.15f;  // m, the cup's bottom under the green

// The position is a world position even under a parent. Place the parent first: moving it
// afterwards carries the marker along.
GameObject* Marker(const std::string& name, Transform* parent, const Vector3& pos) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setPosition(pos);
    return go;
}

void Draw(GameObject* go, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
    go->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(material));
}

// A collider mesh drawn with its materials and tagged as terrain.
void Ground(GameObject* go, const std::shared_ptr<Mesh>& mesh,
            std::vector<std::shared_ptr<Material>> materials, const std::string& tag,
            std::shared_ptr<PhysicMaterial> physic) {
    // The same mesh serves drawing and collision, so a ball rests on what is seen. The tag goes on
    // the object that holds the collider, and a null `physic` leaves the collider's own setting
    // alone. `materials` must be in the mesh's sub-mesh order.
    go->setTag(tag);
    go->AddComponent<MeshFilter>()->setSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->setSharedMaterials(std::move(materials));
    auto* collider = go->AddComponent<MeshCollider>();
    collider->setSharedMesh(mesh);
    if (physic != nullptr) {
        collider->setSharedMaterial(std::move(physic));
    }
}

// Two digits are a minimum, not a limit: 7 gives "Tree_07" and 120 gives "Tree_120". A name past
// 31 characters would be cut, so prefixes stay short.
std::string Numbered(const char* prefix, int n) {
    char name[32];
    std::snprintf(name, sizeof(name), "%s%02d", prefix, n);
    return name;
}

// The cup: the marker on the green (drawn as a dark disc) and the bottom disc 0.15 m under it,
// a terrain collider of the HOLECUP material, under `parent` at local `at`.
void Cup(Transform* parent, const Vector3& at) {
    // `at` is local, unlike a Marker's position, so the cup keeps its place on a parent that is
    // moved or tilted.
    GameObject* cup = GameObject::Create("Holecup", parent);
    cup->transform()->setLocalPosition(at);
    HoleEllipse disc;
    disc.a = HoleLayout::kCupVisualRadius;
    disc.b = HoleLayout::kCupVisualRadius;
    // Lifted 4 mm so that the disc does not flicker against the green at the same height. It has
    // no collider; only the bottom disc does.
    Draw(cup, HoleTerrain::EllipseMesh(disc, 0.004f, 16),
         HoleTerrain::Named("Cup", HolePictures::kCupColor));
    GameObject* bottom = GameObject::Create("HoleBottom", parent);
    bottom->transform()->setLocalPosition(at + Vector3{0.0f, -kCupDepth, 0.0f});
    Ground(bottom, HoleTerrain::EllipseMesh(disc, 0.0f, 16),
           {HoleTerrain::Named("HOLECUP", HolePictures::kCupColor)}, "LAND", nullptr);
}

void Trees(const HoleLayout& l) {
    if (l.trees.empty()) {
        return;
    }
    // One unit-sized trunk and crown serve every tree, in later scenes too; each tree's size comes
    // from its transform's scale.
    static const auto trunkMesh = PrimitiveMesh::Cylinder(0.25f, 1.0f, 8);
    static const auto crownMesh = PrimitiveMesh::Sphere(1.0f, 12, 8);
    const auto bark = HoleTerrain::Named("TreeTrunk", Color(0.40f, 0.28f, 0.16f));
    const auto leaves = HoleTerrain::Named("TreeCrown", Color(0.16f, 0.36f, 0.14f));
    Transform* root = GameObject::Create("99_OBJECT")->transform();
    Transform* trees = GameObject::Create("TREE", root)->transform();
    int n = 1;
    for (const HoleTree& t : l.trees) {
        GameObject* tree = Marker(Numbered("Tree_", n++), trees, t.base);
        GameObject* trunk = GameObject::Create("Trunk", tree->transform());
        trunk->setTag("TREE");
        // The trunk is centred at half height and stretched to the full height: for 8 m it is
        // centred at 4 m and reaches from the ground to the crown's centre.
        trunk->transform()->setLocalPosition({0.0f, t.height * 0.5f, 0.0f});
        trunk->transform()->setLocalScale({1.0f, t.height, 1.0f});
        Draw(trunk, trunkMesh, bark);
        // Radius and height are in the trunk's unscaled units, matching the mesh. Putting the real
        // height here would count it twice, as the transform already stretches it.
        auto* capsule = trunk->AddComponent<CapsuleCollider>();
        capsule->setRadius(0.25f);
        capsule->setHeight(1.0f);
        GameObject* crown = GameObject::Create("Crown", tree->transform());
        crown->setTag("TREE");
        crown->transform()->setLocalPosition({0.0f, t.height, 0.0f});
        // The crown is a fifth taller than wide: a radius of 3 m gives 3.6 m upward.
        crown->transform()->setLocalScale({t.crown, t.crown * 1.2f, t.crown});
        Draw(crown, crownMesh, leaves);
        crown->AddComponent<SphereCollider>()->setRadius(1.0f);
    }
}

// `name` serves both as the group's name and as the material's. `at` needs only x and z, since
// each board is set on the ground at its own place.
void Boards(Transform* root, const char* name, const std::vector<Vector3>& at, const Color& face,
            const HoleLayout& l) {
    static const auto cube = PrimitiveMesh::Cube(1.0f);
    const auto look = HoleTerrain::Named(name, face);
    Transform* group = GameObject::Create(name, root)->transform();
    int n = 1;
    for (const Vector3& p : at) {
        GameObject* board = Marker(Numbered("Board_", n++), group, l.Ground(p));
        GameObject* panel = GameObject::Create("Panel", board->transform());
        // The panel is 1.2 m high about 1.6 m, so it spans 1.0 to 2.2 m and starts just where the
        // 1 m post ends.
        panel->transform()->setLocalPosition({0.0f, 1.6f, 0.0f});
        panel->transform()->setLocalScale({2.4f, 1.2f, 0.12f});
        Draw(panel, cube, look);
        GameObject* post = GameObject::Create("Post", board->transform());
        post->transform()->setLocalPosition({0.0f, 0.5f, 0.0f});
        post->transform()->setLocalScale({0.12f, 1.0f, 0.12f});
        Draw(post, cube, look);
    }
}

void Signboard(const HoleLayout& l) {
    Transform* root = GameObject::Create("99_OBJECT")->transform();
    Transform* sign = GameObject::Create("SIGN", root)->transform();
    // The sign stands 470 m from the RED tee toward -z, on the ground height found there.
    GameObject* board =
        Marker("signboard3", sign, l.Ground(l.tees[0] + Vector3{0.0f, 0.0f, -470.0f}));
    // Raises the centre by 8 m; with a height of 10 m the board then spans 3 to 13 m above the
    // ground.
    board->transform()->setLocalPosition(board->transform()->localPosition() +
                                         Vector3{0.0f, 8.0f, 0.0f});
    board->transform()->setRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    board->transform()->setLocalScale({40.0f, 10.0f, 1.0f});
    // The long-drive scene puts the edition's own picture into "_MainTex1".
    auto material = HoleTerrain::Named("LongSign", Color::white());
    material->setShader(Shader::Find(Material::kMainTex1Shader));
    material->SetTexture(Material::kMainTex1,
                         Texture2D::LoadFromResource("01_Company/Kelvo/LongSign03"));
    Draw(board, PrimitiveMesh::Quad(1.0f), material);
}

// The rings and the logo hang on "21_TERRAIN" itself. On the mini green they therefore tilt with
// it, while on the putting green they stay level, because there only the "Terrain" child tilts.
void Rings(Transform* root) {
    const auto look = HoleTerrain::Named("Cycle", Color(1.0f, 1.0f, 1.0f, 0.8f));
    // Radii before the scale of 10 below: the rings come out at 1, 3, 4 and 5 m, and their lines
    // at 6 cm wide.
    const std::array<std::pair<const char*, float>, 4> rings = {
        {{"Cycle", 0.1f}, {"Cycle3", 0.3f}, {"Cycle4", 0.4f}, {"Cycle5", 0.5f}}};
    for (const auto& [name, radius] : rings) {
        GameObject* ring = GameObject::Create(name, root);
        // One centimetre above the parent's origin keeps the lines from sinking into the green's
        // surface.
        ring->transform()->setLocalPosition({0.0f, 0.01f, 0.0f});
        ring->transform()->setLocalScale({10.0f, 10.0f, 10.0f});
        Draw(ring, PrimitiveMesh::FlatRing(radius - 0.003f, radius + 0.003f, 64), look);
    }
}

void Logo(Transform* root) {
    GameObject* logo = GameObject::Create("Logo", root);
    logo->transform()->setLocalPosition({0.0f, 0.01f, -8.0f});
    // The quarter turn lays the upright quad flat. Scale acts before rotation, so the quad's
    // height of 2 becomes its extent along z and the logo covers 6 m by 2 m.
    logo->transform()->setLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    logo->transform()->setLocalScale({6.0f, 2.0f, 1.0f});
    Draw(logo, PrimitiveMesh::Quad(1.0f), HoleTerrain::Named("Logo", Color::white()));
}

// The boats stand in world space under their own root, measured from the origin, and do not follow
// a tilt of "21_TERRAIN".
void Boats() {
    static const auto cube = PrimitiveMesh::Cube(1.0f);
    const auto hull = HoleTerrain::Named("Boat", Color(0.85f, 0.35f, 0.20f));
    Transform* root = GameObject::Create("99_OBJECT")->transform();
    Transform* boats = GameObject::Create("Boat", root)->transform();
    for (const int cm : {25, 50, 75, 100}) {
        char digits[8];
        // Padded to three digits, so the names are "025", "050", "075" and "100".
        std::snprintf(digits, sizeof(digits), "%03d", cm);
        // Beside the line from the cup toward the tee, at 2.5 to 10 m.
        GameObject* place = Marker(digits, boats, {1.6f, 0.0f, static_cast<float>(cm) * 0.1f});
        GameObject* boat = GameObject::Create(std::string("Boat_") + digits, place->transform());
        // Half the hull's height of 0.16 m, so its underside rests at the place's own height.
        boat->transform()->setLocalPosition({0.0f, 0.08f, 0.0f});
        boat->transform()->setLocalScale({0.45f, 0.16f, 0.9f});
        Draw(boat, cube, hull);
    }
}

void Markers(const HoleLayout& l) {
    Transform* pos = GameObject::Create("04_TEE_SHOT_POS")->transform();
    Transform* dir = GameObject::Create("05_TEE_SHOT_DIR")->transform();
    Transform* box = GameObject::Create("06_TEE_SHOT_BOX")->transform();
    // The line must hold at least two points, the tee and the next one. The first leg gives the
    // direction for all five tee boxes, even on a hole that bends later.
    const Vector3 f = (l.line[1] - l.line[0]).normalized();
    // A quarter turn to the player's right on the ground: play toward -z, (0, 0, -1), gives (-1,
    // 0, 0), in keeping with the maps, where left is +x.
    const Vector3 right{f.z, 0.0f, -f.x};
    for (std::size_t i = 0; i < kTees.size(); ++i) {
        const Vector3 tee = l.Ground(l.tees[i]);
        Marker(std::string("P_") + kTees[i], pos, tee);
        // "D_" holds the men's aim points and "WD_" the women's; both sit under the one direction
        // root.
        Marker(std::string("D_") + kTees[i], dir, l.Ground(l.aimsMan[i]));
        Marker(std::string("WD_") + kTees[i], dir, l.Ground(l.aimsWoman[i]));
        Transform* b = Marker(kBoxes[i], box, tee)->transform();
        // Each corner gets the ground height at its own spot, so the two may differ from the tee
        // and from each other.
        Marker("Right", b, l.Ground(l.tees[i] + right * HoleLayout::kTeeBoxCorner));
        Marker("Left", b, l.Ground(l.tees[i] - right * HoleLayout::kTeeBoxCorner));
    }
    // The roots for turning points and drops exist only when the layout has some, while "12_GUIDE"
    // is made even when empty. Readers must allow for a missing "03_HOLE_IP" or "11_DROP".
    if (!l.turns.empty()) {
        Transform* ip = GameObject::Create("03_HOLE_IP")->transform();
        for (std::size_t i = 0; i < l.turns.size(); ++i) {
            // Counted from 1 and without padding, unlike the drop and guide names.
            Marker("Pos" + std::to_string(i + 1), ip, l.Ground(l.turns[i]));
        }
    }
    if (!l.drops.empty()) {
        Transform* drop = GameObject::Create("11_DROP")->transform();
        int n = 1;
        for (const auto& area : l.drops) {
            Transform* a = GameObject::Create(Numbered("Drop", n++), drop)->transform();
            // Restarts for each area, so every "Drop" group has its own "P01".
            int k = 1;
            for (const Vector3& p : area) {
                Marker(Numbered("P", k++), a, l.Ground(p));
            }
        }
    }
    Transform* guide = GameObject::Create("12_GUIDE")->transform();
    // Guide names count from 0, "GP_00" to "GP_09"; points past the tenth are left out.
    for (std::size_t i = 0; i < l.guide.size() && i < 10; ++i) {
        Marker(Numbered("GP_", static_cast<int>(i)), guide, l.Ground(l.guide[i]));
    }
}

void Maps(const HoleLayout& l) {
    const HolePictures::GreenMap green = HolePictures::DrawGreen(l);
    const std::string greenPath = HolePictures::GreenMapPath(l.scene);
    // Registered before the Image below names the path, so that the path already has its texture.
    Texture2D::RegisterResource(greenPath, green.texture);
    Transform* greenRoot = GameObject::Create("14_GREEN_MAP")->transform();
    Marker("Center", greenRoot, l.Ground(green.center));
    // The position is a container for plain numbers: picture units for the hole, and metres for
    // "Boxsize". The root stays at the origin, so local and world values are the same. Only
    // "Center" is a real place on the ground.
    Marker("ImageHole", greenRoot, green.imageHole);
    Marker("Boxsize", greenRoot, {green.boxMetres, green.boxMetres, 0.0f});
    GameObject::Create("Image", greenRoot)->AddComponent<Image>()->setSprite(greenPath);

    const HolePictures::Overview overview = HolePictures::DrawOverview(l);
    const std::string overviewPath = HolePictures::OverviewPath(l.scene);
    Texture2D::RegisterResource(overviewPath, overview.texture);
    Transform* miniRoot = GameObject::Create("15_MINI_MAP")->transform();
    // The overview's scale is not stored in the scene; the cup and the BLUE tee on the picture are
    // what a reader gets to tie it to the world.
    Marker("ImageHole", miniRoot, overview.imageHole);
    Marker("ImageBule", miniRoot, overview.imageBlue);
    GameObject::Create("Image", miniRoot)->AddComponent<Image>()->setSprite(overviewPath);
}

void LightAndCamera(const HoleLayout& l) {
    GameObject* light = GameObject::Create("08_LIGHT");
    light->transform()->setRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto* sun = light->AddComponent<Light>();
    sun->setType(LightType::Directional);
    sun->setIntensity(1.0f);

    // The scene's own camera, behind the back tee, carries the sky the loader hands on.
    GameObject* root = GameObject::Create("09_CAMERA");
    const Vector3 ground = l.Ground(l.cameraPos);
    // cameraPos.y is a height above the ground, not a world height. Over ground at 2 m, a value of
    // 5 puts the camera at 7 m.
    GameObject* camera =
        Marker("Camera", root->transform(), {ground.x, ground.y + l.cameraPos.y, ground.z});
    // Must follow the placing above, since the rotation depends on where the camera stands. It
    // aims 1 m above the ground point.
    camera->transform()->LookAt(l.Ground(l.cameraLook) + Vector3{0.0f, 1.0f, 0.0f});
    auto* cam = camera->AddComponent<Camera>();
    cam->setFieldOfView(45.0f);
    // The default terrain is 300 by 620 m, so this reaches across its whole diagonal of about 690
    // m.
    cam->setFarClipPlane(1500.0f);
    auto sky = std::make_shared<Material>(Shader::Find("Skybox/Procedural"));
    sky->setName("HoleSky");
    sky->SetColor("_SkyTint", Color(0.52f, 0.70f, 0.95f));
    sky->setColor(Color(0.52f, 0.70f, 0.95f));
    camera->AddComponent<Skybox>()->setMaterial(sky);
}

}  // namespace

GameObject* Build(const HoleLayout& l) {
    GameObject* root = GameObject::Create("21_TERRAIN");
    const std::shared_ptr<Mesh> mesh = HoleTerrain::BuildMesh(l);
    // Only the terrain gets this; the cup's bottom and the water surfaces pass null.
    auto physic = std::make_shared<PhysicMaterial>("HoleTerrain", 0.4f, 0.4f, 0.3f);
    const Vector3 cupGround = l.Ground(l.cup);
    switch (l.kind) {
        case Kind::PuttingGreen: {
            // The tilting object holds the plate and the cup, so both follow the lie.
            GameObject* terrain = GameObject::Create("Terrain", root->transform());
            // The plate has no offset from "Terrain", so the cup's world position can be passed on
            // as its local one.
            Ground(GameObject::Create("Plate", terrain->transform()), mesh,
                   HoleTerrain::Materials(), "LAND", physic);
            Cup(terrain->transform(), cupGround);
            Rings(root->transform());
            Logo(root->transform());
            break;
        }
        case Kind::MiniGreen: {
            // "21_TERRAIN" stands at the cup; the ready-up tilts it.
            root->transform()->setPosition(cupGround);
            Ground(GameObject::Create("Terrain", root->transform()), mesh, HoleTerrain::Materials(),
                   "LAND", physic);
            Cup(root->transform(), {});
            Rings(root->transform());
            Logo(root->transform());
            Boats();
            break;
        }
        case Kind::Range:
        case Kind::Hole: {
            Ground(GameObject::Create("Terrain", root->transform()), mesh, HoleTerrain::Materials(),
                   "LAND", physic);
            Cup(root->transform(), cupGround);
            int pond = 1;
            for (const HoleWater& w : l.waters) {
                const char* name = w.outOfBounds ? "OB_WATER" : "WATER";
                // Ponds are numbered in layout order, while each lake is called "Lake" and uses up
                // no number.
                GameObject* water = GameObject::Create(
                    w.outOfBounds ? std::string("Lake") : Numbered("Pond", pond++),
                    root->transform());
                // The surface is wider than the bed so that its rim runs into the bank instead of
                // leaving a gap at the shore. The mesh already holds world coordinates and the
                // water level, so the object is not moved. One name serves as material and tag,
                // which tells an out-of-bounds lake from a pond.
                Ground(water,
                       HoleTerrain::EllipseMesh(w.shape.Grown(HoleWater::kSurfaceReach), w.level),
                       {HoleTerrain::Named(
                           name, HoleTerrain::SurfaceColor(w.outOfBounds ? HoleSurface::OB_WATER
                                                                         : HoleSurface::WATER))},
                       name, nullptr);
            }
            if (l.kind == Kind::Range) {
                Boards(root->transform(), "METER", l.meterBoards, Color(0.95f, 0.95f, 0.95f), l);
                Boards(root->transform(), "YARD", l.yardBoards, Color(0.98f, 0.85f, 0.25f), l);
                Signboard(l);
            }
            Trees(l);
            break;
        }
    }
    Markers(l);
    Maps(l);
    LightAndCamera(l);
    return root;
}

}  // namespace HoleScene
