/*
 * Answers club model constants from one constant table and adds small independent helpers for a
 * green-speed factor, player colours, signed head angles and a file length. The club getters each
 * read a single field of the record that Row finds for the code, so an unknown code yields
 * fallback values and not an error. Nothing here changes shared state, so calls may come in any
 * order.
 */
#include <array>
#include <climits>
#include <filesystem>
#include <system_error>

#include "services/GolfUtil.h"

namespace _GolfLib {

namespace {

// One club's row of the swing and ball model constants.
struct ClubRow {
    // Search key, not an index: the codes have gaps, such as 1, 13, 15, 23.
    int m_Club;
    float m_ShaftSize;   // mm
    float m_AngleFront;  // degrees
    float m_AngleToBall;
    float m_SpinBackBase;
    float m_SpinBackRatio;
    float m_SpinSide;
    float m_SpinSideForce;
    float m_SpinSideMax;
    float m_BallToDist;
    float m_SmashFactor;
};

// Values are matched to ClubRow's fields by position alone, so reordering the fields without the
// columns would still compile and silently mix up the constants.
constexpr std::array<ClubRow, 13> kClubRows{{
    {1, 1143.0f, 12.0f, 9.266f, 2500.0f, 1.0f, 1.5f, 1.0f, 3000.0f, 1.08f, 1.47f},
    {13, 1111.25f, 13.0f, 8.379f, 2750.0f, 1.0f, 1.1f, 0.95f, 2600.0f, 1.05f, 1.47f},
    {15, 1085.85f, 15.0f, 7.469f, 3000.0f, 1.0f, 1.1f, 0.95f, 2400.0f, 1.07f, 1.47f},
    {23, 990.6f, 14.0f, 7.436f, 3500.0f, 1.0f, 0.98f, 0.8f, 2000.0f, 1.03f, 1.45f},
    {24, 977.9f, 16.0f, 7.406f, 4000.0f, 1.0f, 0.96f, 0.75f, 1900.0f, 1.03f, 1.45f},
    {25, 965.2f, 18.0f, 7.595f, 4500.0f, 1.0f, 0.94f, 0.7f, 1800.0f, 0.96f, 1.42f},
    {26, 952.5f, 20.0f, 7.12f, 5000.0f, 1.0f, 0.92f, 0.65f, 1700.0f, 1.0f, 1.39f},
    {27, 939.8f, 22.0f, 6.653f, 5500.0f, 1.0f, 0.9f, 0.6f, 1600.0f, 1.0f, 1.37f},
    {28, 927.1f, 24.0f, 6.468f, 6000.0f, 1.0f, 0.8f, 0.55f, 1500.0f, 0.97f, 1.35f},
    {29, 914.4f, 26.0f, 6.39f, 6500.0f, 1.0f, 0.7f, 0.5f, 1400.0f, 0.88f, 1.28f},
    {41, 908.05f, 32.0f, 5.589f, 7000.0f, 1.0f, 0.6f, 0.4f, 1300.0f, 0.94f, 1.28f},
    {42, 895.35f, 36.0f, 5.032f, 7500.0f, 1.0f, 0.6f, 0.35f, 1200.0f, 0.85f, 1.28f},
    {43, 889.0f, 40.0f, 5.13f, 8000.0f, 1.0f, 0.6f, 0.3f, 1100.0f, 0.86f, 1.28f},
}};
constexpr ClubRow kOtherRow{0, 863.6f, 0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f};

// The reference stays valid because both tables have static storage. Code 26 finds the row with
// loft 20; code 30 matches nothing and gets kOtherRow with loft 0.
const ClubRow& Row(int club) {
    for (const ClubRow& row : kClubRows) {
        if (row.m_Club == club) {
            return row;
        }
    }
    return kOtherRow;
}

// Byte values of the player name colours by slot.
constexpr std::array<std::array<int, 3>, 8> kNameColors{{
    {158, 245, 103},
    {242, 130, 253},
    {242, 152, 4},
    {25, 226, 247},
    {225, 12, 255},
    {241, 242, 43},
    {158, 245, 103},
    {163, 73, 0},
}};

}  // namespace

float GolfUtil::ClubShaftSize(int club) {
    return Row(club).m_ShaftSize;
}
float GolfUtil::ClubAngleFront(int club) {
    return Row(club).m_AngleFront;
}
float GolfUtil::ClubRatio_AngleToBall(int club) {
    return Row(club).m_AngleToBall;
}
float GolfUtil::ClubRatio_SpinBackBase(int club) {
    return Row(club).m_SpinBackBase;
}
float GolfUtil::ClubRatio_SpinBackRatio(int club) {
    return Row(club).m_SpinBackRatio;
}
float GolfUtil::ClubRatio_SpinSide(int club) {
    return Row(club).m_SpinSide;
}
float GolfUtil::ClubRatio_SpinSideForce(int club) {
    return Row(club).m_SpinSideForce;
}
float GolfUtil::ClubSpin_SideMax(int club) {
    return Row(club).m_SpinSideMax;
}
float GolfUtil::ClubRatio_BallToDist(int club) {
    return Row(club).m_BallToDist;
}
float GolfUtil::ClubRatio_SmashFactor(int club) {
    return Row(club).m_SmashFactor;
}

float GolfUtil::GreenSpeedFactor(int n) {
    if (n < 1 || n > 13) {
        return 1.0f;
    }
    // Setting 1 gives 0.55, 4 gives 1.0 (the same as out of range) and 13 gives 2.35.
    return 0.4f + 0.15f * static_cast<float>(n);
}

Color GolfUtil::PlayerNameColor(int slot) {
    // Checked while still signed, since a negative slot cast to size_t would become a huge index.
    if (slot < 0 || slot >= static_cast<int>(kNameColors.size())) {
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
    const auto& c = kNameColors[static_cast<std::size_t>(slot)];
    return {static_cast<float>(c[0]) / 255.0f, static_cast<float>(c[1]) / 255.0f,
            static_cast<float>(c[2]) / 255.0f, 1.0f};
}

float GolfUtil::ClubHeadAngle01(float x, float y, float z) {
    const Vector3 v = Quaternion::Euler(x, y, z) * Vector3::left();
    // Dropping y leaves only the heading in the ground plane. The angle is unsigned, so the side
    // of v.z supplies the sign, with exactly 0 taking the negative branch.
    const float a = Vector3::Angle({v.x, 0.0f, v.z}, Vector3::left());
    return v.z > 0.0f ? a : -a;
}

float GolfUtil::ClubHeadAngle02(float x, float y, float z) {
    // The order matters: forward lies on the z axis, so a z turn has no effect until the x turn
    // has tilted it away.
    Vector3 v = Quaternion::Euler(x, 0.0f, 0.0f) * Vector3::forward();
    v = Quaternion::Euler(0.0f, 0.0f, z) * v;
    v = Quaternion::Euler(0.0f, y, 0.0f) * v;
    const float a = Vector3::Angle({v.x, 0.0f, v.z}, Vector3::forward());
    return v.x > 0.0f ? a : -a;
}

int GolfUtil::FileSize(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return 0;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The file may vanish after the first check. A failed file_size returns the largest uintmax_t,
    // which would otherwise be reported as INT_MAX.
    if (error) {
        return 0;
    }
    return size >= static_cast<std::uintmax_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

}  // namespace _GolfLib
