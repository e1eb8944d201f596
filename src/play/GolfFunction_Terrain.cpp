/*
 * Classifies what a ray meets on the course by collider tag and by the material at the hit
 * triangle. The full query takes every hit along the ray, turns each into a record through the
 * triangle's sub-mesh and a name table, picks the highest surface and then lets out-of-bounds
 * codes override its area. The tag queries share the height rule but skip materials and overrides.
 * The cup helpers build on the full query. The one state kept between calls is a per-mesh cache of
 * triangle to sub-mesh numbers, which is not locked.
 */
#include "play/GolfFunction_Terrain.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "platform/engine/GameObject.h"
#include "platform/os/PlatformLog.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace _GolfFunction {

using _GolfLib::_GOLF_AREA;
using _GolfLib::GolfArea;

namespace {

// Tags are compared exactly, case included, unlike the material names below.
constexpr std::array<std::string_view, 4> kTerrainTags = {"LAND", "WATER", "OB_WATER", "OB_HAZARD"};
// Lower than any course: the first hit beats it.
constexpr float kLowest = -100000000.0f;

// One row of a name table; several names may share a code.
struct NamedCode {
    std::string_view name;
    _GOLF_AREA code;
};

// Names are compared whole, so a numbered variant such as GREEN6 needs its own row to be
// recognised.
constexpr std::array<NamedCode, 27> kGolfTable = {{
    {"GREEN", _GOLF_AREA::GREEN},         {"GREEN1", _GOLF_AREA::GREEN},
    {"GREEN2", _GOLF_AREA::GREEN},        {"GREEN3", _GOLF_AREA::GREEN},
    {"GREEN4", _GOLF_AREA::GREEN},        {"GREEN5", _GOLF_AREA::GREEN},
    {"APRON", _GOLF_AREA::APRON},         {"FAIR", _GOLF_AREA::FAIR},
    {"FAIR1", _GOLF_AREA::FAIR},          {"FAIR2", _GOLF_AREA::FAIR},
    {"FAIR3", _GOLF_AREA::FAIR},          {"FAIR4", _GOLF_AREA::FAIR},
    {"FAIR5", _GOLF_AREA::FAIR},          {"ROUGH", _GOLF_AREA::ROUGH},
    {"ROAD", _GOLF_AREA::ROAD},           {"BUNKER", _GOLF_AREA::BUNKER1},
    {"BUNKERGREEN", _GOLF_AREA::BUNKER2}, {"WATER", _GOLF_AREA::WATER},
    {"HAZARD", _GOLF_AREA::HAZARD},       {"OB", _GOLF_AREA::OB},
    {"OB_ROAD", _GOLF_AREA::OB_ROAD},     {"OB_BUNKER", _GOLF_AREA::OB_BUNKER},
    {"OB_STONE", _GOLF_AREA::OB_STONE},   {"OB_WATER", _GOLF_AREA::OB_WATER},
    {"OB_HAZARD", _GOLF_AREA::OB_HAZARD}, {"OB_OUT", _GOLF_AREA::OB_OUT},
    {"HOLECUP", _GOLF_AREA::HOLECUP},
}};

// Used instead of the golf table in the gateball modes, so a golf name such as FAIR finds nothing
// here.
constexpr std::array<NamedCode, 5> kGateBallTable = {{
    {"GATEBALL_GREEN", _GOLF_AREA::GB_GREEN},
    {"GATEBALL_LINE1", _GOLF_AREA::GB_LINE1},
    {"GATEBALL_LINE2", _GOLF_AREA::GB_LINE1},
    {"GATEBALL_OUT1", _GOLF_AREA::GB_OUT1},
    {"GATEBALL_OUT2", _GOLF_AREA::GB_OUT2},
}};

// Folds only the ASCII letters, so the result does not depend on the locale and other bytes must
// match exactly.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The name without its per-renderer copy suffix " (Instance)", in any case and repeated.
std::string_view BaseName(std::string_view name) {
    const std::string_view suffix = Material::kInstanceSuffix;
    // The length test must come first: for a shorter name the subtraction would wrap round and
    // substr would throw. The loop turns "Green (Instance) (instance)" into "Green".
    while (name.size() >= suffix.size() &&
           SameLetters(name.substr(name.size() - suffix.size()), suffix)) {
        name.remove_suffix(suffix.size());
    }
    return name;
}

// Returns 0 for a miss, which the callers here read as "no surface known".
template <std::size_t N>
int Lookup(const std::array<NamedCode, N>& table, std::string_view name) {
    const std::string_view base = BaseName(name);
    for (const NamedCode& entry : table) {
        if (SameLetters(entry.name, base)) {
            return static_cast<int>(entry.code);
        }
    }
    // Each miss is logged with the full name, suffix included, so an unlisted material logs again
    // on every probe that meets it.
    PlatformLog::Write(
        "\xEC\xA7\x80\xEC\x97\xAD\xEC\x86\x8D\xEC\x84\xB1 \xEC\xB2\xB4\xED\x81\xAC : " +
        std::string(name));
    return 0;
}

bool IsTerrainTag(std::string_view tag) {
    for (std::string_view t : kTerrainTags) {
        if (tag == t) {
            return true;
        }
    }
    return false;
}

// The mode is read afresh on each call, so a mode change switches the name table at the next hit.
bool GateBallMode() {
    const int mode = _GolfLib::GolfDocment::gPlay.GetGameMode();
    return mode == static_cast<int>(_GolfLib::_GAME_MODE::GATEBALL_PRACTICE1) ||
           mode == static_cast<int>(_GolfLib::_GAME_MODE::GATEBALL_COURT1) ||
           mode == static_cast<int>(_GolfLib::_GAME_MODE::GATEBALL_COURT2);
}

// The material the renderer draws a mesh-collider hit with, found the way the hole designer's
// tools lay it out: the hit triangle's three vertex indices, then the first sub-mesh holding
// the same three in the same order. `subMesh` is -1 when the triangle is in none; `renderer`
// is null when the object has no renderer with a first material.
struct TriangleMaterial {
    const Renderer* renderer = nullptr;
    int subMesh = -1;
};

// That answer for every triangle of a mesh (entries 3i .. 3i + 2 of its whole triangle list,
// every sub-mesh in order), worked out once per mesh geometry, so a probe is one look-up.
class TriangleSubMeshIndex {
  public:
    // The first sub-mesh holding triangle `triangle`'s corners in order, -1 when none or when
    // the index is outside the mesh.
    static int SubMeshOf(const std::shared_ptr<Mesh>& mesh, int triangle) {
        const std::vector<int>& index = For(mesh);
        return triangle >= 0 && static_cast<std::size_t>(triangle) < index.size()
                   ? index[static_cast<std::size_t>(triangle)]
                   : -1;
    }

