/*
 * Feeds raw notification bytes into the link and checks what its parser makes of them. Frames are
 * 17 bytes long but may arrive cut or joined, so a listed sensor has a buffer (BufCount bytes) and
 * a failure count (GabageCount) that carry over from one notification to the next. Parsed frames
 * end up as queued motion samples, as sensor or key state, or as a reply written back. Because of
 * the carried state, tests empty the buffer and clear the writes where leftovers would distort a
 * check, and motion samples are queued only after streaming was asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SensorLinkFixture.h"

namespace {

using namespace sensor_test;

// A count of 0 or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

// A quaternion pair whose byte 10 (high byte of the second W) starts no frame.
const std::string kPair = QFrame(10000, 0, 0, 0, 0x1234, 1, 2, 3);
// One sample with its time stamp. The end mark sits at byte 10, so the frame fails when that byte
// is overwritten, even though its length is still 17.
const std::string kD = DFrame(7, 9999, -1, 2, -3);
const std::string kGarbage3 = "xyz";

// One sequence of notifications and the state it must leave, starting from an empty buffer, a zero
// failure count and empty queues.
struct FlowCase {
    const char* name;
    std::vector<std::string> notifications;
    // Without a streaming request, motion frames are still parsed and consumed but queue nothing.
    bool streaming;
    // A pair frame gives two samples, a D or an A frame one.
    int queued;                       // motion samples queued
    // A notification that leaves bytes unparsed adds one, but a completed frame sets the count to
    // 0 first: 10 bytes, then 54 that complete three frames and leave 13 over, end at 1 and not 2.
    // The fifth failure in a row drops the buffer and returns the count to 0.
    int garbage;                      // GabageCount afterwards
    // Waiting bytes are kept while they and the new ones make at most 64: 10 + 54 hold three
    // frames (51 bytes) and a rest of 13. With 55 new bytes the old 10 are dropped; what is left
    // begins in the middle of a frame, so nothing parses and all 55 wait.
    int waiting;                      // BufCount afterwards
    std::vector<std::string> writes;  // to the sensor that sent the bytes
};

// The parser looks for a frame at the head of the buffer only, so one stray leading byte holds
// back the good frame behind it. The failure limit also bounds how finely a frame may be cut:
// pieces of 4, 4, 4, 4 and 1 bytes complete it on the fifth notification, while pieces of 3 reach
// the fifth failure at 15 bytes, and the last 2 then wait alone in an emptied buffer.
const std::vector<FlowCase>& ActiveCases() {
    // A single notification may hold 128 bytes. Seven D frames make 119, so with 9 more they are
    // parsed as usual, but with 10 more the whole notification is dropped, its seven good frames
    // included. Such a drop counts as a failure yet leaves nothing waiting.
    static const std::vector<FlowCase> cases = {
        {"pair first part waits", {kPair.substr(0, 10)}, true, 0, 1, 10, {}},
        {"pair split 10 + 7", {kPair.substr(0, 10), kPair.substr(10)}, true, 2, 0, 0, {}},
        {"two D frames in one notification", {kD + kD}, true, 2, 0, 0, {}},
        {"frame and a half", {kD + kD.substr(0, 8)}, true, 1, 1, 8, {}},
        {"four short garbage notifications wait",
         std::vector<std::string>(4, kGarbage3),
         true,
         0,
         4,
         12,
         {}},
        {"fifth garbage failure empties the buffer",
         std::vector<std::string>(5, kGarbage3),
         true,
         0,
         0,
         0,
         {}},
        {"frame over five notifications is assembled",
         {kD.substr(0, 4), kD.substr(4, 4), kD.substr(8, 4), kD.substr(12, 4), kD.substr(16)},
         true,
         1,
         0,
         0,
         {}},
        {"frame over six notifications is lost",
         {kD.substr(0, 3), kD.substr(3, 3), kD.substr(6, 3), kD.substr(9, 3), kD.substr(12, 3),
          kD.substr(15)},
         true,
         0,
         1,
         2,
         {}},
        {"D without end mark fails", {kD.substr(0, 10) + "X" + kD.substr(11)}, true, 0, 1, 17, {}},
        {"A without end mark fails",
         {AFrame(1, 1, 2, 3, 4, 5, 6, 7).substr(0, 16) + "X"},
         true,
         0,
         1,
         17,
         {}},
        {"leading garbage blocks a frame", {"X" + kD}, true, 0, 1, 18, {}},
        {"64 waiting bytes are kept",
         {kPair.substr(0, 10), kPair.substr(10) + kD + kD + std::string(13, 'x')},
         true,
         4,
         1,
         13,
         {}},
        {"65 waiting bytes discard the old ones",
         {kPair.substr(0, 10), kPair.substr(10) + kD + kD + std::string(14, 'x')},
         true,
         0,
         2,
         55,
         {}},
        {"128-byte notification is parsed",
         {Repeat(kD, 7) + std::string(9, 'x')},
         true,
         7,
         1,
         9,
         {}},
        {"129-byte notification is dropped as garbage",
         {Repeat(kD, 7) + std::string(10, 'x')},
         true,
         0,
         1,
         0,
         {}},
        {"fifth oversize notification resets the count",
         std::vector<std::string>(5, std::string(200, 'Q')),
         true,
         0,
         0,
         0,
         {}},
        {"empty notification parses what waits", {kPair.substr(0, 10), ""}, true, 0, 2, 10, {}},
        {"five unasked frames send nothing",
         std::vector<std::string>(5, kPair),
         false,
         0,
         0,
         0,
         {}},
        {"sixth unasked frame sends MDST",
         std::vector<std::string>(6, kPair),
         false,
         0,
         0,
         0,
         {"MDST\r"}},
        {"every sixth unasked frame sends MDST",
         std::vector<std::string>(12, kD),
         false,
         0,
         0,
         0,
         {"MDST\r", "MDST\r"}},
        {"identity query is answered",
         {Frame("WHOE")},
         false,
         0,
         0,
         0,
         {SensorIdentity::Defaults().m_IdentityReply + "\r"}},
        {"identity query without end mark fails", {Frame("WHO")}, false, 0, 1, 17, {}},
    };
    return cases;
}

class ReceiveTest : public SensorLinkFixture {};

TEST_F(ReceiveTest, ActiveSensorByteSequences) {
    SimulatedSensor& s = LinkActive(Def(1));
    for (const FlowCase& c : ActiveCases()) {
        SCOPED_TRACE(c.name);
        m_Link->StopMotionData();  // empties the queues and the stop count
        if (c.streaming) {
            m_Link->RequestMotionData();
        }
        // The cases share one sensor, so bytes left over by one would stand in front of the frames
        // of the next.
        Clean(s.ID());
        ASSERT_EQ(Info(s.ID()).BufCount, 0);
        ASSERT_EQ(Info(s.ID()).GabageCount, 0);
        // Has to follow the stop and start commands above, whose "MDST" and "MDRQ" would otherwise
        // show up in the compared writes.
        s.ClearWrites();

        for (const std::string& n : c.notifications) {
            Notify(s.ID(), n);
        }
        EXPECT_EQ(m_Link->GetQuaternionCount(), c.queued);
        EXPECT_EQ(Info(s.ID()).GabageCount, c.garbage);
        EXPECT_EQ(Info(s.ID()).BufCount, c.waiting);
        EXPECT_EQ(s.Writes(), c.writes);
    }
}

TEST_F(ReceiveTest, ASecondSensorThatStreamsIsToldToStopAndQueuesNothing) {
    SimulatedSensor& active = LinkActive(Def(1));
    SimulatedSensor& other = Link(Def(2));
    other.ClearWrites();
    m_Link->RequestMotionData();
    active.ClearWrites();
    const std::string frames[] = {kPair, kD, AFrame(3, 1, 2, 3, 4, 5, 6, 7)};
    for (const std::string& f : frames) {
        Notify(other.ID(), f);
    }
    EXPECT_EQ(m_Link->GetQuaternionCount(), 0);
    EXPECT_EQ(m_Link->GetAccCount(), 0);
    // Each of the three frames draws its own "MDST", unlike the one in six for the active sensor,
    // and these frames do not add to the stop count.
    EXPECT_EQ(other.Writes(), std::vector<std::string>(3, "MDST\r"));
    EXPECT_TRUE(active.Writes().empty());
    EXPECT_EQ(BT_ManagerScript::GetStopCheckCount(), 0);

    // Its reports are taken.
    Notify(other.ID(), Battery(42));
    EXPECT_EQ(m_Link->GetBatteryGauge(other.ID()), 42);

    // Frames only the active sensor may send fail from another one and change nothing; they
    // then wait at the head of its buffer and hold back what follows until dropped.
    Notify(other.ID(), Frame("KEY1DNE"));
    Notify(other.ID(), Frame("POWEROFF2E"));
    Notify(other.ID(), Battery(43));
    EXPECT_FALSE(m_Link->PressKey1());
    EXPECT_EQ(m_Link->GetDisconnectCode(), BT_ManagerScript::DISCONNECT_CODE::DISTANCE_AWAY);
    EXPECT_EQ(m_Link->GetBatteryGauge(other.ID()), 42);
    // Three frames of 17 bytes make the 51 that wait, with one failure for each. The battery frame
    // of 43 is good in itself but stands behind the other two, so the gauge remains at 42.
    EXPECT_EQ(Info(other.ID()).GabageCount, 3);
    EXPECT_EQ(Info(other.ID()).BufCount, 51);
}

TEST_F(ReceiveTest, AQueuedFrameResetsTheStopCount) {
    SimulatedSensor& s = LinkActive(Def(1));
    // The stop count is read without a link object and so is not tied to one link; stopping sets
    // it to 0 before the test starts counting.
    m_Link->StopMotionData();
    s.ClearWrites();
    for (int i = 0; i < 3; ++i) {
        Notify(s.ID(), kD);
    }
    EXPECT_EQ(BT_ManagerScript::GetStopCheckCount(), 3);
    m_Link->RequestMotionData();  // leaves the count
    EXPECT_EQ(BT_ManagerScript::GetStopCheckCount(), 3);
    Notify(s.ID(), kD);
    EXPECT_EQ(BT_ManagerScript::GetStopCheckCount(), 0);
    m_Link->ChangeMode1();  // streaming off, count untouched
    s.ClearWrites();
    // Had the count still been 3, the third frame here would have sent "MDST". Five silent frames
    // and a write on the sixth show that it began at 0.
    for (int i = 0; i < 5; ++i) {
        Notify(s.ID(), kD);
    }
    EXPECT_TRUE(s.Writes().empty());
    Notify(s.ID(), kD);
    EXPECT_EQ(s.Writes(), (std::vector<std::string>{"MDST\r"}));
}

TEST_F(ReceiveTest, SamplesCarrySignedComponentsAndTheirTimeStamps) {
    SimulatedSensor& s = LinkActive(Def(1));
    m_Link->RequestMotionData();
    // One notification of 51 bytes with three frames: 2 + 1 + 1 quaternion samples and one
    // acceleration. Components cover the whole signed 16-bit range, while the time stamp is an
    // unsigned byte, so 255 and 200 stay positive.
    Notify(s.ID(), QFrame(-32768, 32767, -1, 0, 1, -2, 3, -4) + DFrame(255, 5, -6, 7, -8) +
                       AFrame(200, -9, 10, -11, 12, -13, 14, -15));
    const std::vector<QueueQuaternionData> expected = {
        {0, -32768, 32767, -1, 0}, {0, 1, -2, 3, -4}, {255, 5, -6, 7, -8}, {200, -9, 10, -11, 12}};
    EXPECT_EQ(m_Link->GetQuaternionTimeStamp(), 0);
    // These getters read the oldest sample without removing it, so the drain below still returns
    // it first. The acceleration getters do the same ahead of TryDequeueAcc.
    EXPECT_EQ(m_Link->GetQuaternionW(), -32768);
    EXPECT_EQ(m_Link->GetQuaternionX(), 32767);
    EXPECT_EQ(m_Link->GetQuaternionY(), -1);
    EXPECT_EQ(m_Link->GetQuaternionZ(), 0);
    EXPECT_EQ(DrainMotion(), expected);
    EXPECT_EQ(m_Link->GetAccTimeStamp(), 200);
    EXPECT_EQ(m_Link->GetAccX(), -13);
    EXPECT_EQ(m_Link->GetAccY(), 14);
    EXPECT_EQ(m_Link->GetAccZ(), -15);
    EXPECT_EQ(m_Link->TryDequeueAcc(), QueueAccData(200, -13, 14, -15));
    EXPECT_EQ(m_Link->GetDataMode(), BT_ManagerScript::DATA_MODE::DATA_MODE2);

    // Empty queues answer -1.
    EXPECT_EQ(m_Link->GetQuaternionTimeStamp(), -1);
    EXPECT_EQ(m_Link->GetQuaternionX(), -1);
    EXPECT_EQ(m_Link->GetQuaternionW(), -1);
    EXPECT_EQ(m_Link->GetAccX(), -1);
    // -1 is also a valid component, as the Y value above shows, so the empty optional or a count
    // of 0 is the sure sign of an empty queue.
    EXPECT_FALSE(m_Link->TryDequeueQuaternion().has_value());

    // The A frame sets the data mode even while streaming is off.
    m_Link->ChangeMode4();
    Notify(s.ID(), AFrame(1, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(m_Link->GetDataMode(), BT_ManagerScript::DATA_MODE::DATA_MODE2);
    EXPECT_EQ(m_Link->GetQuaternionCount(), 0);
}

TEST_F(ReceiveTest, BatteryByteIsSignedAbove128) {
    SimulatedSensor& s = LinkActive(Def(1));
    // Values above 128 come out less 256: 129 gives -127, 200 gives -56 and 255 gives -1. 128
    // itself stays positive, where a plain signed byte would read -128.
    const struct {
        int byte;
        int gauge;
    } cases[] = {{0, 0}, {100, 100}, {128, 128}, {129, -127}, {200, -56}, {255, -1}};
    for (const auto& c : cases) {
        Notify(s.ID(), Battery(c.byte));
        EXPECT_EQ(m_Link->GetBatteryGauge(s.ID()), c.gauge) << c.byte;
    }
}

TEST_F(ReceiveTest, VersionsKeepTheirBufferLengthWithANulTail) {
    SimulatedSensor& s = LinkActive(Def(1));
    // The firmware flag picks the getter to ask: frames that start with "Ver" set the device
    // version, those that start with "F" the firmware version.
    struct Case {
        std::string frame;
        bool firmware;
        std::string text;
    };
    // The E after V107 is cut off, while the one inside HW-2-REV is kept; that text fills its
    // frame to the 17th byte. Of the longer firmware frame only the seven characters after the F
    // are taken, so EXTRA is lost. The literals with hex escapes are split because an escape
    // swallows all hex digits that follow it, and a, b and c are hex digits.
    const Case cases[] = {
        // The text ends at the first NUL: the buffer's padding is not part of it.
        {Frame("VerV107E"), false, "V107"},
        {Frame("VerHW-2-REV-20240"), false, "HW-2-REV-20240"},
        {Frame("VerAB"), false, "AB"},
        {Frame("F1.00.07EXTRA"), true, "1.00.07"},
        // A byte that starts no UTF-8 sequence reads as U+FFFD.
        {Frame("F\xff"
               "abc"),
         true,
         std::string("\xEF\xBF\xBD"
                     "abc")},
    };
    for (const Case& c : cases) {
        Notify(s.ID(), c.frame);
        const auto got =
            c.firmware ? m_Link->GetBTFWVersion(s.ID()) : m_Link->GetDeviceVersion(s.ID());
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.text);
    }
    EXPECT_EQ(Info(s.ID()).GabageCount, 0);
}

TEST_F(ReceiveTest, KeyPowerOffAndStabilityFramesOfTheActiveSensor) {
    SimulatedSensor& s = LinkActive(Def(1));
    // The rows run in order on one sensor, and each expects the flags left by the rows before it.
    // KEY4DNE and KEY2XXE change no flag, yet they are consumed like the others: left in the
    // buffer, they would hold back the frames that follow.
    const struct {
        const char* frame;
        bool k1, k2, k3;
    } keys[] = {
        {"KEY1DNE", true, false, false}, {"KEY3DNE", true, false, true},
        {"KEY2DNE", true, true, true},   {"KEY1UPE", false, true, true},
        {"KEY4DNE", false, true, true},  {"KEY2XXE", false, true, true},
        {"KEY2UPE", false, false, true}, {"KEY3UPE", false, false, false},
    };
    for (const auto& k : keys) {
        Notify(s.ID(), Frame(k.frame));
        EXPECT_EQ(m_Link->PressKey1(), k.k1) << k.frame;
        EXPECT_EQ(m_Link->PressKey2(), k.k2) << k.frame;
        EXPECT_EQ(m_Link->PressKey3(), k.k3) << k.frame;
    }

    using Code = BT_ManagerScript::DISCONNECT_CODE;
    // Digits 2 and 5 share one code, and 0 ends up with the same code as 4. The frame only records
    // the reason; the sensor stays listed, so the loop can go on to the next digit.
    const struct {
        char digit;
        Code code;
    } offs[] = {{'1', Code::POWER_SAVING},        {'2', Code::LOW_BATTERY},
                {'5', Code::LOW_BATTERY},         {'3', Code::USER_POWEROFF},
                {'4', Code::ID_AUTHENTIFICATION}, {'0', Code::ID_AUTHENTIFICATION}};
    for (const auto& o : offs) {
        Notify(s.ID(), Frame(std::string("POWEROFF") + o.digit + "E"));
        EXPECT_EQ(m_Link->GetDisconnectCode(), o.code) << o.digit;
    }

    using Stable = BT_ManagerScript::SENSOR_STABLE;
    // Both 0 and 2 read as not stable. The 1 between them sets the state back, so that the last
    // row really has to change it.
    const struct {
        char digit;
        Stable stable;
    } stab[] = {{'1', Stable::STABLE},
                {'0', Stable::NOT_STABLE},
                {'1', Stable::STABLE},
                {'2', Stable::NOT_STABLE}};
    for (const auto& st : stab) {
        Notify(s.ID(), Frame(std::string("STABLE") + st.digit + "E"));
        EXPECT_EQ(m_Link->GetSensorStable(), st.stable) << st.digit;
    }
    EXPECT_EQ(Info(s.ID()).GabageCount, 0);
}

TEST_F(ReceiveTest, AuthenticationNeedsTheTagAndItsEndMark) {
    // This sensor expects a different reply, so it does not authenticate by itself and the test
    // can send the tag by hand.
    SimulatedSensor& s = Link([] {
        SimulatedSensorDef d = Def(1);
        d.m_Identity.m_IdentityReply = "NOTTHEONE";  // never answers our reply
        return d;
    }());
    ASSERT_FALSE(m_Link->IsConnect(s.ID()));
    const std::string tag = SensorIdentity::Defaults().m_AuthTag;
    Notify(s.ID(), Frame(tag));  // no end mark
    Notify(s.ID(), Frame("QQQQQE"));
    EXPECT_FALSE(m_Link->IsConnect(s.ID()));
    EXPECT_EQ(Info(s.ID()).GabageCount, 2);
    // The two failed frames still wait at the head of the buffer; without this the correct one
    // would be stuck behind them.
    Clean(s.ID());
    Notify(s.ID(), Frame(tag + "E"));
    EXPECT_TRUE(m_Link->IsConnect(s.ID()));
}

// Streaming while nobody takes the samples (the worker stopped) fills each queue to the motion
// ring's size; from then on every new sample pushes out the oldest and is counted.
TEST_F(ReceiveTest, FullMotionQueuesDropTheOldestSamplesAndCountThem) {
    constexpr int kLimit = BT_ManagerScript::kSampleQueueLimit;
    // The values below are built for this size: sample numbers up to 10000 still fit a signed
    // 16-bit component.
    ASSERT_EQ(kLimit, 10000);
    SimulatedSensor& s = LinkActive(Def(1));
    m_Link->RequestMotionData();
    for (int k = 0; k < kLimit; ++k) {
        // W and the acceleration's X carry the running number k, so the sample at the head of a
        // queue tells how many were dropped. The time stamp is one byte and starts again at 0
        // after 255, so it could not show this.
        Notify(s.ID(), AFrame(k & 0xFF, k, 0, 0, 0, k, 0, 0));
    }
    EXPECT_EQ(m_Link->GetQuaternionCount(), kLimit);
    EXPECT_EQ(m_Link->GetAccCount(), kLimit);
    EXPECT_EQ(m_Link->GetQuaternionDropCount(), 0);
    EXPECT_EQ(m_Link->GetAccDropCount(), 0);

    Notify(s.ID(), AFrame(kLimit & 0xFF, kLimit, 0, 0, 0, kLimit, 0, 0));
    Notify(s.ID(), kPair);  // two samples, two more of the oldest go
    EXPECT_EQ(m_Link->GetQuaternionCount(), kLimit);
    EXPECT_EQ(m_Link->GetAccCount(), kLimit);
    EXPECT_EQ(m_Link->GetQuaternionDropCount(), 3);
    EXPECT_EQ(m_Link->GetAccDropCount(), 1);
    // Three quaternion samples joined the full queue, so numbers 0, 1 and 2 are gone and 3 is the
    // oldest. The acceleration queue got one, from the A frame, so it now starts at 1.
    EXPECT_EQ(m_Link->GetQuaternionW(), 3);
    EXPECT_EQ(m_Link->GetAccX(), 1);

    const std::vector<QueueQuaternionData> motion = DrainMotion();
    ASSERT_EQ(motion.size(), static_cast<std::size_t>(kLimit));
    // The newest samples are kept in order: number 10000 from the A frame, then both halves of the
    // pair.
    EXPECT_EQ(motion[motion.size() - 3].m_nW, kLimit);
    EXPECT_EQ(motion[motion.size() - 2], QueueQuaternionData(0, 10000, 0, 0, 0));
    EXPECT_EQ(motion.back(), QueueQuaternionData(0, 0x1234, 1, 2, 3));
}

TEST_F(ReceiveTest, ParserWantsAWholeFrameAndUnlistedSendersAreDropped) {
    SimulatedSensor& s = LinkActive(Def(1));
    const std::string who = Frame("WHOE");
    const auto* p = reinterpret_cast<const std::uint8_t*>(who.data());
    // The parser returns the number of bytes it used, or -1 on failure: 16 bytes are one short of
    // a frame, and a whole frame fails too when its sender is not listed.
    EXPECT_EQ(m_Link->ParserWithDeviceAddressAction(s.ID(), std::span(p, 16)), -1);
    EXPECT_EQ(m_Link->ParserWithDeviceAddressAction(s.ID(), std::span(p, 17)), 17);
    EXPECT_EQ(m_Link->ParserWithDeviceAddressAction("unlisted", std::span(p, 17)), -1);

    // With an active sensor and streaming on, the same frame from that sensor would be queued, so
    // the count of 0 is down to the unlisted sender.
    m_Link->RequestMotionData();
    Notify("unlisted", kD);
    EXPECT_EQ(m_Link->GetQuaternionCount(), 0);
}

}  // namespace
