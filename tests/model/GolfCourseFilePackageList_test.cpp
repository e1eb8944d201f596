/*
 * Checks the byte layout in which a package list record is saved, and the list, bit mask, clearing
 * and text methods around it. ExpectedBytes rebuilds the file from a record's fields without using
 * the class's own save, and Filled supplies a record with known values. Loading depends on the
 * name stored inside the record, so Filled takes the file name that a test will load from later.
 */
#include "model/GolfCourseFilePackageList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CourseFileFixture.h"
#include "platform/os/Base64.h"

namespace {

using _GolfLib::GolfCourseFilePackageList;

std::string ExpectedBytes(const GolfCourseFilePackageList& l) {
    ByteBuilder b;
    // The first word goes out low byte first, 08 12 16 20. Texts are turned into Base64 before
    // their length is put in front, so the length counts Base64 characters, while the fillers go
    // in raw.
    b.U32(0x20161208).Raw(l.m_Code_Data1).Counted(Base64::Encode(l.m_File_Version));
    b.Raw(l.m_Code_Data2).Counted(Base64::Encode(l.m_File_Name));
    b.Raw(l.m_Code_Data3).Counted(Base64::Encode(l.m_File_Times)).Raw(l.m_Code_Data4);
    // The ten licenses form a fixed array, so they carry no count and empty ones are still
    // written. The names further down vary in number and need the count in front.
    for (const std::string& license : l.m_Licenses) {
        b.Counted(Base64::Encode(license));
    }
    b.Raw(l.m_Code_Data5).U32(l.m_Company).Raw(l.m_Code_Data6);
    b.I32(static_cast<std::int32_t>(l.m_NameList.size()));
    for (const std::string& name : l.m_NameList) {
        b.Counted(Base64::Encode(name));
    }
    return b.Raw(l.m_Code_Data7).Words(1024).bytes;
}

// The records are large (nine 8 KB fillers), so tests hold them on the heap.
std::unique_ptr<GolfCourseFilePackageList> Filled(const std::string& fileName) {
    auto l = std::make_unique<GolfCourseFilePackageList>();
    l->m_File_Version = "3";
    l->m_File_Name = fileName;
    l->m_File_Times = "2016-12-08";
    l->m_Licenses[0] = "opaque";
    l->m_Licenses[9] = "\xE4\xB8\xAD";  // 中
    l->m_Company = 0x12345678u;
    l->m_NameList = {"11001.pkg", "Course.pkg", "", "\xEA\xB0\x80.pkg"};
    return l;
}

using GolfCourseFilePackageListTest = CourseFileTest;

TEST_F(GolfCourseFilePackageListTest, NewAndFilledRecordsWriteTheLayoutAndRoundTrip) {
    const auto fresh = std::make_unique<GolfCourseFilePackageList>();
    EXPECT_EQ(fresh->FileSaveBytes(), ExpectedBytes(*fresh));
    EXPECT_EQ(fresh->FileSaveBytes()->substr(0, 4), std::string("\x08\x12\x16\x20", 4));

    const auto l = Filled("list.gpl");
    ASSERT_TRUE(l->FileSave(Path("list.gpl")));
    EXPECT_EQ(ReadFile(Path("list.gpl")), ExpectedBytes(*l));
    const auto read = std::make_unique<GolfCourseFilePackageList>();
    ASSERT_TRUE(read->FileLoad(Path("list.gpl")));
    EXPECT_EQ(read->m_NameList, l->m_NameList);
    EXPECT_EQ(read->m_Licenses, l->m_Licenses);
    EXPECT_EQ(read->m_Company, 0x12345678u);
    EXPECT_EQ(read->m_Code_Data7, l->m_Code_Data7);
    EXPECT_EQ(read->FileSaveBytes(), ReadFile(Path("list.gpl")));
    // Not part of the file: a load keeps the record's own.
    EXPECT_NE(read->m_Code_Data8, l->m_Code_Data8);

    // A load appends to m_NameList: the four names already held plus the four read make 8.
    ASSERT_TRUE(read->FileLoad(Path("list.gpl")));
    EXPECT_EQ(read->m_NameList.size(), 8u);
}

TEST_F(GolfCourseFilePackageListTest, FillersAreDrawnOncePerRecord) {
    const auto a = Filled("list.gpl");
    const auto b = Filled("list.gpl");
    // Saving does not redraw, so one record gives the same bytes twice. The two records agree in
    // the fields Filled sets, so what differs between their bytes is the fillers.
    EXPECT_EQ(a->FileSaveBytes(), a->FileSaveBytes());
    EXPECT_NE(a->FileSaveBytes(), b->FileSaveBytes());
    EXPECT_NE(a->m_Code_Data1, a->m_Code_Data2);
    EXPECT_NE(a->m_Code_Data9, b->m_Code_Data9);
}

TEST_F(GolfCourseFilePackageListTest, TheNameInsideMustBeTheFileName) {
    const auto l = Filled("list.gpl");
    std::filesystem::create_directories(Path("d"));
    // FileSave accepts a path that disagrees with m_File_Name; it is FileLoad that compares the
    // two. The directory does not count, so d/list.gpl loads and other.gpl does not.
    ASSERT_TRUE(l->FileSave(Path("other.gpl")));
    ASSERT_TRUE(l->FileSave(Path("d/list.gpl")));
    const auto read = std::make_unique<GolfCourseFilePackageList>();
    // The new record's fillers are part of these bytes, so a refused load that had replaced even
    // one saved filler would show.
    const std::string before = *read->FileSaveBytes();
    EXPECT_FALSE(read->FileLoad(Path("other.gpl")));
    EXPECT_FALSE(read->FileLoad(Path("d/missing.gpl")));
    EXPECT_EQ(read->FileSaveBytes(), before);
    EXPECT_TRUE(read->FileLoad(Path("d/list.gpl")));
}

TEST_F(GolfCourseFilePackageListTest, NameListCheckIsExact) {
    const auto l = Filled("list.gpl");
    struct Case {
        const char* name;
        bool held;
    };
    const Case cases[] = {{"11001.pkg", true},  {"course.pkg", false},
                          {"Course.pkg", true}, {"Course.pkg ", false},
                          {"", true},           {"\xEA\xB0\x80.pkg", true},
                          {"11001", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(l->NameList_Check(c.name), c.held) << c.name;
    }
    // The empty name above was found because the list holds it; a list without entries does not
    // match it.
    EXPECT_FALSE(GolfCourseFilePackageList().NameList_Check(""));
}

TEST_F(GolfCourseFilePackageListTest, CompanyBitsAddDeleteAndCheck) {
    const auto l = std::make_unique<GolfCourseFilePackageList>();
    EXPECT_TRUE(l->Company_Check(0));
    l->Company_Add(0b1010);
    EXPECT_TRUE(l->Company_Check(0b1000));
    EXPECT_TRUE(l->Company_Check(0b1010));
    // The check wants every bit asked for: 1011 fails against 1010 because bit 0 is missing, while
    // asking for 0 passes.
    EXPECT_FALSE(l->Company_Check(0b1011));
    l->Company_Del(0b1000);
    EXPECT_FALSE(l->Company_Check(0b1000));
    EXPECT_EQ(l->m_Company, 0b0010u);
}

TEST_F(GolfCourseFilePackageListTest, ClearRedrawsTheFirstThreeFillersOnly) {
    const auto l = Filled("list.gpl");
    // Clear works in place, so the old fillers have to be copied first to tell the redrawn ones
    // from the kept ones.
    const auto before = std::make_unique<GolfCourseFilePackageList>(*l);
    l->Clear();
    EXPECT_EQ(l->m_File_Version, "");
    EXPECT_EQ(l->m_Licenses, (std::array<std::string, 10>{}));
    EXPECT_EQ(l->m_Company, 0u);
    EXPECT_TRUE(l->m_NameList.empty());
    EXPECT_EQ(l->m_File_Name, "list.gpl");
    EXPECT_EQ(l->m_File_Times, "2016-12-08");
    EXPECT_NE(l->m_Code_Data1, before->m_Code_Data1);
    EXPECT_NE(l->m_Code_Data2, before->m_Code_Data2);
    EXPECT_NE(l->m_Code_Data3, before->m_Code_Data3);
    EXPECT_EQ(l->m_Code_Data4, before->m_Code_Data4);
    EXPECT_EQ(l->m_Code_Data7, before->m_Code_Data7);
    EXPECT_EQ(l->m_Code_Data9, before->m_Code_Data9);
}

TEST_F(GolfCourseFilePackageListTest, StringCodecMatchesThePackages) {
    for (const std::string t : {"", "x", "\xE6\x97\xA5\xE6\x9C\xAC"}) {
        EXPECT_EQ(
            GolfCourseFilePackageList::StringDecode(GolfCourseFilePackageList::StringEncode(t)), t);
    }
    EXPECT_EQ(GolfCourseFilePackageList::StringEncode("list.gpl"), "bGlzdC5ncGw=");
    // Eight bytes encode to twelve characters, the last one padding. Without it there are eleven,
    // not a multiple of four, and decoding gives no value.
    EXPECT_FALSE(GolfCourseFilePackageList::StringDecode("bGlzdC5ncGw"));
}

}  // namespace
