/*
 * Fills a hole record from scene objects found by fixed path names, and puts terrain handles into
 * the shared GolfDocment::gObjectMgr. ReadAll runs the steps in an order that matters, because the
 * route length, guide line and gateball boxes are worked out from tee, cup and gate positions read
 * earlier. A missing position marker mostly leaves the old value in place, while the point lists
 * are cleared and rebuilt. The camera step also changes the scene: it hands the hole's sky to the
 * main camera and destroys the hole's camera root.
 */
#include "play/GolfFunction_HoleMarker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "model/GolfDocment.h"
#include "model/GolfTee.h"
#include "platform/engine/GameObject.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Shader.h"
#include "platform/render/Skybox.h"
#include "play/GolfFunction_Terrain.h"

namespace _GolfFunction {

using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;

namespace {

// Indexed by tee slot, so the order must agree with the _GOLF_TEE values used as slots. The array
// size rejects a surplus name, but too few would leave null entries that the path building cannot
// take.
constexpr std::array<const char*, GolfHole::kTeeSlots> kTeeNames = {"Red", "Yellow", "White",
                                                                    "Blue", "Black"};
// Same slot order as kTeeNames; the two lists must change together.
constexpr std::array<const char*, GolfHole::kTeeSlots> kTeeBoxNames = {
    "B_RED", "B_YELLOW", "B_WHITE", "B_BLUE", "B_BLACK"};
constexpr int kBlack = static_cast<int>(_GolfLib::_GOLF_TEE::BLACK);
constexpr int kWhite = static_cast<int>(_GolfLib::_GOLF_TEE::WHITE);

GameObject* Marker(const std::string& path) {
    return GameObject::Find(path);
}

// Height is ignored, so lengths built from this are measured on the flat.
float GroundDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A box given by its two corners, the minimum first.
std::array<Vector3, 2> Box(float x0, float x1, float z0, float z1, float halfHeight) {
    // The x and z pairs may come in either order: x 3 and 1 become 1 and 3. The height is not
    // sorted, so halfHeight must not be negative, and the box is centred on y = 0 rather than on
    // the gate's height.
    return {Vector3{std::min(x0, x1), -halfHeight, std::min(z0, z1)},
            Vector3{std::max(x0, x1), halfHeight, std::max(z0, z1)}};
}

}  // namespace

// The tee and cup steps must come before FindObject_HoleIP and FindObject_GuidePos, which read the
// black tee and the cup. FindObject_GateBall_GatePos must come before the two box steps, and the
// start box also needs the white tee. Moved earlier, a step would work from whatever positions the
// record held before.
void GolfFunction_HoleMarker::ReadAll(GolfHole& hole) const {
    FindObject_Terrain(hole);
    FindObject_HoleCup(hole);
    FindObject_ShotPos(hole);
    FindObject_ShotDir(hole);
    FindObject_HoleIP(hole);
    FindObject_ShotBox(hole);
    FindObject_Camera(hole);
    FindObject_DropPos(hole);
    FindObject_GuidePos(hole);
    FindObject_GreenMap(hole);
    FindObject_MiniMap(hole);
    FindObject_Light(hole);
    FindObject_GateBall_GatePos(hole);
    FindObject_GateBall_StartGateBox(hole);
    FindObject_GateBall_GateDirBox(hole);
}

// Each handle is assigned even when the lookup finds nothing, so a handle from an earlier hole is
// not kept.
void GolfFunction_HoleMarker::FindObject_Terrain(GolfHole& /*hole*/) const {
    auto& objects = GolfDocment::gObjectMgr;
    objects.m_TerrainObject1 = Handle<GameObject>(Marker("21_TERRAIN"));
    objects.m_TerrainObject2 = Handle<GameObject>(Marker("21_TERRAIN/Terrain"));
    objects.m_TerrainCycle = Handle<GameObject>(Marker("21_TERRAIN/Cycle"));
    objects.m_TerrainCycle3 = Handle<GameObject>(Marker("21_TERRAIN/Cycle3"));
    objects.m_TerrainCycle4 = Handle<GameObject>(Marker("21_TERRAIN/Cycle4"));
    objects.m_TerrainCycle5 = Handle<GameObject>(Marker("21_TERRAIN/Cycle5"));
}

void GolfFunction_HoleMarker::FindObject_HoleCup(GolfHole& hole) const {
    GameObject* cup = Marker("21_TERRAIN/Holecup");
    if (cup == nullptr) {
        // The cup may sit directly under the terrain root or one level deeper; the deeper path is
        // tried only when the first finds nothing.
        cup = Marker("21_TERRAIN/Terrain/Holecup");
    }
    if (cup == nullptr) {
        // Without a cup marker the hole keeps its former cup position, and the later steps measure
        // to that one.
        PlatformLog::Write("Hole Cup Object Chek");
        return;
    }
    const Vector3 p = cup->transform()->position();
    const GolfFunction_Terrain terrain;
    // Both searches start from the marker's own position, not from each other's result.
    hole.HoleCup_SetPos(terrain.HoleCup_SearchPos(p));
    hole.HoleCup_SetAverage(terrain.HoleCup_SearchAverage(p));
}

void GolfFunction_HoleMarker::FindObject_ShotPos(GolfHole& hole) const {
    for (int slot = 0; slot < GolfHole::kTeeSlots; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        // A tee without a marker keeps the position it had.
        if (GameObject* m = Marker(std::string("04_TEE_SHOT_POS/P_") + kTeeNames[s])) {
            hole.ShotPos_SetPosition(slot, m->transform()->position());
        }
    }
}

void GolfFunction_HoleMarker::FindObject_ShotDir(GolfHole& hole) const {
    for (std::size_t s = 0; s < GolfHole::kTeeSlots; ++s) {
        if (GameObject* m = Marker(std::string("05_TEE_SHOT_DIR/D_") + kTeeNames[s])) {
            hole.m_ShotPos_TargetM[s] = m->transform()->position();
        }
        // The D_ and WD_ targets are looked up separately, so a tee can have one without the
        // other.
        if (GameObject* m = Marker(std::string("05_TEE_SHOT_DIR/WD_") + kTeeNames[s])) {
            hole.m_ShotPos_TargetW[s] = m->transform()->position();
        }
    }
}

void GolfFunction_HoleMarker::FindObject_HoleIP(GolfHole& hole) const {
    hole.m_InterPoint_PosList.clear();
    for (const char* name : {"03_HOLE_IP/Pos1", "03_HOLE_IP/Pos2"}) {
        if (GameObject* m = Marker(name)) {
            hole.m_InterPoint_PosList.push_back(m->transform()->position());
        }
    }
    // Adds up the legs from the black tee through the points found to the cup. Tee (0, 0, 0), one
    // point (0, 0, 200) and cup (150, 0, 200) give 200 + 150 = 350. With no points it is the
    // straight distance from tee to cup.
    Vector3 from = hole.ShotPos_GetPosition(kBlack);
    float length = 0.0f;
    for (const Vector3& p : hole.m_InterPoint_PosList) {
        length += GroundDistance(from, p);
        from = p;
    }
    length += GroundDistance(from, hole.m_HoleCup_Pos);
    hole.m_InterPoint_Distance = length;
}

// Boxes are zeroed first, so a tee without markers ends with an empty box instead of the previous
// one. Right goes to the first corner and Left to the second, unsorted, so readers cannot take the
// first as the minimum.
void GolfFunction_HoleMarker::FindObject_ShotBox(GolfHole& hole) const {
    for (auto& box : hole.m_ShotBox_Pos) {
        box.m_Pos1 = Vector3::zero();
        box.m_Pos2 = Vector3::zero();
    }
    for (std::size_t s = 0; s < GolfHole::kTeeSlots; ++s) {
        const std::string base = std::string("06_TEE_SHOT_BOX/") + kTeeBoxNames[s];
        if (GameObject* right = Marker(base + "/Right")) {
            hole.m_ShotBox_Pos[s].m_Pos1 = right->transform()->position();
        }
        if (GameObject* left = Marker(base + "/Left")) {
            hole.m_ShotBox_Pos[s].m_Pos2 = left->transform()->position();
        }
    }
}

void GolfFunction_HoleMarker::FindObject_Camera(GolfHole& /*hole*/) const {
    GameObject* holeCamera = Marker("09_CAMERA/Camera");
    Camera* main = GolfDocment::gObjectMgr.m_CamMain.get();
    // The sky is copied only if both cameras exist and both carry a Skybox; otherwise the main
    // camera keeps its own. This has to come before the root is destroyed below, because the
    // source camera lies under it.
    if (holeCamera != nullptr && holeCamera->GetComponent<Camera>() != nullptr && main != nullptr) {
        Skybox* from = holeCamera->GetComponent<Skybox>();
        Skybox* to = main->GetComponent<Skybox>();
        if (from != nullptr && to != nullptr) {
            to->setMaterial(from->material());
            // Bound again by name, so the backend's program for that shader draws it.
            if (from->material() != nullptr) {
                from->material()->setShader(Shader::Find(from->material()->shaderName()));
            }
        }
    }
    // Runs even when no sky was copied, so the hole's camera objects go in either case.
    if (GameObject* root = Marker("09_CAMERA")) {
        Object::Destroy(root);
    }
}

// Each child of the root that has children of its own becomes one list of points. Without the root
// the list stays empty, and the ball drop's SearchArea_DropLine goes on to its ring search. Child
// order is kept, which settles ties in that search.
void GolfFunction_HoleMarker::FindObject_DropPos(GolfHole& hole) const {
    hole.m_DropArea_DataList.clear();
    GameObject* root = Marker("11_DROP");
    if (root == nullptr) {
        return;
    }
    for (Transform* area : root->transform()->children()) {
        if (area->childCount() == 0) {
            continue;
        }
        _GolfLib::GolfPosList list;
        for (Transform* point : area->children()) {
            list.mList.push_back(point->position());
        }
        hole.m_DropArea_DataList.push_back(std::move(list));
    }
}

// The line starts at the black tee and ends at the cup, with up to ten markers, GP_00 to GP_09,
// between them. Gaps in the numbering are skipped, so the list holds 2 to 12 points.
void GolfFunction_HoleMarker::FindObject_GuidePos(GolfHole& hole) const {
    hole.m_GuideLine_PosList.clear();
    hole.m_GuideLine_PosList.push_back(hole.ShotPos_GetPosition(kBlack));
    for (int n = 0; n < 10; ++n) {
        char name[24];
        std::snprintf(name, sizeof(name), "12_GUIDE/GP_%02d", n);
        if (GameObject* m = Marker(name)) {
            hole.m_GuideLine_PosList.push_back(m->transform()->position());
        }
    }
    hole.m_GuideLine_PosList.push_back(hole.m_HoleCup_Pos);
}

// These are local positions, relative to the marker's parent, unlike the world positions read for
// tees and gates.
void GolfFunction_HoleMarker::FindObject_GreenMap(GolfHole& hole) const {
    if (GameObject* m = Marker("14_GREEN_MAP/Center")) {
        hole.m_GreenMap_Center = m->transform()->localPosition();
    }
    if (GameObject* m = Marker("14_GREEN_MAP/ImageHole")) {
        hole.m_GreenMap_ImgHole = m->transform()->localPosition();
    }
    if (GameObject* m = Marker("14_GREEN_MAP/Boxsize")) {
        hole.m_GreenMap_BoxSize = m->transform()->localPosition();
    }
}

// Local positions again, as for the green map.
void GolfFunction_HoleMarker::FindObject_MiniMap(GolfHole& hole) const {
    if (GameObject* m = Marker("15_MINI_MAP/ImageHole")) {
        hole.m_MiniMap_ImgHole = m->transform()->localPosition();
    }
    if (GameObject* m = Marker("15_MINI_MAP/ImageBule")) {
        hole.m_MiniMap_ImgBule = m->transform()->localPosition();
    }
}

void GolfFunction_HoleMarker::FindObject_Light(GolfHole& /*hole*/) const {
    if (GameObject* m = Marker("08_LIGHT")) {
        (void)m->GetComponent<Light>();
    }
}

void GolfFunction_HoleMarker::FindObject_GateBall_GatePos(GolfHole& hole) const {
    for (int n = 0; n < GolfHole::kGatePosSlots; ++n) {
        // Marker names count from 1 and slots from 0, so Gate01 fills slot 0. The fixed zero in
        // the prefix suits single-digit gate numbers only.
        const std::string name = "21_TERRAIN/Gate0" + std::to_string(n + 1);
        if (GameObject* m = Marker(name)) {
            hole.GateBall_SetGatePos(n, m->transform()->position());
        }
    }
}

void GolfFunction_HoleMarker::FindObject_GateBall_StartGateBox(GolfHole& hole) const {
    const Vector3 g1 = hole.GateBall_GetGatePos(0);
    const Vector3 white = hole.ShotPos_GetPosition(kWhite);
    // The area reaches from a margin short of gate 1 to a margin past the white tee. With margin
    // m, gate z 2 and tee z 6 it runs from 2 - m to 6 + m. The min and max below keep the smaller
    // z in the first corner.
    const float nearGate = g1.z - kStartAreaMargin;
    const float beyondStart = white.z + kStartAreaMargin;
    hole.m_GateBall_StartGate = {
        Vector3{g1.x - kStartAreaMargin, 0.0f, std::min(nearGate, beyondStart)},
        Vector3{g1.x + kStartAreaMargin, 0.0f, std::max(nearGate, beyondStart)}};
}

// Each gate gets two boxes that meet at the gate's plane, the first on the side the ball comes
// from. The half width runs across the gate and the depth along the crossing, so w and d change
// axes between gate 1 and the other two.
void GolfFunction_HoleMarker::FindObject_GateBall_GateDirBox(GolfHole& hole) const {
    const Vector3 g1 = hole.GateBall_GetGatePos(0);
    const Vector3 g2 = hole.GateBall_GetGatePos(1);
    const Vector3 g3 = hole.GateBall_GetGatePos(2);
    constexpr float w = kGateHalfWidth;
    constexpr float d = kGateBoxDepth;
    constexpr float h = kGateBoxHalfHeight;
    // Gate 1 is crossed towards -z: first box on its +z side, second on its -z side.
    hole.m_GateBall_GateDirBox11 = Box(g1.x - w, g1.x + w, g1.z, g1.z + d, h);
    // For gate 1 at z 5 this box covers 5 - d to 5 and the first one 5 to 5 + d.
    hole.m_GateBall_GateDirBox12 = Box(g1.x - w, g1.x + w, g1.z - d, g1.z, h);
    // Gate 2 towards +x: first box on the -x side.
    hole.m_GateBall_GateDirBox21 = Box(g2.x - d, g2.x, g2.z - w, g2.z + w, h);
    // For gate 2 at x 4 this box covers 4 to 4 + d, the side the ball leaves on.
    hole.m_GateBall_GateDirBox22 = Box(g2.x, g2.x + d, g2.z - w, g2.z + w, h);
    // Gate 3 towards -x: first box on the +x side.
    hole.m_GateBall_GateDirBox31 = Box(g3.x, g3.x + d, g3.z - w, g3.z + w, h);
    // Gate 3 mirrors gate 2, so here the leaving side is the one with smaller x.
    hole.m_GateBall_GateDirBox32 = Box(g3.x - d, g3.x, g3.z - w, g3.z + w, h);
}

}  // namespace _GolfFunction
