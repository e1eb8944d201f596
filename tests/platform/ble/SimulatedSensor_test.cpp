/*
 * Exercises the protocol of one simulated sensor as a client would see it, through a simulated
 * central. Open connects and subscribes, Send writes command text ended by a carriage return, and
 * Take polls and hands over the frames received so far. Most tests first authenticate, because the
 * sensor asks for an identity reply after subscription. Time moves only through Advance, so frame
 * counts and battery reports can be checked exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ble/SimulatedCentral.h"

namespace {

// Pads with zero bytes to the fixed frame length, so expected frames can be written as their
// visible text. "WHOE" becomes those four letters and 13 zeros.
std::string Frame(std::string text) {
    text.resize(SimulatedSensor::kFrameSize, '\0');
    return text;
}

// Low byte first. Going through unsigned bytes keeps a value above 127 from spreading its sign
// into the other half: FB FF gives 0xFFFB, which is -5.
std::int16_t Int16At(const std::string& f, std::size_t at) {
    const auto lo = static_cast<std::uint8_t>(f[at]);
    const auto hi = static_cast<std::uint8_t>(f[at + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

// One sensor, connected and subscribed through its central; its frames are collected.
class SensorFixture : public ::testing::Test {
  protected:
    // The first Poll completes the connection before the subscription is made, the second delivers
    // what subscribing set off. The UUIDs are asked from the sensor, so the same steps fit another
    // profile. The first "WHOE" frame is then already in m_Frames.
    void Open(SimulatedSensorDef def = {}) {
        m_Central.SetFollowEngineClock(false);
        ASSERT_TRUE(m_Central.Initialize());
        m_Sensor = &m_Central.AddSensor(std::move(def));
        m_Central.ConnectToPeripheral(m_Sensor->ID(), nullptr, nullptr, nullptr,
                                      [this](const std::string&) { m_Disconnected = true; });
        m_Central.Poll();
        m_Central.SubscribeCharacteristic(
            m_Sensor->ID(), m_Sensor->ServiceUuid(), m_Sensor->NotifyCharacteristicUuid(), nullptr,
            [this](const std::string&, const std::string&, std::span<const std::uint8_t> b) {
                m_Frames.emplace_back(b.begin(), b.end());
            });
        m_Central.Poll();
    }

    void Send(std::string_view text) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        m_Central.WriteCharacteristicWithoutResponse(m_Sensor->ID(), m_Sensor->ServiceUuid(),
                                                     m_Sensor->WriteCharacteristicUuid(), bytes);
    }

    // Frames that arrived since the last call.
    std::vector<std::string> Take() {
        m_Central.Poll();
        std::vector<std::string> out;
        out.swap(m_Frames);
        return out;
    }

    // Take discards the pending "WHOE" and the replies that follow authentication, so a test
    // starts with no frames waiting.
    void Authenticate() {
        Send(SensorIdentity::Defaults().m_IdentityReply + "\r");
        Take();
    }

    SimulatedCentral m_Central;
    SimulatedSensor* m_Sensor = nullptr;
    std::vector<std::string> m_Frames;
    bool m_Disconnected = false;
};

TEST_F(SensorFixture, AsksWhoThenAuthenticatesOnlyOnTheRightReply) {
    Open();
    EXPECT_EQ(Take(), (std::vector<std::string>{Frame("WHOE")}));
    // A wrong reply has the right length but gets no answer, and it does not block the correct one
    // sent later.
    Send("WRONGREP\r");
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(m_Sensor->Authenticated());

    // The reply may come in pieces; the carriage return ends it.
    const std::string reply = SensorIdentity::Defaults().m_IdentityReply;
    Send(reply.substr(0, 3));
    Send(reply.substr(3) + "\r");
    EXPECT_TRUE(m_Sensor->Authenticated());
    // Built by hand because the level is a raw byte, not text: 'B', 'G', 80, 'E', then zeros. The
    // indexes exist already, since Frame has padded the string.
    std::string battery = Frame("BG");
    battery[2] = static_cast<char>(80);
    battery[3] = 'E';
    EXPECT_EQ(Take(), (std::vector<std::string>{Frame(SensorIdentity::Defaults().m_AuthTag + "E"),
                                                Frame("VerV102E"), Frame("F1.00.03"), battery}));
}

TEST_F(SensorFixture, LongVersionFrameHasNoEndMarkAtByteSeven) {
    SimulatedSensorDef d;
    d.m_DeviceVersion = "HWEREV-2024-01";
    Open(d);
    Take();
    Send("DVRQ\r");
    const auto frames = Take();
    ASSERT_EQ(frames.size(), 2u);
    // "Ver" and the 14 characters fill all 17 bytes, so the second capital E of the version lands
    // on byte 7. That is where the short "VerV102E" has its end mark, and the sensor sends a small
    // e there instead. The request is answered without authentication.
    EXPECT_EQ(frames[0], Frame("VerHWEReV-2024-01"));
}

struct StreamCase {
    SimulatedMotionKind kind;
    char mark;         // byte 0
    int framesPerSec;  // at 200 samples/s
};

// SensorFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StreamTest : public SensorFixture, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(StreamTest, StreamsTwoHundredSamplesASecondBetweenStartAndStop) {
    const StreamCase c = GetParam();
    SimulatedSensorDef d;
    d.m_MotionKind = c.kind;
    // A turn about y at 90 degrees a second, and a rising acceleration count.
    d.m_Motion = [](double t) {
        return Quaternion::AngleAxis(static_cast<float>(90.0 * t), {0, 1, 0});
    };
    d.m_Acceleration = [](double t) {
        return Vector3{static_cast<float>(t * 1000.0), -5.0f, 7.0f};
    };
    Open(d);
    Authenticate();
    m_Sensor->Advance(1.0);
    EXPECT_TRUE(Take().empty()) << "nothing streams before MDRQ";

    Send("MDRQ\r");
    // Two half-second steps must give the same 200 samples as one whole second, so the split of
    // time does not matter.
    m_Sensor->Advance(0.5);
    m_Sensor->Advance(0.5);
    const auto frames = Take();
    EXPECT_EQ(m_Sensor->SamplesSent(), 200);
    ASSERT_EQ(static_cast<int>(frames.size()), c.framesPerSec);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string& f = frames[i];
        ASSERT_EQ(f.size(), 17u);
        ASSERT_EQ(f[0], c.mark);
        // A pair frame is the mark and two quaternions of 8 bytes, 1 + 16 = 17, which leaves no
        // room for a counter or an end mark. The other kinds count frames in byte 1 and put 'E'
        // after their data: byte 10 with a quaternion alone, byte 16 with 6 bytes of acceleration
        // added.
        if (c.kind == SimulatedMotionKind::QuaternionPair) {
            continue;
        }
        EXPECT_EQ(static_cast<std::uint8_t>(f[1]), i % 256);
        EXPECT_EQ(f[c.kind == SimulatedMotionKind::QuaternionSequence ? 10 : 16], 'E');
    }
    // Sample k is the pose at k * 5 ms: W and Y of a turn about y, times 10000.
    const std::size_t at = c.kind == SimulatedMotionKind::QuaternionPair ? 9 : 2;
    const std::string& second =
        c.kind == SimulatedMotionKind::QuaternionPair ? frames[0] : frames[1];
    const double half = 0.5 * 90.0 * 0.005 * 3.14159265358979 / 180.0;
    EXPECT_EQ(Int16At(second, at), static_cast<std::int16_t>(std::lround(std::cos(half) * 10000)));
    EXPECT_EQ(Int16At(second, at + 4),
              static_cast<std::int16_t>(std::lround(std::sin(half) * 10000)));
    if (c.kind == SimulatedMotionKind::QuaternionAcceleration) {
        EXPECT_EQ(Int16At(second, 10), 5);
        EXPECT_EQ(Int16At(second, 12), -5);
        EXPECT_EQ(Int16At(second, 14), 7);
    }

    Send("MDST\r");
    m_Sensor->Advance(1.0);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(m_Sensor->Streaming());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StreamTest,
    ::testing::Values(StreamCase{SimulatedMotionKind::QuaternionPair, 'Q', 100},
                      StreamCase{SimulatedMotionKind::QuaternionSequence, 'D', 200},
                      StreamCase{SimulatedMotionKind::QuaternionAcceleration, 'A', 200}));

TEST_F(SensorFixture, AnswersTheCommands) {
    Open();
    Authenticate();
    Send("RLON\r");
    EXPECT_TRUE(m_Sensor->ReadyLedOn());
    Send("RLOFF\r");
    EXPECT_FALSE(m_Sensor->ReadyLedOn());
    // Two commands in one write are split at the carriage returns and both are carried out.
    Send("RNGB\rFNDD\r");
    EXPECT_EQ(m_Sensor->RunningBallCount(), 1);
    EXPECT_EQ(m_Sensor->FindDeviceCount(), 1);
    Send("MDRQ\r");
    // Changing the mode also ends streaming. Mode 0 is refused without an answer and leaves mode 3
    // in place.
    Send("CHMD3\r");
    EXPECT_FALSE(m_Sensor->Streaming());
    EXPECT_EQ(m_Sensor->DataMode(), 3);
    Send("CHMD0\r");
    EXPECT_EQ(m_Sensor->DataMode(), 3);

    // A level above 127 checks that the byte is not treated as signed on its way.
    m_Sensor->SetBatteryByte(200);
    Send("BGRQ\r");
    const auto battery = Take();
    ASSERT_EQ(battery.size(), 1u);
    EXPECT_EQ(static_cast<std::uint8_t>(battery[0][2]), 200);

    // The farewell frame is still delivered although the sensor drops the link as part of the same
    // command.
    Send("PWOFF\r");
    EXPECT_EQ(Take(), (std::vector<std::string>{Frame("POWEROFF3E")}));
    EXPECT_TRUE(m_Disconnected);
    EXPECT_FALSE(m_Sensor->PoweredOn());
    EXPECT_EQ(m_Sensor->Writes().back(), "PWOFF\r");
}

TEST_F(SensorFixture, KeysStabilityAndUnaskedBatteryReports) {
    Open();
    Authenticate();
    // A click is a press and a release and gives two frames; PressKey alone gives only the DN
    // frame.
    m_Sensor->ClickKey(2);
    m_Sensor->PressKey(3);
    m_Sensor->ReportStability(true);
    m_Sensor->ReportStability(false);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{Frame("KEY2DNE"), Frame("KEY2UPE"), Frame("KEY3DNE"),
                                        Frame("STABLE1E"), Frame("STABLE0E")}));
    // The unasked battery report is due after 60 seconds of the sensor's clock, 59 + 1 here, and
    // comes once.
    m_Sensor->Advance(59.0);
    EXPECT_TRUE(Take().empty());
    m_Sensor->Advance(1.0);
    const auto frames = Take();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].substr(0, 2), "BG");
}

}  // namespace
