/*
 * Splits settings text into lines and passes each key and value to the visitor, untrimmed.
 */
#include "platform/os/SettingsText.h"

#include <string>

#include "platform/core/Utf8.h"
#include "platform/os/FileSystem.h"

void SettingsText::ForEach(std::string_view text, const Visitor& visit) {
    for (const std::string& line : FileSystem::SplitLines(Utf8::SkipByteOrderMark(text))) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        const std::string_view whole(line);
        // "A=b=c" gives "A" and "b=c"; both views die with line, so a visitor must copy what it
        // keeps.
        visit(whole.substr(0, eq), whole.substr(eq + 1));
    }
}
