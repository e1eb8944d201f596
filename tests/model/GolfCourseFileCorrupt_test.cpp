// Every course file reader against damaged input: cut at every length, other magics, huge and
// negative counts and lengths. Each load must fail cleanly and leave its record as it was.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CourseFileFixture.h"
#include "model/GolfCourseFile.h"
#include "model/GolfCourseFileData.h"
#include "model/GolfCourseFileInfo.h"
#include "model/GolfCourseFilePackageData.h"
#include "model/GolfCourseFilePackageList.h"
#include "platform/os/Base64.h"

namespace {

using namespace _GolfLib;

// One format: a valid file, and a record that loads into itself and tells its state.
struct Format {
    // Names the format in failure messages.
    const char* name;
    std::string bytes;
    // Loads the bytes into the record that state reads, and returns whether the load succeeded.
    std::function<bool(std::string_view)> load;
    // Gives the record as one string, so that comparing two calls shows whether a load changed it.
    std::function<std::string()> state;
};

// Overwrites four bytes in place, low byte first: 0x20160818 becomes 18 08 16 20. The string must
// already reach to at + 3.
void PutU32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    }
}

// Writes out the pack's fields and entries, since the state of this format is not taken from
// FileSaveBytes as it is for the others.
std::string PackState(const GolfCourseFileData& d) {
    std::string s = d.m_FileVersion + "|" + d.m_FileName + "|" + std::to_string(d.m_FileSize) +
                    "|" + std::to_string(d.m_FileOpen) + "|" + std::to_string(d.m_FileList.size());
    for (const GolfCourseFileBuffer& e : d.m_FileList) {
        s += "|" + e.m_FileName + ":" + ToString(e.m_FileData);
    }
    return s;
}

// The order of the entries matters, because later tests pick formats by number: 1 is the counted
// info, 2 the data pack, 3 the package and 4 the package list. Each record is shared by its two
// lambdas and lives as long as they do. It starts with a value that its file does not have, so
// even a partial load changes the state.
std::vector<Format> Formats() {
    std::vector<Format> out;

    auto fixed = std::make_shared<GolfCourseFile>();
    fixed->m_CourseName[3] = "kept";
    GolfCourseFile fixedFile;
    fixedFile.m_FileVersion = "v9";
    out.push_back(
        {"fixed info", *fixedFile.FileSaveBytes(),
         [fixed](std::string_view b) { return fixed->FileLoadBytes(b); },
         [fixed] { return *fixed->FileSaveBytes() + std::to_string(fixed->m_FileOpen); }});

    auto counted = std::make_shared<GolfCourseFileInfo>();
    counted->m_HoleDist[5] = 7;
    GolfCourseFileInfo countedFile;
    countedFile.m_CourseName[0] = "name";
    out.push_back(
        {"counted info", *countedFile.FileSaveBytes(),
         [counted](std::string_view b) { return counted->FileLoadBytes(b); },
         [counted] { return *counted->FileSaveBytes() + std::to_string(counted->m_FileOpen); }});

    auto pack = std::make_shared<GolfCourseFileData>();
    pack->m_FileVersion = "old";
    pack->m_FileName = "old.gcd";
    // Built by hand: four bytes of magic, "v1" with its length byte, 256 zero words, then the file
    // count 2 at offset 4 + 3 + 1024 = 1031. Each entry is a counted name, a four-byte length and
    // the data.
    ByteBuilder packFile;
    packFile.U32(0x20160818).Counted("v1").Words(256).I32(2);
    packFile.Embedded("first.txt", "1234").Embedded("second.bin", std::string(130, '\x02'));
    out.push_back({"data pack", packFile.bytes,
                   [pack](std::string_view b) { return pack->PackageFileLoadBytes(b, "p.gcd"); },
                   [pack] { return PackState(*pack); }});

    auto package = std::make_shared<GolfCourseFilePackageData>();
    package->m_LangName[2] = "kept";
    GolfCourseFilePackageData packageFile;
    packageFile.m_File_Name = "c.pkg";
    packageFile.m_ImageList.resize(1);
    packageFile.m_ImageList[0].m_FileName = "image-one.png";
    packageFile.m_ImageList[0].m_FileData = ToBytes("png");
    packageFile.m_DataList.resize(1);
    packageFile.m_DataList[0].m_FileName = "data-one.gcd";
    packageFile.m_DataList[0].m_FileData = ToBytes("gcd");
    out.push_back(
        {"package", *packageFile.FileSaveBytes(),
         [package](std::string_view b) { return package->FileLoadBytes(b, "c.pkg", true); },
         [package] { return *package->FileSaveBytes(); }});

    auto list = std::make_shared<GolfCourseFilePackageList>();
    list->m_NameList = {"kept.pkg"};
    auto listFile = std::make_unique<GolfCourseFilePackageList>();
    listFile->m_File_Name = "l.gpl";
    listFile->m_NameList = {"first-name.pkg", "second.pkg"};
    out.push_back({"package list", *listFile->FileSaveBytes(),
                   [list](std::string_view b) { return list->FileLoadBytes(b, "l.gpl"); },
                   [list] { return *list->FileSaveBytes(); }});
    return out;
}

// Without this the other tests would prove little, as a file that never loads also fails when
// damaged.
TEST(GolfCourseFileCorruptTest, TheValidFilesLoad) {
    for (const Format& f : Formats()) {
        EXPECT_TRUE(f.load(f.bytes)) << f.name;
    }
}

