#include "services/GolfLangString.h"

namespace _GolfLib {

std::string GolfLangString::Select(int langMode, std::string_view english,
                                   std::span<const std::string_view> own, int firstMode) {
    // Compared in 64 bits so that no language mode, however far out, can wrap into the table.
    const long long index = static_cast<long long>(langMode) - firstMode;
    if (index < 0 || index >= static_cast<long long>(own.size())) {
        return std::string(english);
    }
    return std::string(own[static_cast<std::size_t>(index)]);
}

}  // namespace _GolfLib
