/*
 * Keeps the lines in one vector in the order they were added and finds them by position or by the
 * writer's index; the lookups return pointers into that vector, so a later add or clear can leave
 * them dangling.
 */
#include "model/GameTextMgr.h"

#include <algorithm>
#include <utility>

namespace _GameLib {

void GameTextMgr::Clear() {
    m_List.clear();
    m_Check1 = false;
    m_Check2 = false;
    m_Num1 = 0;
    m_Num2 = 0;
}

void GameTextMgr::List_Add(int index, std::string text) {
    GameTextData line;
    line.m_Index = index;
    line.m_String = std::move(text);
    m_List.push_back(std::move(line));
}

void GameTextMgr::List_LineAdd40() {
    List_Add(0, std::string(39, '-'));
}

void GameTextMgr::List_LineAdd30() {
    List_Add(0, std::string(29, '-'));
}

void GameTextMgr::List_LineAdd35() {
    List_Add(0, std::string(34, '-'));
}

const GameTextData* GameTextMgr::List_GetSlot(int position) const {
    if (position < 0 || position >= static_cast<int>(m_List.size())) {
        return nullptr;
    }
    return &m_List[static_cast<std::size_t>(position)];
}

// Searches from the oldest line, so the earliest of several equal indexes wins; index 0 also
// matches the separator lines.
const GameTextData* GameTextMgr::List_GetIndex(int index) const {
    const auto it = std::find_if(m_List.begin(), m_List.end(), [index](const GameTextData& line) {
        return line.m_Index == index;
    });
    return it != m_List.end() ? &*it : nullptr;
}

}  // namespace _GameLib
