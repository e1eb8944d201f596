/*
 * Saves a course package from memory, loads one back and writes its embedded files out to a
 * folder. Fields have no tags, so FileSaveBytes and FileLoadBytes must keep the same order and
 * block sizes. A load fills a separate record, checks magic and file name early, and then replaces
 * the scalar fields and texts while adding to the two lists. Call Clear first when the lists
 * should hold just the new package.
 */
#include "model/GolfCourseFilePackageData.h"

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
constexpr std::size_t kMinEntryBytes = 5;  // an empty name and a length

// False means too many entries for the 32-bit count; any trouble with an entry itself is left for
// the caller to find through w.Ok(). The bytes come from m_FileData as a whole, so m_FileSize does
// not shorten what is stored.
bool WriteList(GolfCourseFileWriter& w, const std::vector<GolfCourseFileBuffer>& list) {
    if (list.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return false;
    }
    w.WriteI32(static_cast<std::int32_t>(list.size()));
    for (const GolfCourseFileBuffer& entry : list) {
        w.WriteEmbeddedFile(entry.m_FileName, entry.m_FileData);
    }
    return true;
}

// Has no result of its own: after a failure the list may hold some entries, and the caller must
// ask r.Ok() before using it.
void ReadList(GolfCourseFileReader& r, std::vector<GolfCourseFileBuffer>& list) {
    const int n = r.ReadCount(kMinEntryBytes);
    for (int i = 0; i < n && r.Ok(); ++i) {
        list.push_back(r.ReadEmbeddedFile());
    }
}

void Append(std::vector<GolfCourseFileBuffer>& to, std::vector<GolfCourseFileBuffer>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

bool ExportList(const std::string& directory, const std::vector<GolfCourseFileBuffer>& list) {
    bool all = true;
    for (const GolfCourseFileBuffer& entry : list) {
        // The prefix is empty, so directory is a plain folder with or without a final '/', unlike
        // in PackageFileCreate. Write comes first so that one failed entry does not stop the rest.
        all = GolfCourseFileExport::Write(directory, "", entry) && all;
    }
    return all;
}

}  // namespace

// The blocks are drawn once per record, not per save. A load replaces them with those of the file,
// so saving a loaded record writes the same filler again.
GolfCourseFilePackageData::GolfCourseFilePackageData() {
    for (Filler* f : {&m_CodeData01, &m_CodeData02, &m_CodeData03, &m_CodeData04, &m_CodeData05,
                      &m_CodeData06}) {
        RandomBytes::Fill(*f);
    }
}

std::optional<std::string> GolfCourseFilePackageData::FileSaveBytes() const {
    GolfCourseFileWriter w;
    w.WriteU32(m_File_Header);
    // Filler is written without a length; the reader relies on the fixed size of the array to find
    // the next field.
    w.WriteRaw(m_CodeData01);
    w.WriteBase64Text(m_File_Version);
    w.WriteRaw(m_CodeData02);
    w.WriteBase64Text(m_File_Name);
    w.WriteRaw(m_CodeData03);
    w.WriteBase64Text(m_File_Times);
    w.WriteRaw(m_CodeData04);
    w.WriteReserved(kReservedWords);
    for (const std::string& license : m_Licenses) {
        w.WriteBase64Text(license);
    }
    w.WriteI32(m_Course_Num);
    w.WriteI32(m_Course_Type);
    w.WriteRaw(m_CodeData05);
    w.WriteU32(m_Have_Company);
    w.WriteU32(m_Have_Product);
    w.WriteU32(m_Have_Language);
    w.WriteRaw(m_CodeData06);
    w.WriteI32(m_Nation);
    w.WriteI32(m_Level1);
    w.WriteI32(m_Level2);
    w.WriteReserved(kReservedWords);
    for (const int par : m_HolePar) {
        w.WriteI32(par);
    }
    for (const int dist : m_HoleDist) {
        w.WriteI32(dist);
    }
    w.WriteReserved(kReservedWords);
    for (const std::string& name : m_LangName) {
        w.WriteCountedText(name);
    }
    for (const std::string& explain : m_LangExplain) {
        w.WriteCountedText(explain);
    }
    w.WriteReserved(kReservedWords);
    const bool imagesFit = WriteList(w, m_ImageList);
    w.WriteReserved(kReservedWords);
    const bool dataFits = WriteList(w, m_DataList);
    w.WriteReserved(kReservedWords);
    // The list results are checked along with the writer because WriteList returns before writing
    // anything when a list is too long, which w.Ok() would not show.
    if (!imagesFit || !dataFits || !w.Ok()) {
        return std::nullopt;
    }
    return w.Bytes();
}

// The name stored inside is m_File_Name, not taken from path. Set it to the last component of path
// before saving, or FileLoad will reject the package.
bool GolfCourseFilePackageData::FileSave(const std::string& path) const {
    const auto bytes = FileSaveBytes();
    return bytes && AtomicFile::WriteText(path, *bytes);
}

