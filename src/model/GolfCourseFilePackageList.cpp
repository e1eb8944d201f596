/*
 * Saves and loads a list of names, stored as Base64 texts among blocks of random filler, and
 * answers whether a name is in it. Saving and loading walk the same untagged sequence of fields,
 * so they must change together. A load works on a separate record, rejects a wrong magic or file
 * name early, and at the end joins the names read to those already held.
 */
#include "model/GolfCourseFilePackageList.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "model/GolfCourseFileExport.h"
#include "model/GolfCourseFileReader.h"
#include "model/GolfCourseFileWriter.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/FileSystem.h"
#include "platform/os/RandomBytes.h"

namespace _GolfLib {

namespace {

constexpr std::size_t kReservedWords = 1024;
constexpr std::size_t kMinNameBytes = 1;  // an empty text

}  // namespace

GolfCourseFilePackageList::GolfCourseFilePackageList() {
    // All nine blocks are drawn, though saving writes just the first seven.
    for (Filler* f : {&m_Code_Data1, &m_Code_Data2, &m_Code_Data3, &m_Code_Data4, &m_Code_Data5,
                      &m_Code_Data6, &m_Code_Data7, &m_Code_Data8, &m_Code_Data9}) {
        RandomBytes::Fill(*f);
    }
}

std::optional<std::string> GolfCourseFilePackageList::FileSaveBytes() const {
    // The number of names is stored as a signed 32-bit value, so a longer list is refused before
    // the cast below could change it.
    if (m_NameList.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    GolfCourseFileWriter w;
    w.WriteU32(m_File_Header);
    w.WriteRaw(m_Code_Data1);
    w.WriteBase64Text(m_File_Version);
    w.WriteRaw(m_Code_Data2);
    w.WriteBase64Text(m_File_Name);
    w.WriteRaw(m_Code_Data3);
    w.WriteBase64Text(m_File_Times);
    w.WriteRaw(m_Code_Data4);
    for (const std::string& license : m_Licenses) {
        w.WriteBase64Text(license);
    }
    w.WriteRaw(m_Code_Data5);
    w.WriteU32(m_Company);
    w.WriteRaw(m_Code_Data6);
    w.WriteI32(static_cast<std::int32_t>(m_NameList.size()));
    for (const std::string& name : m_NameList) {
        w.WriteBase64Text(name);
    }
    w.WriteRaw(m_Code_Data7);
    w.WriteReserved(kReservedWords);
    if (!w.Ok()) {
        return std::nullopt;
    }
    return w.Bytes();
}

// As the name check in FileLoad compares with the last component of the path, m_File_Name must
// already hold that component here; saving does not derive it.
bool GolfCourseFilePackageList::FileSave(const std::string& path) const {
    const auto bytes = FileSaveBytes();
    return bytes && AtomicFile::WriteText(path, *bytes);
}

bool GolfCourseFilePackageList::FileLoadBytes(std::string_view bytes, std::string_view fileName) {
    GolfCourseFileReader r(bytes);
    // Held on the heap: the fillers make the record large for a stack frame.
    const auto read =
        std::unique_ptr<GolfCourseFilePackageList>(new GolfCourseFilePackageList(NoFiller{}));
    read->m_File_Header = r.ReadU32();
    r.ReadRaw(read->m_Code_Data1);
    // Ok() is asked first so that a value from a failed read is not taken for the magic.
    if (!r.Ok() || read->m_File_Header != kMagic) {
        return false;
    }
    read->m_File_Version = r.ReadBase64Text();
    r.ReadRaw(read->m_Code_Data2);
    read->m_File_Name = r.ReadBase64Text();
    r.ReadRaw(read->m_Code_Data3);
    // The comparison is exact, including case, so a list renamed on disk no longer loads.
    if (!r.Ok() || read->m_File_Name != fileName) {
        return false;
    }
    read->m_File_Times = r.ReadBase64Text();
    r.ReadRaw(read->m_Code_Data4);
    for (std::string& license : read->m_Licenses) {
        license = r.ReadBase64Text();
    }
    r.ReadRaw(read->m_Code_Data5);
    read->m_Company = r.ReadU32();
    r.ReadRaw(read->m_Code_Data6);
    const int n = r.ReadCount(kMinNameBytes);
    // Stops at the first name that cannot be read; the names gathered so far are dropped with the
    // temporary record.
    for (int i = 0; i < n && r.Ok(); ++i) {
        read->m_NameList.push_back(r.ReadBase64Text());
    }
    r.ReadRaw(read->m_Code_Data7);
    r.SkipWords(kReservedWords);
    if (!r.Ok()) {
        return false;
    }
    // The new values replace the old ones, fillers 8 and 9 (not in the file) stay, and the names
    // are appended.
    std::vector<std::string> names = std::move(m_NameList);
    names.insert(names.end(), std::make_move_iterator(read->m_NameList.begin()),
                 std::make_move_iterator(read->m_NameList.end()));
    // The joined list goes into the temporary record before the assignment, which then carries it
    // over with everything else. Names are not checked for duplicates, so loading the same list
    // twice holds each of its names twice.
    read->m_NameList = std::move(names);
    // The file has no values for these two blocks, so without the copies the assignment would
    // overwrite the ones this record holds.
    read->m_Code_Data8 = m_Code_Data8;
    read->m_Code_Data9 = m_Code_Data9;
    *this = std::move(*read);
    return true;
}

bool GolfCourseFilePackageList::FileLoad(const std::string& path) {
    const auto bytes = FileSystem::ReadAllText(path);
    return bytes && FileLoadBytes(*bytes, GolfCourseFileExport::LastComponent(path));
}

std::string GolfCourseFilePackageList::StringEncode(std::string_view text) {
    return GolfCourseFileWriter::EncodeText(text);
}

std::optional<std::string> GolfCourseFilePackageList::StringDecode(std::string_view text) {
    return GolfCourseFileReader::DecodeText(text);
}

// Compares whole names exactly, one after another, against the decoded texts; an empty list gives
// false.
bool GolfCourseFilePackageList::NameList_Check(std::string_view name) const {
    return std::find(m_NameList.begin(), m_NameList.end(), name) != m_NameList.end();
}

// Loads append, so call this before loading a list that should stand alone. The creation time
// stays as it was, and m_File_Name must be set again before a save.
void GolfCourseFilePackageList::Clear() {
    m_File_Version.clear();
    // Blocks 1 to 3 are drawn again while 4 to 9 keep their bytes, so a save after Clear shares
    // just part of its filler with an earlier one.
    for (Filler* f : {&m_Code_Data1, &m_Code_Data2, &m_Code_Data3}) {
        RandomBytes::Fill(*f);
    }
    m_Licenses = {};
    m_Company = 0;
    m_NameList.clear();
}

}  // namespace _GolfLib
