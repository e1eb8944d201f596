#include "platform/core/EulerWrap.h"
#include "services/GolfUtil.h"

namespace _GolfLib {

Vector3 GolfUtil::Angle_QuaternionMove(const Quaternion& q1, const Quaternion& q2) {
    return WrapAngles180Once((Quaternion::Inverse(q1) * q2).eulerAngles());
}

}  // namespace _GolfLib
