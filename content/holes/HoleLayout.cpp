/*
 * Turns a hole's design row and its recorded tee lengths into a positioned layout, or builds fixed
 * layouts for the range and the practice greens, then answers height and surface queries on them.
 * The shared frame is the centre line, whose points carry stations that count down to 0 at the
 * cup; Project turns a position into a station and AtStation turns a station back into a position.
 * LayOutHole fills the layout in stages, and Height and SurfaceAt read whatever is filled so far,
 * so the order of its steps matters. Its checks and the tree planting run after the features are
 * placed, through those same queries.
 */
#include "holes/HoleLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "holes/HoleDesign.h"
#include "model/GolfHole.h"
#include "platform/core/Mathf.h"

namespace {

constexpr float kYard = 0.9144f;  // m

// Smoothstep that also works with from greater than to, in which case it falls as x grows.
// Smooth(14, 4, sd) gives 1 for sd up to 4, 0.5 at 9 and 0 from 14 on. The two bounds must differ,
// as their difference is the divisor.
float Smooth(float from, float to, float x) {
    const float t = Mathf::Clamp01((x - from) / (to - from));
    return t * t * (3.0f - 2.0f * t);
}

// Facing -z, the right hand is -x: (0, 0, -1) gives (-1, 0, 0). The sign convention of every side
// offset in the layout rests on this. The result has unit length only if f is flat and of unit
// length.
Vector3 Right(const Vector3& f) {
    return {f.z, 0.0f, -f.x};
}

// The direction of a heading: 0 plays toward -z, a positive heading turns to the right.
Vector3 Heading(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return {-std::sin(r), 0.0f, -std::cos(r)};
}

// Rotates a flat direction, positive degrees to the right, by mixing it with its own right-hand
// vector. At 90 degrees the result is Right(f).
Vector3 Turned(const Vector3& f, float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return f * std::cos(r) + Right(f) * std::sin(r);
}

// Distance on the ground plane; y is ignored, so it works for points at different heights.
float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A fixed pseudo-random value in [0, 1) for (a, b): the layout never draws from the game's
// random source, so a hole is the same on every build.
float Hash(int a, int b) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^
                      static_cast<std::uint32_t>(b) * 19349663u ^ 0x9e3779b9u;
    // The shifts and the multiply mix the high bits down, because only the low 24 bits are kept. A
    // float holds 24 bits exactly, so the quotient never rounds up to 1.
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

bool PlaysAsFairOrRough(HoleSurface s) {
    return s == HoleSurface::FAIR1 || s == HoleSurface::FAIR2 || s == HoleSurface::ROUGH;
}

bool IsFair(HoleSurface s) {
    return s == HoleSurface::FAIR1 || s == HoleSurface::FAIR2;
}

std::string At(const Vector3& p) {
    char text[48];
    std::snprintf(text, sizeof(text), "(%.1f, %.1f)", static_cast<double>(p.x),
                  static_cast<double>(p.z));
    return text;
}

// Mowing stripes 12 m deep, counted from station 0. The floor matters for negative stations, which
// the range uses behind its tee: -5 becomes -1 and gives FAIR2, where plain truncation would give
// 0 and join it to the first FAIR1 stripe.
HoleSurface Stripe(float station) {
    return static_cast<int>(std::floor(station / 12.0f)) % 2 == 0 ? HoleSurface::FAIR1
                                                                  : HoleSurface::FAIR2;
}

// Moves only the line, the cup and the green's centre, so it must run before anything else is
// placed from them. Stations are lengths along the line and do not change.
void Translate(HoleLayout& l, const Vector3& by) {
    for (Vector3& p : l.line) {
        p += by;
    }
    l.cup += by;
    l.green.centre += by;
}

}  // namespace

const char* HoleSurfaceName(HoleSurface s) {
    // The names are looked up by enumerator value, so their order must follow the enum. A value
    // outside the range gives an empty string.
    static constexpr const char* kNames[kHoleSurfaceCount] = {
        "GREEN",       "APRON",     "FAIR1",     "FAIR2",    "ROUGH", "BUNKER",
        "BUNKERGREEN", "ROAD",      "HAZARD",    "WATER",    "OB",    "OB_ROAD",
        "OB_STONE",    "OB_BUNKER", "OB_HAZARD", "OB_WATER", "OB_OUT"};
    const int i = static_cast<int>(s);
    return i >= 0 && i < kHoleSurfaceCount ? kNames[i] : "";
}

// Scaled distance from the centre: 0 there, 1 on the edge, above 1 outside. The offset is first
// split into parts along and across dir, which must have unit length.
float HoleEllipse::E(float x, float z) const {
    const float dx = x - centre.x;
    const float dz = z - centre.z;
    const float u = dx * dir.x + dz * dir.z;
    const float v = dx * dir.z - dz * dir.x;
    return std::sqrt((u / a) * (u / a) + (v / b) * (v / b));
}

// Approximate signed distance in metres, negative inside. It is exact along the shorter axis and
// too small along the longer one: with radii 15 and 12, a point 20 m out on the long axis gives
// (1.333 - 1) * 12 = 4, though the edge is 5 m away.
float HoleEllipse::Sd(float x, float z) const {
    return (E(x, z) - 1.0f) * std::min(a, b);
}

// Scales both radii by one factor, so the new edge is exactly where Sd equals by. Growing radii 15
// and 12 by 3 gives k = 1.25 and radii 18.75 and 15, so the long axis gains more than 3 m.
HoleEllipse HoleEllipse::Grown(float by) const {
    const float k = 1.0f + by / std::min(a, b);
    HoleEllipse g = *this;
    g.a *= k;
    g.b *= k;
    return g;
}

// Natural ground before any shaping: three waves whose sum stays within 1.7 m times roll. The
// phases shift the pattern, so holes with different phases do not share the same ground.
float HoleLayout::Rolling(float x, float z) const {
    return roll * (0.8f * std::sin(x / 41.0f + phase[0]) * std::cos(z / 57.0f + phase[1]) +
                   0.5f * std::sin((x + z) / 29.0f + phase[2]) +
                   0.4f * std::cos((x - 2.0f * z) / 63.0f + phase[0] + phase[2]));
}

