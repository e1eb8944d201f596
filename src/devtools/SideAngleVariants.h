#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/GolfQuatData.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

// The thirteen side-angle formula variants of the laboratory's first page, by view type 0 to
// 12: each computes candidate side angles of the last swing from the impact sample and writes
// its own log lines from line 7 on, nothing else.
class SideAngleVariants {
  public:
    using Lines = std::array<std::string, 20>;
    static constexpr int kViewCount = 13;

    // What the variants read: the impact sample P, the worker's address pose, the virtual
    // address pitch, the play user's batting side and the samples at the impact slot - 1, + 0
    // and + 1 (null where the ring has none).
    struct Input {
        const _GolfLib::GolfQuatData& P;
        Vector3 m_Ready_PitchYawRoll = {};
        Quaternion m_Ready_QuaternionInverse = Quaternion::identity();
        float m_TestReadyAngle = 0.0f;  // degrees
        bool m_Batter_Right = true;
        std::array<const _GolfLib::GolfQuatData*, 3> m_Around{};
    };

    // The view's name as the page shows it; empty outside 0..12.
    static std::string_view ViewName(int view);
    // Runs the variant of the view type; nothing for any other value.
    static void Write(int view, Lines& lines, const Input& in);

    static void View00(Lines& lines, const Input& in);  // virtual difference
    static void View01(Lines& lines, const Input& in);  // point formula
    static void View02(Lines& lines, const Input& in);  // check by the address-relative angles
    static void View03(Lines& lines, const Input& in);  // test code 1
    static void View04(Lines& lines, const Input& in);  // the smaller by the line angle
    static void View05(Lines& lines, const Input& in);  // travel and club angle
    static void View06(Lines& lines, const Input& in);  // turned by its own angles
    static void View07(Lines& lines, const Input& in);  // address and impact levelled
    static void View08(Lines& lines, const Input& in);  // club-head formula 1
    static void View09(Lines& lines, const Input& in);  // raw quaternion values
    static void View10(Lines& lines, const Input& in);  // club-head formula 2
    static void View11(Lines& lines, const Input& in);  // one axis at a time
    static void View12(Lines& lines, const Input& in);  // drop the largest

    // The number texts of the laboratory pages: the value in the pattern, and a triple in the
    // order z, x, y, each in the pattern, joined by sep.
    static std::string Num(float v, std::string_view pattern = "0.00");
    static std::string Triple(const Vector3& v, std::string_view sep,
                              std::string_view pattern = "0.00");
    // Of exactly three values, the two kept after dropping the largest in magnitude (the first
    // of equal largest) and their mean when both lie on one side of 0, else their sum. False
    // for any other count.
    static bool DropLargest(const std::vector<float>& values, float& k0, float& k1, float& final);
};
