/*
 * Checks how named marker objects in a scene are turned into the fields of a hole record. A helper
 * builds marker hierarchies from slash-separated paths, then either one reader or the full ReadAll
 * runs on a fresh hole, and the tests compare the stored points. They also fix what happens when
 * markers are absent: some fields keep their old values, while lists and tee boxes are rebuilt.
 * Readers that combine points depend on earlier ones, so the tee and gate or cup are read before
 * the start area and the hole length.
 */
#include "play/GolfFunction_HoleMarker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "TerrainWorld.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Skybox.h"
#include "support/Harness.h"

using _GolfFunction::GolfFunction_HoleMarker;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;

namespace {

// Used where heights come from a ground probe; values merely copied from a marker are compared
// exactly elsewhere.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class HoleMarkerTest : public ::testing::Test {
  protected:
    Harness harness;  // a fresh document too
    GolfFunction_HoleMarker markers;
    GolfHole hole;

    // A marker at `path` ("A/B/C"), making the missing parents at the origin.
    static GameObject* Put(const std::string& path, const Vector3& pos) {
        Transform* parent = nullptr;
        std::size_t start = 0;
        GameObject* go = nullptr;
        while (start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            // Without a further slash the length is huge and substr stops at the end of the text,
            // giving the last name. For 21_TERRAIN/Gate01 the slash is at 10, so the second part
            // starts at 11.
            const std::string name = path.substr(start, slash - start);
            Transform* found = parent != nullptr ? parent->Find(name) : nullptr;
            // The first part has no parent and is looked up in the whole scene, later parts only
            // below their parent. Reusing what is found lets several calls build one shared
            // branch.
            if (parent == nullptr) {
                GameObject* root = GameObject::Find(name);
                found = root != nullptr ? root->transform() : nullptr;
            }
            go = found != nullptr ? found->gameObject() : GameObject::Create(name, parent);
            parent = go->transform();
            if (slash == std::string::npos) {
                break;
            }
            start = slash + 1;
        }
        // Only the last object is moved, in world space, so the order of calls matters: moving a
        // parent afterwards would carry its children along.
        go->transform()->setPosition(pos);
        return go;
    }
};

TEST_F(HoleMarkerTest, StartAreaSpansGateOneToBeyondTheStartPoint) {
    Put("21_TERRAIN/Gate01", {0, 0, 3});
    Put("04_TEE_SHOT_POS/P_White", {0, 0, 9.5f});
    markers.FindObject_ShotPos(hole);
    markers.FindObject_GateBall_GatePos(hole);
    markers.FindObject_GateBall_StartGateBox(hole);
    // The corner is 0.4 m left of gate 1 and 0.4 m beyond it, 3 - 0.4 = 2.6. The opposite one lies
    // 0.4 m behind the start, 9.5 + 0.4 = 9.9.
    EXPECT_EQ(hole.m_GateBall_StartGate[0], Vector3(-0.4f, 0, 2.6f));
    EXPECT_EQ(hole.m_GateBall_StartGate[1], Vector3(0.4f, 0, 9.9f));
}

TEST_F(HoleMarkerTest, GateDirectionBoxesLieOnEitherSideOfEachGate) {
    Put("21_TERRAIN/Gate01", {-1, 0, 2});
    Put("21_TERRAIN/Gate02", {4, 0, 0});
    Put("21_TERRAIN/Gate03", {1, 0, -3});
    markers.FindObject_GateBall_GatePos(hole);
    markers.FindObject_GateBall_GateDirBox(hole);
    using Box = std::array<Vector3, 2>;
    // Each box is 0.22 m wide across the travel, 0.3 m deep and 2 m high. The pair meets in the
    // plane of the gate, here z = 2, with the approach side first.
    EXPECT_EQ(hole.m_GateBall_GateDirBox11, (Box{{{-1.11f, -1, 2}, {-0.89f, 1, 2.3f}}}));
    EXPECT_EQ(hole.m_GateBall_GateDirBox12, (Box{{{-1.11f, -1, 1.7f}, {-0.89f, 1, 2}}}));
    EXPECT_EQ(hole.m_GateBall_GateDirBox21, (Box{{{3.7f, -1, -0.11f}, {4, 1, 0.11f}}}));
    EXPECT_EQ(hole.m_GateBall_GateDirBox22, (Box{{{4, -1, -0.11f}, {4.3f, 1, 0.11f}}}));
    EXPECT_EQ(hole.m_GateBall_GateDirBox31, (Box{{{1, -1, -3.11f}, {1.3f, 1, -2.89f}}}));
    EXPECT_EQ(hole.m_GateBall_GateDirBox32, (Box{{{0.7f, -1, -3.11f}, {1, 1, -2.89f}}}));
}

