#pragma once

#include <optional>
#include <string>
#include <utility>

namespace _GolfLib {

// One candidate of the stroke-play turn order: a slot and its sort key (none until set).
struct GolfUserOrder {
    int m_Slot = -1;
    std::optional<std::string> m_SortStr = std::nullopt;

    int GetSlot() const { return m_Slot; }
    void SetSlot(int slot) { m_Slot = slot; }
    const std::optional<std::string>& GetSortStr() const { return m_SortStr; }
    void SetSortStr(std::optional<std::string> key) { m_SortStr = std::move(key); }
};

}  // namespace _GolfLib
