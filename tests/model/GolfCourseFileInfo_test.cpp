/*
 * Pins down the byte layout of a course information record and checks that loading reverses
 * saving. The expected bytes are built from the record's fields by separate code, so a mistake
 * made alike in save and load would still show up. A load that fails must leave the saved fields
 * as they were.
 */
#include "model/GolfCourseFileInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "CourseFileFixture.h"

namespace {

using _GolfLib::GolfCourseFileInfo;

std::string ExpectedBytes(const GolfCourseFileInfo& f) {
    ByteBuilder b;
    b.U32(0x20160726).Counted(f.m_FileVersion).Words(256);
    b.I32(f.m_Nation).I32(f.m_LevelCourse).I32(f.m_LevelGreen).Words(256);
    b.I32(f.m_CourseNum).Words(256);
    for (const std::string& name : f.m_CourseName) {
        b.Counted(name);
    }
    b.Words(256).I32(f.m_HoleCount);
    // All pars come first, then all distances: 36 values of 4 bytes, the 144 in the size check
    // below.
    for (const int par : f.m_HolePar) {
        b.I32(par);
    }
    for (const int dist : f.m_HoleDist) {
        b.I32(dist);
    }
    return b.Words(4096).bytes;
}

using GolfCourseFileInfoTest = CourseFileTest;

TEST_F(GolfCourseFileInfoTest, NewRecordWritesCountedTextsAndReadsBack) {
    const GolfCourseFileInfo fresh;
    ASSERT_TRUE(fresh.FileSave(Path("c.gci")));
    const std::string bytes = ReadFile(Path("c.gci"));
    EXPECT_EQ(bytes, ExpectedBytes(fresh));
    // The ten empty names take one length byte each; the whole sum is 20659 bytes.
    EXPECT_EQ(bytes.size(), 4u + 1 + 1024 + 12 + 1024 + 4 + 1024 + 10 + 1024 + 4 + 144 + 16384);

    GolfCourseFileInfo read;
    // These differ from the values of a fresh record, so the checks below prove that loading
    // overwrites what was there.
    read.m_FileVersion = "before";
    read.m_HolePar[3] = 5;
    ASSERT_TRUE(read.FileLoad(Path("c.gci")));
    EXPECT_TRUE(read.m_FileOpen);
    EXPECT_EQ(read.m_FileVersion, "");
    EXPECT_EQ(read.m_HolePar[3], 4);
    EXPECT_EQ(read.m_HoleDist[17], 100);
}

TEST_F(GolfCourseFileInfoTest, TextsOfAnyLengthAndScriptRoundTrip) {
    GolfCourseFileInfo f;
    // A length byte carries seven bits of the count, so 127 is the largest one-byte count and
    // 16383 the largest two-byte one.
    f.m_FileVersion = std::string(127, 'v');                     // one length byte
    f.m_CourseName[0] = std::string(128, 'e');                   // two length bytes
    f.m_CourseName[1] = "\xED\x95\x9C\xEA\xB5\xAD";              // 한국
    f.m_CourseName[2] = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // 日本語
    f.m_CourseName[9] = std::string(20000, 'x');                 // three length bytes
    f.m_Nation = 12;
    f.m_HoleCount = -1;
    f.m_HoleDist[0] = 2147483647;
    // The smallest int is written as a subtraction because 2147483648 itself does not fit an int.
    f.m_HolePar[17] = -2147483647 - 1;
    const auto bytes = f.FileSaveBytes();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, ExpectedBytes(f));

    GolfCourseFileInfo read;
    ASSERT_TRUE(read.FileLoadBytes(*bytes));
    EXPECT_EQ(read.m_FileVersion, f.m_FileVersion);
    EXPECT_EQ(read.m_CourseName, f.m_CourseName);
    EXPECT_EQ(read.m_HoleCount, -1);
    EXPECT_EQ(read.m_HoleDist, f.m_HoleDist);
    EXPECT_EQ(read.m_HolePar, f.m_HolePar);
    EXPECT_EQ(read.FileSaveBytes(), bytes);
}

TEST_F(GolfCourseFileInfoTest, AFailedLoadChangesOnlyTheOpenFlag) {
    GolfCourseFileInfo f;
    f.m_CourseName[4] = "kept";
    ASSERT_TRUE(f.FileLoadBytes(*f.FileSaveBytes()));
    std::string bytes = *GolfCourseFileInfo().FileSaveBytes();
    const std::string before = *f.FileSaveBytes();
    // The magic is stored low byte first, so this turns 0x20160726 into 0x20160725.
    bytes[0] = 0x25;
    EXPECT_FALSE(f.FileLoadBytes(bytes));
    EXPECT_FALSE(f.m_FileOpen);
    // Comparing saved bytes covers all fields of the layout at once. The open flag is not among
    // them, hence its separate check.
    EXPECT_EQ(f.FileSaveBytes(), before);
}

}  // namespace
