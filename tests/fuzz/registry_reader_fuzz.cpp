// Feeds arbitrary bytes to the sensor registry's file reader as a file's content, and checks
// what it promises: at most one pair comes back, taken from the beginning of the file, and the
// saved text of what was read loads as the same registry.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/GolfSenInfo.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    _GolfLib::GolfSenInfo info;
    info.BlueTooth_SensorList_ADD("KEPT0001", "KE:PT");
    info.BlueTooth_FileLoadText(bytes);
    const auto& list = info.m_BlueTooth_SensorList;
    Check(list.size() <= 1);
    Check(info.m_AutoConnect_Active == !list.empty());
    // The pair is the file's beginning: name, line feed, address (its own line feed may be
    // missing at the end of the file).
    const std::string text = info.BlueTooth_FileText();
    if (!text.empty()) {
        const std::string_view pair = std::string_view(text).substr(0, text.size() - 1);
        Check(bytes.substr(0, pair.size()) == pair);
    }
    _GolfLib::GolfSenInfo again;
    again.BlueTooth_FileLoadText(text);
    Check(again.BlueTooth_FileText() == text);
    if (!list.empty()) {
        const std::string& name = list[0].m_Str1.value_or("");
        info.BlueTooth_CheckSensorName(name);
    }
    return 0;
}
