#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

namespace _GolfLib {

// One motion sample of the ring: a club pose with its relation to the previous sample and to
// the address pose. Angles are degrees, positions unit club directions, 4-vectors the raw
// sample's components times 0.0001. The ring's samples are created once and reused; the worker
// writes them under the motion record's lock while a swing is armed.
struct GolfQuatData {
    int m_ShotNum = 0;             // the swing counter when the sample was written
    int m_ShotState = -1;          // the shot state when the sample was written; -1 an empty slot
    int m_Slot = 0;                // the sample's own ring index, fixed at construction
    Vector4 m_Ready_Vector4 = {};  // raw address sample
    Quaternion m_Ready_Quaternion = Quaternion::identity();  // club orientation at address
    Vector3 m_Ready_PitchYawRoll = {};
    Vector3 m_Ready_Pos = {};
    Vector4 m_Prev_Vector4 = {};
    Quaternion m_Prev_Quaternion = Quaternion::identity();  // the sample before this one
    Vector3 m_Prev_PitchYawRoll = {};
    Vector3 m_Prev_Pos = {};
    Vector3 m_Prev_PosEx = {};  // in the address-turned frame
    Vector4 m_Next_Vector4 = {};
    Quaternion m_Next_Quaternion = Quaternion::identity();  // this sample
    Vector3 m_Next_PitchYawRoll = {};
    Vector3 m_Next_Pos = {};
    Vector3 m_Next_PosEx = {};
    Quaternion m_Move_Quaternion = Quaternion::identity();  // previous to this sample
    float m_Move_Angle = 0.0f;          // club axis turn in this sample, degrees per 5 ms
    float m_Move_AngleRatio = 0.0f;     // m_Move_Angle over the reference step angle
    Vector3 m_Move_AngleNum = {};       // Euler difference to the previous sample, wrapped once
    float m_Move_UpDown = 0.0f;         // rise of the club direction
    float m_ReadyInfo_Angle = 0.0f;     // club axis angle away from the address direction
    Vector3 m_ReadyInfo_AngleNum = {};  // Euler difference to address
    Quaternion m_ReadyInfo_Quaternion = Quaternion::identity();  // rotation since the address
    Vector3 m_ReadyQuat_Angle = {};       // continuous address-relative Euler angles
    Vector3 m_ReadyQuat_AngleMove1 = {};  // their first difference
    Vector3 m_ReadyQuat_AngleMove2 = {};  // and second difference

    GolfQuatData() = default;
    explicit GolfQuatData(int slot) : m_Slot(slot) {}

    void SetReady(const Quaternion& q, const Vector3& pitchYawRoll, const Vector3& pos);
    void SetPrev(const Quaternion& q, const Vector3& pitchYawRoll, const Vector3& pos);
    void SetNext(const Quaternion& q, const Vector3& pitchYawRoll, const Vector3& pos);
    // The move fields from the previous and this sample; the ratio is against referenceAngle,
    // 1 when that is exactly 0.
    void SetMove(float referenceAngle);
    // The address-relative fields from the address and this sample.
    void SetReadyInfo();
    // Empties the sample: shot state -1, quaternions identity, vectors and angles zero. The
    // shot number, the slot and the three 4-vectors stay.
    void SetClear();
};

}  // namespace _GolfLib
