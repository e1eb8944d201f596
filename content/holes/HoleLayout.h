#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vector3.h"

namespace _GolfLib {
struct GolfHole;
}
struct HoleDesign;

// The ground classes a hole's terrain is drawn with, in sub-mesh order; each is named by the
// material of the golf surface table (HoleSurfaceName).
enum class HoleSurface : int {
    GREEN,
    APRON,
    FAIR1,
    FAIR2,
    ROUGH,
    BUNKER,
    BUNKERGREEN,
    ROAD,
    HAZARD,
    WATER,
    OB,
    OB_ROAD,
    OB_STONE,
    OB_BUNKER,
    OB_HAZARD,
    OB_WATER,
    OB_OUT,
    Count
};
inline constexpr int kHoleSurfaceCount = static_cast<int>(HoleSurface::Count);
const char* HoleSurfaceName(HoleSurface s);

// An ellipse on the ground: centre, unit direction of its first axis, radius a along it and b
// across. Sd is a signed distance estimate (negative inside) that never grows faster than the
// true distance, so ground shaped by it keeps its slopes.
struct HoleEllipse {
    Vector3 centre;
    Vector3 dir{0.0f, 0.0f, 1.0f};
    float a = 1.0f;  // m
    float b = 1.0f;  // m
    float E(float x, float z) const;
    float Sd(float x, float z) const;
    bool Inside(float x, float z) const { return E(x, z) < 1.0f; }
    // The ellipse grown by `by` metres of Sd.
    HoleEllipse Grown(float by) const;
};

// A pond or lake: the flat surface collider over its sunk bed.
struct HoleWater {
    HoleEllipse shape;         // the bed; the surface reaches kSurfaceReach past it
    float level = 0.0f;        // m, height of the surface
    bool outOfBounds = false;  // the lake beyond the OB line ("OB_WATER")
    static constexpr float kSurfaceReach = 3.0f;  // m of Sd past the bed
};

struct HoleTree {
    Vector3 base;         // on the ground
    float height = 8.0f;  // m to the crown centre
    float crown = 3.0f;   // m, crown radius
};

// Everything a hole scene is built from, worked out before any mesh: the centre line, the
// tees, aims and markers, the shapes of every surface, the ground height and the trees.
// Positions are world metres; marker heights come from Height.
struct HoleLayout {
    enum class Kind { Hole, Range, PuttingGreen, MiniGreen };
    struct Rect {
        float x0 = 0.0f, x1 = 0.0f, z0 = 0.0f, z1 = 0.0f;
    };

    static constexpr float kAreaHalfX = 140.0f;  // m: every hole lies within x -140..140
    static constexpr float kAreaHalfZ = 300.0f;  // m: and z -300..300
    static constexpr float kMeshMargin = 10.0f;  // m of ground past the area
    static constexpr float kOutBand = 6.0f;      // m of OB_OUT inside the area's edge
    static constexpr float kCoarseCell = 4.0f;   // m
    static constexpr float kFineCell = 1.0f;     // m, over greens and aprons
    static constexpr float kFineMargin = 4.0f;   // m of fine cells past the apron
    static constexpr int kMaxTriangles = 50000;
    static constexpr float kApron = 2.5f;              // m of fringe around a green
    static constexpr float kTeeHalfAlong = 3.0f;       // m
    static constexpr float kTeeHalfAcross = 4.0f;      // m
    static constexpr float kTeeBoxCorner = 2.5f;       // m from a tee to its box's corners
    static constexpr float kCupVisualRadius = 0.054f;  // m, the 10.8 cm cup
    static constexpr float kManAim = 230.0f;           // m along the line
    static constexpr float kWomanAim = 170.0f;         // m