TEST(GolfCourseFileCorruptTest, EveryCutFailsAndChangesNothing) {
    for (const Format& f : Formats()) {
        SCOPED_TRACE(f.name);
        const std::string before = f.state();
        // Starts with an empty file and ends one byte short of the whole one.
        for (std::size_t n = 0; n < f.bytes.size(); ++n) {
            if (f.load(std::string_view(f.bytes).substr(0, n))) {
                ADD_FAILURE() << "a file cut to " << n << " bytes loaded";
                // A load that succeeds has replaced the record, so trying longer cuts would tell
                // nothing more.
                break;
            }
        }
        EXPECT_EQ(f.state(), before);
    }
}

TEST(GolfCourseFileCorruptTest, OtherMagicsFail) {
    // The fifth value is the first with its bytes in reverse order, so a reader that accepts the
    // wrong byte order is caught.
    const std::uint32_t magics[] = {0x20160726, 0x20160818, 0x20161206, 0x20161208,
                                    0x26071620, 0,          0xFFFFFFFF};
    for (const Format& f : Formats()) {
        SCOPED_TRACE(f.name);
        const std::string before = f.state();
        std::uint32_t own = 0;
        // Reads the file's own magic from the highest byte down, so 18 08 16 20 gives 0x20160818,
        // and the loop below can leave that value out.
        for (int i = 3; i >= 0; --i) {
            own = (own << 8) | static_cast<unsigned char>(f.bytes[static_cast<std::size_t>(i)]);
        }
        for (const std::uint32_t magic : magics) {
            if (magic == own) {
                continue;
            }
            std::string bytes = f.bytes;
            PutU32(bytes, 0, magic);
            EXPECT_FALSE(f.load(bytes)) << std::hex << magic;
        }
        EXPECT_EQ(f.state(), before);
    }
}

TEST(GolfCourseFileCorruptTest, HugeAndNegativeCountsAndLengthsFail) {
    const std::vector<Format> formats = Formats();
    // Where each list's count and its first entry's length sit.
    struct Spot {
        // Number of the format in the list from Formats().
        std::size_t format;
        // Offset of the four-byte number to overwrite.
        std::size_t at;
        const char* what;
    };
    // Finds a name in the file and steps back from it. A list count lies 5 bytes before the first
    // name: 4 for the count and 1 for the name's length. An entry's data length follows its name,
    // so those spots step back 0 and add the name's length, such as 13 for "image-one.png". The
    // check is an EXPECT because ASSERT cannot be used in a lambda that returns a value.
    const auto before = [&](std::size_t f, std::string_view marker, std::size_t back) {
        const std::size_t found = formats[f].bytes.find(marker);
        EXPECT_NE(found, std::string::npos) << marker;
        return found - back;
    };
    const Spot spots[] = {
        {2, 4 + 3 + 1024, "pack file count"},
        {2, before(2, "first.txt", 0) + 9, "pack entry length"},
        {2, before(2, "second.bin", 0) + 10, "pack last entry length"},
        {3, before(3, "image-one.png", 5), "package image count"},
        {3, before(3, "image-one.png", 0) + 13, "package image length"},
        {3, before(3, "data-one.gcd", 5), "package data count"},
        {3, before(3, "data-one.gcd", 0) + 12, "package data length"},
        {4, before(4, Base64::Encode("first-name.pkg"), 5), "list name count"},
    };
    // As signed numbers these are the largest value, -1, the smallest value, and two positive ones
    // (16777215 and 268435456) far beyond what the files hold.
    const std::uint32_t values[] = {0x7FFFFFFF, 0xFFFFFFFF, 0x80000000, 0x00FFFFFF, 0x10000000};
    for (const Spot& s : spots) {
        const Format& f = formats[s.format];
        const std::string state = f.state();
        for (const std::uint32_t v : values) {
            std::string bytes = f.bytes;
            PutU32(bytes, s.at, v);
            EXPECT_FALSE(f.load(bytes)) << s.what << " " << std::hex << v;
        }
        EXPECT_EQ(f.state(), state) << s.what;
    }
    // One more file than the pack holds runs out of data.
    std::string bytes = formats[2].bytes;
    // A count of 3 is plausible in itself, so the two real entries can be read before the third
    // finds no data.
    PutU32(bytes, 4 + 3 + 1024, 3);
    EXPECT_FALSE(formats[2].load(bytes));
}

TEST(GolfCourseFileCorruptTest, OverlongAndHugeTextLengthsFail) {
    const std::vector<Format> formats = Formats();
    // In these two formats the version text comes straight after the magic, so its length prefix
    // can be swapped for another one.
    for (const std::size_t format : {1u, 2u}) {
        const Format& f = formats[format];
        SCOPED_TRACE(f.name);
        // The version's one-byte length sits right after the magic.
        const std::string rest = f.bytes.substr(5 + static_cast<unsigned char>(f.bytes[4]));
        // Each byte gives seven bits, low group first, and its top bit says that another follows:
        // FF FF 03 is 127 + 127 * 128 + 3 * 16384 = 65535. The second string needs its size given,
        // since it ends in a zero byte.
        const std::string prefixes[] = {
            std::string("\xFF\xFF\xFF\xFF\x0F"),         // five bytes, far past the end
            std::string("\x80\x80\x80\x80\x80\x00", 6),  // a sixth byte
            std::string("\xFF\xFF\x03"),                 // more than the file holds
        };
        for (const std::string& prefix : prefixes) {
            // Puts the file together again as magic, new prefix and the fields after the version,
            // so the prefix is the one thing wrong with it.
            EXPECT_FALSE(f.load(f.bytes.substr(0, 4) + prefix + rest));
        }
        // Five bytes for a small length are still a length.
        EXPECT_TRUE(f.load(f.bytes.substr(0, 4) + std::string("\x80\x80\x80\x80\x00", 5) + rest));
    }
}

}  // namespace
