// Feeds arbitrary bytes to the sensor registry's file reader as a file's content, and checks
// what it promises: at most one pair comes back, taken from the file's first two lines, and the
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
    // The pair is the file's first two lines after any byte-order marks, each without its LF or
    // CR LF end (the address line's end may be missing at the end of the file).
    const std::string text = info.BlueTooth_FileText();
    if (!text.empty()) {
        std::string_view rest = bytes;
        while (rest.starts_with("\xEF\xBB\xBF")) {
            rest.remove_prefix(3);
        }
        std::string expected;
        for (int line = 0; line < 2; ++line) {
            const std::size_t end = rest.find('\n');
            std::string_view head = rest.substr(0, end);
            if (head.ends_with('\r')) {
                head.remove_suffix(1);
            }
            expected.append(head);
            expected.push_back('\n');
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
        Check(text == expected);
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
