/*
 * Tests a pack that bundles several files into one: saving reads each entry's contents from disk
 * by its stored name, loading appends the embedded files to the list, and unpacking writes entries
 * out under the last component of their names. Expected packs are built by hand and compared byte
 * for byte, and the listing of the test folder shows up stray files. The failure cases check that
 * an old pack or an already filled record survives.
 */
#include "model/GolfCourseFileData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CourseFileFixture.h"

namespace {

using _GolfLib::GolfCourseFileBuffer;
using _GolfLib::GolfCourseFileData;

GolfCourseFileBuffer Entry(const std::string& name, std::string_view data) {
    GolfCourseFileBuffer e;
    e.m_FileName = name;
    e.m_FileData = ToBytes(data);
    e.m_FileSize = static_cast<int>(data.size());
    return e;
}

class GolfCourseFileDataTest : public CourseFileTest {
  protected:
    void SetUp() override {
        CourseFileTest::SetUp();
        // The explicit length 5 is needed because the data starts with a NUL; without it the
        // string would come out empty.
        m_Binary.assign("\0\x01\xFF\r\n", 5);
        for (int i = 0; i < 300; ++i) {
            // The values wrap modulo 256, and since 7 is odd, 256 steps in a row hit each byte
            // value once. The 300 steps thus cover all of them and bring the data to 305 bytes.
            m_Binary.push_back(static_cast<char>(i * 7));
        }
        WriteFile(Path("in/a.txt"), "alpha\n");
        WriteFile(Path("in/sub/b.bin"), m_Binary);
    }

    // A pack naming the two input files, saved to "hole.gcd".
    GolfCourseFileData TwoFilePack() const {
        GolfCourseFileData pack;
        pack.m_FileVersion = "v1";
        // The entries carry no data of their own: saving takes the contents from the files named
        // here.
        pack.m_FileList.push_back(Entry(Path("in/a.txt"), ""));
        pack.m_FileList.push_back(Entry(Path("in/sub/b.bin"), ""));
        return pack;
    }

