/*
 * Checks how a sensor's three identity strings are read from "Key=Value" text and written back.
 * Parse is tried on literal strings, Load and LoadFromDataFolder on a scratch folder in the temp
 * directory. The folder test redirects the process-wide data folder, so it resets that setting and
 * removes its directory at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ble/SensorIdentity.h"
#include "platform/os/AppPaths.h"
#include "platform/os/AtomicFile.h"

namespace {

TEST(SensorIdentityTest, DefaultsAreWellFormedPlaceholders) {
    const SensorIdentity d = SensorIdentity::Defaults();
    EXPECT_TRUE(SensorIdentity::IsLetters(d.m_IdentityReply, SensorIdentity::kIdentityReplyLength));
    EXPECT_TRUE(SensorIdentity::IsLetters(d.m_AuthTag, SensorIdentity::kAuthTagLength));
    EXPECT_TRUE(SensorIdentity::IsLetters(d.m_NameLetters, SensorIdentity::kNameLettersLength));
}

TEST(SensorIdentityTest, ParseTakesWellFormedValuesAndKeepsDefaultsForTheRest) {
    const SensorIdentity d = SensorIdentity::Defaults();
    struct Case {
        const char* text;
        std::string reply;
        std::string tag;
        std::string letters;
    };
    // Each value stands or falls by itself. The second row sets two values and keeps the default
    // letters. The third misses each length by one (7 for 8, 6 for 5, 3 for 4), and the fourth has
    // lower case, a digit and a space. Keys must match exactly, without blanks round the equals
    // sign, while CRLF endings and a UTF-8 byte order mark are accepted.
    const Case cases[] = {
        {"IdentityReply=QWERTYUI\nAuthTag=ZXCVB\nNameLetters=KLMN\n", "QWERTYUI", "ZXCVB", "KLMN"},
        {"AuthTag=ZXCVB\r\nIdentityReply=QWERTYUI\r\n", "QWERTYUI", "ZXCVB", d.m_NameLetters},
        {"IdentityReply=QWERTYU\nAuthTag=ZXCVBN\nNameLetters=KLM\n", d.m_IdentityReply, d.m_AuthTag,
         d.m_NameLetters},
        {"IdentityReply=qwertyui\nAuthTag=ZXC1B\nNameLetters=KL N\n", d.m_IdentityReply,
         d.m_AuthTag, d.m_NameLetters},
        {"identityreply=QWERTYUI\nAuthTag = ZXCVB\nnonsense\n\n", d.m_IdentityReply, d.m_AuthTag,
         d.m_NameLetters},
        {"", d.m_IdentityReply, d.m_AuthTag, d.m_NameLetters},
        {"\xEF\xBB\xBF"
         "IdentityReply=QWERTYUI\n",
         "QWERTYUI", d.m_AuthTag, d.m_NameLetters},
    };
    for (const Case& c : cases) {
        const SensorIdentity s = SensorIdentity::Parse(c.text);
        EXPECT_EQ(s.m_IdentityReply, c.reply) << c.text;
        EXPECT_EQ(s.m_AuthTag, c.tag) << c.text;
        EXPECT_EQ(s.m_NameLetters, c.letters) << c.text;
    }
}

TEST(SensorIdentityTest, FileInTheDataFolderIsReadAndAMissingOneGivesDefaults) {
    const auto dir = std::filesystem::temp_directory_path() / "tovarix_sensor_identity_test";
    // A run that stopped early may have left its file here, and the first check needs an empty
    // folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    AppPaths::SetDataFolder(dir.string());
    EXPECT_EQ(SensorIdentity::LoadFromDataFolder(), SensorIdentity::Defaults());

    SensorIdentity custom;
    custom.m_IdentityReply = "ABCDEFGH";
    custom.m_AuthTag = "IJKLM";
    custom.m_NameLetters = "NOPQ";
    ASSERT_TRUE(AtomicFile::WriteText((dir / SensorIdentity::kFileName).string(), custom.ToText()));
    EXPECT_EQ(SensorIdentity::LoadFromDataFolder(), custom);
    EXPECT_EQ(SensorIdentity::Load((dir / "missing.txt").string()), SensorIdentity::Defaults());

    AppPaths::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
