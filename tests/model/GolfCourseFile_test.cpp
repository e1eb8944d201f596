/*
 * Pins the fixed layout of the course record: where its fields lie, how texts are padded, and what
 * a refused load or save leaves behind. ExpectedBytes places the fields by offset, Filled gives a
 * record with known values, and the tests pass these through FileSave and FileLoad or the
 * in-memory pair FileSaveBytes and FileLoadBytes. Texts take 128 characters rather than 128 bytes,
 * so the size of a saved record depends on what its texts contain.
 */
#include "model/GolfCourseFile.h"

#include <gtest/gtest.h>

#include <string>

#include "CourseFileFixture.h"

namespace {

using _GolfLib::GolfCourseFile;

// The fixed-text layout for ASCII texts, by offset, from the record's fields.
std::string ExpectedBytes(const GolfCourseFile& f) {
    // Starting from zeros supplies both the text padding and the gaps between fields. The offsets
    // add up: the version ends at 4 + 128 = 132 and 1024 zeros lead to 1156; the distances end at
    // 5600 + 72 = 5672 and 16384 zeros lead to 22056.
    std::string bytes(22056, '\0');
    const auto put = [&](std::size_t at, std::int32_t v) {
        for (int i = 0; i < 4; ++i) {
            // Shifting the unsigned value writes the low byte first and handles negatives: -4
            // becomes FC FF FF FF.
            bytes[at + static_cast<std::size_t>(i)] =
                static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i));
        }
    };
    const auto text = [&](std::size_t at, const std::string& t) { bytes.replace(at, t.size(), t); };
    put(0, 0x20160726);
    text(4, f.m_FileVersion);
    put(1156, f.m_Nation);
    put(1160, f.m_LevelCourse);
    put(1164, f.m_LevelGreen);
    put(2192, f.m_CourseNum);
    for (std::size_t i = 0; i < 10; ++i) {
        text(3220 + 128 * i, f.m_CourseName[i]);
    }
    put(5524, f.m_HoleCount);
    for (std::size_t i = 0; i < 18; ++i) {
        put(5528 + 4 * i, f.m_HolePar[i]);
        put(5600 + 4 * i, f.m_HoleDist[i]);
    }
    return bytes;
}

// The second argument counts characters, which differs from text.size() once a character takes
// several bytes.
std::string Padded(const std::string& text, std::size_t chars) {
    return text + std::string(128 - chars, '\0');
}

GolfCourseFile Filled() {
    GolfCourseFile f;
    f.m_FileVersion = "1.0.7";
    f.m_Nation = 3;
    f.m_LevelCourse = 1;
    f.m_LevelGreen = -4;
    f.m_CourseNum = 11042;
    for (std::size_t i = 0; i < 10; ++i) {
        f.m_CourseName[i] = "Course " + std::to_string(i);
    }
    f.m_HoleCount = 9;
    for (std::size_t i = 0; i < 18; ++i) {
        f.m_HolePar[i] = 3 + static_cast<int>(i % 3);
        f.m_HoleDist[i] = 90 + 17 * static_cast<int>(i);
    }
    return f;
}

using GolfCourseFileTest = CourseFileTest;

TEST_F(GolfCourseFileTest, NewRecordWritesTheFixedLayoutAndReadsItBack) {
    const GolfCourseFile fresh;
    ASSERT_TRUE(fresh.FileSave(Path("c.gci")));
    const std::string bytes = ReadFile(Path("c.gci"));
    ASSERT_EQ(bytes.size(), 22056u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x26\x07\x16\x20", 4));
    EXPECT_EQ(bytes, ExpectedBytes(fresh));

    // Loading over a filled record shows that the values checked below come from the file and were
    // not there before.
    GolfCourseFile read = Filled();
    ASSERT_TRUE(read.FileLoad(Path("c.gci")));
    EXPECT_TRUE(read.m_FileOpen);
    // The padding is kept as part of the text, so an empty text reads back as 128 zero characters,
    // not as an empty string.
    EXPECT_EQ(read.m_FileVersion, std::string(128, '\0'));
    EXPECT_EQ(read.m_Nation, 0);
    EXPECT_EQ(read.m_LevelCourse, 2);
    EXPECT_EQ(read.m_LevelGreen, 2);
    EXPECT_EQ(read.m_CourseNum, 0);
    EXPECT_EQ(read.m_HoleCount, 18);
    for (std::size_t i = 0; i < 18; ++i) {
        EXPECT_EQ(read.m_HolePar[i], 4) << i;
        EXPECT_EQ(read.m_HoleDist[i], 100) << i;
    }
    for (const std::string& name : read.m_CourseName) {
        EXPECT_EQ(name, std::string(128, '\0'));
    }
}

TEST_F(GolfCourseFileTest, EveryFieldLiesAtItsOffsetAndRoundTrips) {
    const GolfCourseFile f = Filled();
    const auto bytes = f.FileSaveBytes();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, ExpectedBytes(f));

    GolfCourseFile read;
    ASSERT_TRUE(read.FileLoadBytes(*bytes));
    EXPECT_EQ(read.m_FileVersion, Padded("1.0.7", 5));
    EXPECT_EQ(read.m_CourseName[7], Padded("Course 7", 8));
    EXPECT_EQ(read.m_LevelGreen, -4);
    EXPECT_EQ(read.m_CourseNum, 11042);
    EXPECT_EQ(read.m_HoleCount, 9);
    EXPECT_EQ(read.m_HolePar, f.m_HolePar);
    EXPECT_EQ(read.m_HoleDist, f.m_HoleDist);
    // The padded texts are the values now, and save to the same bytes.
    EXPECT_EQ(read.FileSaveBytes(), bytes);
}

