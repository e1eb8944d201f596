#pragma once

namespace _GameLib {

// Result of a geometry query that answers one point or vector (2D queries fill x and y only).
// A failed query leaves every value 0.
struct GameRetPos {
    bool m_Ret = false;  // the query found a result; SetPos leaves it to the query
    float m_PosX = 0.0f;
    float m_PosY = 0.0f;
    float m_PosZ = 0.0f;
    float m_PosW = 0.0f;

    // Components not given are set to 0, so a shorter form never leaves an older value behind.
    void SetPos(float x) { SetPos(x, 0.0f, 0.0f, 0.0f); }
    void SetPos(float x, float y) { SetPos(x, y, 0.0f, 0.0f); }
    void SetPos(float x, float y, float z) { SetPos(x, y, z, 0.0f); }
    void SetPos(float x, float y, float z, float w) {
        m_PosX = x;
        m_PosY = y;
        m_PosZ = z;
        m_PosW = w;
    }
};

}  // namespace _GameLib
