/*
 * Lays flat, tagged surfaces with named materials and checks what rays cast at them report:
 * height, normal and area code. The surfaces are placed first and probed afterwards, and
 * Engine::Reset empties the world between cases so that heights and names can be reused. Ground
 * probes pick a material table by the game mode held in the shared document, which is why the mode
 * is set before a probe. The later tests cover the water and land queries that go by tag, the
 * plain name lookup, and the two hole-cup searches built on downward probes.
 */
#include "play/GolfFunction_Terrain.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TerrainWorld.h"
#include "model/GolfDocment.h"
#include "platform/engine/Engine.h"
#include "platform/os/PlatformLog.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "play/GolfArea.h"
#include "support/Harness.h"

using _GolfFunction::GolfFunction_Terrain;
using _GolfLib::_GOLF_AREA;
using _GolfLib::GolfArea;
using _GolfLib::GolfDocment;
using terrain_test::Surface;

namespace {

// Area records hold the area as a plain int, so an expected enum value has to be cast before it
// can be compared with m_Area.
constexpr int Code(_GOLF_AREA a) {
    return static_cast<int>(a);
}

// Members are built in declaration order, so the harness has set up the engine and the document
// before the query object exists, and it outlives that object on teardown. A test that needs
// another mode sets it after SetUp has run.
class TerrainTest : public ::testing::Test {
  protected:
    Harness harness;  // a fresh document too
    GolfFunction_Terrain terrain;

    void SetUp() override {
        GolfDocment::gPlay.SetGameMode(1);  // stroke play: the golf table
    }

