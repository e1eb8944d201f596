/*
 * Checks how audio clips come to be: read from 16-bit WAV files, generated as tones, made as plain
 * clips, or registered in the library under a resource path. Put16, Put32 and Wav build the file
 * bytes in memory, Write stores them below a temporary assets folder, and AudioClip::Load finds
 * them there by a path without extension. The library and the assets folder are process-wide
 * state, so the fixture sets both before a test and clears them after it.
 */
#include "platform/audio/AudioClip.h"
#include "platform/os/AppPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/WavDecoder.h"

namespace {

// Low byte first, as RIFF wants: 0x1234 is stored as 34 12.
void Put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}
// The low half goes first, so together with Put16 the four bytes come out little-endian.
void Put32(std::string& s, std::uint32_t v) {
    Put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(s, static_cast<std::uint16_t>(v >> 16));
}

// A RIFF/WAVE file with an extra chunk before "fmt " (which readers must skip).
std::string Wav(int channels, int rate, int bits, const std::vector<std::int16_t>& samples) {
    // Samples are stored as two bytes whatever bits says; a value of 8 changes only the header
    // fields, which is enough to have the file refused.
    std::string data;
    for (const std::int16_t v : samples) {
        Put16(data, static_cast<std::uint16_t>(v));
    }
    std::string body = "WAVE";
    body += "LIST";
    // The chunk size is 3 although four bytes follow: RIFF leaves the pad byte out of the size, so
    // a reader has to round odd sizes up to reach the next chunk.
    Put32(body, 3);
    body += "abc";
    body.push_back('\0');  // pad byte of the odd-sized chunk
    body += "fmt ";
    Put32(body, 16);
    Put16(body, 1);
    Put16(body, static_cast<std::uint16_t>(channels));
    Put32(body, static_cast<std::uint32_t>(rate));
    // Bytes per second: 22050 Hz in stereo with 16 bits gives 22050 * 2 * 16 / 8 = 88200.
    Put32(body, static_cast<std::uint32_t>(rate * channels * bits / 8));
    Put16(body, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(body, static_cast<std::uint16_t>(bits));
    body += "data";
    Put32(body, static_cast<std::uint32_t>(data.size()));
    body += data;
    std::string file = "RIFF";
    // The RIFF size counts what follows it, "WAVE" included, and not the eight bytes of the tag
    // and the size itself.
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

class AudioClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ =
            std::filesystem::temp_directory_path() /
            ("tovarix_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left the folder behind; its files must not be found by
        // this one.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Sound" / "English");
        AudioClipLibrary::Clear();
        AppPaths::SetAssetsFolder(root_.string());
    }
    void TearDown() override {
        AudioClipLibrary::Clear();
        AppPaths::SetAssetsFolder("");
        std::filesystem::remove_all(root_);
    }
    // The extension is added here, so tests pass the same path to Write and to Load. The parent
    // folder must exist already; SetUp makes only Sound and Sound/English.
    void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(root_ / (path + ".wav"), std::ios::binary) << bytes;
    }

    std::filesystem::path root_;
};

TEST_F(AudioClipTest, LoadsSixteenBitWavFilesByResourcePath) {
    Write("Sound/English/Swing01", Wav(1, 8000, 16, {0, 32767, -32768, 16384}));
    Write("Sound/English/Stereo", Wav(2, 22050, 16, {1, 2, 3, 4, 5, 6}));
    const auto mono = AudioClip::Load("Sound/English/Swing01");
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(mono->name(), "Swing01");
    EXPECT_EQ(mono->resourcePath(), "Sound/English/Swing01");
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->frequency(), 8000);
    EXPECT_EQ(mono->samples(), 4);
    EXPECT_FLOAT_EQ(mono->length(), 4.0f / 8000.0f);
    // Samples are divided by 32768, so -32768 gives exactly -1 while 32767 stays just below 1.
    EXPECT_EQ(mono->data(), (std::vector<float>{0.0f, 32767.0f / 32768.0f, -1.0f, 0.5f}));
    EXPECT_EQ(AudioClip::Load("Sound/English/Swing01"), mono);  // loaded once

    const auto stereo = AudioClip::Load("Sound/English/Stereo");
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->channels(), 2);
    // samples() counts frames: six values over two channels make three.
    EXPECT_EQ(stereo->samples(), 3);
}

