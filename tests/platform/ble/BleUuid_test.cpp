/*
 * Checks that the many spellings of a UUID are brought to one upper-case form with dashes, that
 * malformed text is refused, and that comparison works on that form.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ble/BleUuid.h"

namespace {

// A spelling and its expected form; nullopt means that it must be refused.
struct Case {
    const char* text;
    std::optional<std::string> normalised;
};

TEST(BleUuidTest, NormalisesEverySpellingOrRefuses) {
    // Short forms are filled up with the Bluetooth base UUID: FFF1 takes the last four digits of
    // the first group.
    const std::string fff1 = "0000FFF1-0000-1000-8000-00805F9B34FB";
    const Case cases[] = {
        {"FFF1", fff1},
        {"fff1", fff1},
        {"0xfff1", fff1},
        {"0000fff1", fff1},
        {"0000fff1-0000-1000-8000-00805f9b34fb", fff1},
        {"{0000FFF1-0000-1000-8000-00805F9B34FB}", fff1},
        {" 0000fff100001000800000805f9b34fb ", fff1},
        {"00035b03-58e6-07dd-021a-08123a000301", "00035B03-58E6-07DD-021A-08123A000301"},
        {"", std::nullopt},
        {"FFF", std::nullopt},
        {"FFF10", std::nullopt},
        {"GFF1", std::nullopt},
        {"0x0000fff1-0000-1000-8000-00805f9b34fb", std::nullopt},
        {"0000fff1-0000-1000-8000_00805f9b34fb", std::nullopt},
        {"0000fff1-0000-1000-8000-00805f9b34f", std::nullopt},
        {"0000fff1-0000-1000-8000-00805f9b34fbb", std::nullopt},
        {"{FFF1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BleUuid::Normalize(c.text), c.normalised) << '"' << c.text << '"';
    }
}

TEST(BleUuidTest, SameNeedsTwoValidSpellingsOfOneUuid) {
    EXPECT_TRUE(BleUuid::Same("FFF2", "0000fff2-0000-1000-8000-00805f9b34fb"));
    EXPECT_FALSE(BleUuid::Same("FFF1", "FFF2"));
    // Two equal texts are still not the same UUID when neither is one.
    EXPECT_FALSE(BleUuid::Same("", ""));
    EXPECT_FALSE(BleUuid::Same("not a uuid", "not a uuid"));
}

TEST(BleUuidTest, ToUpperTouchesOnlyAsciiLetters) {
    // The last two bytes are one non-ASCII letter in UTF-8 and must pass through unchanged.
    EXPECT_EQ(BleUuid::ToUpper("ab-9z\xC3\xA9"), "AB-9Z\xC3\xA9");
}

}  // namespace
