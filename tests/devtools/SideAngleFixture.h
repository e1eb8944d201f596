#pragma once

#include <Eigen/Geometry>
#include <sstream>
#include <string>
#include <string_view>

#include "model/GolfQuatData.h"
#include "services/GolfUtil.h"

// Ring samples with known poses for the laboratory tests, and Eigen as the second rotation
// implementation the expected values come from.
namespace side_fixture {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

inline Eigen::Quaterniond About(double degrees, const Eigen::Vector3d& axis) {
    return Eigen::Quaterniond(Eigen::AngleAxisd(degrees * kDeg, axis));
}

// Ry Rx Rz about fixed axes.
inline Eigen::Quaterniond EigenEuler(double x, double y, double z) {
    return About(y, Eigen::Vector3d::UnitY()) * About(x, Eigen::Vector3d::UnitX()) *
           About(z, Eigen::Vector3d::UnitZ());
}

inline Eigen::Quaterniond ToEigen(const Quaternion& q) {
    return {q.w, q.x, q.y, q.z};
}

// A sample as the worker writes it: address and own pose from Euler angles, Euler angles as
// extracted and wrapped once, club directions the back vector turned, the relations filled.
inline _GolfLib::GolfQuatData MakeSample(const Vector3& ready, const Vector3& prev,
                                         const Vector3& next) {
    using _GolfLib::GolfUtil;
    _GolfLib::GolfQuatData s;
    const auto pose = [](const Vector3& e, Quaternion& q, Vector3& pyr, Vector3& pos) {
        q = Quaternion::Euler(e);
        pyr = GolfUtil::Angle_EulerSigned(q);
        pos = GolfUtil::Angle_QuaternionPos(q);
    };
    Quaternion q;
    Vector3 pyr;
    Vector3 pos;
    pose(ready, q, pyr, pos);
    s.SetReady(q, pyr, pos);
    s.m_Ready_Vector4 = {q.x, q.y, q.z, q.w};
    pose(prev, q, pyr, pos);
    s.SetPrev(q, pyr, pos);
    s.m_Prev_PosEx = pos;
    pose(next, q, pyr, pos);
    s.SetNext(q, pyr, pos);
    s.m_Next_PosEx = pos;
    s.m_Next_Vector4 = {q.x, q.y, q.z, q.w};
    s.SetMove(0.0f);
    s.SetReadyInfo();
    return s;
}

// The angles of a printed triple "z<sep>x<sep>y" after a head, as (x, y, z).
inline Vector3 ParseTriple(const std::string& line, std::string_view head, std::string_view sep) {
    std::string rest = line.substr(head.size());
    float v[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::size_t cut = rest.find(sep);
        v[i] = std::stof(rest.substr(0, cut));
        rest = cut == std::string::npos ? std::string() : rest.substr(cut + sep.size());
    }
    return {v[1], v[2], v[0]};
}

}  // namespace side_fixture