    std::string scene;
    Kind kind = Kind::Hole;
    int par = 4;
    std::vector<Vector3> line;      // BLUE tee, turning points, cup (y 0)
    std::vector<float> stations;    // m from the cup along the line, per line point
    Vector3 cup;                    // y 0
    std::array<Vector3, 5> tees{};  // RED, YELLOW, WHITE, BLUE, BLACK (y 0)
    std::array<Vector3, 5> aimsMan{};
    std::array<Vector3, 5> aimsWoman{};
    std::vector<Vector3> turns;
    std::vector<Vector3> guide;
    // A level tee box: tees close together share one box.
    struct TeeBox {
        Vector3 centre;
        Vector3 forward;
        float halfAlong = kTeeHalfAlong;  // m
        float level = 0.0f;               // m
    };
    std::vector<TeeBox> teeBoxes;
    HoleEllipse green;
    bool roundGreen = false;  // the range: GREEN in no fringe
    Vector3 greenGradient;    // rise per metre along x (x) and z (z)
    std::vector<HoleEllipse> bunkers;
    std::vector<bool> greenside;  // per bunker: BUNKERGREEN
    std::vector<HoleWater> waters;
    std::vector<HoleEllipse> hazards;
    struct Patch {
        HoleEllipse shape;
        HoleSurface surface = HoleSurface::OB;
    };
    std::vector<Patch> outPatches;  // OB_STONE, OB_BUNKER, OB_HAZARD beyond the OB line
    bool road = false;
    Vector3 roadPoint;
    Vector3 roadDir{1.0f, 0.0f, 0.0f};
    float roadHalfWidth = 1.5f;
    float fairwayHalf = 16.0f;     // m
    float fairwayFrom = 0.0f;      // m: the fairway runs from this station to the green
    float corridor = 45.0f;        // m from the line to the OB line
    std::array<float, 3> phase{};  // of the rolling ground
    float roll = 1.0f;             // scale of the rolling ground
    std::vector<std::vector<Vector3>> drops;
    std::vector<HoleTree> trees;
    Rect fine;           // 1 m cells
    Rect core;           // what the overview shows
    Vector3 cameraPos;   // height above the ground there
    Vector3 cameraLook;  // on the ground
    float meshHalfX = kAreaHalfX + kMeshMargin;
    float meshZ0 = -kAreaHalfZ - kMeshMargin;
    float meshZ1 = kAreaHalfZ + kMeshMargin;
    // The range's distance boards: positions of the metre and the yard boards.
    std::vector<Vector3> meterBoards;
    std::vector<Vector3> yardBoards;

    float Height(float x, float z) const;
    HoleSurface SurfaceAt(float x, float z) const;
    // The surface the pictures show: the ground's, or WATER under a water surface.
    HoleSurface SeenAt(float x, float z) const;
    Vector3 Ground(const Vector3& p) const { return {p.x, Height(p.x, p.z), p.z}; }

    struct Projection {
        float distance = 0.0f;  // m from the line
        float station = 0.0f;   // m from the cup along the line
        float side = 0.0f;      // m to the right of the line (negative to the left)
        bool beyondCup = false;
        Vector3 forward;  // direction of play at the nearest point
    };
    Projection Project(float x, float z) const;
    // The point `metres` along the line from the point at `station`, towards the cup.
    Vector3 AlongFrom(float station, float metres) const;
    Vector3 AtStation(float station) const;
    bool InBounds(float x, float z) const;

  private:
    float Rolling(float x, float z) const;
};

// The layouts: a stroke hole from its course record and design row, the driving range in
// metres or yards, the putting-practice green and the mini-game green. A hole the generator
// cannot lay out answers none and says why in `error`.
std::optional<HoleLayout> LayOutHole(const std::string& scene, const _GolfLib::GolfHole& record,
                                     const HoleDesign& design, std::string& error);
HoleLayout LayOutRange(const std::string& scene, bool yards);
HoleLayout LayOutPuttingGreen(const std::string& scene);
HoleLayout LayOutMiniGreen(const std::string& scene);

// The lines of a terrain grid along one axis from `from` to `to`: every coarse cell, and every
// fine cell inside [fine0, fine1].
std::vector<float> HoleGridLines(float from, float to, float fine0, float fine1);
