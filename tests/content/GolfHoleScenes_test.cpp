/*
 * Loads the scenes of the eighteen course holes, the two ranges and the two practice greens into a
 * test harness, then checks them against the course records and the layouts they are drawn from.
 * Most checks go one way: a scene is selected and built, physics is synchronised, the markers are
 * read into the hole record, and rays sent down from high above report which surface lies at a
 * point. The selected course, hole and game mode are static state in GolfDocment, so selecting
 * must come before loading and each test sets that state afresh. One test goes through the loading
 * scene instead, and the last one starts the scenes without selecting a hole.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "holes/GolfHoleScenes.h"
#include "holes/HoleLayout.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/Image.h"
#include "play/GamePlay_Base.h"
#include "play/GolfAreaCode.h"
#include "play/GolfFunction_BallDrop.h"
#include "play/GolfFunction_HoleMarker.h"
#include "play/GolfFunction_Terrain.h"
#include "play/GolfFunction_UserReady.h"
#include "support/Harness.h"

namespace {

using _GolfFunction::GolfFunction_Terrain;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::GolfArea;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
namespace fs = std::filesystem;

// Tee slots, used both for ShotPos_GetPosition and as indexes into the record's distance arrays. A
// hole has five slots, 0 to 4, which is why other loops here run over more than these three.
constexpr int kRed = 0;
constexpr int kWhite = 2;
constexpr int kBlue = 3;
// Metres in one yard: a length in metres is divided by it to get yards, and the 250 yd range is
// 250 * 0.9144 = 228.6 m.
constexpr float kYard = 0.9144f;

// Areas travel as plain int in GolfArea and in the ball data, so the enumerators are converted
// before they are compared or stored.
int Code(_GOLF_AREA a) {
    return static_cast<int>(a);
}

// Distance over the ground plan. Height is left out, so a rise between tee and cup does not
// lengthen the hole.
float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Takes the hole number from 1 to 18, while Hole_SetSelect and HoleList_GetSlot count from 0.
std::string HoleName(int n) {
    return GolfHoleSceneName(kPellorenCourse, n);
}

// The ground probe of every caller: from 500 m above the point straight down.
std::optional<GolfArea> Probe(const Vector3& p) {
    return GolfFunction_Terrain().RayPos_Ground(p);
}

// Folds both failures, an empty result and one whose m_Return is false, into -1. A caller
// comparing against an expected code then gets a failed check with a number in it instead of
// reading an empty optional.
int AreaAt(const Vector3& p) {
    const std::optional<GolfArea> a = Probe(p);
    return a && a->m_Return ? a->m_Area : -1;
}

// Turns about the vertical axis, so a level direction stays level and keeps its length; scaling
// the result by metres gives the distance from the centre.
Vector3 Turned(const Vector3& d, float degrees) {
    return Quaternion::Euler(0.0f, degrees, 0.0f) * d;
}

// The course list as the update chain builds it, course 11000 and hole n selected, the hole's
// markers read from its scene (built at once, as the loader adds it).
class GolfHoleTest : public ::testing::Test {
  protected:
    // Runs before every test. The course list and the play settings are static, so without this a
    // test would start from whatever the previous one selected or wrote.
    void SetUp() override {
        RegisterAllContent();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gPlay.SetGameMode(static_cast<int>(_GAME_MODE::GAME_STROKE));
    }
    // The selection has to precede the rest, because the record that ReadAll fills is the one
    // CourseData_GetSelectHole returns. Transforms are synchronised between building and reading
    // so that physics queries meet the new scene. The reference returned is that record itself,
    // not a copy, so reading the markers again changes what the caller sees.
    GolfHole& Load(const std::string& scene, int course, int holeIndex) {
        GolfDocment::gCourse.Course_SetSelect(course);
        GolfDocment::gCourse.Hole_SetSelect(holeIndex);
        GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
        EXPECT_NE(hole, nullptr) << scene;
        EXPECT_TRUE(h.LoadScene(scene)) << scene;
        Physics::SyncTransforms();
        _GolfFunction::GolfFunction_HoleMarker().ReadAll(*hole);
        return *hole;
    }
    GolfHole& LoadHole(int n) { return Load(HoleName(n), kPellorenCourse, n - 1); }

    // A member of the fixture, so each test gets its own harness and none runs on scenes another
    // test loaded.
    Harness h;
};

// Each hole played through the loader: the tees stand at the record's lengths from the cup
// along the turning points, in metres and yards; the hole length is the BLUE length; par 3s
// turn nowhere, par 4s once, par 5s twice, and the pars add up to 72.
TEST_F(GolfHoleTest, EveryHoleThroughTheLoaderHasTheRecordsLengths) {
    const fs::path play = fs::temp_directory_path() / "golf_hole_scenes_test";
    // A failed ASSERT leaves the test before the removal at its end, so a folder left by such a
    // run is cleared here first.
    fs::remove_all(play);
    fs::create_directories(play / "Loading");
    GolfDocment::m_Directory_CousePlay = play.string();
    int pars = 0;
    for (int n = 1; n <= 18; ++n) {
        // Set again for each hole, so that no pass depends on what the previous run of the loader
        // left in these statics.
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
        GolfDocment::gCourse.Course_SetSelect(kPellorenCourse);
        GolfDocment::gCourse.Hole_SetSelect(n - 1);
        ASSERT_TRUE(h.LoadScene("PopLoading"));
        GamePlay_Base* loader = nullptr;
        // Steps the loader for at most 200 frames of 0.1 s, about 20 simulated seconds, so a
        // loader that hangs fails the test instead of blocking it. States 0 to 12 mean keep
        // stepping; a negative state or one above 12 ends the wait. The object is looked up again
        // each frame, so no pointer is kept across a step.
        for (int frame = 0; frame < 200; ++frame) {
            GameObject* go = GameObject::Find("GamePlay_Base");
            loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
            if (loader != nullptr && (loader->m_LoadState < 0 || loader->m_LoadState > 12)) {
                break;
            }
            h.Step(1, 0.1f);
        }
        ASSERT_NE(loader, nullptr) << n;
        // Only 100 passes. A negative state, or one still within 0 to 12 because the frames ran
        // out, stops the test here, before the record is read.
        ASSERT_EQ(loader->m_LoadState, 100) << HoleName(n);
        const GolfHole& hole = *GolfDocment::gCourse.CourseData_GetSelectHole();
        pars += hole.m_Hole_Par;
        const std::size_t turns = hole.m_Hole_Par == 3 ? 0u : (hole.m_Hole_Par == 4 ? 1u : 2u);
        ASSERT_EQ(hole.m_InterPoint_PosList.size(), turns) << n;
        for (const int tee : {kRed, kWhite, kBlue}) {
            // Walks the line leg by leg, with `from` always at the end of the last leg added. A
            // par 5 sums three legs: tee to first turning point, first to second, second to cup. A
            // par 3 has no turning points, so the loop is skipped and the straight line to the cup
            // is the whole length.
            Vector3 from = hole.ShotPos_GetPosition(tee);
            float length = 0.0f;
            for (const Vector3& p : hole.m_InterPoint_PosList) {
                length += Flat(from, p);
                from = p;
            }
            length += Flat(from, hole.m_HoleCup_Pos);
            const auto slot = static_cast<std::size_t>(tee);
            EXPECT_NEAR(length, hole.m_HoleDist_Meter[slot], 0.05f) << n << " tee " << tee;
            // The tolerance here is a full yard, about 0.91 m, against 0.05 m for the metre figure
            // above, so the metre check is the one that pins the tee's place.
            EXPECT_NEAR(length / kYard, hole.m_HoleDist_Yard[slot], 1.0f) << n << " tee " << tee;
        }
        EXPECT_NEAR(hole.m_InterPoint_Distance, hole.m_HoleDist_Meter[kBlue], 0.05f) << n;
    }
    EXPECT_EQ(pars, 72);
    // Slots count from 0, so 11 and 14 are holes 12 and 15. These fixed lengths do not come from
    // the record, unlike the comparisons in the loop.
    const GolfHole* twelve =
        GolfDocment::gCourse.CourseData_GetIndex(kPellorenCourse)->HoleList_GetSlot(11);
    const GolfHole* fifteen =
        GolfDocment::gCourse.CourseData_GetIndex(kPellorenCourse)->HoleList_GetSlot(14);
    EXPECT_NEAR(twelve->m_InterPoint_Distance, 602.0f, 0.05f);
    EXPECT_NEAR(fifteen->m_InterPoint_Distance, 152.0f, 0.05f);
    fs::remove_all(play);
}

// Tees and aims on the fairway, the cup on the green 0.15 m under it, water over the ponds,
// out-of-bounds water over the lake; ground under every point of a 5 m grid over the area,
// no playing surface steeper than 12 degrees, planar greens of 0.5 to 3 degrees; and every
// code of the golf table somewhere on the course.
TEST_F(GolfHoleTest, ProbesFindTheSurfacesThePlayRulesNeed) {
    const GolfFunction_Terrain terrain;
    // Collected over all eighteen holes and checked once after the loop, because no single hole
    // has to contain every surface.
    std::set<int> codes;
    for (int n = 1; n <= 18; ++n) {
        const GolfHole& hole = LoadHole(n);
        const HoleLayout* layout = GolfHoleLayout(HoleName(n));
        ASSERT_NE(layout, nullptr);
        for (int tee = 0; tee < 5; ++tee) {
            const auto a = Probe(hole.ShotPos_GetPosition(tee));
            ASSERT_TRUE(a && a->m_Return) << n;
            EXPECT_EQ(a->m_Area, Code(_GOLF_AREA::FAIR)) << n << " tee " << tee;
            // Level boxes drawn in 4 m cells: the cell under a tee may reach the box's edge.
            EXPECT_LT(Vector3::Angle(a->m_Normal, Vector3::up()), 1.5f) << n << " level tee";
            const auto s = static_cast<std::size_t>(tee);
            // A par 3 is aimed straight at the green; on longer holes the aim is a landing spot on
            // the fairway.
            const int aim = hole.m_Hole_Par == 3 ? Code(_GOLF_AREA::GREEN) : Code(_GOLF_AREA::FAIR);
            EXPECT_EQ(AreaAt(hole.m_ShotPos_TargetM[s]), aim) << n << " man's aim " << tee;
            EXPECT_EQ(AreaAt(hole.m_ShotPos_TargetW[s]), aim) << n << " woman's aim " << tee;
        }
        const auto cup = Probe(hole.m_HoleCup_Pos);
        ASSERT_TRUE(cup && cup->m_Return) << n;
        EXPECT_EQ(cup->m_Area, Code(_GOLF_AREA::GREEN)) << n;
        EXPECT_NEAR(hole.m_HoleCup_Pos.y, cup->m_Pos.y - 0.15f, 1e-3f) << n;
        // Every hit under the cup, the cup's bottom disc included.
        for (const RaycastHit& hit : Physics::RaycastAll(
                 hole.m_HoleCup_Pos + Vector3{0.0f, 500.0f, 0.0f}, Vector3::down(), 1000.0f)) {
            // Each hit along the ray is classified by itself, since a ground probe gives just one
            // area for the spot. The ray starts 500 m above the cup and is 1000 m long, so it also
            // reaches what lies beneath the green. Hits that give no area are skipped.
            if (const auto a = terrain.RayPosDir_GetAreaEx(hit); a && a->m_Return) {
                codes.insert(a->m_Area);
            }
        }
        for (const HoleWater& w : layout->waters) {
            EXPECT_EQ(AreaAt(w.shape.centre),
                      Code(w.outOfBounds ? _GOLF_AREA::OB_WATER : _GOLF_AREA::WATER))
                << n;
        }
        // 57 columns by 121 rows, 6897 points a hole. Multiples of 5 are exact in float, so the
        // last column at 140 and the last row at 300 are included.
        for (float x = -140.0f; x <= 140.0f; x += 5.0f) {
            for (float z = -300.0f; z <= 300.0f; z += 5.0f) {
                const Vector3 p{x, 0.0f, z};
                // This query takes the start of the ray, hence the height of 500, whereas Probe
                // below takes the ground point and goes up by itself.
                ASSERT_TRUE(terrain.RayPosDir_WaterLand({x, 500.0f, z}).has_value())
                    << n << " no ground at " << x << ", " << z;
                const auto a = Probe(p);
                ASSERT_TRUE(a && a->m_Return) << n << " at " << x << ", " << z;
                codes.insert(a->m_Area);
                const float slope = Vector3::Angle(a->m_Normal, Vector3::up());
                switch (static_cast<_GOLF_AREA>(a->m_Area)) {
                    case _GOLF_AREA::GREEN:
                        // The limits leave 0.05 degrees of slack on each side of the 0.5 to 3
                        // degree range. The lower one matters as much as the upper: a perfectly
                        // level green fails.
                        EXPECT_GE(slope, 0.45f) << n << " green at " << x << ", " << z;
                        EXPECT_LE(slope, 3.05f) << n << " green at " << x << ", " << z;
                        break;
                    case _GOLF_AREA::APRON:
                    case _GOLF_AREA::FAIR:
                    case _GOLF_AREA::ROUGH:
                    case _GOLF_AREA::BUNKER1:
                    case _GOLF_AREA::BUNKER2:
                        EXPECT_LE(slope, 12.0f) << n << " at " << x << ", " << z;
                        break;
                    // Roads, water and the out-of-bounds surfaces have no slope limit in this
                    // test; they only have to be found.
                    default:
                        break;
                }
            }
        }
        // Small patches the grid may step over: the bunkers, hazards and patches' centres.
        for (const HoleEllipse& b : layout->bunkers) {
            // A centre that the probe misses adds -1 to the set. That cannot hide a missing
            // surface, because the final loop looks up each wanted code by itself.
            codes.insert(AreaAt(b.centre));
        }
        for (const HoleEllipse& hz : layout->hazards) {
            codes.insert(AreaAt(hz.centre));
        }
        for (const HoleLayout::Patch& p : layout->outPatches) {
            codes.insert(AreaAt(p.shape.centre));
        }
    }
    for (const _GOLF_AREA a :
         {_GOLF_AREA::GREEN, _GOLF_AREA::FAIR, _GOLF_AREA::ROUGH, _GOLF_AREA::BUNKER1,
          _GOLF_AREA::BUNKER2, _GOLF_AREA::ROAD, _GOLF_AREA::WATER, _GOLF_AREA::HOLECUP,
          _GOLF_AREA::HAZARD, _GOLF_AREA::APRON, _GOLF_AREA::OB, _GOLF_AREA::OB_ROAD,
          _GOLF_AREA::OB_BUNKER, _GOLF_AREA::OB_STONE, _GOLF_AREA::OB_WATER, _GOLF_AREA::OB_HAZARD,
          _GOLF_AREA::OB_OUT}) {
        EXPECT_EQ(codes.count(Code(a)), 1u) << "code " << Code(a) << " found nowhere";
    }
}

// The terrain stays within 50,000 triangles with 1 m cells over greens and aprons; trees stand
// in the rough only; pond beds lie at least 1 m under the water.
TEST_F(GolfHoleTest, TerrainCellsTreesAndPondBeds) {
    const GolfFunction_Terrain terrain;
    for (int n = 1; n <= 18; ++n) {
        LoadHole(n);
        const HoleLayout* layout = GolfHoleLayout(HoleName(n));
        ASSERT_NE(layout, nullptr);
        GameObject* ground = GameObject::Find("21_TERRAIN/Terrain");
        ASSERT_NE(ground, nullptr);
        const std::shared_ptr<Mesh> mesh = ground->GetComponent<MeshFilter>()->sharedMesh();
        ASSERT_NE(mesh, nullptr);
        // The limit holds for the whole mesh, all surfaces together, and is checked for each hole
        // separately.
        EXPECT_LE(mesh->triangleCount(), 50000) << n;
        for (const HoleSurface s : {HoleSurface::GREEN, HoleSurface::APRON}) {
            // The mesh keeps one triangle list per surface, with the HoleSurface value as its
            // index, so the order of that enum must match the order in which the lists are stored.
            const std::vector<int>& list = mesh->GetTriangles(static_cast<int>(s));
            EXPECT_FALSE(list.empty()) << n;
            for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
                // Visits the three edges of a triangle; the modulo closes the ring, giving corners
                // 0-1, 1-2 and 2-0.
                for (std::size_t k = 0; k < 3; ++k) {
                    const Vector3 a = mesh->vertices()[static_cast<std::size_t>(list[i + k])];
                    const Vector3 b =
                        mesh->vertices()[static_cast<std::size_t>(list[i + (k + 1) % 3])];
                    // x and z are limited separately, not the edge's length: the diagonal of a 1 m
                    // cell is about 1.41 m long but spans just 1 m along each axis.
                    ASSERT_LE(std::fabs(a.x - b.x), 1.0f + 1e-3f) << n;
                    ASSERT_LE(std::fabs(a.z - b.z), 1.0f + 1e-3f) << n;
                }
            }
        }
        GameObject* trees = GameObject::Find("99_OBJECT/TREE");
        ASSERT_NE(trees, nullptr) << n;
        EXPECT_GE(trees->transform()->childCount(), 10) << n;
        for (Transform* tree : trees->transform()->children()) {
            EXPECT_EQ(AreaAt(tree->position()), Code(_GOLF_AREA::ROUGH))
                << n << " " << tree->gameObject()->name();
        }
        for (const HoleWater& w : layout->waters) {
            const Vector3 top{w.shape.centre.x, 500.0f, w.shape.centre.z};
            const auto land = terrain.RayPosDir_Land(top);
            ASSERT_TRUE(land.has_value()) << n;
            // The bed must lie a metre or more below the level the layout gives: with water at
            // -0.5 the land may be no higher than -1.5. The ball placed 0.5 m under the surface in
            // the drop test relies on this depth.
            EXPECT_LE(land->m_Pos.y, w.level - 1.0f) << n;
        }
    }
}

// The approach game's start spot, searched as the mode scene searches it, takes its first
// probe on every hole; a man on the BLUE tee of a par 4 or 5 gets the driver; a ball in a pond
// or a hazard is dropped on a drop point and a ball on the cart road within 5 m. The course
// has water on three holes or more, a par 3 over water, dog-legs both ways and a road.
TEST_F(GolfHoleTest, PlayRulesWorkOnEveryHole) {
    // Running totals over the whole course, checked after the loop, since one hole need not have
    // any of these features.
    int ponds = 0;
    int hazards = 0;
    int roads = 0;
    int carries = 0;
    int lefts = 0;
    int rights = 0;
    for (int n = 1; n <= 18; ++n) {
        GolfHole& hole = LoadHole(n);
        const HoleLayout* layout = GolfHoleLayout(HoleName(n));
        ASSERT_NE(layout, nullptr);
        const Vector3 c = hole.m_HoleCup_Average;
        // Level direction from the cup back towards the WHITE tee, the line the approach angles
        // are measured from.
        const Vector3 toWhite = Vector3{hole.ShotPos_GetPosition(kWhite).x - c.x, 0.0f,
                                        hole.ShotPos_GetPosition(kWhite).z - c.z}
                                    .normalized();
        // Two distances and two angles give four spots. At 69 m a turn of 10.3 degrees moves the
        // spot about 12 m sideways, so the fairway or its surroundings must be playable that far
        // off the line.
        for (const int far : {30, 69}) {
            for (const float angle : {-10.0f, 10.3f}) {
                const Vector3 p = c + Turned(toWhite, angle) * static_cast<float>(far);
                const int area = AreaAt(p);
                // A range test on the numbers, which depends on the codes from FAIR to BUNKER2
                // staying next to each other; a new code placed between them would be accepted
                // here too.
                EXPECT_TRUE(area >= Code(_GOLF_AREA::FAIR) && area <= Code(_GOLF_AREA::BUNKER2))
                    << n << " approach spot " << far << " m at " << angle << ": " << area;
            }
        }

        _GolfLib::GolfUser user(0);
        user.m_Sex = true;
        auto& ball = user.GetBallData();
        const Vector3 blue = hole.ShotPos_GetPosition(kBlue);
        user.Tee_Pos = blue;
        // Shot, move and stop all start at the tee, so SetReady works from a ball that has not
        // moved.
        ball.Shot_SetData(Code(_GOLF_AREA::NO), blue, 0.0f);
        ball.Move_SetData(Code(_GOLF_AREA::NO), blue, 0.0f);
        ball.Stop_SetData(Code(_GOLF_AREA::NO), blue, 0.0f);
        _GolfFunction::GolfFunction_UserReady().SetReady(_GAME_MODE::GAME_STROKE, &hole, &user,
                                                         false);
        if (hole.m_Hole_Par >= 4) {
            EXPECT_EQ(ball.GetClub(), static_cast<int>(_GolfLib::_GOLF_CLUB::DRIVER)) << n;
        }

        // Plays a shot from the BLUE tee that came to rest at `at` on the surface `stop`, runs the
        // drop rule and returns where the ball is afterwards. Every call overwrites all three ball
        // records, so earlier drops do not affect later ones. The ball is shared with the test
        // body, which is why callers can read its new area after the call.
        const auto dropFrom = [&](const Vector3& at, _GOLF_AREA stop) {
            ball.Shot_SetData(Code(_GOLF_AREA::FAIR), blue, 0.0f);
            ball.Move_SetData(Code(stop), at, 3.0f);
            ball.Stop_SetData(Code(stop), at, 4.0f);
            _GolfFunction::GolfFunction_BallDrop().Setup(_GAME_MODE::GAME_STROKE, &hole, &user);
            return ball.Move_GetPos();
        };
        for (const HoleWater& w : layout->waters) {
            // Out-of-bounds water is neither counted as a pond nor dropped from; the drop points
            // checked below are for water in play.
            if (w.outOfBounds) {
                continue;
            }
            ++ponds;
            const Vector3 placed =
                dropFrom({w.shape.centre.x, w.level - 0.5f, w.shape.centre.z}, _GOLF_AREA::WATER);
            // Starts far beyond any real distance, so a hole without drop points fails the check
            // instead of passing it. All lists of the hole are searched, and the ball must lie
            // within 1 cm of a point in one of them.
            float nearest = 1e9f;
            for (const auto& area : hole.m_DropArea_DataList) {
                for (const Vector3& q : area.mList) {
                    nearest = std::min(nearest, Flat(q, placed));
                }
            }
            EXPECT_LT(nearest, 0.01f) << n << " dropped off the drop points";
            const int area = ball.Move_GetArea();
            EXPECT_TRUE(area == Code(_GOLF_AREA::FAIR) || area == Code(_GOLF_AREA::ROUGH)) << n;
        }
        for (const HoleEllipse& hazard : layout->hazards) {
            ++hazards;
            // The layout gives the ground height at the hazard's centre; for a pond the height
            // came from the water level instead.
            const Vector3 placed = dropFrom(layout->Ground(hazard.centre), _GOLF_AREA::HAZARD);
            float nearest = 1e9f;
            for (const auto& area : hole.m_DropArea_DataList) {
                for (const Vector3& q : area.mList) {
                    nearest = std::min(nearest, Flat(q, placed));
                }
            }
            EXPECT_LT(nearest, 0.01f) << n << " dropped off the hazard's drop points";
        }
        if (hole.m_Hole_Par == 3) {
            // Water between the WHITE tee and the cup makes a carry.
            const Vector3 tee = hole.ShotPos_GetPosition(kWhite);
            bool water = false;
            // Samples the line in hundredths, about 1.5 m apart on a 150 m hole. Once water is
            // found the flag stays true and no further probes are made. Rounding in t may drop the
            // last sample, which lies at the cup and cannot be water.
            for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
                water = water ||
                        AreaAt(tee + (hole.m_HoleCup_Pos - tee) * t) == Code(_GOLF_AREA::WATER);
            }
            carries += water ? 1 : 0;
        }
        for (std::size_t i = 0; i < hole.m_InterPoint_PosList.size(); ++i) {
            // The leg into a corner starts at the BLUE tee for the first corner and at the
            // previous corner otherwise; the leg out ends at the next corner or, after the last
            // one, at the cup.
            const Vector3 from =
                i == 0 ? hole.ShotPos_GetPosition(kBlue) : hole.m_InterPoint_PosList[i - 1];
            const Vector3 at = hole.m_InterPoint_PosList[i];
            const Vector3 to = i + 1 < hole.m_InterPoint_PosList.size()
                                   ? hole.m_InterPoint_PosList[i + 1]
                                   : hole.m_HoleCup_Pos;
            // Left-handed, y up: a positive y of (in x out) turns the line to the right.
            const float turn = Vector3::Cross(at - from, to - at).y;
            (turn > 0.0f ? rights : lefts) += 1;
        }
        if (layout->road) {
            ++roads;
            const Vector3 onRoad = layout->Ground(layout->roadPoint);
            // Confirms that the layout's road point really probes as road; otherwise the drop
            // below would be tested from some other surface.
            ASSERT_EQ(AreaAt(onRoad), Code(_GOLF_AREA::ROAD)) << n;
            const Vector3 placed = dropFrom(onRoad, _GOLF_AREA::ROAD);
            EXPECT_LE(Flat(placed, onRoad), 5.0f) << n;
            const int area = ball.Move_GetArea();
            EXPECT_TRUE(area == Code(_GOLF_AREA::FAIR) || area == Code(_GOLF_AREA::ROUGH)) << n;
        }
    }
    EXPECT_GE(ponds, 3);
    EXPECT_GE(hazards, 1);
    EXPECT_GE(roads, 1);
    EXPECT_GE(carries, 1) << "a par 3 over water";
    EXPECT_GE(lefts, 1) << "dog-legs to the left";
    EXPECT_GE(rights, 1) << "dog-legs to the right";
}

// The range: one tee for every colour, the cup on the centre line 250 m (or 250 yd) out in a
// round green where the putting game finds its spots, the distance boards and the signboard.
TEST_F(GolfHoleTest, TheRangeInMetresAndYards) {
    struct Case {
        const char* scene;
        float toCup;
    };
    for (const Case& c : {Case{kRangeMeterScene, 250.0f}, Case{kRangeYardScene, 250.0f * kYard}}) {
        GolfHole& hole = Load(c.scene, 3000, 0);
        const Vector3 tee = hole.ShotPos_GetPosition(0);
        for (int t = 1; t < 5; ++t) {
            // Compared exactly: the five tees must share one spot on the plan, not merely lie
            // close together.
            EXPECT_EQ(Flat(hole.ShotPos_GetPosition(t), tee), 0.0f) << c.scene;
        }
        EXPECT_NEAR(Flat(tee, hole.m_HoleCup_Pos), c.toCup, 0.01f) << c.scene;
        EXPECT_NEAR(hole.m_HoleCup_Pos.x, tee.x, 1e-4f);
        EXPECT_EQ(AreaAt(tee), Code(_GOLF_AREA::FAIR));
        const Vector3 cup = hole.m_HoleCup_Average;
        // Points from the cup to the tee, so the putting spots lie on the tee's side of the green,
        // up to 30.3 degrees off the line.
        const Vector3 toTee = Vector3{tee.x - cup.x, 0.0f, tee.z - cup.z}.normalized();
        for (const int far : {3, 14}) {
            for (const float angle : {-30.0f, 30.3f}) {
                EXPECT_EQ(AreaAt(cup + Turned(toTee, angle) * static_cast<float>(far)),
                          Code(_GOLF_AREA::GREEN))
                    << c.scene << " putting spot " << far << " at " << angle;
            }
        }
        // The green's edge, to the 1 m cells it is drawn in.
        EXPECT_EQ(AreaAt(cup + toTee * 17.3f), Code(_GOLF_AREA::GREEN));
        // Together with the probe before it, this places the edge between 17.3 and 18.7 m from the
        // cup on the tee's side.
        EXPECT_EQ(AreaAt(cup + toTee * 18.7f), Code(_GOLF_AREA::FAIR));
        // The range runs from the tee towards -z. These probes bracket its fairway: it still
        // reaches 419.5 m out and has ended at 421 m, and its side lies between 29 and 31 m from
        // the centre line. At 100 m to the side the ground is out of bounds.
        EXPECT_EQ(AreaAt(tee + Vector3{29.0f, 0.0f, -420.0f + 0.5f}), Code(_GOLF_AREA::FAIR));
        EXPECT_EQ(AreaAt(tee + Vector3{0.0f, 0.0f, -421.0f}), Code(_GOLF_AREA::ROUGH));
        EXPECT_EQ(AreaAt(tee + Vector3{31.0f, 0.0f, -100.0f}), Code(_GOLF_AREA::ROUGH));
        EXPECT_EQ(AreaAt(tee + Vector3{100.0f, 0.0f, -100.0f}), Code(_GOLF_AREA::OB));
        // Given in scene coordinates, unlike the probes above, which are measured from the tee.
        EXPECT_EQ(AreaAt({0.0f, 0.0f, -298.0f}), Code(_GOLF_AREA::OB_OUT));
        GameObject* meter = GameObject::Find("21_TERRAIN/METER");
        GameObject* yard = GameObject::Find("21_TERRAIN/YARD");
        ASSERT_NE(meter, nullptr);
        ASSERT_NE(yard, nullptr);
        EXPECT_EQ(meter->transform()->childCount(), 8);  // 50 .. 400 m
        EXPECT_EQ(yard->transform()->childCount(), 9);   // 50 .. 450 yd
        GameObject* sign = GameObject::Find("99_OBJECT/SIGN/signboard3");
        ASSERT_NE(sign, nullptr);
        const auto* renderer = sign->GetComponent<Renderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->sharedMaterial(), nullptr);
        EXPECT_TRUE(renderer->sharedMaterial()->HasProperty("_MainTex1"));
    }
}

// The putting-practice green: the plate and the cup tilt together, so the re-searched cup
// follows the lie; GREEN from 2 to 19 m toward the tee under every lie up to 4 degrees. The
// mini-game green tilts about its cup, GREEN from 2.3 to 20.7 m under 2.5 degrees, and the
// cup moves under 1 cm.
TEST_F(GolfHoleTest, PracticeGreensKeepGreenUnderTheirTilts) {
    {
        GolfHole& hole = Load(kPuttingGreenScene, 4000, 0);
        // The cup has to hang under Terrain, next to the plate. Directly under 21_TERRAIN it would
        // stay put while the plate tilts.
        EXPECT_EQ(GameObject::Find("21_TERRAIN/Holecup"), nullptr);
        ASSERT_NE(GameObject::Find("21_TERRAIN/Terrain/Holecup"), nullptr);
        ASSERT_NE(GameObject::Find("21_TERRAIN/Terrain/Plate"), nullptr);
        for (const char* name : {"21_TERRAIN/Cycle", "21_TERRAIN/Cycle3", "21_TERRAIN/Cycle4",
                                 "21_TERRAIN/Cycle5", "21_TERRAIN/Logo"}) {
            EXPECT_NE(GameObject::Find(name), nullptr) << name;
        }
        EXPECT_NEAR(Flat(hole.m_HoleCup_Pos, {}), 0.0f, 1e-4f) << "the cup at the origin";
        for (int t = 0; t < 5; ++t) {
            EXPECT_NEAR(Flat(hole.ShotPos_GetPosition(t), hole.m_HoleCup_Pos), 25.0f, 1e-3f);
        }
        Transform* tilt = GameObject::Find("21_TERRAIN/Terrain")->transform();
        // Nine lies in all. With both angles at 4 degrees the plate leans about 5.7 degrees in
        // total, the steepest case here.
        for (const float up : {-4.0f, 0.0f, 4.0f}) {
            for (const float side : {-4.0f, 0.0f, 4.0f}) {
                tilt->setLocalRotation(Quaternion::Euler(up, 0.0f, -side));
                // Without this the rays could still meet the plate in its previous tilt.
                Physics::SyncTransforms();
                const GolfFunction_Terrain terrain;
                const Vector3 marker =
                    GameObject::Find("21_TERRAIN/Terrain/Holecup")->transform()->position();
                // The marker's position is read after the rotation, so it has already moved with
                // the plate. The search must then find the cup 0.15 m below it, within 2 mm.
                const Vector3 cup = terrain.HoleCup_SearchPos(marker);
                EXPECT_NEAR(cup.y, marker.y - 0.15f, 2e-3f) << up << ", " << side;
                const Vector3 toTee = Vector3{hole.ShotPos_GetPosition(kWhite).x - cup.x, 0.0f,
                                              hole.ShotPos_GetPosition(kWhite).z - cup.z}
                                          .normalized();
                // Half metres are exact in float, so the loop makes 35 probes and does include 19
                // m. The direction is level although the plate is not, which does no harm: the
                // probe comes straight down and finds the tilted surface under each point.
                for (float d = 2.0f; d <= 19.0f; d += 0.5f) {
                    EXPECT_EQ(AreaAt(cup + toTee * d), Code(_GOLF_AREA::GREEN))
                        << up << ", " << side << " at " << d;
                }
            }
        }
    }
    {
        GolfHole& hole = Load(kMiniGreenScene, 4000, 1);
        // A copy, because the search after each tilt writes a new position into the same record.
        const Vector3 untilted = hole.m_HoleCup_Pos;
        for (const char* name : {"99_OBJECT/Boat/025/Boat_025", "99_OBJECT/Boat/050/Boat_050",
                                 "99_OBJECT/Boat/075/Boat_075", "99_OBJECT/Boat/100/Boat_100",
                                 "21_TERRAIN/Logo", "21_TERRAIN/Cycle5", "21_TERRAIN/Holecup"}) {
            EXPECT_NE(GameObject::Find(name), nullptr) << name;
        }
        // Here the whole of 21_TERRAIN is turned, with the cup marker as its child, not just a
        // plate inside it.
        Transform* tilt = GameObject::Find("21_TERRAIN")->transform();
        for (const float a : {-2.5f, 0.0f, 2.5f}) {
            for (const float b : {-2.5f, 0.0f, 2.5f}) {
                tilt->setLocalRotation(Quaternion::Euler(a, 0.0f, -b));
                Physics::SyncTransforms();
                // Has to follow both the rotation and the synchronisation. The average cup
                // position read below comes from this search, so skipping it would measure the
                // green from the previous tilt.
                _GolfFunction::GolfFunction_HoleMarker().FindObject_HoleCup(hole);
                EXPECT_LT((hole.m_HoleCup_Pos - untilted).magnitude(), 0.01f) << a << ", " << b;
                const Vector3 cup = hole.m_HoleCup_Average;
                const Vector3 toTee = Vector3{hole.ShotPos_GetPosition(kWhite).x - cup.x, 0.0f,
                                              hole.ShotPos_GetPosition(kWhite).z - cup.z}
                                          .normalized();
                // 0.2 is not exact in float and the steps add up the error, so the bound of 20.71
                // makes sure that the 93rd probe, at about 20.7 m, is still made.
                for (float d = 2.3f; d <= 20.71f; d += 0.2f) {
                    EXPECT_EQ(AreaAt(cup + toTee * d), Code(_GOLF_AREA::GREEN))
                        << a << ", " << b << " at " << d;
                }
            }
        }
    }
}

// The map pictures: the green picture shows the cup where the green map puts it, and the
// overview's cup-to-BLUE distance over the ground distance is its scale.
TEST_F(GolfHoleTest, MapPicturesMatchTheirMarkers) {
    for (int n = 1; n <= 18; ++n) {
        const GolfHole& hole = LoadHole(n);
        const HoleLayout* layout = GolfHoleLayout(HoleName(n));
        ASSERT_NE(layout, nullptr);
        GameObject* green = GameObject::Find("14_GREEN_MAP/Image");
        ASSERT_NE(green, nullptr);
        const auto greenTexture = Texture2D::FindResource(green->GetComponent<Image>()->sprite());
        ASSERT_NE(greenTexture, nullptr) << n;
        // Both lookups must lead to the same texture object, so the sprite on the map is the
        // picture stored under the hole's own resource name.
        EXPECT_EQ(Texture2D::LoadFromResource("Hole/" + HoleName(n) + "/GreenMap"), greenTexture);
        // Picture units are 108 across; pixel rows count from the bottom.
        const float perUnit = static_cast<float>(greenTexture->width()) / 108.0f;
        // Converts the marker from picture units to pixels. At 4 pixels a unit, a marker at x = 54
        // lands in column 216; the fraction is cut off.
        const int px = static_cast<int>(hole.m_GreenMap_ImgHole.x * perUnit);
        // The marker's y counts down from the top, so it is flipped: y = 0 gives height - 1, the
        // topmost pixel row.
        const int py =
            greenTexture->height() - 1 - static_cast<int>(hole.m_GreenMap_ImgHole.y * perUnit);
        // The colours are compared as bytes with no tolerance, so the marker must fall inside the
        // dark cup dot itself; a neighbouring shade fails.
        EXPECT_EQ(greenTexture->GetPixel32(px, py), Color32(Color(0.05f, 0.05f, 0.05f, 1.0f))) << n;
        EXPECT_GT(hole.m_GreenMap_BoxSize.x, 0.0f);

        GameObject* overview = GameObject::Find("15_MINI_MAP/Image");
        ASSERT_NE(overview, nullptr);
        const auto overviewTexture =
            Texture2D::FindResource(overview->GetComponent<Image>()->sprite());
        ASSERT_NE(overviewTexture, nullptr) << n;
        const float d = std::hypot(hole.m_MiniMap_ImgHole.x - hole.m_MiniMap_ImgBule.x,
                                   hole.m_MiniMap_ImgHole.y - hole.m_MiniMap_ImgBule.y);
        const float ground = Flat(hole.m_HoleCup_Average, hole.ShotPos_GetPosition(kBlue));
        // The scale the picture is drawn at: the overview's 240 units over what it shows.
        const float w = layout->core.x1 - layout->core.x0;
        const float l = layout->core.z1 - layout->core.z0;
        // The tighter direction decides, so that the whole core fits. A core 104 m wide and 448 m
        // long gives 1.0 and 0.5, and 0.5 is used. Against the picture's 120 by 240 units this
        // leaves 16 units spare each way.
        const float scale = std::min(104.0f / w, 224.0f / l);
        // The tolerance is relative, 1 percent of the scale, so it is equally strict for holes
        // drawn large and small.
        EXPECT_NEAR(d / ground, scale, scale * 0.01f) << n;
        // Width and height get their own factors, so the check holds even if the texture's pixels
        // are not square in picture units.
        const float perUnitX = static_cast<float>(overviewTexture->width()) / 120.0f;
        const float perUnitY = static_cast<float>(overviewTexture->height()) / 240.0f;
        const int cx = static_cast<int>(hole.m_MiniMap_ImgHole.x * perUnitX);
        const int cy =
            overviewTexture->height() - 1 - static_cast<int>(hole.m_MiniMap_ImgHole.y * perUnitY);
        EXPECT_EQ(overviewTexture->GetPixel32(cx, cy), Color32(Color(0.05f, 0.05f, 0.05f, 1.0f)))
            << n;
    }
}

// Every golf hole scene builds on its own and runs.
TEST_F(GolfHoleTest, EveryGolfHoleSceneStartsAlone) {
    std::vector<std::string> scenes = {kRangeMeterScene, kRangeYardScene, kPuttingGreenScene,
                                       kMiniGreenScene};
    for (int n = 1; n <= 18; ++n) {
        scenes.push_back(HoleName(n));
    }
    for (const std::string& scene : scenes) {
        // Loaded directly, without choosing a course or hole first, so a scene must not need a
        // selection to build. A failed load ends the test at that scene.
        ASSERT_TRUE(h.LoadScene(scene)) << scene;
        // A few frames are run before looking, so the objects must survive start-up and the first
        // updates, not just the building.
        h.Step(3);
        EXPECT_NE(GameObject::Find("21_TERRAIN"), nullptr) << scene;
        EXPECT_NE(GameObject::Find("09_CAMERA/Camera"), nullptr) << scene;
    }
}

}  // namespace
