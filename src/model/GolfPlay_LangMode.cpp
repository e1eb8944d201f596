/*
 * Keeps the language mode as a number on the first line of a text file in the data folder. When
 * the file is missing, loading takes the mode from the system language and writes the file at
 * once, so later loads read it back. Otherwise the first line goes through a strict integer parse
 * and then a range check. A blank or unreadable line leaves the mode in memory untouched, while a
 * garbled or out-of-range one gives English.
 */
#include <optional>
#include <string_view>

#include "model/GolfDocment.h"
#include "model/GolfPlay.h"
#include "platform/os/AppPaths.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformInfo.h"

namespace _GolfLib {

namespace {

// A decimal integer with optional blanks and sign; none for anything else (or out of int range).
std::optional<int> ParseLanguage(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // A non-blank character is known to exist by now, so the backward search finds one too and
    // front() below has a character to read.
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A lone sign is empty here and is refused. At most nine digits, leading zeros included, keep
    // the value within 999999999, so the loop below cannot overflow a 32-bit int.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\v\f\r") == std::string_view::npos;
}

}  // namespace

std::string GolfPlay::LangMode_FileName() {
    return AppPaths::DataFolder() + "/LangMode.txt";
}

void GolfPlay::LangMode_FileLoad(_COMPILE_COMPANY company, _COMPILE_LANGUAGE languageSet) {
    const std::string path = LangMode_FileName();
    if (!FileSystem::Exists(path)) {
        m_LangMode = LangMode_Base(company, languageSet);
        // The result is not needed: if the write fails, the mode stays in memory and the next load
        // without a file asks the system again.
        LangMode_FileSave();
        return;
    }
    // Only the first line counts, so only so much is read whatever the file holds.
    const auto line = FileSystem::ReadFirstLine(path, FileSystem::kMaxLineBytes);
    if (!line || IsBlank(*line)) {
        return;
    }
    // A garbled number counts as a language outside 0 to 4.
    m_LangMode = LangMode_BaseChange(languageSet, ParseLanguage(*line).value_or(-1));
}

bool GolfPlay::LangMode_FileSave() const {
    FileSystem::CreateDirectories(AppPaths::DataFolder());
    const std::string path = LangMode_FileName();
    if (!AtomicFile::WriteText(path, std::to_string(static_cast<int>(m_LangMode)) + "\n")) {
        GolfDocment::gSaveNotice.Failed("Language", path);
        return false;
    }
    return true;
}

_LANG_MODE GolfPlay::LangMode_Base(_COMPILE_COMPANY /*company*/,
                                   _COMPILE_LANGUAGE /*languageSet*/) {
    switch (PlatformInfo::Language()) {
        case SystemLanguage::ChineseSimplified:
            return _LANG_MODE::CHINA;
        case SystemLanguage::Japanese:
            return _LANG_MODE::JAPAN;
        case SystemLanguage::Korean:
            return _LANG_MODE::KOREA;
        case SystemLanguage::ChineseTraditional:
            return _LANG_MODE::TAIWAN;
        case SystemLanguage::English:
        case SystemLanguage::Other:
            break;
    }
    return _LANG_MODE::ENGLISH;
}

_LANG_MODE GolfPlay::LangMode_BaseChange(_COMPILE_LANGUAGE /*languageSet*/, int language) {
    // The range check comes before the cast, so a stray number never becomes an enum value: "+3"
    // gives mode 3, "7" gives English.
    return language >= 0 && language <= 4 ? static_cast<_LANG_MODE>(language) : _LANG_MODE::ENGLISH;
}

}  // namespace _GolfLib