// Ground height, built in layers where each one reshapes the result of those before: rolling
// ground, green, tee boxes, bunkers, water. Features not yet in the lists simply have no effect,
// which LayOutHole uses when it reads a height before adding a box or a pond.
float HoleLayout::Height(float x, float z) const {
    if (kind != Kind::Hole) {
        return 0.0f;
    }
    float h = Rolling(x, z);
    // The green is a tilted plane through the rolling height at its centre. It applies in full to
    // 3 m past the apron, then fades back into the rolling ground over the next 18 m.
    const float plane = Rolling(green.centre.x, green.centre.z) +
                        greenGradient.x * (x - green.centre.x) +
                        greenGradient.z * (z - green.centre.z);
    h += (plane - h) * Smooth(18.0f, 0.0f, green.Sd(x, z) - (kApron + 3.0f));
    for (const TeeBox& t : teeBoxes) {
        const float dx = x - t.centre.x;
        const float dz = z - t.centre.z;
        const float u = std::fabs(dx * t.forward.x + dz * t.forward.z);
        const float v = std::fabs(dx * t.forward.z - dz * t.forward.x);
        // Distance measure to the box: negative inside, and outside the larger of the two
        // overshoots, so the level area around a tee keeps square corners.
        const float sd = std::max(u - t.halfAlong, v - kTeeHalfAcross);
        // Level 4 m past the box, so every coarse cell holding a point of the box is level.
        h += (t.level - h) * Smooth(14.0f, 4.0f, sd);
    }
    for (const HoleEllipse& b : bunkers) {
        // The sand dips by up to 0.5 m. The slope begins 1.5 m outside the edge and reaches full
        // depth 4 m inside, so a bunker with a radius under 4 m stays shallower.
        h -= 0.5f * Smooth(1.5f, -4.0f, b.Sd(x, z));
    }
    for (const HoleWater& w : waters) {
        const float sd = w.shape.Sd(x, z);
        // The banks are first drawn to 0.6 m above the water level, in full within 8 m of the
        // shape, and only then is the basin dug 1.8 m deep, so the bed ends 1.2 m under the
        // surface. The ground drops through the water level about 2 m outside the shape, where the
        // dig has reached 0.6 m.
        h += (w.level + 0.6f - h) * Smooth(35.0f, 8.0f, sd);
        h -= 1.8f * Smooth(7.0f, -6.0f, sd);
    }
    return h;
}

// In bounds means within the corridor of the nearest point of the line and clear of the area's
// outer edge. The distance is taken to the line's segments, so the corridor rounds off behind the
// tee and behind the cup.
bool HoleLayout::InBounds(float x, float z) const {
    constexpr float kBand = 12.0f;  // m of OB at least inside the outer band
    if (std::fabs(x) > kAreaHalfX - kOutBand - kBand ||
        std::fabs(z) > kAreaHalfZ - kOutBand - kBand) {
        return false;
    }
    return Project(x, z).distance <= corridor;
}

// The first match wins, so the order of the tests settles overlaps: on a hole the green and its
// apron cover water, then come hazards, bunkers, the road, tee boxes and fairway, with rough for
// what is left. The practice greens use fixed rectangles and ignore the green ellipse.
HoleSurface HoleLayout::SurfaceAt(float x, float z) const {
    switch (kind) {
        case Kind::PuttingGreen:
        case Kind::MiniGreen: {
            const float farZ = kind == Kind::PuttingGreen ? 22.0f : 24.0f;
            const float nearZ = kind == Kind::PuttingGreen ? -13.0f : -5.0f;
            const float halfX = kind == Kind::PuttingGreen ? 11.0f : 7.0f;
            // Largest overshoot past any side of the rectangle, zero or less inside. On the
            // putting green a point at z = 23 is 1 m out and counts as apron; at z = 25 it is 3 m
            // out and counts as rough.
            const float out =
                std::max({std::fabs(x) - halfX, z - farZ, nearZ - z});  // m outside the green
            return out <= 0.0f ? HoleSurface::GREEN
                               : (out <= 2.0f ? HoleSurface::APRON : HoleSurface::ROUGH);
        }
        case Kind::Range:
        case Kind::Hole:
            break;
    }
    if (std::fabs(x) > kAreaHalfX - kOutBand || std::fabs(z) > kAreaHalfZ - kOutBand) {
        return HoleSurface::OB_OUT;
    }
    const auto onRoad = [&] {
        if (!road) {
            return false;
        }
        // Offset from the road's centre line, taken at right angles to roadDir. The road has no
        // ends, so it runs on past the OB line as OB_ROAD.
        const float across = (x - roadPoint.x) * roadDir.z - (z - roadPoint.z) * roadDir.x;
        return std::fabs(across) <= roadHalfWidth;
    };
    if (kind == Kind::Range) {
        // The range plays straight toward -z, so metres from the tee are a plain difference in z
        // and no projection is needed. This s grows away from the tee, unlike a station.
        const float s = tees[0].z - z;
        if (green.Inside(x, z)) {
            return HoleSurface::GREEN;
        }
        if (s >= -8.0f && s <= 420.0f && std::fabs(x) <= 30.0f) {
            return Stripe(s);
        }
        if (s >= -15.0f && s <= 460.0f && std::fabs(x) <= 70.0f) {
            return HoleSurface::ROUGH;
        }
        return HoleSurface::OB;
    }
    if (!InBounds(x, z)) {
        // Out of bounds only lakes marked outOfBounds count, and in bounds only the others, so a
        // water body is never reported on the wrong side of the OB line.
        for (const HoleWater& w : waters) {
            if (w.outOfBounds && w.shape.Sd(x, z) < 0.0f) {
                return HoleSurface::OB_WATER;
            }
        }
        if (onRoad()) {
            return HoleSurface::OB_ROAD;
        }
        for (const Patch& p : outPatches) {
            if (p.shape.Inside(x, z)) {
                return p.surface;
            }
        }
        return HoleSurface::OB;
    }
    if (green.Inside(x, z)) {
        return HoleSurface::GREEN;
    }
    if (green.Sd(x, z) < kApron) {
        return HoleSurface::APRON;
    }
    for (const HoleWater& w : waters) {
        if (!w.outOfBounds && w.shape.Sd(x, z) < 0.0f) {
            return HoleSurface::WATER;
        }
    }
    for (const HoleEllipse& h : hazards) {
        if (h.Inside(x, z)) {
            return HoleSurface::HAZARD;
        }
    }
    for (std::size_t i = 0; i < bunkers.size(); ++i) {
        if (bunkers[i].Inside(x, z)) {
            // greenside runs parallel to bunkers and is read with the same index, so the two lists
            // must be filled together.
            return greenside[i] ? HoleSurface::BUNKERGREEN : HoleSurface::BUNKER;
        }
    }
    if (onRoad()) {
        return HoleSurface::ROAD;
    }
    for (const TeeBox& t : teeBoxes) {
        const float dx = x - t.centre.x;
        const float dz = z - t.centre.z;
        if (std::fabs(dx * t.forward.x + dz * t.forward.z) <= t.halfAlong &&
            std::fabs(dx * t.forward.z - dz * t.forward.x) <= kTeeHalfAcross) {
            return HoleSurface::FAIR1;
        }
    }
    const Projection p = Project(x, z);
    // The fairway starts just in front of the cup and ends at fairwayFrom, so the ground between
    // there and the tees is rough. Past the cup the station stays at 0, and beyondCup keeps that
    // area out too.
    if (!p.beyondCup && p.station > 0.5f && p.station <= fairwayFrom && p.distance <= fairwayHalf) {
        return Stripe(p.station);
    }
    return HoleSurface::ROUGH;
}

