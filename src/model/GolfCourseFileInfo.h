#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/GolfCourseFileFields.h"

namespace _GolfLib {

// A course information file with counted texts: the version and the ten names are UTF-8
// texts after their byte length, so the offsets after the version depend on the texts.
struct GolfCourseFileInfo : GolfCourseFileFields {
    // Writes the file, creating or replacing it; all or nothing: false, and the old file left,
    // when a text does not fit or the write fails.
    bool FileSave(const std::string& path) const {
        return Layout_SaveFile(path, TextForm::Counted);
    }
    // Reads the file into the record and answers m_FileOpen. A missing, short or malformed file,
    // or one with another magic, leaves every field but m_FileOpen (false) as it was.
    bool FileLoad(const std::string& path) { return Layout_LoadFile(path, TextForm::Counted); }
    // The same over bytes in memory.
    std::optional<std::string> FileSaveBytes() const { return Layout_Save(TextForm::Counted); }
    bool FileLoadBytes(std::string_view bytes) { return Layout_Load(bytes, TextForm::Counted); }
};

}  // namespace _GolfLib