    // The ground probe of every caller: from 500 m above the point straight down.
    std::optional<GolfArea> Probe(float x, float z) const {
        // Two kinds of "no" come back from here. An empty optional means that no usable terrain
        // was hit; a record with m_Return false means that terrain was hit but its material has no
        // area. Tests therefore check the optional before they read the record.
        return terrain.RayPosDir_GetArea({x, GolfFunction_Terrain::kProbeHeight, z});
    }
};

// One answer can mix two surfaces: height 2 and the normal come from FAIR on top, while the area
// code comes from OB one metre below it.
TEST_F(TerrainTest, TheHighestSurfaceIsTakenAndOutOfBoundsBelowOverridesIt) {
    Surface("Fair", 2.0f, {"FAIR (Instance)"});
    Surface("Ob", 1.0f, {"OB (Instance)"});
    const auto a = Probe(0, 0);
    ASSERT_TRUE(a && a->m_Return);
    EXPECT_NEAR(a->m_Pos.y, 2.0f, 1e-4f);
    EXPECT_EQ(a->m_Area, Code(_GOLF_AREA::OB));
    EXPECT_NEAR(a->m_Normal.y, 1.0f, 1e-5f);
}

TEST_F(TerrainTest, ASingleSurfaceKeepsItsOwnCode) {
    struct Case {
        const char* material;
        _GOLF_AREA expected;
    };
    // With one hit there is no override, so OB_ROAD stays OB_ROAD.
    const Case cases[] = {{"FAIR (Instance)", _GOLF_AREA::FAIR},
                          {"OB_ROAD (Instance)", _GOLF_AREA::OB_ROAD},
                          {"green3 (instance)", _GOLF_AREA::GREEN},
                          {"BunkerGreen", _GOLF_AREA::BUNKER2},
                          {"HOLECUP (Instance)", _GOLF_AREA::HOLECUP}};
    // The reset keeps each row to a single hit. Without it the ground of the previous row would
    // still lie at 0.5, and the rule for several hits would turn OB_ROAD into OB.
    for (const Case& c : cases) {
        Engine::Reset();
        Surface("Ground", 0.5f, {c.material});
        const auto a = Probe(1, 1);
        ASSERT_TRUE(a && a->m_Return) << c.material;
        EXPECT_EQ(a->m_Area, Code(c.expected)) << c.material;
    }
}

// The hits below the top one are weighed from the top down. OB_OUT holds once it is met: in the
// first row OB_ROAD lies beneath it and changes nothing. Otherwise the lowest out-of-bounds
// surface gives the code, and OB_ROAD in that role becomes plain OB. In the last row nothing below
// is out of bounds, so the top surface keeps GREEN. The height stays 10 throughout, whichever
// surface gives the code.
TEST_F(TerrainTest, OutOfBoundsOutWinsElseTheLastOutOfBoundsDecides) {
    struct Case {
        std::vector<const char*> below;  // under a GREEN at 10, from the top down
        _GOLF_AREA expected;
    };
    const Case cases[] = {
        {{"OB_WATER (Instance)", "OB_OUT (Instance)", "OB_ROAD (Instance)"}, _GOLF_AREA::OB_OUT},
        {{"OB_WATER (Instance)", "OB_ROAD (Instance)"}, _GOLF_AREA::OB},
        {{"OB_ROAD (Instance)", "OB_WATER (Instance)"}, _GOLF_AREA::OB_WATER},
        {{"OB_STONE (Instance)", "OB_HAZARD (Instance)"}, _GOLF_AREA::OB_HAZARD},
        {{"ROUGH (Instance)", "FAIR (Instance)"}, _GOLF_AREA::GREEN},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Surface("Green", 10.0f, {"GREEN (Instance)"});
        // The materials are laid at 9, 8, 7, so list order is height order and none of them
        // competes with the green at 10.
        float y = 9.0f;
        for (const char* m : c.below) {
            Surface(m, y, {m});
            y -= 1.0f;
        }
        const auto a = Probe(0, 0);
        ASSERT_TRUE(a && a->m_Return);
        EXPECT_NEAR(a->m_Pos.y, 10.0f, 1e-4f);
        EXPECT_EQ(a->m_Area, Code(c.expected)) << c.below.front();
    }
}

TEST_F(TerrainTest, OfTwoSurfacesAtOneHeightTheFirstReportedWins) {
    // Two colliders at the same height: the one made first is reported first.
    Surface("Fair", 3.0f, {"FAIR"});
    Surface("Rough", 3.0f, {"ROUGH"});
    auto a = Probe(0, 0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->m_Area, Code(_GOLF_AREA::FAIR));
    // The same pair is made again in the opposite order, which shows that the order of creation
    // decides and not the material.
    Engine::Reset();
    Surface("Rough", 3.0f, {"ROUGH"});
    Surface("Fair", 3.0f, {"FAIR"});
    a = Probe(0, 0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->m_Area, Code(_GOLF_AREA::ROUGH));
}

// Among these modes 1 and 200 read the golf table, while 201, 211 and 212 read the gateball one.
// On a WATER collider in mode 211 the tag alone gives the area, since the material there is still
// GREEN; the tag OB_WATER does not count as water.
TEST_F(TerrainTest, GateballModesReadTheGateballTable) {
    struct Case {
        int mode;
        const char* tag;
        bool surface;
        _GOLF_AREA expected;
    };
    // In gateball a golf material is unknown: no surface on land, water on a water collider.
    const Case cases[] = {
        {211, "LAND", false, _GOLF_AREA::NO}, {211, "WATER", true, _GOLF_AREA::WATER},
        {201, "LAND", false, _GOLF_AREA::NO}, {212, "OB_WATER", false, _GOLF_AREA::NO},
        {1, "LAND", true, _GOLF_AREA::GREEN}, {200, "LAND", true, _GOLF_AREA::GREEN},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        // The query object was built in mode 1, so these rows pass only if the mode is read when
        // the probe is made and not kept from construction.
        GolfDocment::gPlay.SetGameMode(c.mode);
        Surface("Ground", 0.0f, {"GREEN (Instance)"}, c.tag);
        const auto a = Probe(0, 0);
        ASSERT_TRUE(a) << c.mode << c.tag;
        EXPECT_EQ(a->m_Return, c.surface) << c.mode << " " << c.tag;
        EXPECT_EQ(a->m_Area, Code(c.expected)) << c.mode << " " << c.tag;
        // A record without a surface still has defined fields, position zero and normal up. A
        // caller that skips m_Return would take this for level ground at height 0.
        if (!c.surface) {
            EXPECT_EQ(a->m_Pos, Vector3::zero());
            EXPECT_EQ(a->m_Normal, Vector3::up());
        }
    }
}

TEST_F(TerrainTest, ARecordWithoutASurfaceDoesNotCompeteForTheHighestPoint) {
    // An unknown material above a green below height 0: the green is the answer (its empty
    // neighbour would otherwise win at height 0).
    Surface("Brick", 5.0f, {"BRICK"});
    Surface("Green", -3.0f, {"GREEN (Instance)"});
    auto a = Probe(0, 0);
    ASSERT_TRUE(a && a->m_Return);
    EXPECT_EQ(a->m_Area, Code(_GOLF_AREA::GREEN));
    EXPECT_NEAR(a->m_Pos.y, -3.0f, 1e-4f);

    // Only unknown surfaces: a record without a surface.
    Engine::Reset();
    Surface("Brick", 5.0f, {"BRICK"});
    Surface("Stone", 2.0f, {"STONE"});
    a = Probe(0, 0);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->m_Return);