TEST_F(GolfCourseFileTest, AnotherFirstWordLeavesEveryFieldUnchanged) {
    GolfCourseFile f = Filled();
    std::string bytes = *GolfCourseFile().FileSaveBytes();
    ASSERT_TRUE(f.FileLoadBytes(*Filled().FileSaveBytes()));
    const std::string before = *f.FileSaveBytes();
    // These are the expected word with its lowest byte changed, the expected word in reverse byte
    // order, and another word. The rest of the bytes is a valid new record, so a field taken from
    // it would alter f.
    for (const char* magic : {"\x27\x07\x16\x20", "\x20\x16\x07\x26", "\x18\x08\x16\x20"}) {
        bytes.replace(0, 4, magic, 4);
        WriteFile(Path("c.gci"), bytes);
        EXPECT_FALSE(f.FileLoad(Path("c.gci")));
        // m_FileOpen is the exception to the unchanged fields: it reads false after a refused
        // load.
        EXPECT_FALSE(f.m_FileOpen);
        EXPECT_EQ(f.FileSaveBytes(), before);
    }
    EXPECT_FALSE(f.FileLoad(Path("missing.gci")));
    EXPECT_EQ(f.FileSaveBytes(), before);
}

TEST_F(GolfCourseFileTest, KoreanNameRoundTripsInCharacters) {
    GolfCourseFile f;
    const std::string name = "\xED\x95\x9C\xEA\xB5\xAD \xEA\xB3\xA8\xED\x94\x84";  // 한국 골프
    f.m_CourseName[1] = name;
    ASSERT_TRUE(f.FileSave(Path("k.gci")));
    // Four characters of three bytes take eight bytes more than ASCII would.
    EXPECT_EQ(ReadFile(Path("k.gci")).size(), 22056u + 8u);
    GolfCourseFile read;
    ASSERT_TRUE(read.FileLoad(Path("k.gci")));
    EXPECT_EQ(read.m_CourseName[1], Padded(name, 5));
    // The next name and the hole count lie eight bytes further on than in an ASCII record and must
    // still be found.
    EXPECT_EQ(read.m_CourseName[2], std::string(128, '\0'));
    EXPECT_EQ(read.m_HoleCount, 18);
}

TEST_F(GolfCourseFileTest, TextsCountInCharactersAndLongerOnesAreNotSaved) {
    std::string hangul128;
    for (int i = 0; i < 128; ++i) {
        hangul128 += "\xEA\xB0\x80";  // 가
    }
    struct Case {
        std::string text;
        bool saves;
    };
    // The limit is 128 characters, not bytes: 128 characters of three bytes make 384 bytes and are
    // saved, while one more character is refused.
    const Case cases[] = {
        {std::string(128, 'a'), true},
        {std::string(129, 'a'), false},
        {hangul128, true},
        {hangul128 + "a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        WriteFile(Path("old.gci"), "old");
        GolfCourseFile f;
        f.m_CourseName[9] = c.text;
        EXPECT_EQ(f.FileSave(Path("old.gci")), c.saves);
        // Emptied so that the second save depends on the version text alone.
        f.m_CourseName[9].clear();
        f.m_FileVersion = c.text;
        EXPECT_EQ(f.FileSave(Path("old.gci")), c.saves);
        if (!c.saves) {
            EXPECT_EQ(ReadFile(Path("old.gci")), "old");
        } else {
            GolfCourseFile read;
            ASSERT_TRUE(read.FileLoad(Path("old.gci")));
            // At exactly 128 characters there is no padding, so the text comes back as it was
            // given.
            EXPECT_EQ(read.m_FileVersion, c.text);
        }
    }
}

TEST_F(GolfCourseFileTest, MalformedBytesReadAsOneReplacementCharacterEach) {
    std::string bytes = *GolfCourseFile().FileSaveBytes();
    bytes[4] = '\xFF';
    bytes[5] = '\xE3';  // a lead byte with no continuation
    GolfCourseFile read;
    ASSERT_TRUE(read.FileLoadBytes(bytes));
    // Two bytes became two characters, so 126 zeros complete the 128. Each replacement takes three
    // bytes when saved instead of one, hence the four extra below.
    EXPECT_EQ(read.m_FileVersion, "\xEF\xBF\xBD\xEF\xBF\xBD" + std::string(126, '\0'));
    // Written back as valid UTF-8: four bytes more, and stable from then on.
    const auto again = read.FileSaveBytes();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), bytes.size() + 4);
    GolfCourseFile second;
    ASSERT_TRUE(second.FileLoadBytes(*again));
    EXPECT_EQ(second.FileSaveBytes(), again);
}

}  // namespace