TEST_F(HoleMarkerTest, MissingMarkersKeepTheirValues) {
    // Distinct values are stored beforehand so that a reader that writes zero for a missing marker
    // is caught.
    hole.GateBall_SetGatePos(1, {7, 0, 7});
    hole.ShotPos_SetPosition(0, {1, 2, 3});
    hole.HoleCup_SetPos({5, 5, 5});
    hole.HoleCup_SetAverage({6, 6, 6});
    Put("21_TERRAIN/Gate01", {-1, 0, 2});
    // Emptied just before the read, so the message found below must come from this call.
    PlatformLog::ClearTail();
    markers.ReadAll(hole);
    EXPECT_EQ(hole.GateBall_GetGatePos(0), Vector3(-1, 0, 2));
    EXPECT_EQ(hole.GateBall_GetGatePos(1), Vector3(7, 0, 7));
    EXPECT_EQ(hole.ShotPos_GetPosition(0), Vector3(1, 2, 3));
    EXPECT_EQ(hole.HoleCup_GetPos(), Vector3(5, 5, 5));
    EXPECT_EQ(hole.HoleCup_GetAverage(), Vector3(6, 6, 6));
    const auto tail = PlatformLog::Tail();
    EXPECT_NE(std::find(tail.begin(), tail.end(), "Hole Cup Object Chek"), tail.end());
    // Lists are rebuilt: the guide line is the BLACK tee and the cup.
    ASSERT_EQ(hole.m_GuideLine_PosList.size(), 2u);
    EXPECT_EQ(hole.m_GuideLine_PosList[1], Vector3(5, 5, 5));
    // The scene holds just the terrain root and one gate, which is enough for the first terrain
    // object but not for the second.
    EXPECT_FALSE(GolfDocment::gObjectMgr.m_TerrainObject2.exists());
    EXPECT_TRUE(GolfDocment::gObjectMgr.m_TerrainObject1.exists());
}

TEST_F(HoleMarkerTest, CupFollowsTheTerrainAndTheHoleLengthFollowsItsPoints) {
    // The ground is at height 1 while the cup marker floats at 3, so the rim must come from the
    // terrain and the cup lies 0.15 m below it, at 0.85.
    terrain_test::Surface("Terrain", 1.0f, {"GREEN"}, "LAND", 50.0f);
    Put("21_TERRAIN/Terrain/Holecup", {30, 3, 40});
    Put("04_TEE_SHOT_POS/P_Black", {0, 1, 0});
    markers.FindObject_HoleCup(hole);
    markers.FindObject_ShotPos(hole);
    ExpectNear(hole.HoleCup_GetPos(), {30, 0.85f, 40}, "cup");
    ExpectNear(hole.HoleCup_GetAverage(), {30, 1.0f, 40}, "rim");

    markers.FindObject_HoleIP(hole);
    EXPECT_TRUE(hole.m_InterPoint_PosList.empty());
    EXPECT_NEAR(hole.m_InterPoint_Distance, 50.0f, 1e-4f);  // straight, on the ground plane
    Put("03_HOLE_IP/Pos2", {30, 9, 0});
    markers.FindObject_HoleIP(hole);
    ASSERT_EQ(hole.m_InterPoint_PosList.size(), 1u);
    // With the intermediate point the length is 30 + 40 = 70; its height of 9 does not count.
    EXPECT_NEAR(hole.m_InterPoint_Distance, 70.0f, 1e-4f);
    // The cup marker under "21_TERRAIN" itself is preferred.
    Put("21_TERRAIN/Holecup", {-10, 0, 0});
    markers.FindObject_HoleCup(hole);
    ExpectNear(hole.HoleCup_GetPos(), {-10, 0.85f, 0}, "cup");
}

TEST_F(HoleMarkerTest, GuideLineTakesTheNumberedMarkersInOrder) {
    Put("04_TEE_SHOT_POS/P_Black", {0, 0, -5});
    // Created out of numeric order and with gaps, so the expected list proves that the number in
    // the name decides and that missing numbers are skipped.
    Put("12_GUIDE/GP_05", {5, 0, 5});
    Put("12_GUIDE/GP_00", {0, 0, 0});
    Put("12_GUIDE/GP_01", {1, 0, 1});
    Put("12_GUIDE/GP_10", {9, 9, 9});  // beyond the numbers read
    // There is no cup marker in this scene, so this stored position survives the full read and
    // closes the list.
    hole.HoleCup_SetPos({6, 0, 6});
    markers.ReadAll(hole);
    EXPECT_EQ(hole.m_GuideLine_PosList,
              (std::vector<Vector3>{{0, 0, -5}, {0, 0, 0}, {1, 0, 1}, {5, 0, 5}, {6, 0, 6}}));
}

