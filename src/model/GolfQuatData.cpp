/*
 * Fills one motion sample in stages: three setters store the address, previous and current poses,
 * and two further steps derive differences from them. SetMove reads the previous and current poses
 * and SetReadyInfo the address and current ones, so those must be set first.
 */
#include "model/GolfQuatData.h"

#include "platform/core/EulerWrap.h"

namespace _GolfLib {

void GolfQuatData::SetReady(const Quaternion& q, const Vector3& pitchYawRoll, const Vector3& pos) {
    m_Ready_Quaternion = q;
    m_Ready_PitchYawRoll = pitchYawRoll;
    m_Ready_Pos = pos;
}

void GolfQuatData::SetPrev(const Quaternion& q, const Vector3& pitchYawRoll, const Vector3& pos) {
    m_Prev_Quaternion = q;
    m_Prev_PitchYawRoll = pitchYawRoll;
    m_Prev_Pos = pos;
}

void GolfQuatData::SetNext(const Quaternion& q, const Vector3& pitchYawRoll, const Vector3& pos) {
    m_Next_Quaternion = q;
    m_Next_PitchYawRoll = pitchYawRoll;
    m_Next_Pos = pos;
}

void GolfQuatData::SetMove(float referenceAngle) {
    // The turn is relative to the previous orientation: previous * move gives the current one
    // again.
    m_Move_Quaternion = Quaternion::Inverse(m_Prev_Quaternion) * m_Next_Quaternion;
    m_Move_Angle = Vector3::Angle(m_Prev_Pos, m_Next_Pos);
    m_Move_AngleRatio = referenceAngle == 0.0f ? 1.0f : m_Move_Angle / referenceAngle;
    // Going from 179 to -179 degrees subtracts to -358; the wrap makes it 2.
    m_Move_AngleNum = WrapAngles180Once(m_Next_PitchYawRoll - m_Prev_PitchYawRoll);
    m_Move_UpDown = m_Next_Pos.y - m_Prev_Pos.y;
}

void GolfQuatData::SetReadyInfo() {
    m_ReadyInfo_Angle = Vector3::Angle(m_Ready_Pos, m_Next_Pos);
    m_ReadyInfo_AngleNum = WrapAngles180Once(m_Next_PitchYawRoll - m_Ready_PitchYawRoll);
    m_ReadyInfo_Quaternion = Quaternion::Inverse(m_Ready_Quaternion) * m_Next_Quaternion;
}

void GolfQuatData::SetClear() {
    // Starting from a fresh sample means a newly added field is cleared unless it is copied below.
    GolfQuatData cleared(m_Slot);
    cleared.m_ShotNum = m_ShotNum;
    cleared.m_Ready_Vector4 = m_Ready_Vector4;
    cleared.m_Prev_Vector4 = m_Prev_Vector4;
    cleared.m_Next_Vector4 = m_Next_Vector4;
    *this = cleared;
}

}  // namespace _GolfLib
