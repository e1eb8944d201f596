/*
 * Saves and loads the one record layout shared by both text forms; the form changes how the
 * version and names are stored, and nothing else. Save and load list the fields in the same order
 * with no tags between them, so a change to one must be mirrored in the other. The path versions
 * wrap the in-memory ones with whole-file reads and atomic writes.
 */
#include "model/GolfCourseFileFields.h"

#include "model/GolfCourseFileReader.h"
#include "model/GolfCourseFileWriter.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/FileSystem.h"

namespace _GolfLib {

namespace {

constexpr std::size_t kReservedWords = 256;
constexpr std::size_t kTailReservedWords = 4096;

}  // namespace

std::optional<std::string> GolfCourseFileFields::Layout_Save(TextForm form) const {
    GolfCourseFileWriter w;
    const auto text = [&](const std::string& t) {
        if (form == TextForm::Fixed) {
            w.WriteFixedText(t);
        } else {
            w.WriteCountedText(t);
        }
    };
    w.WriteU32(m_FileHeader);
    text(m_FileVersion);
    w.WriteReserved(kReservedWords);
    w.WriteI32(m_Nation);
    w.WriteI32(m_LevelCourse);
    w.WriteI32(m_LevelGreen);
    w.WriteReserved(kReservedWords);
    w.WriteI32(m_CourseNum);
    w.WriteReserved(kReservedWords);
    for (const std::string& name : m_CourseName) {
        text(name);
    }
    w.WriteReserved(kReservedWords);
    w.WriteI32(m_HoleCount);
    for (const int par : m_HolePar) {
        w.WriteI32(par);
    }
    for (const int dist : m_HoleDist) {
        w.WriteI32(dist);
    }
    // With fixed ASCII texts the sizes add up as 4 bytes of magic, 11 × 128 = 1,408 of text, 41 ×
    // 4 = 164 of numbers and 5,120 × 4 = 20,480 reserved, 22,056 in all.
    w.WriteReserved(kTailReservedWords);
    if (!w.Ok()) {
        return std::nullopt;
    }
    return w.Bytes();
}

bool GolfCourseFileFields::Layout_Load(std::string_view bytes, TextForm form) {
    m_FileOpen = false;
    GolfCourseFileReader r(bytes);
    const auto text = [&] {
        return form == TextForm::Fixed ? r.ReadFixedText() : r.ReadCountedText();
    };
    if (r.ReadU32() != kMagic) {
        return false;
    }
    // Values go into a separate record, so a failure found at the end costs this one nothing.
    GolfCourseFileFields read;
    read.m_FileHeader = kMagic;
    read.m_FileVersion = text();
    r.SkipWords(kReservedWords);
    read.m_Nation = r.ReadI32();
    read.m_LevelCourse = r.ReadI32();
    read.m_LevelGreen = r.ReadI32();
    r.SkipWords(kReservedWords);
    read.m_CourseNum = r.ReadI32();
    r.SkipWords(kReservedWords);
    for (std::string& name : read.m_CourseName) {
        name = text();
    }
    r.SkipWords(kReservedWords);
    // The hole count is taken as stored; 18 pars and 18 lengths follow whatever it says.
    read.m_HoleCount = r.ReadI32();
    for (int& par : read.m_HolePar) {
        par = r.ReadI32();
    }
    for (int& dist : read.m_HoleDist) {
        dist = r.ReadI32();
    }
    r.SkipWords(kTailReservedWords);
    if (!r.Ok()) {
        return false;
    }
    *this = std::move(read);
    // This must come after the assignment, which copies the false m_FileOpen of the parsed record.
    m_FileOpen = true;
    return true;
}

bool GolfCourseFileFields::Layout_SaveFile(const std::string& path, TextForm form) const {
    const auto bytes = Layout_Save(form);
    return bytes && AtomicFile::WriteText(path, *bytes);
}

bool GolfCourseFileFields::Layout_LoadFile(const std::string& path, TextForm form) {
    const auto bytes = FileSystem::ReadAllText(path);
    if (!bytes) {
        m_FileOpen = false;
        return false;
    }
    return Layout_Load(*bytes, form);
}

}  // namespace _GolfLib
