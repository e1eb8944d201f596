#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/core/Vector3.h"

namespace _GolfLib {

// A general result record: three slots of each kind whose meaning each user fixes (a sensor's
// name and address in m_Str1 and m_Str2, a copy pair of paths, a tee box's right and left
// corners in m_Pos1 and m_Pos2, an analysis candidate keyed by m_Pos1.x, a search result).
// Texts start as none, which is not the same as an empty text: a registry slot with no name
// differs from one whose name is "".
struct GolfReturn {
    bool m_Return = false;
    int m_Num1 = 0;
    int m_Num2 = 0;
    int m_Num3 = 0;
    Vector3 m_Pos1 = {};
    Vector3 m_Pos2 = {};
    Vector3 m_Pos3 = {};
    std::optional<std::string> m_Str1 = std::nullopt;
    std::optional<std::string> m_Str2 = std::nullopt;
    std::optional<std::string> m_Str3 = std::nullopt;
    // The distance and count slots are written directly by their users.
    float m_Dist1 = 0.0f;
    float m_Dist2 = 0.0f;
    float m_Dist3 = 0.0f;
    int m_Count1 = 0;
    int m_Count2 = 0;
    int m_Count3 = 0;

    bool GetReturn() const { return m_Return; }
    void SetReturn(bool value) { m_Return = value; }

    int GetNum1() const { return m_Num1; }
    int GetNum2() const { return m_Num2; }
    int GetNum3() const { return m_Num3; }
    void SetNum1(int value) { m_Num1 = value; }
    void SetNum2(int value) { m_Num2 = value; }
    void SetNum3(int value) { m_Num3 = value; }
    void SetNum(int num1, int num2, int num3);

    const Vector3& GetPos1() const { return m_Pos1; }
    const Vector3& GetPos2() const { return m_Pos2; }
    const Vector3& GetPos3() const { return m_Pos3; }
    void SetPos1(const Vector3& value) { m_Pos1 = value; }
    void SetPos2(const Vector3& value) { m_Pos2 = value; }
    void SetPos3(const Vector3& value) { m_Pos3 = value; }
    void SetPos(const Vector3& pos1, const Vector3& pos2, const Vector3& pos3);

    const std::optional<std::string>& GetStr1() const { return m_Str1; }
    const std::optional<std::string>& GetStr2() const { return m_Str2; }
    const std::optional<std::string>& GetStr3() const { return m_Str3; }
    void SetStr1(std::optional<std::string> value) { m_Str1 = std::move(value); }
    void SetStr2(std::optional<std::string> value) { m_Str2 = std::move(value); }
    void SetStr3(std::optional<std::string> value) { m_Str3 = std::move(value); }
    void SetStr(std::optional<std::string> str1, std::optional<std::string> str2,
                std::optional<std::string> str3);
};

}  // namespace _GolfLib
