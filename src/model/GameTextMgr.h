#pragma once

#include <string>
#include <utility>
#include <vector>

namespace _GameLib {

// One line of a text list: the text and an index its writer chooses.
struct GameTextData {
    int m_Index = 0;  // chosen by the writer (the gateball referee always writes 0)
    int m_Type1 = 0;  // not used
    int m_Type2 = 0;  // not used
    std::string m_String;

    int GetIndex() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }
    const std::string& GetString() const { return m_String; }
    void SetString(std::string text) { m_String = std::move(text); }
};

// An ordered list of text lines with separator lines and a few working flags for its writer.
// The gateball play log is one: the referee fills it with the result lines of the latest
// judged shot, the result banner and the result list show them in order.
struct GameTextMgr {
    bool m_Check1 = false;  // the writer's own flag: the referee's separator of this judgement
    bool m_Check2 = false;  // not used apart from being cleared
    int m_Num1 = 0;         // not used apart from being cleared
    int m_Num2 = 0;         // not used apart from being cleared
    std::vector<GameTextData> m_List;  // oldest first

    // Empties the list; both flags false, both numbers 0.
    void Clear();
    void List_Clear() { Clear(); }
    void List_Add(int index, std::string text);
    // Separator lines with index 0: 39, 29 and 34 dashes.
    void List_LineAdd40();
    void List_LineAdd30();
    void List_LineAdd35();
    // The line at that position, none below 0 or past the last line.
    const GameTextData* List_GetSlot(int position) const;
    // The first line with that index, none when there is none.
    const GameTextData* List_GetIndex(int index) const;
};

}  // namespace _GameLib