// Surface as it looks from above: the water's surface spreads past its shape by kSurfaceReach, and
// that strip hides whatever SurfaceAt would give, which is why water is tested first here.
HoleSurface HoleLayout::SeenAt(float x, float z) const {
    for (const HoleWater& w : waters) {
        if (w.shape.Sd(x, z) <= HoleWater::kSurfaceReach) {
            return w.outOfBounds ? HoleSurface::OB_WATER : HoleSurface::WATER;
        }
    }
    return SurfaceAt(x, z);
}

// Nearest point on the centre line. Each leg is tried with the foot of the perpendicular clamped
// to its ends, and the closest wins; on a tie the leg nearer the tee is kept. With no usable leg
// the distance stays infinite, so InBounds turns false.
HoleLayout::Projection HoleLayout::Project(float x, float z) const {
    Projection best;
    best.distance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector3 a = line[i];
        const Vector3 ab = line[i + 1] - a;
        const float len = std::hypot(ab.x, ab.z);
        if (len <= 0.0f) {
            continue;
        }
        const Vector3 f{ab.x / len, 0.0f, ab.z / len};
        const float raw = ((x - a.x) * f.x + (z - a.z) * f.z) / len;
        const float t = Mathf::Clamp01(raw);
        const float qx = a.x + ab.x * t;
        const float qz = a.z + ab.z * t;
        const float d = std::hypot(x - qx, z - qz);
        if (d < best.distance) {
            best.distance = d;
            // Stations fall along the leg: a leg of 120 m starting at station 300 gives 270 for t
            // = 0.25. stations must have one entry per line point.
            best.station = stations[i] - t * len;
            best.side = (x - qx) * f.z - (z - qz) * f.x;
            // beyondCup needs the unclamped fraction, since t stops at 1, and it applies to the
            // last leg only. Running past the end of an earlier leg is just the outside of a bend.
            best.beyondCup = i + 2 == line.size() && raw > 1.0f;
            best.forward = f;
        }
    }
    return best;
}

// Inverse of Project for points on the line. It takes the first leg whose far end is not past the
// station, so a station exactly at a turn belongs to the leg leading into it. Stations above the
// first extend straight back behind the tee, and negative ones run on past the cup.
Vector3 HoleLayout::AtStation(float station) const {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const bool last = i + 2 == line.size();
        if (station >= stations[i + 1] || last) {
            const float len = stations[i] - stations[i + 1];
            if (i == 0 && station > stations[0]) {
                const Vector3 f = (line[1] - line[0]) * (1.0f / len);
                return line[0] - f * (station - stations[0]);
            }
            const float t = (stations[i] - station) / len;
            return line[i] + (line[i + 1] - line[i]) * t;
        }
    }
    return line.empty() ? Vector3{} : line.back();
}

// Moves toward the cup, which lowers the station: 230 m on from station 380 is station 150,
// measured round any bend.
Vector3 HoleLayout::AlongFrom(float station, float metres) const {
    return AtStation(station - metres);
}

