/*
 * Keeps two lists of sensors as name and address pairs, found by slot or by name, and stores the
 * registered ones as text with two lines per sensor. Saving writes the whole list, while loading
 * takes back the first pair only, once its lengths and characters pass the checks. The
 * auto-connect flag follows that list: a save sets it when the list has entries, a load when a
 * pair was accepted.
 */
#include "model/GolfSenInfo.h"

#include <fstream>

#include "model/GolfDocment.h"
#include "platform/core/Utf8.h"
#include "platform/os/AppPaths.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/PlatformLog.h"

namespace _GolfLib {

namespace {

// Enough for a byte-order mark and two lines of kMaxLineBytes with their CR LF ends: the reader
// looks no further.
constexpr std::size_t kMaxReadBytes = 3 + 2 * (GolfSenInfo::kMaxLineBytes + 2);

// The line up to `end` without the CR of a CR LF end.
std::string_view LineBefore(std::string_view text, std::size_t end) {
    // An `end` of npos is allowed: substr then takes the whole rest, which covers a last line
    // without a line feed.
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Valid UTF-8 without control characters: text that is safe to keep as one file line.
bool IsTextLine(std::string_view text) {
    // Text that sanitizing would change is refused rather than repaired, so a damaged name is
    // never stored under a different spelling.
    if (Utf8::Sanitize(text) != text) {
        return false;
    }
    for (const char32_t c : Utf8::Decode(text)) {
        if (IsControl(c)) {
            return false;
        }
    }
    return true;
}

// The result points into the vector, so adding a new entry to that list can leave it dangling; use
// it before the next add.
GolfReturn* FindName(std::vector<GolfReturn>& list, std::string_view name) {
    for (GolfReturn& entry : list) {
        // An entry without a name matches nothing, not even an empty name.
        if (entry.m_Str1.has_value() && *entry.m_Str1 == name) {
            return &entry;
        }
    }
    return nullptr;
}

GolfReturn* Slot(std::vector<GolfReturn>& list, int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(n)];
}

void Add(std::vector<GolfReturn>& list, const std::string& name, const std::string& address) {
    // The name is the key: a known sensor gets its new address in place and keeps its position, so
    // the list holds no second entry for it.
    if (GolfReturn* entry = FindName(list, name)) {
        entry->m_Str2 = address;
        return;
    }
    GolfReturn entry;
    entry.m_Str1 = name;
    entry.m_Str2 = address;
    list.push_back(std::move(entry));
}

}  // namespace

void GolfSenInfo::AutoConnect_Version() {
    m_AutoConnect_Version = PlatformInfo::Kind() == PlatformKind::Device;
}

void GolfSenInfo::AutoConnect_Clear() {
    m_AutoConnect_Show = false;
    m_AutoConnect_State = 0;
    m_AutoConnect_TimeNum = 0.0f;
    m_AutoConnect_TimeCount = 0;
    m_AutoConnect_Count = 0;
}

GolfReturn* GolfSenInfo::ScanResult_SensorList_GetSlot(int n) {
    return Slot(m_ScanResult_SensorList, n);
}

GolfReturn* GolfSenInfo::BlueTooth_SensorList_GetSlot(int n) {
    return Slot(m_BlueTooth_SensorList, n);
}

GolfReturn* GolfSenInfo::ScanResult_SensorList_GetName(std::string_view name) {
    return FindName(m_ScanResult_SensorList, name);
}

GolfReturn* GolfSenInfo::BlueTooth_SensorList_GetName(std::string_view name) {
    return FindName(m_BlueTooth_SensorList, name);
}

void GolfSenInfo::ScanResult_SensorList_ADD(const std::string& name, const std::string& address) {
    Add(m_ScanResult_SensorList, name, address);
}

void GolfSenInfo::BlueTooth_SensorList_ADD(const std::string& name, const std::string& address) {
    Add(m_BlueTooth_SensorList, name, address);
}

bool GolfSenInfo::BlueTooth_CheckSensorName(std::string_view name) const {
    // Empty text passes IsTextLine, so it is the length check, with a kNameLength above 0, that
    // keeps front() below from reading an empty name.
    if (!IsTextLine(name) || Utf8::Length(name) != kNameLength) {
        return false;
    }
    return m_NameLetters.find(name.front()) != std::string::npos;
}

std::string GolfSenInfo::BlueTooth_FileName() {
    // No separator is added here, so kFileName has to bring its own.
    return AppPaths::DataFolder() + std::string(kFileName);
}

std::string GolfSenInfo::BlueTooth_FileText() const {
    std::string text;
    for (const GolfReturn& entry : m_BlueTooth_SensorList) {
        // A missing text still writes its empty line; without it every later name and address
        // would shift by one line.
        text += entry.m_Str1.value_or("");
        text += '\n';
        text += entry.m_Str2.value_or("");
        text += '\n';
    }
    return text;
}

bool GolfSenInfo::BlueTooth_FileSave() {
    // The flag is set before the write, so it matches the list in memory even when the save fails.
    m_AutoConnect_Active = !m_BlueTooth_SensorList.empty();
    const std::string path = BlueTooth_FileName();
    if (!AtomicFile::WriteText(path, BlueTooth_FileText())) {
        GolfDocment::gSaveNotice.Failed("Sensor registry", path);
        return false;
    }
    return true;
}

void GolfSenInfo::BlueTooth_FileLoad() {
    const std::string path = BlueTooth_FileName();
    // Without a file the list itself is left as it is; only the flag goes off.
    if (!FileSystem::IsFile(path)) {
        m_AutoConnect_Active = false;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(kMaxReadBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Cut to what was really read. A file that cannot be opened gives 0 bytes, and the parser then
    // treats it as holding no sensor.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    BlueTooth_FileLoadText(bytes);
}

void GolfSenInfo::BlueTooth_FileLoadText(std::string_view bytes) {
    // Both are reset before any check, so refused text leaves an empty list and not the earlier
    // entries.
    m_BlueTooth_SensorList.clear();
    m_AutoConnect_Active = false;
    // Lines end in LF or CR LF and a byte-order mark is no part of the name, as in every text
    // file the game reads; the game itself writes LF.
    bytes = Utf8::SkipByteOrderMark(bytes);
    const std::size_t end1 = bytes.find('\n');
    // The address line exists only when something follows the name line's line feed.
    if (end1 == std::string_view::npos || end1 + 1 >= bytes.size()) {
        return;
    }
    const std::string_view name = LineBefore(bytes, end1);
    std::string_view address = bytes.substr(end1 + 1);
    address = LineBefore(address, address.find('\n'));
    // An overlong address cannot slip through cut short: even after the longest allowed mark and
    // name line, the read limit leaves kMaxLineBytes + 2 bytes for it, enough to show that it is
    // too long.
    if (name.size() > kMaxLineBytes || address.size() > kMaxLineBytes || !IsTextLine(name) ||
        !IsTextLine(address)) {
        return;
    }
    BlueTooth_SensorList_ADD(std::string(name), std::string(address));
    m_AutoConnect_Active = true;
}

}  // namespace _GolfLib