    std::string m_Binary;
};

TEST_F(GolfCourseFileDataTest, EmptyPackIsMagicEmptyVersionReservedAndZeroCount) {
    const GolfCourseFileData pack;
    ASSERT_TRUE(pack.PackageFileSave(Path("e.gcd")));
    // The magic 0x20160818 in little-endian order, a zero length byte for the version, 256
    // reserved words and a zero count: 4 + 1 + 1024 + 4 = 1033 bytes.
    const std::string want =
        std::string("\x18\x08\x16\x20", 4) + '\0' + std::string(1024, '\0') + std::string(4, '\0');
    EXPECT_EQ(ReadFile(Path("e.gcd")), want);
    EXPECT_TRUE(pack.PackageFileCheck());
}

TEST_F(GolfCourseFileDataTest, TwoFilePackSavesLoadsAppendingAndUnpacksByteForByte) {
    ASSERT_TRUE(TwoFilePack().PackageFileSave(Path("hole.gcd")));
    const std::string bytes = ReadFile(Path("hole.gcd"));
    ByteBuilder want;
    want.U32(0x20160818).Counted("v1").Words(256).I32(2);
    want.Embedded(Path("in/a.txt"), "alpha\n").Embedded(Path("in/sub/b.bin"), m_Binary);
    EXPECT_EQ(bytes, want.bytes);

    GolfCourseFileData read;
    ASSERT_TRUE(read.PackageFileLoad(Path("hole.gcd")));
    EXPECT_TRUE(read.m_FileOpen);
    EXPECT_EQ(read.m_FileName, "hole.gcd");
    EXPECT_EQ(read.m_FileSize, static_cast<int>(bytes.size()));
    EXPECT_EQ(read.m_FileVersion, "v1");
    ASSERT_EQ(read.m_FileList.size(), 2u);
    EXPECT_EQ(read.m_FileList[0].m_FileName, Path("in/a.txt"));
    EXPECT_EQ(read.m_FileList[1].m_FileSize, static_cast<int>(m_Binary.size()));
    EXPECT_EQ(ToString(read.m_FileList[1].m_FileData), m_Binary);
    EXPECT_FALSE(read.PackageFileCheck());

    // A second load appends; saved again (the stored names still name the inputs) the pack is
    // the same file as before, twice over.
    ASSERT_TRUE(read.PackageFileLoad(Path("hole.gcd")));
    ASSERT_EQ(read.m_FileList.size(), 4u);
    // Drops the second copy. Saving then rereads the inputs through the stored paths, so those
    // files must still be in place.
    read.m_FileList.resize(2);
    EXPECT_EQ(read.PackageFileSaveBytes(), bytes);

    std::filesystem::create_directories(Path("out"));
    ASSERT_TRUE(read.PackageFileCreate(Path("out") + "/"));
    // The directory text goes straight in front of the bare name: "out/x_" and "in/sub/b.bin" give
    // "out/x_b.bin".
    ASSERT_TRUE(read.PackageFileCreate(Path("out/x_")));
    EXPECT_EQ(ReadFile(Path("out/a.txt")), "alpha\n");
    EXPECT_EQ(ReadFile(Path("out/b.bin")), m_Binary);
    EXPECT_EQ(ReadFile(Path("out/x_b.bin")), m_Binary);
    EXPECT_EQ(Tree(), (std::set<std::string>{"in/", "in/a.txt", "in/sub/", "in/sub/b.bin",
                                             "hole.gcd", "out/", "out/a.txt", "out/b.bin",
                                             "out/x_a.txt", "out/x_b.bin"}));
}

TEST_F(GolfCourseFileDataTest, AnUnreadableFileLeavesTheOldPack) {
    WriteFile(Path("hole.gcd"), "old pack");
    GolfCourseFileData pack = TwoFilePack();
    // The "x" held in memory does not stand in for the missing file: the save fails, and the
    // target stays untouched although the two earlier entries can be read.
    pack.m_FileList.push_back(Entry(Path("in/missing.txt"), "x"));
    EXPECT_FALSE(pack.PackageFileSave(Path("hole.gcd")));
    EXPECT_EQ(ReadFile(Path("hole.gcd")), "old pack");
    EXPECT_FALSE(GolfCourseFileData().PackageFileSave(Path("no/such/folder/p.gcd")));
}

TEST_F(GolfCourseFileDataTest, UnpackingWritesTheFirstFileSizeBytesOfTheData) {
    struct Case {
        int size;
        std::string written;
    };
    // The size is held between 0 and the length of the data: -1 writes an empty file and 100 stops
    // at the six bytes there are. Each round rewrites f.txt, so "abc" after "abcdef" also shows
    // that no old tail remains.
    const Case cases[] = {{6, "abcdef"}, {3, "abc"}, {0, ""}, {-1, ""}, {100, "abcdef"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        GolfCourseFileData pack;
        pack.m_FileList.push_back(Entry("dir/f.txt", "abcdef"));
        pack.m_FileList[0].m_FileSize = c.size;
        ASSERT_TRUE(pack.PackageFileCreate(Path("")));
        EXPECT_EQ(ReadFile(Path("f.txt")), c.written);
    }
}

TEST_F(GolfCourseFileDataTest, UnpackingWritesOnlyIntoTheFolderOfTheDirectoryText) {
    GolfCourseFileData pack;
    // Four names reduce to x, abs, w and y; "..", "", "." and the one with a carriage return are
    // refused. "dir/y" comes after two refused names, so its file shows that a refusal does not
    // end the loop, even though the call returns false.
    for (const char* name : {"../x", "/etc/abs", "a\\..\\..\\w", "..", "", "dir/y", ".", "cr\r"}) {
        pack.m_FileList.push_back(Entry(name, name));
    }
    std::filesystem::create_directories(Path("root/out"));
    EXPECT_FALSE(pack.PackageFileCreate(Path("root/out/")));
    EXPECT_FALSE(pack.PackageFileCreate(Path("root/out/pre_")));
    EXPECT_EQ(Tree(),
              (std::set<std::string>{"in/", "in/a.txt", "in/sub/", "in/sub/b.bin", "root/",
                                     "root/out/", "root/out/x", "root/out/abs", "root/out/w",
                                     "root/out/y", "root/out/pre_x", "root/out/pre_abs",
                                     "root/out/pre_w", "root/out/pre_y"}));
    EXPECT_EQ(ReadFile(Path("root/out/pre_y")), "dir/y");
    // A directory text that names a folder without its separator joins the names to it.
    EXPECT_FALSE(pack.PackageFileCreate(Path("root/out")));
    EXPECT_EQ(ReadFile(Path("root/outx")), "../x");
}

TEST_F(GolfCourseFileDataTest, AFailedLoadChangesOnlyTheOpenFlag) {
    ASSERT_TRUE(TwoFilePack().PackageFileSave(Path("hole.gcd")));
    std::string bytes = ReadFile(Path("hole.gcd"));
    GolfCourseFileData pack;
    pack.m_FileVersion = "old";
    pack.m_FileName = "old.gcd";
    pack.m_FileSize = 7;
    pack.m_FileOpen = true;
    pack.m_FileList.push_back(Entry("kept", "k"));
    // Byte 2 of the little-endian magic goes from 0x16 to 0x17, so the file now starts with
    // 0x20170818 and is rejected.
    bytes[2] = 0x17;
    WriteFile(Path("bad.gcd"), bytes);
    for (const std::string& path : {Path("bad.gcd"), Path("missing.gcd")}) {
        EXPECT_FALSE(pack.PackageFileLoad(path));
        EXPECT_FALSE(pack.m_FileOpen);
        EXPECT_EQ(pack.m_FileVersion, "old");
        EXPECT_EQ(pack.m_FileName, "old.gcd");
        EXPECT_EQ(pack.m_FileSize, 7);
        ASSERT_EQ(pack.m_FileList.size(), 1u);
        EXPECT_EQ(pack.m_FileList[0].m_FileName, "kept");
    }
}

}  // namespace
