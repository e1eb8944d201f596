/*
 * Gives checked access to the user's options and lays out the mini putting games. The per-club
 * getters and setters test table and slot with GoodSlot, then pick one of five separate member
 * arrays through a local array of pointers. The unit, sound and video getters clamp on each read
 * and leave the stored field as it is, so code that reads a field directly may see an out-of-range
 * value. Both random layouts go through LayOut, which fills only the first three holes.
 */
#include "model/GolfOption.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/os/AppPaths.h"

namespace _GolfLib {

namespace {

// Both limits are 5, so swapped arguments go unnoticed: (1, 4) and (4, 1) both pass but name
// different entries.
bool GoodSlot(int table, int clubSlot) {
    return table >= 0 && table < GolfOption::kTableCount && clubSlot >= 0 &&
           clubSlot < GolfOption::kClubSlots;
}

// One hole of a random mini-game layout: slope ranges (degrees), base distance (m), points.
struct MiniHole {
    float xMin;
    float xMax;
    float yMin;
    float yMax;
    float distance;
    int score;
};

constexpr float kDistanceJitter = 0.2f;  // m, either way

// Takes nine random draws per call, three for each hole; the points are fixed. The target arrays
// have ten entries, and those from index 3 on are not written.
void LayOut(const std::array<MiniHole, 3>& holes,
            std::array<Vector2, GolfOption::kMiniGameHoles>& slopes,
            std::array<float, GolfOption::kMiniGameHoles>& distances,
            std::array<int, GolfOption::kMiniGameHoles>& scores) {
    // Draws go hole by hole: x, then y, then the distance.
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const MiniHole& h = holes[i];
        const float x = Random::Range(h.xMin, h.xMax);
        const float y = Random::Range(h.yMin, h.yMax);
        slopes[i] = {x, y};
        // A base of 2.5 m gives a hole between 2.3 and 2.7 m away.
        distances[i] = h.distance + Random::Range(-kDistanceJitter, kDistanceJitter);
        scores[i] = h.score;
    }
}

}  // namespace

// The path is fixed at construction from the folder AppPaths reports at that moment.
GolfOption::GolfOption() : m_FileName(AppPaths::DataFolder() + "/Option.txt") {
    MiniGame_PutHoleIn_Clear();
}

int GolfOption::BlueTooth_GetPlaySenNum(int table, int clubSlot) const {
    if (!GoodSlot(table, clubSlot)) {
        return 0;
    }
    // The position in this list is the table number, so the order must stay 0 to 4: table 3, slot
    // 4 reads m_BlueTooth_PlaySenNum3[4].
    const std::array<const std::array<int, kClubSlots>*, kTableCount> tables = {
        &m_BlueTooth_PlaySenNum0, &m_BlueTooth_PlaySenNum1, &m_BlueTooth_PlaySenNum2,
        &m_BlueTooth_PlaySenNum3, &m_BlueTooth_PlaySenNum4};
    return (*tables[table])[clubSlot];
}

void GolfOption::BlueTooth_SetPlaySenNum(int table, int clubSlot, int sensorNum) {
    if (!GoodSlot(table, clubSlot)) {
        return;
    }
    // Pointers to non-const arrays, so that the write below lands in the member itself.
    const std::array<std::array<int, kClubSlots>*, kTableCount> tables = {
        &m_BlueTooth_PlaySenNum0, &m_BlueTooth_PlaySenNum1, &m_BlueTooth_PlaySenNum2,
        &m_BlueTooth_PlaySenNum3, &m_BlueTooth_PlaySenNum4};
    (*tables[table])[clubSlot] = sensorNum;
}

int GolfOption::HitMode_GetPlayHit(int table, int clubSlot) const {
    if (!GoodSlot(table, clubSlot)) {
        return 0;
    }
    // Must hold pointers: std::atomic cannot be copied, so an array of the tables themselves would
    // not compile.
    const std::array<const std::array<std::atomic<int>, kClubSlots>*, kTableCount> tables = {
        &m_HitMode_PlayHit0, &m_HitMode_PlayHit1, &m_HitMode_PlayHit2, &m_HitMode_PlayHit3,
        &m_HitMode_PlayHit4};
    return (*tables[table])[clubSlot].load();
}

void GolfOption::HitMode_SetPlayHit(int table, int clubSlot, int hitMode) {
    if (!GoodSlot(table, clubSlot)) {
        return;
    }
    const std::array<std::array<std::atomic<int>, kClubSlots>*, kTableCount> tables = {
        &m_HitMode_PlayHit0, &m_HitMode_PlayHit1, &m_HitMode_PlayHit2, &m_HitMode_PlayHit3,
        &m_HitMode_PlayHit4};
    (*tables[table])[clubSlot] = hitMode;
}