    // The empty record still counts as one of several hits for the out-of-bounds rule.
    Engine::Reset();
    Surface("Brick", 5.0f, {"BRICK"});
    Surface("Road", -1.0f, {"OB_ROAD"});
    a = Probe(0, 0);
    ASSERT_TRUE(a && a->m_Return);
    // A lone OB_ROAD would keep its code. The brick makes it one of two hits, so the override
    // applies and gives OB, while the height is the road's own -1 because the brick offers no
    // point.
    EXPECT_EQ(a->m_Area, Code(_GOLF_AREA::OB));
    EXPECT_NEAR(a->m_Pos.y, -1.0f, 1e-4f);
}

// The three surfaces that must be ignored lie at 8, 6 and 4, all above the valid one at 2.
// Accepting any of them would change the height, and the area as well.
TEST_F(TerrainTest, OnlyTerrainMeshesWithAMaterialCount) {
    GameObject* box = GameObject::Create("LandBox");  // tagged, but not a mesh
    box->setTag("LAND");
    box->transform()->setPosition({0, 8, 0});
    box->AddComponent<BoxCollider>();
    Surface("Untagged", 6.0f, {"FAIR"}, "Untagged");
    // The last argument leaves out the renderer, so this mesh has the right tag but no material to
    // read.
    Surface("NoRenderer", 4.0f, {"FAIR"}, "LAND", 5.0f, 0.0f, 0.0f, false);
    Surface("Rough", 2.0f, {"ROUGH"});
    const auto a = Probe(0, 0);
    ASSERT_TRUE(a && a->m_Return);
    EXPECT_EQ(a->m_Area, Code(_GOLF_AREA::ROUGH));
    EXPECT_NEAR(a->m_Pos.y, 2.0f, 1e-4f);
    EXPECT_FALSE(Probe(50, 50));  // nothing there
}

// The surface reaches 4 to each side, so its four strips are 2 wide and x = -3, -1, 1 and 3 are
// their centres. The strip without a slot still counts as hit terrain: its record exists but has
// no surface.
TEST_F(TerrainTest, TheSubMeshOfTheTriangleNamesTheSurface) {
    // Four strips along x; the renderer has slots for the first three only.
    Surface("Ground", 0.0f, {"FAIR", "ROUGH", "BUNKER", ""}, "LAND", 4.0f);
    struct Case {
        float x;
        bool surface;
        _GOLF_AREA expected;
    };
    const Case cases[] = {{-3.0f, true, _GOLF_AREA::FAIR},
                          {-1.0f, true, _GOLF_AREA::ROUGH},
                          {1.0f, true, _GOLF_AREA::BUNKER1},
                          {3.0f, false, _GOLF_AREA::NO}};
    for (const Case& c : cases) {
        const auto a = Probe(c.x, 0.5f);
        ASSERT_TRUE(a) << c.x;
        EXPECT_EQ(a->m_Return, c.surface) << c.x;
        EXPECT_EQ(a->m_Area, Code(c.expected)) << c.x;
    }
}