TEST_F(HoleMarkerTest, DropAreasAreTheChildrenWithPoints) {
    Put("11_DROP/A/P1", {1, 0, 0});
    Put("11_DROP/A/P2", {2, 0, 0});
    Put("11_DROP/Empty", {9, 9, 9});
    Put("11_DROP/B/P1", {0, 0, 3});
    // Five stale entries are put in first; a reader that appended or only overwrote would leave
    // more than two. The childless marker must not yield an empty area either.
    hole.m_DropArea_DataList.resize(5);
    markers.FindObject_DropPos(hole);
    ASSERT_EQ(hole.m_DropArea_DataList.size(), 2u);
    EXPECT_EQ(hole.m_DropArea_DataList[0].mList, (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(hole.m_DropArea_DataList[1].mList, (std::vector<Vector3>{{0, 0, 3}}));
}

TEST_F(HoleMarkerTest, TeeMarkersBoxesAndMapsFillTheirSlots) {
    const std::array<const char*, 5> tees = {"Red", "Yellow", "White", "Blue", "Black"};
    const std::array<const char*, 5> boxes = {"B_RED", "B_YELLOW", "B_WHITE", "B_BLUE", "B_BLACK"};
    for (std::size_t i = 0; i < 5; ++i) {
        // The slot index becomes x and the kind of marker becomes y, so a point stored in the
        // wrong slot or field shows up at once.
        const float f = static_cast<float>(i);
        Put(std::string("04_TEE_SHOT_POS/P_") + tees[i], {f, 0, 0});
        Put(std::string("05_TEE_SHOT_DIR/D_") + tees[i], {f, 1, 0});
        Put(std::string("05_TEE_SHOT_DIR/WD_") + tees[i], {f, 2, 0});
        // The blue box is left out, and its slot is filled with a stale value below. Unlike a
        // missing gate or tee, a missing box is cleared to zero.
        if (i != 3) {
            Put(std::string("06_TEE_SHOT_BOX/") + boxes[i] + "/Right", {f, 3, 0});
            Put(std::string("06_TEE_SHOT_BOX/") + boxes[i] + "/Left", {f, 4, 0});
        }
    }
    hole.m_ShotBox_Pos[3].m_Pos1 = {7, 7, 7};
    Put("14_GREEN_MAP", {100, 0, 0});
    Put("14_GREEN_MAP/Center", {101, 2, 3});
    Put("15_MINI_MAP", {0, 50, 0});
    Put("15_MINI_MAP/ImageBule", {1, 51, 1});
    markers.ReadAll(hole);
    for (std::size_t i = 0; i < 5; ++i) {
        const float f = static_cast<float>(i);
        EXPECT_EQ(hole.m_ShotPos_Position[i], Vector3(f, 0, 0));
        EXPECT_EQ(hole.m_ShotPos_TargetM[i], Vector3(f, 1, 0));
        EXPECT_EQ(hole.m_ShotPos_TargetW[i], Vector3(f, 2, 0));
        const Vector3 right = i == 3 ? Vector3::zero() : Vector3(f, 3, 0);
        const Vector3 left = i == 3 ? Vector3::zero() : Vector3(f, 4, 0);
        EXPECT_EQ(hole.m_ShotBox_Pos[i].m_Pos1, right) << i;
        EXPECT_EQ(hole.m_ShotBox_Pos[i].m_Pos2, left) << i;
    }
    // Map points are stored relative to their map root: (101, 2, 3) less (100, 0, 0) gives (1, 2,
    // 3), and the mini map's 51 less 50 gives 1.
    EXPECT_EQ(hole.m_GreenMap_Center, Vector3(1, 2, 3));
    EXPECT_EQ(hole.m_MiniMap_ImgBule, Vector3(1, 1, 1));
}

TEST_F(HoleMarkerTest, TheHoleSkyGoesToThePlayCameraAndTheHoleCameraGoes) {
    GameObject* play = GameObject::Create("PlayCamera");
    // The play camera is registered before the read, since it is the one that must receive the
    // sky.
    GolfDocment::gObjectMgr.m_CamMain = Handle<Camera>(play->AddComponent<Camera>());
    auto* playSky = play->AddComponent<Skybox>();
    GameObject* own = Put("09_CAMERA/Camera", {0, 2, 0});
    own->AddComponent<Camera>();
    auto sky = std::make_shared<Material>(Shader::Find("Skybox/Procedural"));
    sky->setName("Dusk");
    own->AddComponent<Skybox>()->setMaterial(sky);
    markers.FindObject_Camera(hole);
    // Compares pointers: the play camera must hold the very same material, not a copy of it.
    EXPECT_EQ(playSky->material(), sky);
    EXPECT_EQ(sky->shaderName(), "Skybox/Procedural");
    // The hole's camera branch is looked up after one frame, when a deferred removal has been
    // carried out.
    harness.Step(1);
    EXPECT_EQ(GameObject::Find("09_CAMERA"), nullptr);
}

}  // namespace
