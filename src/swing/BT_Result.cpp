#include "swing/BT_Result.h"

BT_Result::BT_Result(RandomSource& random) : m_Random(random) {}

void BT_Result::Set(GolfUser&) {
    m_CheckImpact = false;
    m_CheckRange = false;
}

void BT_Result::ShotData(GolfUser&) {}
