/*
 * Sets all three slots of one kind in a single call, overwriting each; texts arrive by value and
 * are moved into place, which saves a second copy.
 */
#include "model/GolfReturn.h"

namespace _GolfLib {

void GolfReturn::SetNum(int num1, int num2, int num3) {
    m_Num1 = num1;
    m_Num2 = num2;
    m_Num3 = num3;
}

void GolfReturn::SetPos(const Vector3& pos1, const Vector3& pos2, const Vector3& pos3) {
    m_Pos1 = pos1;
    m_Pos2 = pos2;
    m_Pos3 = pos3;
}

void GolfReturn::SetStr(std::optional<std::string> str1, std::optional<std::string> str2,
                        std::optional<std::string> str3) {
    m_Str1 = std::move(str1);
    m_Str2 = std::move(str2);
    m_Str3 = std::move(str3);
}

}  // namespace _GolfLib