  private:
    // The map is keyed by address, which a new mesh may reuse after an old one is gone. The weak
    // pointer tells the two apart, and the revision tells when the same mesh has changed geometry.
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        std::uint64_t revision = 0;
        std::vector<int> subMeshOf;
    };
    // Depends on the order of the corners, in line with the array comparison: (1, 2, 3) and (3, 1,
    // 2) are different keys.
    struct CornersHash {
        std::size_t operator()(const std::array<int, 3>& c) const {
            std::uint64_t h = 1469598103934665603ull;
            for (int v : c) {
                h = (h ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
            }
            return static_cast<std::size_t>(h);
        }
    };

    // Returns the cached list, rebuilding it when the mesh or its revision differs. The reference
    // points into the cache, so it must be read before another call can rebuild or erase the
    // entry, as SubMeshOf does.
    static const std::vector<int>& For(const std::shared_ptr<Mesh>& mesh) {
        // Terrain queries run on the main thread only, as the scenes they look at.
        static std::unordered_map<const Mesh*, Entry> entries;
        auto it = entries.find(mesh.get());
        // An expired weak pointer locks to null, which never equals the live mesh asked for.
        if (it != entries.end() && it->second.mesh.lock() == mesh &&
            it->second.revision == mesh->revision()) {
            return it->second.subMeshOf;
        }
        // Entries of destroyed meshes are dropped only once the cache holds more than 64; those of
        // living meshes stay, so it may grow beyond that. This runs before the reference below is
        // taken, so the erase cannot invalidate it.
        if (entries.size() > 64) {
            std::erase_if(entries, [](const auto& kv) { return kv.second.mesh.expired(); });
        }
        // A stale entry under the same address is reused, and all three of its fields are
        // overwritten.
        Entry& entry = entries[mesh.get()];
        entry.mesh = mesh;
        entry.revision = mesh->revision();
        entry.subMeshOf = Build(*mesh);
        return entry.subMeshOf;
    }