namespace {

// Forward direction of play at a station.
Vector3 ForwardAt(const HoleLayout& l, float station) {
    for (std::size_t i = 0; i + 1 < l.line.size(); ++i) {
        // Must choose its leg by the same rule as AtStation, or side offsets near a turn would be
        // taken at right angles to the wrong leg.
        if (station >= l.stations[i + 1] || i + 2 == l.line.size()) {
            return (l.line[i + 1] - l.line[i]).normalized();
        }
    }
    return {0.0f, 0.0f, -1.0f};
}

// Turns a design row's station and side into a position. It needs the line and stations in place
// and the line already moved to its final position.
HoleEllipse Place(const HoleLayout& l, const HoleDesign::Feature& f) {
    const Vector3 forward = ForwardAt(l, f.station);
    HoleEllipse e;
    e.centre = l.AtStation(f.station) + Right(forward) * f.side;
    e.dir = Turned(forward, f.angle);
    e.a = f.a;
    e.b = f.b;
    return e;
}

// Radius of an ellipse in direction u.
float RadiusToward(const HoleEllipse& e, const Vector3& u) {
    // Solves for the distance at which the ellipse's scaled radius reaches 1. The direction must
    // have unit length for the answer to be in metres.
    const float along = u.x * e.dir.x + u.z * e.dir.z;
    const float across = u.x * e.dir.z - u.z * e.dir.x;
    return 1.0f / std::sqrt((along / e.a) * (along / e.a) + (across / e.b) * (across / e.b));
}

// Three drop points beside a pond or hazard, on the player's side of it.
std::vector<Vector3> DropPoints(const HoleLayout& l, const HoleEllipse& shape, float reach) {
    const HoleLayout::Projection p = l.Project(shape.centre.x, shape.centre.z);
    Vector3 base;
    if (p.distance < shape.b + l.fairwayHalf * 0.5f) {
        // Across the line: the drop is on the line, short of the water.
        base = l.AtStation(p.station + std::max(shape.a, shape.b) + reach + 8.0f);
    } else {
        const Vector3 near = l.AtStation(p.station);
        const Vector3 u =
            Vector3{near.x - shape.centre.x, 0.0f, near.z - shape.centre.z}.normalized();
        // The same factor Grown uses, so k times the radius is the edge of the visible water in
        // that direction; the drop lies 7 m beyond it toward the line.
        const float k = 1.0f + reach / std::min(shape.a, shape.b);
        base = shape.centre + u * (RadiusToward(shape, u) * k + 7.0f);
    }
    // The base point is projected again because it may lie beside another leg than the shape's
    // centre does; the two extra points go 5 m back and 5 m on along that leg.
    const Vector3 f = ForwardAt(l, l.Project(base.x, base.z).station);
    return {base, base - f * 5.0f, base + f * 5.0f};
}

}  // namespace

// Cell borders along one axis: coarse steps outside the fine band and fine steps inside it. Both
// ends are put in first because the fine loop leaves them out, which matters when the band fills
// the whole range. The result is sorted, as unique compares neighbours only.
std::vector<float> HoleGridLines(float from, float to, float fine0, float fine1) {
    std::vector<float> out = {from, to};
    for (float v = from; v < to; v += HoleLayout::kCoarseCell) {
        if (v < fine0 || v > fine1) {
            out.push_back(v);
        }
    }
    for (float v = std::floor(fine0); v <= std::ceil(fine1); v += HoleLayout::kFineCell) {
        if (v > from && v < to) {
            out.push_back(v);
        }
    }
    std::sort(out.begin(), out.end());
    // Lines closer than 0.25 m merge into the lower one. This removes the second copy of from and
    // the slivers where the coarse and fine steps meet.
    out.erase(std::unique(out.begin(), out.end(), [](float a, float b) { return b - a < 0.25f; }),
              out.end());
    return out;
}