bool GolfCourseFilePackageData::FileLoadBytes(std::string_view bytes, std::string_view fileName,
                                              bool loadAll) {
    GolfCourseFileReader r(bytes);
    // Built without drawing random filler, since the reads below overwrite all six blocks.
    GolfCourseFilePackageData read{NoFiller{}};
    read.m_File_Header = r.ReadU32();
    r.ReadRaw(read.m_CodeData01);
    read.m_File_Version = r.ReadBase64Text();
    r.ReadRaw(read.m_CodeData02);
    read.m_File_Name = r.ReadBase64Text();
    r.ReadRaw(read.m_CodeData03);
    read.m_File_Times = r.ReadBase64Text();
    r.ReadRaw(read.m_CodeData04);
    r.SkipWords(kReservedWords);
    // Checked before the lists are read, so a rejected package costs no copying of images. A
    // package saved with the name "c01.dat" and later renamed to "c02.dat" on disk fails here.
    if (!r.Ok() || read.m_File_Header != kMagic || read.m_File_Name != fileName) {
        return false;
    }
    for (std::string& license : read.m_Licenses) {
        license = r.ReadBase64Text();
    }
    read.m_Course_Num = r.ReadI32();
    read.m_Course_Type = r.ReadI32();
    r.ReadRaw(read.m_CodeData05);
    read.m_Have_Company = r.ReadU32();
    read.m_Have_Product = r.ReadU32();
    read.m_Have_Language = r.ReadU32();
    r.ReadRaw(read.m_CodeData06);
    read.m_Nation = r.ReadI32();
    read.m_Level1 = r.ReadI32();
    read.m_Level2 = r.ReadI32();
    r.SkipWords(kReservedWords);
    for (int& par : read.m_HolePar) {
        par = r.ReadI32();
    }
    for (int& dist : read.m_HoleDist) {
        dist = r.ReadI32();
    }
    r.SkipWords(kReservedWords);
    for (std::string& name : read.m_LangName) {
        name = r.ReadCountedText();
    }
    for (std::string& explain : read.m_LangExplain) {
        explain = r.ReadCountedText();
    }
    r.SkipWords(kReservedWords);
    ReadList(r, read.m_ImageList);
    r.SkipWords(kReservedWords);
    // With loadAll false, parsing ends just before the data files, so damage in them goes
    // unnoticed and m_DataList keeps the entries it had.
    if (loadAll) {
        ReadList(r, read.m_DataList);
        r.SkipWords(kReservedWords);
    }
    if (!r.Ok()) {
        return false;
    }
    // The new values replace the old ones; the lists are appended to.
    std::vector<GolfCourseFileBuffer> images = std::move(m_ImageList);
    // Both lists are moved out first because the assignment below would replace them. With two
    // images held and three in the file the result is five, old ones first; equal names are not
    // merged.
    std::vector<GolfCourseFileBuffer> data = std::move(m_DataList);
    Append(images, read.m_ImageList);
    Append(data, read.m_DataList);
    *this = std::move(read);
    m_ImageList = std::move(images);
    m_DataList = std::move(data);
    return true;
}

bool GolfCourseFilePackageData::FileLoad(const std::string& path, bool loadAll) {
    const auto bytes = FileSystem::ReadAllText(path);
    return bytes && FileLoadBytes(*bytes, GolfCourseFileExport::LastComponent(path), loadAll);
}

std::string GolfCourseFilePackageData::StringEncode(std::string_view text) {
    return GolfCourseFileWriter::EncodeText(text);
}

std::optional<std::string> GolfCourseFilePackageData::StringDecode(std::string_view text) {
    return GolfCourseFileReader::DecodeText(text);
}

// Images go first, so a data file of the same name replaces the image on disk. The image result is
// kept in a local so that the data files are written even when an image failed.
bool GolfCourseFilePackageData::FileExport_All(const std::string& directory) const {
    const bool images = FileExport_Image(directory);
    return FileExport_Data(directory) && images;
}

bool GolfCourseFilePackageData::FileExport_Image(const std::string& directory) const {
    return ExportList(directory, m_ImageList);
}

bool GolfCourseFilePackageData::FileExport_Data(const std::string& directory) const {
    return ExportList(directory, m_DataList);
}

// The defaults repeat the initializers of the fields, so a change to one must be made in both.
// m_File_Name is emptied too and has to be set again before the next save that is to be loadable.
void GolfCourseFilePackageData::Clear() {
    m_File_Version.clear();
    m_File_Name.clear();
    m_Licenses = {};
    m_Have_Company = 0;
    m_Have_Product = 0;
    m_Have_Language = 0;
    m_Nation = 0;
    m_Level1 = 2;
    m_Level2 = 2;
    m_Course_Num = 0;
    m_Course_Type = 0;
    m_HolePar.fill(4);
    m_HoleDist.fill(100);
    m_LangName = {};
    m_LangExplain = {};
    m_ImageList.clear();
    m_DataList.clear();
}

}  // namespace _GolfLib