// A triangle repeated in a later sub-mesh answers with the first sub-mesh that holds it, and a
// mesh whose triangles change after a probe answers from its new lists.
TEST_F(TerrainTest, ARepeatedTriangleNamesItsFirstSubMeshAndChangedListsAreSeen) {
    GameObject* ground = Surface("Ground", 0.0f, {"FAIR", "ROUGH"}, "LAND", 4.0f);
    auto* collider = ground->GetComponent<MeshCollider>();
    const std::shared_ptr<Mesh> mesh = collider->effectiveMesh();
    ASSERT_NE(mesh, nullptr);
    // This probe has to come before the change. Without an earlier answer there would be nothing
    // that could go stale.
    ASSERT_EQ(Probe(2.0f, 0.5f)->m_Area, Code(_GOLF_AREA::ROUGH));
    // The ROUGH strip's triangles copied into the FAIR sub-mesh too: the first holder wins.
    std::vector<int> fair = mesh->GetTriangles(0);
    const std::vector<int>& rough = mesh->GetTriangles(1);
    // The list for sub-mesh 0 is a copy, so the mesh stays as it was until SetTriangles stores the
    // longer list.
    fair.insert(fair.end(), rough.begin(), rough.end());
    ASSERT_TRUE(mesh->SetTriangles(fair, 0));
    collider->setSharedMesh(mesh);
    Physics::SyncTransforms();
    // The triangle under x = 2 is now listed in both sub-meshes, and the search meets sub-mesh 0
    // first.
    EXPECT_EQ(Probe(2.0f, 0.5f)->m_Area, Code(_GOLF_AREA::FAIR));
    EXPECT_EQ(Probe(-2.0f, 0.5f)->m_Area, Code(_GOLF_AREA::FAIR));
}

// These queries go by tag: the untagged deck at 3 is passed over although it is highest, and the
// bank counts as land although BRICK is no known material. Only the water query fills in an area;
// the combined one reports NO even at x = -4, where the lake is what it hits.
TEST_F(TerrainTest, WaterAndLandQueriesTakeTheHighestTaggedHit) {
    Surface("Lake", 1.0f, {"WATER"}, "WATER");
    Surface("Bank", 2.0f, {"BRICK"}, "LAND", 5.0f, 3.0f);  // covers x -2 .. 8
    Surface("Deck", 3.0f, {"ROAD"}, "Untagged");
    struct Case {
        float x;
        const char* query;
        std::optional<float> height;
        _GOLF_AREA area;
    };
    const Case cases[] = {
        {0.0f, "water", 1.0f, _GOLF_AREA::WATER}, {0.0f, "land", 2.0f, _GOLF_AREA::NO},
        {0.0f, "either", 2.0f, _GOLF_AREA::NO},   {-4.0f, "land", std::nullopt, _GOLF_AREA::NO},
        {-4.0f, "either", 1.0f, _GOLF_AREA::NO},  {7.0f, "water", std::nullopt, _GOLF_AREA::NO},
    };
    for (const Case& c : cases) {
        const Vector3 from{c.x, 100, 0};
        // With a std::string the == below compares text; on the const char* it would compare
        // addresses.
        const std::string q = c.query;
        const auto a = q == "water"  ? terrain.RayPosDir_Water(from)
                       : q == "land" ? terrain.RayPosDir_Land(from)
                                     : terrain.RayPosDir_WaterLand(from);
        ASSERT_EQ(a.has_value(), c.height.has_value()) << c.x << q;
        if (a) {
            EXPECT_TRUE(a->m_Return);
            EXPECT_NEAR(a->m_Pos.y, *c.height, 1e-4f) << c.x << q;
            EXPECT_EQ(a->m_Area, Code(c.area)) << c.x << q;
        }
    }
}

// From y = 10 the ray passes the lake at 3, which has the wrong tag, and the ground at 1, which
// has no material, before it reaches FAIR at 0. This query returns a bare code, so a miss shows as
// 0.
TEST_F(TerrainTest, SurfaceOfTheFirstLandMeshWithAMaterial) {
    Surface("Lake", 3.0f, {"WATER"}, "WATER");
    Surface("Ground", 1.0f, {"", ""}, "LAND");  // no material slots at all
    Surface("Fair", 0.0f, {"FAIR (Instance)"});
    EXPECT_EQ(terrain.GetSurface_RayPosDir({0, 10, 0}, Vector3::down()), Code(_GOLF_AREA::FAIR));
    EXPECT_EQ(terrain.GetSurface_RayPosDir({0, 10, 0}, Vector3::up()), 0);
    EXPECT_EQ(terrain.GetSurface_RayPosDir({40, 10, 0}, Vector3::down()), 0);
}