    // The first pass notes the first sub-mesh for each corner triple, the second writes one answer
    // per triangle in mesh order. If sub-meshes 0 and 1 each hold only (4, 5, 6), the result is
    // {0, 0}, so a hit on triangle 1 reports sub-mesh 0.
    static std::vector<int> Build(const Mesh& mesh) {
        std::unordered_map<std::array<int, 3>, int, CornersHash> first;
        std::vector<int> out;
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const std::vector<int>& list = mesh.GetTriangles(s);
            for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
                // emplace leaves an existing key alone, which is what makes the first sub-mesh
                // win.
                first.emplace(std::array<int, 3>{list[i], list[i + 1], list[i + 2]}, s);
            }
        }
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const std::vector<int>& list = mesh.GetTriangles(s);
            for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
                // The key is present because the first pass walked the same lists; each triangle
                // must add one element to keep the positions equal to triangle indices.
                out.push_back(first.at({list[i], list[i + 1], list[i + 2]}));
            }
        }
        return out;
    }
};

// None means no mesh collider or no renderer with a first material. A result with subMesh -1 means
// the triangle could not be placed; both callers in this file treat the two cases alike.
std::optional<TriangleMaterial> FindTriangleMaterial(const RaycastHit& hit) {
    // The cast gives null for other collider shapes and for a hit without a collider.
    auto* collider = dynamic_cast<MeshCollider*>(hit.collider);
    if (collider == nullptr) {
        return std::nullopt;
    }
    TriangleMaterial out;
    out.renderer = collider->GetComponent<Renderer>();
    if (out.renderer == nullptr || out.renderer->sharedMaterial() == nullptr) {
        return std::nullopt;
    }
    const std::shared_ptr<Mesh> mesh = collider->effectiveMesh();
    if (mesh == nullptr || hit.triangleIndex < 0) {
        return out;
    }
    out.subMesh = TriangleSubMeshIndex::SubMeshOf(mesh, hit.triangleIndex);
    return out;
}

// Sets m_Return, the flag that separates a real surface from an empty record.
GolfArea Found(const RaycastHit& hit, int area) {
    GolfArea a;
    a.m_Return = true;
    a.m_Pos = hit.point;
    a.m_Area = area;
    a.m_Normal = hit.normal;
    return a;
}

// The highest of the records, compared strictly so that the first of equal heights wins.
std::optional<GolfArea> Highest(const std::vector<GolfArea>& records) {
    if (records.empty()) {
        return std::nullopt;
    }
    const GolfArea* best = nullptr;
    float height = kLowest;
    // m_Return is not checked here, so records without a surface have to be filtered out
    // beforehand.
    for (const GolfArea& r : records) {
        if (r.m_Pos.y > height) {
            height = r.m_Pos.y;
            best = &r;
        }
    }
    // The fallback covers heights that never compare greater, such as NaN.
    return best != nullptr ? *best : records.front();
}

// Folds the road, bunker and stone variants into plain OB and keeps water, hazard and OB_OUT
// distinct; 0 means the area is not out of bounds.
int OutOfBoundsOverride(int area) {
    switch (static_cast<_GOLF_AREA>(area)) {
        case _GOLF_AREA::OB:
        case _GOLF_AREA::OB_ROAD:
        case _GOLF_AREA::OB_BUNKER:
        case _GOLF_AREA::OB_STONE:
            return static_cast<int>(_GOLF_AREA::OB);
        case _GOLF_AREA::OB_WATER:
            return static_cast<int>(_GOLF_AREA::OB_WATER);
        case _GOLF_AREA::OB_HAZARD:
            return static_cast<int>(_GOLF_AREA::OB_HAZARD);
        case _GOLF_AREA::OB_OUT:
            return static_cast<int>(_GOLF_AREA::OB_OUT);
        default:
            return 0;
    }
}

// Chooses which tags count and which area is reported: WATER for the first rule, NO for the other
// two.
enum class TagRule { Water, Land, WaterLand };

std::optional<GolfArea> TagHit(const RaycastHit& hit, TagRule rule) {
    const bool water = hit.tag == "WATER";
    const bool land = hit.tag == "LAND";
    const bool counts = rule == TagRule::Water  ? water
                        : rule == TagRule::Land ? land
                                                : (water || land);
    if (!counts) {
        return std::nullopt;
    }
    return Found(hit,
                 static_cast<int>(rule == TagRule::Water ? _GOLF_AREA::WATER : _GOLF_AREA::NO));
}

