/*
 * Tests a course package: a record of texts, numbers and bit sets with an image list and a data
 * file list, kept in one file. A hand-written layout and a fully filled record serve as the
 * reference for saving and loading. Loading also compares the name stored inside with the name of
 * the file, so the tests that load must keep the two in step. The remaining tests cover the base64
 * helpers, the random fillers, the bit sets, resetting a record and exporting the lists to
 * folders.
 */
#include "model/GolfCourseFilePackageData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CourseFileFixture.h"
#include "platform/os/Base64.h"

namespace {

using _GolfLib::GolfCourseFileBuffer;
using _GolfLib::GolfCourseFilePackageData;

GolfCourseFileBuffer Entry(const std::string& name, std::string_view data) {
    GolfCourseFileBuffer e;
    e.m_FileName = name;
    e.m_FileData = ToBytes(data);
    e.m_FileSize = static_cast<int>(data.size());
    return e;
}

// The package layout, written out by hand from the record's fields.
std::string ExpectedBytes(const GolfCourseFilePackageData& p) {
    ByteBuilder b;
    // Version, name, time and licences are stored as counted base64 text, while the language names
    // and explanations further down are counted but plain. The fillers go between the fields as
    // they are.
    b.U32(0x20161206).Raw(p.m_CodeData01).Counted(Base64::Encode(p.m_File_Version));
    b.Raw(p.m_CodeData02).Counted(Base64::Encode(p.m_File_Name));
    b.Raw(p.m_CodeData03).Counted(Base64::Encode(p.m_File_Times));
    b.Raw(p.m_CodeData04).Words(1024);
    for (const std::string& license : p.m_Licenses) {
        b.Counted(Base64::Encode(license));
    }
    b.I32(p.m_Course_Num).I32(p.m_Course_Type).Raw(p.m_CodeData05);
    b.U32(p.m_Have_Company).U32(p.m_Have_Product).U32(p.m_Have_Language).Raw(p.m_CodeData06);
    b.I32(p.m_Nation).I32(p.m_Level1).I32(p.m_Level2).Words(1024);
    for (const int par : p.m_HolePar) {
        b.I32(par);
    }
    for (const int dist : p.m_HoleDist) {
        b.I32(dist);
    }
    b.Words(1024);
    for (const std::string& name : p.m_LangName) {
        b.Counted(name);
    }
    for (const std::string& explain : p.m_LangExplain) {
        b.Counted(explain);
    }
    // Each list is preceded by 1024 reserved words and its own count, and a last reserved block
    // closes the file. The partial load test relies on this order.
    b.Words(1024).I32(static_cast<std::int32_t>(p.m_ImageList.size()));
    for (const GolfCourseFileBuffer& e : p.m_ImageList) {
        b.Embedded(e.m_FileName, ToString(e.m_FileData));
    }
    b.Words(1024).I32(static_cast<std::int32_t>(p.m_DataList.size()));
    for (const GolfCourseFileBuffer& e : p.m_DataList) {
        b.Embedded(e.m_FileName, ToString(e.m_FileData));
    }
    return b.Words(1024).bytes;
}

// Gives fields values unlike their neighbours', so that swapped or skipped fields change the
// bytes. The file name is a parameter because a load succeeds only under the name stored inside.
GolfCourseFilePackageData Filled(const std::string& fileName) {
    GolfCourseFilePackageData p;
    p.m_File_Version = "2.1";
    p.m_File_Name = fileName;
    p.m_File_Times = "2016-12-06 10:00:00";
    for (std::size_t i = 0; i < 10; ++i) {
        p.m_Licenses[i] = "licence " + std::to_string(i);
        p.m_LangName[i] = "name " + std::to_string(i);
        p.m_LangExplain[i] = "about " + std::to_string(i);
    }
    // Has to follow the loop, which would otherwise overwrite it with "name 1".
    p.m_LangName[1] = "\xED\x95\x9C\xEA\xB5\xAD";  // 한국
    p.m_Course_Num = 11001;
    p.m_Course_Type = 3;
    // Sets the highest and lowest bits, which shows that the value survives as a full unsigned
    // 32-bit number.
    p.m_Have_Company = 0x80000001u;
    p.m_Have_Product = 6;
    p.m_Have_Language = 0xFFFFFFFFu;
    p.m_Nation = 1;
    p.m_Level1 = 0;
    p.m_Level2 = 5;
    p.m_HolePar[0] = 3;
    p.m_HoleDist[17] = 512;
    p.m_ImageList = {Entry("map.png", "\x89PNG"), Entry("logo.png", std::string(200, 'L'))};
    // The length 3 is given because the data begins with NUL bytes, which would otherwise end the
    // string at once.
    p.m_DataList = {Entry("01H.gcd", std::string("\0\0\x01", 3))};
    return p;
}

using GolfCourseFilePackageDataTest = CourseFileTest;

TEST_F(GolfCourseFilePackageDataTest, NewAndFilledRecordsWriteTheLayout) {
    const GolfCourseFilePackageData fresh;
    EXPECT_EQ(fresh.FileSaveBytes(), ExpectedBytes(fresh));
    // The magic 0x20161206 with its low byte first.
    EXPECT_EQ(fresh.FileSaveBytes()->substr(0, 4), std::string("\x06\x12\x16\x20", 4));
    const GolfCourseFilePackageData filled = Filled("c.pkg");
    EXPECT_EQ(filled.FileSaveBytes(), ExpectedBytes(filled));
}

TEST_F(GolfCourseFilePackageDataTest, EveryFieldRoundTripsByteForByte) {
    const GolfCourseFilePackageData p = Filled("c.pkg");
    ASSERT_TRUE(p.FileSave(Path("c.pkg")));
    GolfCourseFilePackageData read;
    ASSERT_TRUE(read.FileLoad(Path("c.pkg"), true));
    EXPECT_EQ(read.m_CodeData01, p.m_CodeData01);
    EXPECT_EQ(read.m_CodeData06, p.m_CodeData06);
    EXPECT_EQ(read.m_File_Times, p.m_File_Times);
    EXPECT_EQ(read.m_Licenses, p.m_Licenses);
    EXPECT_EQ(read.m_LangName, p.m_LangName);
    EXPECT_EQ(read.m_LangExplain, p.m_LangExplain);
    EXPECT_EQ(read.m_Have_Company, 0x80000001u);
    EXPECT_EQ(read.m_Level2, 5);
    EXPECT_EQ(read.m_HolePar, p.m_HolePar);
    ASSERT_EQ(read.m_ImageList.size(), 2u);
    EXPECT_EQ(read.m_ImageList[1].m_FileSize, 200);
    ASSERT_EQ(read.m_DataList.size(), 1u);
    EXPECT_EQ(ToString(read.m_DataList[0].m_FileData), std::string("\0\0\x01", 3));
    // Saving the loaded record must reproduce the file exactly, which also covers the fields and
    // fillers not compared one by one above.
    EXPECT_EQ(read.FileSaveBytes(), ReadFile(Path("c.pkg")));
}

TEST_F(GolfCourseFilePackageDataTest, TheNameInsideMustBeTheFileName) {
    const GolfCourseFilePackageData p = Filled("a.pkg");
    std::filesystem::create_directories(Path("any/where"));
    // All three files hold the name "a.pkg" inside. Under "b.pkg" the load fails, and under
    // "A.pkg" too, since the comparison respects case; the folder plays no part, so
    // "any/where/a.pkg" loads.
    ASSERT_TRUE(p.FileSave(Path("b.pkg")));
    ASSERT_TRUE(p.FileSave(Path("any/where/a.pkg")));
    ASSERT_TRUE(p.FileSave(Path("A.pkg")));
    GolfCourseFilePackageData read;
    const std::string before = *read.FileSaveBytes();
    EXPECT_FALSE(read.FileLoad(Path("b.pkg"), true));
    EXPECT_FALSE(read.FileLoad(Path("A.pkg"), true));
    EXPECT_FALSE(read.FileLoad(Path("missing/a.pkg"), true));
    // The failed loads left the record as it was, fillers included, since these are part of the
    // saved bytes.
    EXPECT_EQ(read.FileSaveBytes(), before);
    EXPECT_TRUE(read.FileLoad(Path("any/where/a.pkg"), true));
    EXPECT_EQ(read.m_File_Name, "a.pkg");
}

TEST_F(GolfCourseFilePackageDataTest, LoadAllFalseStopsAfterTheImages) {
    const std::string bytes = *Filled("c.pkg").FileSaveBytes();
    // The data files and the last reserved block: count, one embedded file, 1024 words.
    const std::size_t tail = 4 + (1 + 7 + 4 + 3) + 4096;
    // The tail is 4 + 15 + 4096 = 4115 bytes, so the cut text ends right after the reserved block
    // that follows the images.
    const std::string cut = bytes.substr(0, bytes.size() - tail);
    GolfCourseFilePackageData read;
    EXPECT_FALSE(read.FileLoadBytes(cut, "c.pkg", true));
    ASSERT_TRUE(read.FileLoadBytes(cut, "c.pkg", false));
    // Still two images: the full load that failed just before had complete images in its input,
    // yet added none of them to the list.
    EXPECT_EQ(read.m_ImageList.size(), 2u);
    EXPECT_TRUE(read.m_DataList.empty());
    // One byte less cuts into the reserved block after the images, so a partial load needs that
    // block whole.
    EXPECT_FALSE(read.FileLoadBytes(cut.substr(0, cut.size() - 1), "c.pkg", false));
    // Loads append to both lists.
    ASSERT_TRUE(read.FileLoadBytes(bytes, "c.pkg", true));
    // Two images from the partial load plus two from this one, but a single data file, because the
    // partial load read none.
    EXPECT_EQ(read.m_ImageList.size(), 4u);
    EXPECT_EQ(read.m_DataList.size(), 1u);
}

TEST_F(GolfCourseFilePackageDataTest, StringDecodeUndoesStringEncode) {
    // The short texts cover the padding cases: one byte ends in two "=", two bytes in one, and
    // three bytes need none. The text with a NUL inside needs its length of 10 spelled out.
    const std::string texts[] = {
        "",
        "a",
        "ab",
        "abc",
        "c.pkg",
        std::string("nul\0inside", 10),
        "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4",              // 한국어
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",              // 日本語
        "\xE7\xB9\x81\xE9\xAB\x94\xE4\xB8\xAD\xE6\x96\x87",  // 繁體中文
        "\xF0\x9F\x8F\x8C golf",
        std::string(1000, 'z'),
    };
    for (const std::string& t : texts) {
        EXPECT_EQ(
            GolfCourseFilePackageData::StringDecode(GolfCourseFilePackageData::StringEncode(t)), t);
    }
    EXPECT_EQ(GolfCourseFilePackageData::StringEncode(""), "");
    EXPECT_EQ(GolfCourseFilePackageData::StringEncode("foobar"), "Zm9vYmFy");
    // The encoding works on the UTF-8 bytes, so this one character of three bytes gives four
    // base64 characters.
    EXPECT_EQ(GolfCourseFilePackageData::StringEncode("\xED\x95\x9C"), "7ZWc");
    // Seven characters are not a multiple of four, and the next text has a space in it; decoding
    // refuses both rather than skipping or filling in.
    EXPECT_FALSE(GolfCourseFilePackageData::StringDecode("Zm9vYmF"));
    EXPECT_FALSE(GolfCourseFilePackageData::StringDecode("Zm9v YmFy"));
}

TEST_F(GolfCourseFilePackageDataTest, BadBase64InsideFailsTheLoad) {
    GolfCourseFilePackageData p;
    p.m_File_Name = "c.pkg";
    std::string bytes = *p.FileSaveBytes();
    // The name "c.pkg" is "Yy5wa2c=" right after filler 2; break its padding.
    const std::size_t at = bytes.find("Yy5wa2c=");
    ASSERT_NE(at, std::string::npos);
    // The unchanged bytes load, so the failures below come from the one altered character.
    ASSERT_TRUE(GolfCourseFilePackageData().FileLoadBytes(bytes, "c.pkg", true));
    // Offset 7 is the "=". With "A" there the text is still well-formed base64, but it decodes to
    // "c.pkg" plus a NUL, which is not the file's name.
    bytes[at + 7] = 'A';
    EXPECT_FALSE(GolfCourseFilePackageData().FileLoadBytes(bytes, "c.pkg", true));
    // "*" is outside the base64 alphabet, so this time the decoding itself fails.
    bytes[at + 7] = '*';
    EXPECT_FALSE(GolfCourseFilePackageData().FileLoadBytes(bytes, "c.pkg", true));
}

TEST_F(GolfCourseFilePackageDataTest, FillersAreDrawnOncePerRecord) {
    const GolfCourseFilePackageData p = Filled("c.pkg");
    const GolfCourseFilePackageData q = Filled("c.pkg");
    // Two saves of one record agree, so saving does not draw new fillers. Two records with equal
    // fields still differ, because each draws its own when it is built.
    EXPECT_EQ(p.FileSaveBytes(), p.FileSaveBytes());
    EXPECT_NE(p.FileSaveBytes(), q.FileSaveBytes());
    EXPECT_NE(p.m_CodeData01, q.m_CodeData01);
    EXPECT_NE(p.m_CodeData01, p.m_CodeData02);
    // With the fillers made equal, the files are too.
    GolfCourseFilePackageData r = q;
    r.m_CodeData01 = p.m_CodeData01;
    r.m_CodeData02 = p.m_CodeData02;
    r.m_CodeData03 = p.m_CodeData03;
    r.m_CodeData04 = p.m_CodeData04;
    r.m_CodeData05 = p.m_CodeData05;
    r.m_CodeData06 = p.m_CodeData06;
    EXPECT_EQ(r.FileSaveBytes(), p.FileSaveBytes());
}

TEST_F(GolfCourseFilePackageDataTest, BitSetsAddDeleteAndCheck) {
    GolfCourseFilePackageData p;
    p.Have_CompanyAdd(0b0101);
    p.Have_ProductAdd(0x80000000u);
    p.Have_LanguageAdd(0xFFFFFFFFu);
    // Clears one bit of a full set, leaving 0xFFFFFFFD.
    p.Have_LanguageDel(0b0010);
    // Adding a bit that is already set changes nothing: the company set stays 0b0101 instead of
    // having the bit toggled.
    p.Have_CompanyAdd(0b0001);
    struct Case {
        std::uint32_t bits;
        bool company, product, language;
    };
    // A check succeeds when all the requested bits are set: company holds 0b0101, so 0b0001 passes
    // and 0b0111 fails for lack of 0b0010. Asking for no bits succeeds even where none of them
    // match.
    const Case cases[] = {
        {0, true, true, true},         {0b0001, true, false, true},
        {0b0101, true, false, true},   {0b0111, false, false, false},
        {0b0010, false, false, false}, {0x80000000u, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        EXPECT_EQ(p.Have_CompanyCheck(c.bits), c.company);
        EXPECT_EQ(p.Have_ProductCheck(c.bits), c.product);
        EXPECT_EQ(p.Have_LanguageCheck(c.bits), c.language);
    }
    p.Have_CompanyDel(0b0100);
    // Deleting bits that are not set is harmless: the product set held just the top bit and ends
    // at 0.
    p.Have_ProductDel(0xFFFFFFFFu);
    EXPECT_EQ(p.m_Have_Company, 0b0001u);
    EXPECT_EQ(p.m_Have_Product, 0u);
    EXPECT_EQ(p.m_Have_Language, 0xFFFFFFFDu);
}

TEST_F(GolfCourseFilePackageDataTest, ClearKeepsOnlyTheTimeAndTheFillers) {
    GolfCourseFilePackageData p = Filled("c.pkg");
    const GolfCourseFilePackageData before = p;
    p.Clear();
    // A fresh record is the measure for a cleared one. It has drawn its own fillers, so those are
    // copied over along with the time, or the saved bytes would differ.
    GolfCourseFilePackageData want;
    want.m_File_Times = before.m_File_Times;
    want.m_CodeData01 = before.m_CodeData01;
    want.m_CodeData02 = before.m_CodeData02;
    want.m_CodeData03 = before.m_CodeData03;
    want.m_CodeData04 = before.m_CodeData04;
    want.m_CodeData05 = before.m_CodeData05;
    want.m_CodeData06 = before.m_CodeData06;
    EXPECT_EQ(p.FileSaveBytes(), want.FileSaveBytes());
}

TEST_F(GolfCourseFilePackageDataTest, ExportsWriteOnlyIntoTheTargetFolder) {
    GolfCourseFilePackageData p;
    p.m_ImageList = {Entry("../x", "1"),
                     Entry("/etc/abs.png", "2"),
                     Entry("a\\..\\..\\w", "3"),
                     Entry("..", "4"),
                     Entry("", "5"),
                     Entry("dir/y", "6")};
    // Of these, "d.gcd" alone has a usable name; "." and "sub\\.." reduce to nothing, and "bell\a"
    // holds a control character.
    p.m_DataList = {Entry("d.gcd", "7"), Entry(".", "8"), Entry("bell\a", "9"),
                    Entry("sub\\..", "10")};
    std::filesystem::create_directories(Path("root/out"));
    std::filesystem::create_directories(Path("root/other"));

    // The argument is a folder and needs no trailing separator, unlike the directory text used to
    // unpack a pack. The result is false because ".." and "" are refused, yet the other four
    // images are written.
    EXPECT_FALSE(p.FileExport_Image(Path("root/out")));
    EXPECT_EQ(Tree(), (std::set<std::string>{"root/", "root/other/", "root/out/", "root/out/x",
                                             "root/out/abs.png", "root/out/w", "root/out/y"}));
    EXPECT_FALSE(p.FileExport_Data(Path("root/other")));
    EXPECT_EQ(ReadFile(Path("root/other/d.gcd")), "7");
    // Refused images do not keep the data list from being exported: d.gcd arrives in "root/out"
    // although the call returns false.
    EXPECT_FALSE(p.FileExport_All(Path("root/out")));
    EXPECT_EQ(Tree(), (std::set<std::string>{"root/", "root/other/", "root/other/d.gcd",
                                             "root/out/", "root/out/x", "root/out/abs.png",
                                             "root/out/w", "root/out/y", "root/out/d.gcd"}));
    EXPECT_EQ(ReadFile(Path("root/out/x")), "1");
    EXPECT_EQ(ReadFile(Path("root/out/y")), "6");

    p.m_ImageList.resize(1);
    p.m_DataList.resize(1);
    // What is left is "../x" and "d.gcd". A name that merely had to be shortened counts as a
    // success, as does replacing the d.gcd already there.
    EXPECT_TRUE(p.FileExport_All(Path("root/other")));
}

}  // namespace
