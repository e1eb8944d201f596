#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/GolfCourseFileFields.h"

namespace _GolfLib {

// A course information file with fixed-width texts: the version and the ten names are
// 128-character texts (NUL-padded UTF-8), so a file whose texts are plain ASCII is 22,056 bytes
// long. A text over 128 characters cannot be saved.
struct GolfCourseFile : GolfCourseFileFields {
    // Writes the file, creating or replacing it; all or nothing: false, and the old file left,
    // when a text does not fit or the write fails.
    bool FileSave(const std::string& path) const { return Layout_SaveFile(path, TextForm::Fixed); }
    // Reads the file into the record and answers m_FileOpen. A missing, short or malformed file,
    // or one with another magic, leaves every field but m_FileOpen (false) as it was.
    bool FileLoad(const std::string& path) { return Layout_LoadFile(path, TextForm::Fixed); }
    // The same over bytes in memory.
    std::optional<std::string> FileSaveBytes() const { return Layout_Save(TextForm::Fixed); }
    bool FileLoadBytes(std::string_view bytes) { return Layout_Load(bytes, TextForm::Fixed); }
};

}  // namespace _GolfLib