TEST_F(AudioClipTest, BadFilesAndPathsGiveNoClip) {
    Write("Sound/Eight", Wav(1, 8000, 8, {0, 0}));
    Write("Sound/Six", Wav(6, 8000, 16, {0, 0, 0, 0, 0, 0}));
    std::string cut = Wav(1, 8000, 16, {1, 2, 3, 4});
    cut.resize(cut.size() - 3);  // the data chunk claims more than the file holds
    Write("Sound/Cut", cut);
    Write("Sound/Text", "not a sound");
    // This valid file lies in the root, where "./Up" and "Sound/../Up" would reach it if the path
    // were simply handed to the file system. The load of plain "Up" below shows that the file
    // itself is good, so the refusals are due to the paths.
    Write("Up", Wav(1, 8000, 16, {1}));
    const char* paths[] = {
        "Sound/Eight", "Sound/Six",   "Sound/Cut",  "Sound/Text", "Sound/None", "",     "/Up",
        "../Up",       "Sound/../Up", "Sound//Cut", "./Up",       "Sound/",     "Up\\x"};
    for (const char* p : paths) {
        EXPECT_EQ(AudioClip::Load(p), nullptr) << p;
    }
    EXPECT_NE(AudioClip::Load("Up"), nullptr);
    EXPECT_FALSE(WavDecoder::Decode("RIFF").has_value());
}

TEST_F(AudioClipTest, RegisteredClipsComeBeforeFiles) {
    // The file has two samples and the tone 0.25 s * 8000 = 2000, so the sample count at the end
    // tells which of them was loaded.
    Write("Sound/Beep", Wav(1, 8000, 16, {1, 2}));
    const auto tone = AudioClip::Tone("Beep", 880.0f, 0.25f, 0.5f, 8000);
    EXPECT_FALSE(AudioClipLibrary::Register("", tone));
    EXPECT_FALSE(AudioClipLibrary::Register("Sound/Null", nullptr));
    ASSERT_TRUE(AudioClipLibrary::Register("Sound/Beep", tone));
    EXPECT_EQ(AudioClip::Load("Sound/Beep"), tone);
    // Registering gives the clip its resource path; the tone was made with a name only.
    EXPECT_EQ(tone->resourcePath(), "Sound/Beep");
    EXPECT_TRUE(AudioClipLibrary::Unregister("Sound/Beep"));
    EXPECT_FALSE(AudioClipLibrary::Unregister("Sound/Beep"));
    const auto file = AudioClip::Load("Sound/Beep");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->samples(), 2);
}

TEST_F(AudioClipTest, GeneratedTonesAndPlainClips) {
    const auto tone = AudioClip::Tone("A", 440.0f, 0.5f, 0.8f, 22050);
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->samples(), 11025);
    EXPECT_FLOAT_EQ(tone->length(), 0.5f);
    float peak = 0.0f;
    for (const float v : tone->data()) {
        peak = std::max(peak, std::fabs(v));
    }
    EXPECT_LE(peak, 0.8f);
    // Together with the bound above this keeps the peak between 0.79 and 0.8, so the tone reaches
    // the asked amplitude without passing it.
    EXPECT_GT(peak, 0.79f);
    EXPECT_FLOAT_EQ(tone->data().front(), 0.0f);  // faded in
    EXPECT_EQ(AudioClip::Tone("Z", 440.0f, 0.0f), nullptr);

    // A negative length becomes 0 and zero channels become one.
    const auto plain = AudioClip::Create("Placeholder", -2.0f, 0, 0);
    EXPECT_FLOAT_EQ(plain->length(), 0.0f);
    EXPECT_EQ(plain->channels(), 1);
    EXPECT_FALSE(plain->hasData());
    // Three samples cannot be split into whole stereo frames.
    EXPECT_EQ(AudioClip::FromSamples("Odd", {0.1f, 0.2f, 0.3f}, 2, 8000), nullptr);
}

}  // namespace
