// Feeds arbitrary bytes to the five course file readers, and unpacks whatever loads into an
// empty folder. Checks beyond the sanitizers': a failed load leaves its record as it was; a
// loaded record saves, and its save loads back and saves to the same bytes; an unpack writes
// plain files into its folder and nothing anywhere else under the fuzz root.
//
// Input: byte 0 chooses the reader (value mod 5: fixed info, counted info, data pack, package,
// package list), with bit 3 set that the rest edits a valid file of that kind instead of being
// the file itself, and with bit 4 set that a package is loaded without its data files. Edits are
// [op][offset, 3 bytes little-endian] then by op mod 3: 0 cut the file there and stop, 1 [n][n
// bytes] written over it there, 2 [4 bytes] written there. The valid files hold entries named to
// leave their folder ("../x", "/abs", "a\..\..\x", "..",
// "", "dir/y").

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/GolfCourseFile.h"
#include "model/GolfCourseFileData.h"
#include "model/GolfCourseFileInfo.h"
#include "model/GolfCourseFilePackageData.h"
#include "model/GolfCourseFilePackageList.h"
#include "model/GolfCourseFileWriter.h"
#include "platform/os/PlatformLog.h"

namespace {

using namespace _GolfLib;
namespace fs = std::filesystem;

constexpr std::string_view kEvilNames[] = {"../x", "/abs", "a\\..\\..\\x", "..", "", "dir/y", "ok"};

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

GolfCourseFileBuffer Entry(std::string_view name, std::string_view data) {
    GolfCourseFileBuffer e;
    e.m_FileName = std::string(name);
    e.m_FileData.assign(data.begin(), data.end());
    e.m_FileSize = static_cast<int>(data.size());
    return e;
}

struct Rig {
    fs::path root = fs::temp_directory_path() / ("tovarix_course_fuzz_" + std::to_string(getpid()));
    fs::path out = root / "out";
    std::string templates[5];

    Rig() {
        PlatformLog::SetEcho(false);
        fs::remove_all(root);
        fs::create_directories(out);

        GolfCourseFile fixed;
        fixed.m_CourseName[1] = "\xED\x95\x9C";
        templates[0] = *fixed.FileSaveBytes();
        GolfCourseFileInfo counted;
        counted.m_FileVersion = "v";
        templates[1] = *counted.FileSaveBytes();

        GolfCourseFileWriter pack;
        pack.WriteU32(GolfCourseFileData::kMagic);
        pack.WriteCountedText("1");
        pack.WriteReserved(256);
        pack.WriteI32(static_cast<std::int32_t>(std::size(kEvilNames)));
        for (const std::string_view name : kEvilNames) {
            pack.WriteEmbeddedFile(name, {});
        }
        templates[2] = pack.Bytes();

        GolfCourseFilePackageData package;
        package.m_File_Name = "c.pkg";
        for (const std::string_view name : kEvilNames) {
            package.m_ImageList.push_back(Entry(name, "i"));
            package.m_DataList.push_back(Entry(name, "d"));
        }
        templates[3] = *package.FileSaveBytes();

        const auto list = std::make_unique<GolfCourseFilePackageList>();
        list->m_File_Name = "l.gpl";
        list->m_NameList = {"a.pkg", ""};
        templates[4] = *list->FileSaveBytes();
    }

    ~Rig() { fs::remove_all(root); }

    // After an unpack: only plain files in the folder, nothing else under the root. Empties the
    // folder for the next input.
    void CheckAndEmptyFolder() const {
        for (const auto& e : fs::directory_iterator(root)) {
            Check(e.path() == out);
        }
        for (const auto& e : fs::directory_iterator(out)) {
            Check(e.is_regular_file() && !e.is_symlink());
        }
        fs::remove_all(out);
        fs::create_directories(out);
    }
};

std::string Edited(const std::string& file, const std::uint8_t* data, std::size_t size) {
    std::string bytes = file;
    std::size_t at = 0;
    while (at + 4 <= size && !bytes.empty()) {
        const std::uint8_t op = data[at];
        const std::size_t offset =
            (data[at + 1] | (data[at + 2] << 8) | (data[at + 3] << 16)) % bytes.size();
        at += 4;
        if (op % 3 == 0) {
            bytes.resize(offset);
            break;
        }
        std::size_t n = 4;
        if (op % 3 == 1) {
            if (at >= size) {
                break;
            }
            n = data[at++];
        }
        n = std::min({n, size - at, bytes.size() - offset});
        std::copy(data + at, data + at + n, bytes.begin() + static_cast<std::ptrdiff_t>(offset));
        at += n;
    }
    return bytes;
}

template <class Record>
void CheckSaveLoadsBack(const Record& record) {
    const auto first = record.FileSaveBytes();
    Check(first.has_value());
    Record again;
    Check(again.FileLoadBytes(*first));
    Check(again.FileSaveBytes() == first);
}

void Fuzz(const Rig& rig, int kind, const std::string& bytes, bool loadAll) {
    const std::string outFolder = rig.out.string();
    switch (kind) {
        case 0:
        case 1: {
            const auto run = [&](auto record) {
                const auto before = record.FileSaveBytes();
                if (record.FileLoadBytes(bytes)) {
                    Check(record.m_FileOpen);
                    CheckSaveLoadsBack(record);
                } else {
                    Check(!record.m_FileOpen && record.FileSaveBytes() == before);
                }
            };
            if (kind == 0) {
                run(GolfCourseFile());
            } else {
                run(GolfCourseFileInfo());
            }
            break;
        }
        case 2: {
            GolfCourseFileData pack;
            if (pack.PackageFileLoadBytes(bytes, "p.gcd")) {
                Check(pack.m_FileOpen && pack.m_FileSize == static_cast<int>(bytes.size()));
                pack.PackageFileCreate(outFolder + "/");
                pack.PackageFileCreate(outFolder + "/p_");
                rig.CheckAndEmptyFolder();
            } else {
                Check(!pack.m_FileOpen && pack.m_FileList.empty() && pack.m_FileName.empty());
            }
            break;
        }
        case 3: {
            GolfCourseFilePackageData package;
            const auto before = package.FileSaveBytes();
            if (package.FileLoadBytes(bytes, "c.pkg", loadAll)) {
                const auto first = package.FileSaveBytes();
                Check(first.has_value());
                GolfCourseFilePackageData again;
                Check(again.FileLoadBytes(*first, package.m_File_Name, true));
                Check(again.FileSaveBytes() == first);
                package.FileExport_All(outFolder);
                rig.CheckAndEmptyFolder();
            } else {
                Check(package.FileSaveBytes() == before);
            }
            break;
        }
        default: {
            const auto list = std::make_unique<GolfCourseFilePackageList>();
            const auto before = list->FileSaveBytes();
            if (list->FileLoadBytes(bytes, "l.gpl")) {
                const auto first = list->FileSaveBytes();
                Check(first.has_value());
                const auto again = std::make_unique<GolfCourseFilePackageList>();
                Check(again->FileLoadBytes(*first, list->m_File_Name));
                Check(again->FileSaveBytes() == first);
            } else {
                Check(list->FileSaveBytes() == before);
            }
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Rig rig;
    if (size == 0) {
        return 0;
    }
    const int kind = data[0] % 5;
    const std::string bytes = (data[0] & 8) != 0
                                  ? Edited(rig.templates[kind], data + 1, size - 1)
                                  : std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    Fuzz(rig, kind, bytes, (data[0] & 16) == 0);
    return 0;
}