namespace {

void FineAroundGreen(HoleLayout& l) {
    const HoleEllipse g = l.green;
    // Half extents of the box around a turned ellipse. With radii 15 and 12 and dir (0.6, 0.8), ex
    // is hypot(9, 9.6) = 13.2 and ez is hypot(12, 7.2) = 14.0.
    const float ex = std::hypot(g.a * g.dir.x, g.b * g.dir.z);
    const float ez = std::hypot(g.a * g.dir.z, g.b * g.dir.x);
    const float m = HoleLayout::kApron + HoleLayout::kFineMargin;
    l.fine = {g.centre.x - ex - m, g.centre.x + ex + m, g.centre.z - ez - m, g.centre.z + ez + m};
}

// Needs the tees and at least two line points. The height is set as an absolute y and not added to
// the ground at the tee.
void CameraBehind(HoleLayout& l, float back, float up, float ahead) {
    const Vector3 blue = l.tees[3];
    const Vector3 f = (l.line[1] - l.line[0]).normalized();
    l.cameraPos = blue - f * back;
    l.cameraPos.y = up;
    l.cameraLook = blue + f * ahead;
}

// Says whether a tree may stand at p. It reads the aims, tees, drop points and road, so all of
// them must be set before planting.
bool TreeSpotFree(const HoleLayout& l, const Vector3& p, const Vector3& white) {
    if (l.SurfaceAt(p.x, p.z) != HoleSurface::ROUGH || !l.InBounds(p.x, p.z)) {
        return false;
    }
    // The terrain is drawn in 4 m cells, so the rough must reach well past the trunk.
    for (const float r : {3.5f, 7.0f}) {
        // Twelve points, 30 degrees apart, on each of two rings. OB ground is accepted around the
        // trunk although the trunk itself must be in bounds. SeenAt is used so that the visible
        // strip of water counts.
        for (int k = 0; k < 12; ++k) {
            const float a = static_cast<float>(k) * Mathf::PI / 6.0f;
            const HoleSurface s = l.SeenAt(p.x + r * std::cos(a), p.z + r * std::sin(a));
            if (s != HoleSurface::ROUGH && s != HoleSurface::OB && s != HoleSurface::OB_OUT) {
                return false;
            }
        }
    }
    if (l.road && std::fabs((p.x - l.roadPoint.x) * l.roadDir.z -
                            (p.z - l.roadPoint.z) * l.roadDir.x) < l.roadHalfWidth + 8.0f) {
        return false;
    }
    // Clear of the approach game's start spots and of every aim, tee and drop point.
    const Vector3 toWhite = Vector3{white.x - l.cup.x, 0.0f, white.z - l.cup.z}.normalized();
    const Vector3 toTree{p.x - l.cup.x, 0.0f, p.z - l.cup.z};
    const float d = toTree.magnitude();
    // Wider than the sector CheckApproachSector tests, which is 28 to 70 m and 12 degrees to each
    // side, so trees also stay off its borders.
    if (d > 12.0f && d < 90.0f && Vector3::Angle(toWhite, toTree) < 22.0f) {
        return false;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        if (Flat(p, l.aimsMan[i]) < 14.0f || Flat(p, l.aimsWoman[i]) < 14.0f ||
            Flat(p, l.tees[i]) < 12.0f) {
            return false;
        }
    }
    for (const auto& area : l.drops) {
        for (const Vector3& q : area) {
            if (Flat(p, q) < 10.0f) {
                return false;
            }
        }
    }
    return true;
}

// Plants trees at the corners and then in rows down both sides, dropping any spot that is not free
// or lies within 8 m of an earlier tree. The corners come first so that they win that spacing
// test.
void PlantTrees(HoleLayout& l, int seed, float spacing) {
    if (spacing <= 0.0f) {
        return;
    }
    const Vector3 white = l.tees[2];
    int n = 0;
    const auto plant = [&](const Vector3& at) {
        const Vector3 p{at.x, 0.0f, at.z};
        if (!TreeSpotFree(l, p, white)) {
            return;
        }
        for (const HoleTree& t : l.trees) {
            if (Flat(t.base, p) < 8.0f) {
                return;
            }
        }
        HoleTree tree;
        tree.base = l.Ground(p);
        // Sizes depend on the count of trees already planted, so a rejected spot uses up no value.
        // A change that frees or blocks one spot changes the sizes of the trees after it.
        tree.height = 6.5f + 4.0f * Hash(seed, n * 3 + 1);
        tree.crown = 2.4f + 1.2f * Hash(seed, n * 3 + 2);
        l.trees.push_back(tree);
        ++n;
    };
    // The dog-leg corners first, on the inside of each turn.
    for (std::size_t i = 1; i + 1 < l.line.size(); ++i) {
        const Vector3 in = (l.line[i] - l.line[i - 1]).normalized();
        const Vector3 out = (l.line[i + 1] - l.line[i]).normalized();
        const float turn = in.x * out.z - in.z * out.x;  // > 0: the line turns left
        const float inside = turn > 0.0f ? -1.0f : 1.0f;
        for (float off : {l.fairwayHalf + 9.0f, l.fairwayHalf + 17.0f}) {
            plant(l.line[i] + Right(in) * (inside * off) - in * 4.0f);
            plant(l.line[i] + Right(in) * (inside * off) - in * 14.0f);
        }
    }
    const float length = l.stations.front();
    int k = 0;
    for (float s = length + 10.0f; s > 15.0f; s -= spacing, ++k) {
        const Vector3 at = l.AtStation(s);
        const Vector3 right = Right(ForwardAt(l, s));
        for (float side : {-1.0f, 1.0f}) {
            // Room for scatter between 9 m off the fairway and 7 m short of the OB line. A half
            // fairway of 16 and a corridor of 45 leave 13 m, so trees stand 25 to 38 m from the
            // line. The hash uses the row number, so a rejected tree does not move later ones.
            const float room = std::max(0.0f, l.corridor - l.fairwayHalf - 16.0f);
            const float off = l.fairwayHalf + 9.0f + room * Hash(seed, k * 2 + (side > 0 ? 1 : 0));
            plant(at + right * (side * off));
        }
    }
}

// Samples every metre from 28 to 70 m and every degree to 12 on each side of the line from the cup
// to the WHITE tee. Only fairway, rough and bunkers pass; even the green or its apron fails. An
// empty string means the sector is good.
std::string CheckApproachSector(const HoleLayout& l) {
    const Vector3 d = Vector3{l.tees[2].x - l.cup.x, 0.0f, l.tees[2].z - l.cup.z}.normalized();
    for (int n = 28; n <= 70; ++n) {
        for (int deg = -12; deg <= 12; ++deg) {
            const Vector3 p = l.cup + Turned(d, static_cast<float>(deg)) * static_cast<float>(n);
            const HoleSurface s = l.SeenAt(p.x, p.z);
            if (!PlaysAsFairOrRough(s) && s != HoleSurface::BUNKER &&
                s != HoleSurface::BUNKERGREEN) {
                return std::string("the approach sector holds ") + HoleSurfaceName(s) + " at " +
                       At(p);
            }
        }
    }
    return {};
}

}  // namespace