// Makes 25 separate atomic stores, so another thread reading meanwhile can find some entries new
// and others still old.
void GolfOption::HitMode_SetPlayHitAll(int hitMode) {
    for (int table = 0; table < kTableCount; ++table) {
        for (int slot = 0; slot < kClubSlots; ++slot) {
            HitMode_SetPlayHit(table, slot, hitMode);
        }
    }
}

// Resets all ten holes. Called before MiniGame_PutHoleIn_SetRandom it leaves holes 3 to 9 at zero;
// called after, it wipes the new layout.
void GolfOption::MiniGame_PutHoleIn_Clear() {
    m_MiniGame_PutHoleIn_TerrainAng.fill(Vector2::zero());
    m_MiniGame_PutHoleIn_HoleDist.fill(0.0f);
    m_MiniGame_PutHoleIn_HoleScore.fill(0);
}

void GolfOption::MiniGame_PutLong_Clear() {
    m_MiniGame_PutLong_TerrainAng.fill(Vector2::zero());
    m_MiniGame_PutLong_HoleDist.fill(0.0f);
    m_MiniGame_PutLong_HoleScore.fill(0);
}

void GolfOption::MiniGame_PutHoleIn_SetRandom() {
    // The second hole's y range lies wholly above zero and the third's wholly below, so these two
    // slope opposite ways in y.
    constexpr std::array<MiniHole, 3> kHoles = {{
        {-1.0f, 1.0f, -1.0f, 1.0f, 2.5f, 100},
        {-2.0f, 2.0f, 1.0f, 2.5f, 4.5f, 200},
        {-2.0f, 2.0f, -2.5f, -0.5f, 6.5f, 300},
    }};
    LayOut(kHoles, m_MiniGame_PutHoleIn_TerrainAng, m_MiniGame_PutHoleIn_HoleDist,
           m_MiniGame_PutHoleIn_HoleScore);
}

void GolfOption::MiniGame_PutLong_SetRandom() {
    // Slopes and points match the short game; only the base distances differ, by 8, 11 and 14 m.
    constexpr std::array<MiniHole, 3> kHoles = {{
        {-1.0f, 1.0f, -1.0f, 1.0f, 10.5f, 100},
        {-2.0f, 2.0f, 1.0f, 2.5f, 15.5f, 200},
        {-2.0f, 2.0f, -2.5f, -0.5f, 20.5f, 300},
    }};
    LayOut(kHoles, m_MiniGame_PutLong_TerrainAng, m_MiniGame_PutLong_HoleDist,
           m_MiniGame_PutLong_HoleScore);
}

int GolfOption::Unit_GetDist() const {
    // A stored 7 reads as 2 and a stored -3 as 0.
    return std::clamp(m_DistUnit, 0, 2);
}

int GolfOption::Unit_GetSpeedBall() const {
    // The upper limit is 3 here because speeds have four unit codes, distances three.
    return std::clamp(m_SpeedUnit_Ball, 0, 3);
}

int GolfOption::Unit_GetSpeedClub() const {
    return std::clamp(m_SpeedUnit_Club, 0, 3);
}

int GolfOption::Unit_GetSpeedWind() const {
    return std::clamp(m_SpeedUnit_Wind, 0, 3);
}

int GolfOption::Sound_GetLevelBack() const {
    return std::clamp(m_Sound_Back, 0, 10);
}

int GolfOption::Sound_GetLevelVoice() const {
    return std::clamp(m_Sound_Voice, 0, 10);
}

int GolfOption::Sound_GetLevelEffect() const {
    return std::clamp(m_Sound_Effect, 0, 10);
}

float GolfOption::Sound_GetVolumeBack() const {
    // Starts from the clamped level, so the volume stays within 0 to 1: a stored 15 gives 1.0, the
    // default 5 gives 0.5.
    return static_cast<float>(Sound_GetLevelBack()) * 0.1f;
}

float GolfOption::Sound_GetVolumeVoice() const {
    return static_cast<float>(Sound_GetLevelVoice()) * 0.1f;
}

float GolfOption::Sound_GetVolumeEffect() const {
    return static_cast<float>(Sound_GetLevelEffect()) * 0.1f;
}

int GolfOption::Video_GetCamNum(int cameraCount) const {
    // Has to precede the clamp: with no camera the upper bound would be -1, below the lower one,
    // which std::clamp does not allow.
    if (cameraCount <= 0) {
        return -1;
    }
    // A stored index of 3 with two cameras gives 1. The field keeps 3, so that camera is chosen
    // again once four are present.
    return std::clamp(m_Video_CamNum, 0, cameraCount - 1);
}

int GolfOption::Video_GetLineType() const {
    // Any stored type above 3 shows as the box.
    return std::clamp(m_VideoLine_Type, 0, 3);
}

int GolfOption::Video_GetSpeed() const {
    // Values above 2 fall back to 2, which is also the default step.
    return std::clamp(m_Video_Speed, 0, 2);
}

}  // namespace _GolfLib
