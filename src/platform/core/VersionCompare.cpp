#include "platform/core/VersionCompare.h"

#include <cstddef>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int Sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// The part starting at pos: a run of digits or a run of anything else.
std::string_view PartAt(std::string_view text, std::size_t pos) {
    const bool digits = IsDigit(text[pos]);
    std::size_t end = pos;
    while (end < text.size() && IsDigit(text[end]) == digits) {
        ++end;
    }
    return text.substr(pos, end - pos);
}

// Digit runs by value, however long: leading zeros dropped, then the longer is larger, then
// digit by digit.
int CompareNumbers(std::string_view a, std::string_view b) {
    const auto strip = [](std::string_view s) {
        const auto first = s.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : s.substr(first);
    };
    a = strip(a);
    b = strip(b);
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return Sign(a.compare(b));
}

int CompareTexts(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(Lower(a[i]));
        const auto cb = static_cast<unsigned char>(Lower(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    // Same but for case: lower case first, at the first place the case differs.
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return a[i] > b[i] ? -1 : 1;  // 'a' > 'A' in ASCII, and 'a' comes first
        }
    }
    return 0;
}

}  // namespace

int VersionCompare::Compare(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const std::string_view pa = PartAt(a, i);
        const std::string_view pb = PartAt(b, j);
        const bool numbers = IsDigit(pa.front()) && IsDigit(pb.front());
        const int c = numbers ? CompareNumbers(pa, pb) : CompareTexts(pa, pb);
        if (c != 0) {
            return c;
        }
        i += pa.size();
        j += pb.size();
    }
    if (i < a.size()) {
        return 1;
    }
    if (j < b.size()) {
        return -1;
    }
    return 0;
}
