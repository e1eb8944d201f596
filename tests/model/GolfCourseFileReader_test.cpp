/*
 * Exercises the reader of course file bytes, with GolfCourseFileWriter as its counterpart and
 * ByteBuilder as a separate source of expected bytes. The reader moves forward through its input,
 * so a call takes up where the previous one stopped. A read that cannot be met gives zero or an
 * empty value and turns Ok() false for good, which lets a caller read several fields and check
 * once at the end.
 */
#include "model/GolfCourseFileReader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "CourseFileFixture.h"
#include "model/GolfCourseFileWriter.h"

namespace {

using _GolfLib::GolfCourseFileReader;
using _GolfLib::GolfCourseFileWriter;

TEST(GolfCourseFileReaderTest, WordsAreLittleEndian) {
    const std::string bytes("\x26\x07\x16\x20\xFF\xFF\xFF\xFF\x01", 9);
    GolfCourseFileReader r(bytes);
    EXPECT_EQ(r.ReadU32(), 0x20160726u);
    EXPECT_EQ(r.ReadI32(), -1);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.ReadU32(), 0u);  // one byte left
    EXPECT_FALSE(r.Ok());
    // Failing also drops what was left: one byte was unread, yet Remaining() is 0.
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(GolfCourseFileReaderTest, LengthPrefixesAtTheirGroupBoundaries) {
    struct Case {
        std::size_t length;
        std::size_t prefixBytes;
    };
    // The prefix holds seven bits of the length per byte, so it grows at powers of 128: 127 fits
    // in one byte, 128 needs two, 16384 three and 2097152 four.
    const Case cases[] = {{0, 1},     {1, 1},     {127, 1},     {128, 2},
                          {16383, 2}, {16384, 3}, {2097151, 3}, {2097152, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 't');
        GolfCourseFileWriter w;
        w.WriteCountedText(text);
        ASSERT_TRUE(w.Ok());
        EXPECT_EQ(w.Bytes().size(), c.prefixBytes + c.length);
        EXPECT_EQ(w.Bytes(), ByteBuilder().Counted(text).bytes);
        GolfCourseFileReader r(w.Bytes());
        EXPECT_EQ(r.ReadCountedText(), text);
        EXPECT_TRUE(r.Ok());
        EXPECT_EQ(r.Remaining(), 0u);
        // One byte short of the text fails.
        GolfCourseFileReader cut(std::string_view(w.Bytes()).substr(0, w.Bytes().size() - 1));
        // For length 128 the cut leaves the two prefix bytes and 127 bytes of text; for length 0
        // it leaves nothing, so the prefix itself cannot be read.
        cut.ReadCountedText();
        EXPECT_EQ(cut.Ok(), false);
    }
}

TEST(GolfCourseFileReaderTest, CountsMustFitTheBytesLeft) {
    struct Case {
        std::int32_t count;
        std::size_t following;
        std::size_t minItem;
        bool ok;
    };
    // A count passes when it is not negative and count times minItem fits in the bytes after it: 2
    // items of 5 need 10, so 9 is refused and 10 accepted.
    const Case cases[] = {
        {0, 0, 5, true},     {1, 5, 5, true},      {2, 9, 5, false},
        {2, 10, 5, true},    {-1, 100, 1, false},  {2147483647, 100, 1, false},
        {100, 100, 1, true}, {101, 100, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const std::string bytes =
            ByteBuilder().I32(c.count).Raw(std::string(c.following, '\0')).bytes;
        GolfCourseFileReader r(bytes);
        EXPECT_EQ(r.ReadCount(c.minItem), c.ok ? c.count : 0);
        EXPECT_EQ(r.Ok(), c.ok);
    }
}

TEST(GolfCourseFileReaderTest, FixedTextsReadExactly128Characters) {
    // Here 128 characters take 130 bytes, 3 for the first and 127 for the rest, which leaves the
    // four bytes of the word at the end.
    const std::string bytes = std::string("\xEA\xB0\x80", 3) + std::string(127, 'a') + "next";
    GolfCourseFileReader r(bytes);
    const std::string text = r.ReadFixedText();
    EXPECT_EQ(text, std::string("\xEA\xB0\x80", 3) + std::string(127, 'a'));
    EXPECT_EQ(r.Remaining(), 4u);

    // Malformed bytes are one character each; 128 characters need at least 128 bytes.
    const std::string continuations(128, '\x80');
    GolfCourseFileReader bad(continuations);
    std::string want;
    for (int i = 0; i < 128; ++i) {
        want += "\xEF\xBF\xBD";
    }
    EXPECT_EQ(bad.ReadFixedText(), want);
    EXPECT_TRUE(bad.Ok());
    const std::string short127(127, 'a');
    GolfCourseFileReader shortText(short127);
    EXPECT_EQ(shortText.ReadFixedText(), "");
    EXPECT_FALSE(shortText.Ok());
}

TEST(GolfCourseFileReaderTest, AFailedReaderStaysFailed) {
    const std::string bytes = ByteBuilder().Counted("abc").U32(7).bytes;
    GolfCourseFileReader r(bytes);
    r.SkipWords(3);  // twelve bytes, only eight there
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.ReadCountedText(), "");
    EXPECT_EQ(r.ReadU32(), 0u);
    std::array<std::uint8_t, 1> raw{9};
    r.ReadRaw(raw);
    // ReadRaw leaves the buffer as it was on failure, so its contents say nothing about success;
    // Ok() does.
    EXPECT_EQ(raw[0], 9);
    EXPECT_TRUE(r.ReadEmbeddedFile().m_FileName.empty());
}

TEST(GolfCourseFileReaderTest, EmbeddedFilesCarryTheirLength) {
    const std::string bytes = ByteBuilder().Embedded("n.bin", std::string("\0\1", 2)).bytes;
    GolfCourseFileReader r(bytes);
    const auto e = r.ReadEmbeddedFile();
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(e.m_FileName, "n.bin");
    EXPECT_EQ(e.m_FileSize, 2);
    EXPECT_EQ(ToString(e.m_FileData), std::string("\0\1", 2));
    for (const std::int32_t length : {-1, 3, 2147483647}) {
        // The name is followed by a signed length. Two data bytes are there, so -1, 3 and the
        // largest value must be refused.
        const std::string b = ByteBuilder().Counted("n").I32(length).Raw("ab").bytes;
        GolfCourseFileReader bad(b);
        bad.ReadEmbeddedFile();
        EXPECT_FALSE(bad.Ok()) << length;
    }
}

TEST(GolfCourseFileWriterTest, TextsAreWrittenAsValidUtf8) {
    GolfCourseFileWriter w;
    w.WriteCountedText("a\xFF");
    w.WriteFixedText("\xC3");
    EXPECT_TRUE(w.Ok());
    // The length is taken after replacement: one byte for the letter plus three for U+FFFD gives
    // 4. The fixed text is one character, so 127 zeros fill it up to 128.
    EXPECT_EQ(w.Bytes(), ByteBuilder().Counted("a\xEF\xBF\xBD").bytes + "\xEF\xBF\xBD" +
                             std::string(127, '\0'));
    GolfCourseFileWriter over;
    over.WriteFixedText(std::string(129, 'a'));
    EXPECT_FALSE(over.Ok());
    EXPECT_EQ(GolfCourseFileWriter::EncodeText("\xFF"), "77+9");  // U+FFFD
}

}  // namespace
