#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/GolfDocment.h"
#include "model/GolfQuatData.h"
#include "model/GolfSenData.h"
#include "model/GolfUser.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "swing/BT_Result.h"

namespace swing_test {

// A clean model, an analysis object on the document's motion record with a scriptable random
// source, and a ring whose samples a test writes one by one: Put marks a sample as written in
// this arming, so the forms see it; every other slot counts as missing.
class DriverRingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        _GolfLib::GolfDocment::Reset();
        Data().m_ShotCount = 7;
        m_Result = std::make_unique<BT_Result>(m_Random);
        m_Result->m_SenData = &Data();
        Club(1);
    }
    void TearDown() override {
        m_Result.reset();
        _GolfLib::GolfDocment::Reset();
    }

    static _GolfLib::GolfSenData& Data() { return _GolfLib::GolfDocment::m_SenData; }
    static _GolfLib::GolfUser& User() { return _GolfLib::GolfDocment::gUser.m_UserData[0]; }
    static _GolfLib::GolfOption& Option() { return _GolfLib::GolfDocment::gOption; }
    BT_Result& R() { return *m_Result; }

    // The club of the play ball and of the analysis.
    void Club(int club) {
        User().m_BallData.m_Club = club;
        m_Result->m_ClubNum = club;
        m_Result->m_ClubPutter = club == 51;
    }
    // The sample at a slot (brought into the ring), written in this arming.
    static _GolfLib::GolfQuatData& Put(int slot) {
        _GolfLib::GolfQuatData& s =
            *Data().Move_GetData(_GolfLib::GolfSenData::Move_GetRangeSlot(slot));
        s.m_ShotNum = Data().m_ShotCount;
        s.m_ShotState = 3;
        return s;
    }
    // A horizontal club step at `degrees` to a forward address direction: its line angle.
    static void Line(_GolfLib::GolfQuatData& s, float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        s.m_Ready_Pos = {0.0f, 0.0f, 1.0f};
        s.m_Prev_Pos = {};
        s.m_Next_Pos = {0.01f * std::sin(r), 0.0f, 0.01f * std::cos(r)};
    }
    // The rotation since the address of a roll alone.
    static void Roll(_GolfLib::GolfQuatData& s, float degrees) {
        s.m_ReadyInfo_Quaternion = Quaternion::Euler(0.0f, 0.0f, degrees);
    }

    // A face window around a key at a constant yaw: the roll at the key and at the samples
    // between, and the rolls ten samples before and after it.
    static void FaceWindow(int key, float before, float at, float after) {
        for (int k = -10; k <= 10; ++k) {
            Roll(Put(key + k), at);
        }
        Roll(Put(key - 10), before);
        Roll(Put(key + 10), after);
    }

    RandomSource m_Random{1};
    std::unique_ptr<BT_Result> m_Result;
};

}  // namespace swing_test