// Builds a hole or returns nothing with the reason in error. The steps depend on each other: line
// and stations, centring, tees, aims, features, checks, drop points, and trees last. A later step
// reads what earlier ones stored, directly or through Height and SurfaceAt.
std::optional<HoleLayout> LayOutHole(const std::string& scene, const _GolfLib::GolfHole& record,
                                     const HoleDesign& design, std::string& error) {
    HoleLayout l;
    l.scene = scene;
    l.kind = HoleLayout::Kind::Hole;
    l.par = record.m_Hole_Par;
    // Index 0 is the RED length, 2 the WHITE and 3 the BLUE; YELLOW is worked out below instead of
    // being read from the record.
    const float red = record.m_HoleDist_Meter[0];
    const float white = record.m_HoleDist_Meter[2];
    const float blue = record.m_HoleDist_Meter[3];
    const auto fail = [&](const std::string& why) -> std::optional<HoleLayout> {
        error = scene + ": " + why;
        return std::nullopt;
    };
    // A par 5 bends twice, a par 4 once and a par 3 not at all. The later use of line[1] as the
    // first turning point relies on this.
    const std::size_t wanted = l.par == 5 ? 2u : (l.par == 4 ? 1u : 0u);
    if (l.par < 3 || l.par > 5 || design.turns.size() != wanted || design.legs.size() != wanted) {
        return fail("par " + std::to_string(l.par) + " wants " + std::to_string(wanted) +
                    " turning points; the row gives " + std::to_string(design.turns.size()) +
                    " turns and " + std::to_string(design.legs.size()) + " legs");
    }
    // Written as a negated condition so that a NaN length is refused as well.
    if (!(red > 0.0f && red <= white && white <= blue)) {
        return fail("the tee lengths are not RED <= WHITE <= BLUE");
    }
    // Length of line after the first turning point. The 20 m rule keeps every tee on the first
    // leg, so one forward direction serves all the boxes.
    float after = 0.0f;
    for (float leg : design.legs) {
        after += leg;
    }
    if (red - after < 20.0f) {
        return fail("the RED tee does not lie 20 m before the first turning point");
    }
    // The centre line from the BLUE tee; moved onto the area's centre below.
    Vector3 dir = Heading(design.heading);
    l.line.push_back({});
    // The design gives no length for the first leg; it is what remains of the BLUE length. With
    // BLUE at 380 m and one leg of 140 m it is 240 m.
    l.line.push_back(l.line.back() + dir * (blue - after));
    for (std::size_t i = 0; i < wanted; ++i) {
        dir = Turned(dir, design.turns[i]);
        l.line.push_back(l.line.back() + dir * design.legs[i]);
    }
    l.stations.assign(l.line.size(), 0.0f);
    // Summed from the cup backwards, since the last station is 0. The decrement inside the
    // condition lets the unsigned index reach 0 without wrapping.
    for (std::size_t i = l.line.size() - 1; i-- > 0;) {
        l.stations[i] = l.stations[i + 1] + Flat(l.line[i], l.line[i + 1]);
    }
    l.cup = l.line.back();
    const Vector3 last = dir;
    // The pin offsets run from the green's centre to the cup, so they are subtracted to get from
    // the cup to the centre.
    l.green.centre = l.cup - last * design.pinAlong - Right(last) * design.pinSide;
    l.green.dir = last;
    l.green.a = design.greenLong;
    l.green.b = design.greenWide;
    if (design.greenSlope < 0.5f || design.greenSlope > 3.0f) {
        return fail("the green slope is outside 0.5 to 3 degrees");
    }
    const Vector3 rise = Turned(last, design.greenRise);
    // Rise in metres per metre along x and z, which Height uses as the plane's gradient. Being a
    // direction, it is not affected by the shift below.
    l.greenGradient = rise * std::tan(design.greenSlope * Mathf::Deg2Rad);

    // Centre what the hole covers in the area and check it fits.
    float x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
    const auto cover = [&](const Vector3& p, float r) {
        x0 = std::min(x0, p.x - r);
        x1 = std::max(x1, p.x + r);
        z0 = std::min(z0, p.z - r);
        z1 = std::max(z1, p.z + r);
    };
    for (const Vector3& p : l.line) {
        cover(p, 12.0f);
    }
    cover(l.green.centre, std::max(l.green.a, l.green.b) + HoleLayout::kApron + 8.0f);
    // Room 20 m behind the BLUE tee, as the line itself starts at that tee.
    cover(l.line[0] - (l.line[1] - l.line[0]).normalized() * 20.0f, 0.0f);
    const Vector3 shift{-(x0 + x1) * 0.5f, 0.0f, -(z0 + z1) * 0.5f};
    Translate(l, shift);
    // The same 12 m band InBounds keeps inside the outer edge, so a hole that fits here is not cut
    // by that limit.
    const float limitX = HoleLayout::kAreaHalfX - HoleLayout::kOutBand - 12.0f;
    const float limitZ = HoleLayout::kAreaHalfZ - HoleLayout::kOutBand - 12.0f;
    if ((x1 - x0) * 0.5f > limitX || (z1 - z0) * 0.5f > limitZ) {
        char size[64];
        std::snprintf(size, sizeof(size), "%.0f x %.0f m", static_cast<double>(x1 - x0),
                      static_cast<double>(z1 - z0));
        return fail(std::string("the hole covers ") + size + ", more than the area holds");
    }
    l.core = {x0 + shift.x, x1 + shift.x, z0 + shift.z, z1 + shift.z};

    const int number = record.m_Hole_Num;
    l.phase = {static_cast<float>(number) * 1.7f, static_cast<float>(number) * 2.3f,
               static_cast<float>(number) * 0.9f};
    l.roll = design.roll;
    l.fairwayHalf = design.fairwayHalf;
    l.corridor = design.corridor;
    // The fairway reaches back past every aim, from 30 m short of the RED tee or further.
    l.fairwayFrom = l.par == 3 ? 45.0f : std::max(red - 30.0f, blue - 150.0f);

    // Tees on the first leg at their lengths from the cup; YELLOW halfway between RED and
    // WHITE, BLACK on BLUE.
    const std::array<float, 5> lengths = {red, (red + white) * 0.5f, white, blue, blue};
    const Vector3 first = (l.line[1] - l.line[0]).normalized();
    for (std::size_t i = 0; i < 5; ++i) {
        l.tees[i] = l.AtStation(lengths[i]);
    }
    // One level box per group of tees less than 14 m apart along the leg.
    std::array<float, 4> byLength = {lengths[0], lengths[1], lengths[2], lengths[3]};
    std::sort(byLength.begin(), byLength.end());
    for (std::size_t i = 0; i < byLength.size();) {
        std::size_t j = i;
        // Chains neighbours, so a group may be longer than 14 m in all. Lengths 300, 310, 320 and
        // 350 give one box centred on 310 with 10 m added to its half length, and a second box for
        // 350.
        while (j + 1 < byLength.size() && byLength[j + 1] - byLength[j] < 14.0f) {
            ++j;
        }
        const float mid = (byLength[i] + byLength[j]) * 0.5f;
        HoleLayout::TeeBox box;
        box.centre = l.AtStation(mid);
        box.forward = first;
        box.halfAlong = (byLength[j] - byLength[i]) * 0.5f + HoleLayout::kTeeHalfAlong;
        // Read before the box is added, so it is the ground as shaped by the green and earlier
        // boxes. Bunkers and water are still empty here and cannot lower a tee.
        box.level = l.Height(box.centre.x, box.centre.z);
        l.teeBoxes.push_back(box);
        i = j + 1;
    }
    // Aims: 230 m and 170 m along the line, the first turning point when nearer, the cup on
    // a par 3.
    for (std::size_t i = 0; i < 5; ++i) {
        if (wanted == 0) {
            l.aimsMan[i] = l.cup;
            l.aimsWoman[i] = l.cup;
            continue;
        }
        // Metres from the tee to the first turn. From 380 m with the turn at station 140 that is
        // 240, so the 230 m aim lies on the first leg; from 300 m it is 160 and the aim is the
        // turn itself.
        const float toTurn = lengths[i] - l.stations[1];
        l.aimsMan[i] = HoleLayout::kManAim >= toTurn ? l.line[1]
                                                     : l.AlongFrom(lengths[i], HoleLayout::kManAim);
        l.aimsWoman[i] = HoleLayout::kWomanAim >= toTurn
                             ? l.line[1]
                             : l.AlongFrom(lengths[i], HoleLayout::kWomanAim);
    }
    l.turns.assign(l.line.begin() + 1, l.line.end() - 1);

    for (const HoleDesign::Feature& f : design.bunkers) {
        l.bunkers.push_back(Place(l, f));
        l.greenside.push_back(false);
    }
    for (const HoleDesign::Feature& f : design.greenside) {
        l.bunkers.push_back(Place(l, f));
        l.greenside.push_back(true);
    }
    for (const HoleDesign::Feature& f : design.hazards) {
        l.hazards.push_back(Place(l, f));
    }
    for (const HoleDesign::Feature& f : design.ponds) {
        HoleWater w;
        w.shape = Place(l, f);
        // Taken before the pond is added, so its own basin does not count. Height then levels the
        // banks to this value plus 0.6, which is the ground height found at the centre.
        w.level = l.Height(w.shape.centre.x, w.shape.centre.z) - 0.6f;
        l.waters.push_back(w);
    }
    if (design.lakeSide != 0) {
        HoleDesign::Feature f;
        f.station = design.lakeStation;
        f.a = 32.0f;
        f.b = 12.0f;
        // With a radius of 12 m across, the lake's near edge lies 10 m past the OB line beside a
        // straight leg. The patches below start 3 m past it in the same way.
        f.side = static_cast<float>(design.lakeSide) * (l.corridor + 22.0f);
        HoleWater w;
        w.shape = Place(l, f);
        w.outOfBounds = true;
        w.level = l.Height(w.shape.centre.x, w.shape.centre.z) - 0.6f;
        l.waters.push_back(w);
    }
    for (const HoleDesign::OutPatch& p : design.outPatches) {
        HoleDesign::Feature f;
        f.station = p.station;
        f.a = 10.0f;
        f.b = 6.0f;
        f.side = static_cast<float>(p.sideSign) * (l.corridor + 9.0f);
        HoleLayout::Patch patch;
        patch.shape = Place(l, f);
        patch.surface = p.kind == HoleDesign::OutKind::Stone
                            ? HoleSurface::OB_STONE
                            : (p.kind == HoleDesign::OutKind::Bunker ? HoleSurface::OB_BUNKER
                                                                     : HoleSurface::OB_HAZARD);
        l.outPatches.push_back(patch);
    }
    if (design.road) {
        l.road = true;
        l.roadPoint = l.AtStation(design.roadStation);
        // The road runs along the right-hand vector, so an angle of 0 crosses the line squarely.
        l.roadDir = Turned(Right(ForwardAt(l, design.roadStation)), design.roadAngle);
    }

    // What the rules and the markers rely on.
    for (std::size_t i = 0; i < 4; ++i) {
        if (!IsFair(l.SeenAt(l.tees[i].x, l.tees[i].z))) {
            return fail(std::string("a tee lies on ") +
                        HoleSurfaceName(l.SeenAt(l.tees[i].x, l.tees[i].z)) + " at " +
                        At(l.tees[i]));
        }
        for (const Vector3& aim : {l.aimsMan[i], l.aimsWoman[i]}) {
            const HoleSurface s = l.SeenAt(aim.x, aim.z);
            if (wanted > 0 && !IsFair(s)) {
                return fail(std::string("an aim lies on ") + HoleSurfaceName(s) + " at " + At(aim));
            }
        }
    }
    for (const HoleEllipse& b : l.bunkers) {
        const HoleEllipse edge = b.Grown(1.5f);
        // Walks 32 points round the sand, grown by 1.5 m to take in the slope Height gives its
        // rim. Each must stay at least 0.5 m clear of the apron, as SurfaceAt would let the apron
        // cover the sand.
        for (int k = 0; k < 32; ++k) {
            const float a = static_cast<float>(k) * Mathf::PI / 16.0f;
            const Vector3 p = edge.centre + edge.dir * (edge.a * std::cos(a)) +
                              Right(edge.dir) * (edge.b * std::sin(a));
            if (l.green.Sd(p.x, p.z) < HoleLayout::kApron + 0.5f) {
                return fail("a bunker reaches into the green or its fringe at " + At(p));
            }
        }
    }
    if (l.SurfaceAt(l.cup.x, l.cup.z) != HoleSurface::GREEN) {
        return fail("the cup is not on the green");
    }
    for (const HoleWater& w : l.waters) {
        // Tests the visible water with 1 m to spare and not just the shape. A pond must have every
        // sampled point in bounds and a lake every one out, so equality of the two flags means
        // failure.
        const HoleEllipse reach = w.shape.Grown(HoleWater::kSurfaceReach + 1.0f);
        for (int k = 0; k < 32; ++k) {
            const float a = static_cast<float>(k) * Mathf::PI / 16.0f;
            const Vector3 p = reach.centre + reach.dir * (reach.a * std::cos(a)) +
                              Right(reach.dir) * (reach.b * std::sin(a));
            if (l.InBounds(p.x, p.z) == w.outOfBounds ||
                std::fabs(p.x) > HoleLayout::kAreaHalfX - HoleLayout::kOutBand ||
                std::fabs(p.z) > HoleLayout::kAreaHalfZ - HoleLayout::kOutBand) {
                return fail(std::string(w.outOfBounds ? "the lake" : "a pond") +
                            " crosses the OB line or the area's edge at " + At(p));
            }
        }
    }
    if (const std::string why = CheckApproachSector(l); !why.empty()) {
        return fail(why);
    }
    const auto addDrops = [&](const HoleEllipse& shape, float reach, const char* what) {
        std::vector<Vector3> points = DropPoints(l, shape, reach);
        // Each drop point must be playable as seen, so another pond's visible edge cannot cover
        // it. Here error is set directly, and the caller only has to return nothing.
        for (const Vector3& p : points) {
            const HoleSurface s = l.SeenAt(p.x, p.z);
            if (!PlaysAsFairOrRough(s)) {
                error = scene + ": a drop point of " + what + " lies on " + HoleSurfaceName(s) +
                        " at " + At(p);
                return false;
            }
        }
        l.drops.push_back(std::move(points));
        return true;
    };
    for (const HoleWater& w : l.waters) {
        if (!w.outOfBounds && !addDrops(w.shape, HoleWater::kSurfaceReach, "a pond")) {
            return std::nullopt;
        }
    }
    for (const HoleEllipse& h : l.hazards) {
        // A hazard has no surface spreading past its shape, so its reach is 0. Lakes get no drop
        // points, as they lie out of bounds.
        if (!addDrops(h, 0.0f, "a hazard")) {
            return std::nullopt;
        }
    }
    // About one guide point per 60 m, from 1 to 10, evenly spaced with the tee and cup left out. A
    // BLUE length of 380 m gives 6 points, 54.3 m apart.
    const int guides = std::clamp(static_cast<int>(blue / 60.0f), 1, 10);
    for (int k = 1; k <= guides; ++k) {
        l.guide.push_back(l.AtStation(blue - blue * static_cast<float>(k) / (guides + 1.0f)));
    }
    FineAroundGreen(l);
    // Counts the grid the same way the lines are built, two triangles to a cell, which needs the
    // fine band set just above.
    const std::size_t nx = HoleGridLines(-l.meshHalfX, l.meshHalfX, l.fine.x0, l.fine.x1).size();
    const std::size_t nz = HoleGridLines(l.meshZ0, l.meshZ1, l.fine.z0, l.fine.z1).size();
    if (static_cast<int>((nx - 1) * (nz - 1) * 2) > HoleLayout::kMaxTriangles) {
        return fail("the terrain would take more than 50,000 triangles");
    }
    // Must follow the drop points, since TreeSpotFree keeps trees 10 m away from them.
    PlantTrees(l, number, design.treeSpacing);
    CameraBehind(l, 16.0f, 5.5f, 140.0f);
    return l;
}