// Tests every hit on the ray, then keeps the highest, so the order in which the hits arrive
// matters only between equal heights.
std::optional<GolfArea> TagQuery(const Vector3& pos, const Vector3& dir, TagRule rule) {
    std::vector<GolfArea> records;
    for (const RaycastHit& hit : Physics::RaycastAll(pos, dir, GolfFunction_Terrain::kRayLength)) {
        if (auto r = TagHit(hit, rule)) {
            records.push_back(*r);
        }
    }
    return Highest(records);
}

}  // namespace

std::optional<GolfArea> GolfFunction_Terrain::RayPosDir_GetArea(const Vector3& pos) const {
    return RayPosDir_GetArea(pos, Vector3::down());
}

// Classifies all hits, picks the highest surface, then applies the out-of-bounds rule to its area.
std::optional<GolfArea> GolfFunction_Terrain::RayPosDir_GetArea(const Vector3& pos,
                                                                const Vector3& dir) const {
    std::vector<GolfArea> results;
    for (const RaycastHit& hit : Physics::RaycastAll(pos, dir, kRayLength)) {
        if (auto r = RayPosDir_GetAreaEx(hit)) {
            results.push_back(*r);
        }
    }
    // A lone record is returned unchanged, so a single OB_ROAD hit keeps that code, while among
    // several records the override below turns it into OB.
    if (results.size() <= 1) {
        return results.empty() ? std::nullopt : std::optional<GolfArea>(results.front());
    }
    // Only records that found a surface compete for the highest point: a record without one
    // has no point of its own (its origin would beat every surface below height 0).
    std::vector<GolfArea> surfaces;
    for (const GolfArea& r : results) {
        if (r.m_Return) {
            surfaces.push_back(r);
        }
    }
    // When no record has a surface the first one is passed on, and its false m_Return tells the
    // caller so.
    GolfArea chosen = surfaces.empty() ? results.front() : *Highest(surfaces);
    // Any out-of-bounds surface along the ray makes the point out of bounds; OB_OUT wins over
    // the others, else the last one met decides.
    int override = 0;
    for (const GolfArea& r : results) {
        const int o = OutOfBoundsOverride(r.m_Area);
        if (o != 0 && override != static_cast<int>(_GOLF_AREA::OB_OUT)) {
            override = o;
        }
    }
    // Only the area changes; point and normal stay those of the highest surface. With GREEN at
    // height 12 and OB at height 10 the answer is the point at 12 with area OB.
    if (override != 0) {
        chosen.m_Area = override;
    }
    return chosen;
}

// The two failures differ: none drops the hit from the query, while an empty record stays in it
// with m_Return false.
std::optional<GolfArea> GolfFunction_Terrain::RayPosDir_GetAreaEx(const RaycastHit& hit) const {
    if (!IsTerrainTag(hit.tag)) {
        return std::nullopt;
    }
    const std::optional<TriangleMaterial> tm = FindTriangleMaterial(hit);
    if (!tm || tm->subMesh < 0) {
        return std::nullopt;
    }
    const GolfArea empty;
    const auto& slots = tm->renderer->sharedMaterials();
    const auto s = static_cast<std::size_t>(tm->subMesh);
    // The renderer may have fewer material slots than the mesh has sub-meshes. This returns before
    // the WATER fallback, so even a water collider gives an empty record here.
    if (s >= slots.size()) {
        return empty;
    }
    // A null slot still goes through the look-up, so the WATER fallback below can apply to it.
    const std::string name = slots[s] != nullptr ? slots[s]->name() : std::string();
    const int code =
        GateBallMode() ? GetSurface_MaterialsName2(name) : GetSurface_MaterialsName(name);
    if (code != 0) {
        return Found(hit, code);
    }
    // Only the plain WATER tag has this fallback; an unlisted material on an OB_WATER or OB_HAZARD
    // collider gives an empty record.
    if (hit.tag == "WATER") {
        return Found(hit, static_cast<int>(_GOLF_AREA::WATER));
    }
    return empty;
}

int GolfFunction_Terrain::GetSurface_MaterialsName(std::string_view name) const {
    return Lookup(kGolfTable, name);
}

int GolfFunction_Terrain::GetSurface_MaterialsName2(std::string_view name) const {
    return Lookup(kGateBallTable, name);
}

