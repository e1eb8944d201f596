#pragma once

#include "model/GameRetPos.h"

namespace _GameLib {

// Result of a query with two answer points (a line meeting a circle or a sphere): the first
// point in the base fields, the second here.
struct GameRetPos2 : GameRetPos {
    float m_PosX2 = 0.0f;
    float m_PosY2 = 0.0f;
    float m_PosZ2 = 0.0f;
    float m_PosW2 = 0.0f;

    void SetPos2(float x) { SetPos2(x, 0.0f, 0.0f, 0.0f); }
    void SetPos2(float x, float y) { SetPos2(x, y, 0.0f, 0.0f); }
    void SetPos2(float x, float y, float z) { SetPos2(x, y, z, 0.0f); }
    void SetPos2(float x, float y, float z, float w) {
        m_PosX2 = x;
        m_PosY2 = y;
        m_PosZ2 = z;
        m_PosW2 = w;
    }
};

}  // namespace _GameLib