// Each name is put to both tables, and 0 means that the table does not know it. "GREEN6" and "FAIR
// " with its trailing space show that there is no match on a prefix and no trimming. Both gateball
// lines share 201, while the two outs have codes of their own.
TEST_F(TerrainTest, MaterialTablesMatchWholeNamesIgnoringCaseAndInstanceSuffix) {
    struct Case {
        const char* name;
        int golf;
        int gateball;
    };
    const Case cases[] = {
        {"GREEN5 (Instance)", 1, 0},
        {"apron", 10, 0},
        {"FAIR4 (Instance)", 2, 0},
        {"ROUGH (Instance)", 3, 0},
        {"ROAD (Instance)", 6, 0},
        {"BUNKER (Instance)", 4, 0},
        {"WATER (Instance)", 7, 0},
        {"HAZARD (Instance)", 9, 0},
        {"OB_STONE (Instance)", 23, 0},
        {"OB_HAZARD", 25, 0},
        {"GATEBALL_GREEN (Instance)", 0, 200},
        {"GATEBALL_LINE1", 0, 201},
        {"gateball_line2 (Instance)", 0, 201},
        {"GATEBALL_OUT1", 0, 203},
        {"GATEBALL_OUT2 (Instance)", 0, 204},
        {"GREEN6 (Instance)", 0, 0},
        {"FAIR ", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(terrain.GetSurface_MaterialsName(c.name), c.golf) << c.name;
        EXPECT_EQ(terrain.GetSurface_MaterialsName2(c.name), c.gateball) << c.name;
    }
    // Emptied just before the call, so the last log entry can only come from the name looked up
    // next.
    PlatformLog::ClearTail();
    terrain.GetSurface_MaterialsName("CARPET (Instance)");
    ASSERT_FALSE(PlatformLog::Tail().empty());
    // The message ends with the name as it was passed in, with the suffix that matching ignores.
    EXPECT_EQ(PlatformLog::Tail().back(),
              "\xEC\xA7\x80\xEC\x97\xAD\xEC\x86\x8D\xEC\x84\xB1 "
              "\xEC\xB2\xB4\xED\x81\xAC : CARPET (Instance)");
}

TEST_F(TerrainTest, CupIsLoweredUnderTheMarkerAndItsRimAveragesTheProbesThatHit) {
    // Two small squares: one under +x of the marker at height 1, one under +z at height 3.
    Surface("East", 1.0f, {"GREEN"}, "LAND", 0.1f, 0.2f, 0.0f);
    Surface("North", 3.0f, {"GREEN"}, "LAND", 0.1f, 0.0f, 0.2f);
    const Vector3 marker{0, 0.5f, 0};
    const Vector3 rim = terrain.HoleCup_SearchAverage(marker);
    EXPECT_EQ(rim.x, 0.0f);
    EXPECT_NEAR(rim.y, 2.0f, 1e-4f);
    EXPECT_EQ(rim.z, 0.0f);
    // Nothing under the marker itself: both answers fall back to the marker.
    EXPECT_EQ(terrain.HoleCup_SearchPos(marker), marker);
    const Vector3 onEast{0.2f, 0.5f, 0.0f};
    const Vector3 cup = terrain.HoleCup_SearchPos(onEast);
    // The marker at 0.5 is below the square at 1, so the search has to start from above the
    // marker. The cup ends 0.15 under the ground it finds, and x is kept.
    EXPECT_NEAR(cup.y, 1.0f - 0.15f, 1e-4f);
    EXPECT_NEAR(cup.x, 0.2f, 1e-5f);
    // With no ground at all no height is left to average, and the marker comes back unchanged.
    Engine::Reset();
    EXPECT_EQ(terrain.HoleCup_SearchAverage(marker), marker);
}

}  // namespace