// A fixed layout that cannot fail. The yards flag only moves the cup, from 250 m to 228.6 m off
// the tee, along with the green and guide points that follow it; both sets of boards are placed
// either way.
HoleLayout LayOutRange(const std::string& scene, bool yards) {
    HoleLayout l;
    l.scene = scene;
    l.kind = HoleLayout::Kind::Range;
    const Vector3 tee{0.0f, 0.0f, 270.0f};
    const float toCup = yards ? 250.0f * kYard : 250.0f;
    l.cup = tee + Vector3{0.0f, 0.0f, -toCup};
    l.line = {tee, l.cup};
    l.stations = {toCup, 0.0f};
    l.tees.fill(tee);
    for (std::size_t i = 0; i < 5; ++i) {
        l.aimsMan[i] = tee + Vector3{0.0f, 0.0f, -HoleLayout::kManAim};
        l.aimsWoman[i] = tee + Vector3{0.0f, 0.0f, -HoleLayout::kWomanAim};
    }
    l.green.centre = l.cup;
    l.green.a = 18.0f;
    l.green.b = 18.0f;
    l.roundGreen = true;
    l.fairwayHalf = 30.0f;
    l.corridor = 70.0f;
    for (int m = 50; m <= 400; m += 50) {
        // The player faces -z, so +x is on the left: metre boards stand left and yard boards
        // right, 4 m outside the 30 m half width of the fairway.
        l.meterBoards.push_back(tee + Vector3{34.0f, 0.0f, -static_cast<float>(m)});
    }
    for (int y = 50; y <= 450; y += 50) {
        l.yardBoards.push_back(tee + Vector3{-34.0f, 0.0f, -static_cast<float>(y) * kYard});
    }
    for (int k = 1; k <= 4; ++k) {
        l.guide.push_back(tee + Vector3{0.0f, 0.0f, -toCup * static_cast<float>(k) / 5.0f});
    }
    l.core = {-70.0f, 70.0f, -200.0f, 290.0f};
    FineAroundGreen(l);
    CameraBehind(l, 14.0f, 4.0f, 140.0f);
    return l;
}