std::optional<GolfArea> GolfFunction_Terrain::RayPosDir_Water(const Vector3& pos) const {
    return RayPosDir_Water(pos, Vector3::down());
}
std::optional<GolfArea> GolfFunction_Terrain::RayPosDir_Water(const Vector3& pos,
                                                              const Vector3& dir) const {
    return TagQuery(pos, dir, TagRule::Water);
}
std::optional<GolfArea> GolfFunction_Terrain::RayPosDir_Land(const Vector3& pos) const {
    return RayPosDir_Land(pos, Vector3::down());
}
std::optional<GolfArea> GolfFunction_Terrain::RayPosDir_Land(const Vector3& pos,
                                                             const Vector3& dir) const {
    return TagQuery(pos, dir, TagRule::Land);
}
std::optional<GolfArea> GolfFunction_Terrain::RayPosDir_WaterLand(const Vector3& pos) const {
    return RayPosDir_WaterLand(pos, Vector3::down());
}
std::optional<GolfArea> GolfFunction_Terrain::RayPosDir_WaterLand(const Vector3& pos,
                                                                  const Vector3& dir) const {
    return TagQuery(pos, dir, TagRule::WaterLand);
}
// The three Hit forms apply the tag rules to a hit the caller already has, without casting a ray
// or comparing heights.
std::optional<GolfArea> GolfFunction_Terrain::RayPosDir_WaterHit(const RaycastHit& hit) const {
    return TagHit(hit, TagRule::Water);
}
std::optional<GolfArea> GolfFunction_Terrain::RayPosDir_LandHit(const RaycastHit& hit) const {
    return TagHit(hit, TagRule::Land);
}
std::optional<GolfArea> GolfFunction_Terrain::RayPosDir_WaterLandHit(const RaycastHit& hit) const {
    return TagHit(hit, TagRule::WaterLand);
}

// Takes the first usable hit in the order RaycastAll gives them, not the highest, and reads the
// golf table in every game mode. A usable hit whose name is not in the table ends the search with
// 0.
int GolfFunction_Terrain::GetSurface_RayPosDir(const Vector3& pos, const Vector3& dir) const {
    for (const RaycastHit& hit : Physics::RaycastAll(pos, dir, kRayLength)) {
        if (hit.tag != "LAND") {
            continue;
        }
        const std::optional<TriangleMaterial> tm = FindTriangleMaterial(hit);
        if (!tm || tm->subMesh < 0) {
            continue;
        }
        const auto& slots = tm->renderer->sharedMaterials();
        const auto s = static_cast<std::size_t>(tm->subMesh);
        // Unlike RayPosDir_GetAreaEx, a missing slot or material here moves on to the next hit.
        if (s >= slots.size() || slots[s] == nullptr) {
            continue;
        }
        return GetSurface_MaterialsName(slots[s]->name());
    }
    return 0;
}

// With terrain at height 12.0 under the marker the cup lies at 11.85; without a surface the marker
// position is returned unlowered.
Vector3 GolfFunction_Terrain::HoleCup_SearchPos(const Vector3& p) const {
    const std::optional<GolfArea> a = RayPos_Ground(p);
    if (a && a->m_Return) {
        return {a->m_Pos.x, a->m_Pos.y - kCupDepth, a->m_Pos.z};
    }
    return p;
}

Vector3 GolfFunction_Terrain::HoleCup_SearchAverage(const Vector3& p) const {
    // The probe height is already added here, so the loop calls RayPosDir_GetArea rather than
    // RayPos_Ground, which would add it a second time.
    const float top = p.y + kProbeHeight;
    const std::array<Vector3, 4> probes = {
        Vector3{p.x + kCupRimDistance, top, p.z}, Vector3{p.x - kCupRimDistance, top, p.z},
        Vector3{p.x, top, p.z + kCupRimDistance}, Vector3{p.x, top, p.z - kCupRimDistance}};
    float sum = 0.0f;
    int count = 0;
    for (const Vector3& from : probes) {
        const std::optional<GolfArea> a = RayPosDir_GetArea(from);
        if (a && a->m_Return) {
            sum += a->m_Pos.y;
            ++count;
        }
    }
    if (count == 0) {
        return p;
    }
    // Divides by the probes that hit, not by four: heights 10.0 and 10.2 with two misses give
    // 10.1.
    return {p.x, sum / static_cast<float>(count), p.z};
}

}  // namespace _GolfFunction
