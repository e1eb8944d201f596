#pragma once

#include <string_view>

// Orders version texts (course-data versions, app versions). A text is cut into parts, each
// a run of digits or a run of other characters; parts are compared in turn, numerically when
// both are digit runs ("10" after "9"), else as text ignoring ASCII case, with a lower-case
// letter before its capital when nothing else differs. A text that is the beginning of the
// other comes first. So "1.0.10" is newer than "1.0.9", "2020-05" than "2020-04", and texts
// of the same width order as plain text does.
class VersionCompare {
  public:
    // -1 when a is older than b, 0 when they count as the same, 1 when a is newer.
    static int Compare(std::string_view a, std::string_view b);
};