namespace {

// Shared by both practice greens, which differ here only in kind and mesh size. The cup is the
// origin and the tee lies 25 m from it toward +z. Height is 0 throughout for these kinds, and
// SurfaceAt takes the green's outline from its own numbers.
HoleLayout PracticeGreen(const std::string& scene, HoleLayout::Kind kind) {
    HoleLayout l;
    l.scene = scene;
    l.kind = kind;
    l.cup = {};
    const Vector3 tee{0.0f, 0.0f, 25.0f};
    l.line = {tee, l.cup};
    l.stations = {25.0f, 0.0f};
    l.tees.fill(tee);
    l.aimsMan.fill(l.cup);
    l.aimsWoman.fill(l.cup);
    l.green.centre = {0.0f, 0.0f, 5.0f};
    l.green.a = 20.0f;
    l.green.b = 12.0f;
    l.meshHalfX = kind == HoleLayout::Kind::PuttingGreen ? 25.0f : 20.0f;
    l.meshZ0 = kind == HoleLayout::Kind::PuttingGreen ? -25.0f : -20.0f;
    l.meshZ1 = kind == HoleLayout::Kind::PuttingGreen ? 40.0f : 35.0f;
    // The fine band covers the whole mesh, so HoleGridLines would give no coarse cells here.
    l.fine = {-l.meshHalfX, l.meshHalfX, l.meshZ0, l.meshZ1};
    l.core = l.fine;
    l.guide.push_back({0.0f, 0.0f, 12.5f});
    CameraBehind(l, 7.0f, 2.5f, 25.0f);
    return l;
}

}  // namespace

HoleLayout LayOutPuttingGreen(const std::string& scene) {
    return PracticeGreen(scene, HoleLayout::Kind::PuttingGreen);
}

HoleLayout LayOutMiniGreen(const std::string& scene) {
    return PracticeGreen(scene, HoleLayout::Kind::MiniGreen);
}
