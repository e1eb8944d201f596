/*
 * Checks the list of registered sensors, its text file, the separate list of scan results, the
 * name filter and the auto-connect state. The file holds a name line and an address line for each
 * pair. Saving writes the whole list but loading takes one pair at most, so a save followed by a
 * load can shorten the list. Both also set the auto-connect flag according to whether a pair is
 * there. The fixture tests work on a real file, the others only in memory.
 */
#include "model/GolfSenInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OptionFileFixture.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/PlatformLog.h"

namespace {

using _GolfLib::GolfReturn;
using _GolfLib::GolfSenInfo;

using RegistryFileTest = OptionFileTest;

// A plain copy of one list entry; the defaulted comparison lets whole lists be compared in one
// EXPECT_EQ.
struct Pair {
    std::string name;
    std::string address;
    bool operator==(const Pair&) const = default;
};

std::vector<Pair> Registry(const GolfSenInfo& info) {
    std::vector<Pair> out;
    for (const GolfReturn& r : info.m_BlueTooth_SensorList) {
        out.push_back({r.m_Str1.value_or("<none>"), r.m_Str2.value_or("<none>")});
    }
    return out;
}

// A file of two pairs loads its first pair only, and the next save writes exactly that pair.
TEST_F(RegistryFileTest, TwoPairsLoadAsTheFirstAndSaveAsOne) {
    Write("BluetoothM.txt", "A1234567\nAA:BB\nB7654321\nCC:DD\n");
    GolfSenInfo info;
    info.BlueTooth_FileLoad();
    EXPECT_EQ(Registry(info), (std::vector<Pair>{{"A1234567", "AA:BB"}}));
    EXPECT_TRUE(info.m_AutoConnect_Active);
    // The second pair was never loaded, so this save removes it from the file for good.
    ASSERT_TRUE(info.BlueTooth_FileSave());
    EXPECT_EQ(Read("BluetoothM.txt"), "A1234567\nAA:BB\n");
}

// Files that are not a registry, or only half of one, load as an empty registry; a missing
// file leaves the registry as it is. A 10 MB file is read no further than its first pair.
TEST_F(RegistryFileTest, EveryFileLoadsAsAtMostItsFirstPair) {
    // 10 << 20 is 10485760 bytes, far above the 256 bytes that a line may have.
    const std::string tenMegabytes(10u << 20, 'A');
    struct Case {
        const char* label;
        std::optional<std::string> file;  // none: no file
        std::vector<Pair> expected;
    };
    // A line may hold 256 bytes, not counting a leading byte-order mark or the carriage return
    // before the line feed; at 257 the whole pair is refused. The name needs its line feed, the
    // address does not. The binary case passes its length, 7, because its first byte is zero and
    // would end a C string. The mark stands in a literal of its own because a hex escape takes in
    // every hex digit after it, and the A of the name is one.
    const std::vector<Case> cases = {
        {"missing", std::nullopt, {{"KEPT0001", "KE:PT"}}},
        {"empty", "", {}},
        {"name line only", "A1234567\n", {}},
        {"name without line feed", "A1234567", {}},
        {"address without line feed", "A1234567\nAA:BB", {{"A1234567", "AA:BB"}}},
        {"empty address line", "A1234567\n\n", {{"A1234567", ""}}},
        {"binary", std::string("\x00\xff\x01\n\xfe\x80\n", 7), {}},
        {"carriage returns", "A1234567\r\nAA:BB\r\n", {{"A1234567", "AA:BB"}}},
        {"carriage return on the name line only", "A1234567\r\nAA:BB", {{"A1234567", "AA:BB"}}},
        {"a lone carriage return is no line end", "A1234567\rAA:BB\n", {}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "A1234567\nAA:BB\n",
         {{"A1234567", "AA:BB"}}},
        {"byte-order mark and carriage returns",
         "\xEF\xBB\xBF"
         "A1234567\r\nAA:BB\r\n",
         {{"A1234567", "AA:BB"}}},
        {"only a byte-order mark", "\xEF\xBB\xBF", {}},
        {"10 MB without a line feed", tenMegabytes, {}},
        {"10 MB after a pair", "A1234567\nAA:BB\n" + tenMegabytes, {{"A1234567", "AA:BB"}}},
        {"10 MB name line", tenMegabytes + "\nAA:BB\n", {}},
        {"longest lines",
         std::string(256, 'N') + "\n" + std::string(256, 'D') + "\n",
         {{std::string(256, 'N'), std::string(256, 'D')}}},
        {"name line one byte too long", std::string(257, 'N') + "\nAA:BB\n", {}},
        {"address line one byte too long", "A1234567\n" + std::string(257, 'D') + "\n", {}},
        {"longest lines with a mark and CR LF",
         "\xEF\xBB\xBF" + std::string(256, 'N') + "\r\n" + std::string(256, 'D') + "\r\n",
         {{std::string(256, 'N'), std::string(256, 'D')}}},
    };
    for (const Case& c : cases) {
        // Removes the previous case's file, so that the case without a file really finds none.
        std::filesystem::remove(PathOf("BluetoothM.txt"));
        if (c.file.has_value()) {
            Write("BluetoothM.txt", *c.file);
        }
        GolfSenInfo info;
        // This pair shows whether the load replaced the list: it must survive a missing file and
        // vanish with any file that exists, even an empty one.
        info.BlueTooth_SensorList_ADD("KEPT0001", "KE:PT");
        info.BlueTooth_FileLoad();
        EXPECT_EQ(Registry(info), c.expected) << c.label;
        // With no file the flag stays false although the list still holds a pair, so a non-empty
        // list alone is not enough here.
        EXPECT_EQ(info.m_AutoConnect_Active, c.file.has_value() && !c.expected.empty()) << c.label;
    }
}

TEST_F(RegistryFileTest, SaveWritesEveryPairInListOrder) {
    GolfSenInfo info;
    // Saving an empty list succeeds, leaves an empty file and keeps the flag off.
    ASSERT_TRUE(info.BlueTooth_FileSave());
    EXPECT_EQ(Read("BluetoothM.txt"), "");
    EXPECT_FALSE(info.m_AutoConnect_Active);
    info.BlueTooth_SensorList_ADD("A0000001", "5C:F3:70:00:00:01");
    info.BlueTooth_SensorList_ADD("B0000002", "5C:F3:70:00:00:02");
    ASSERT_TRUE(info.BlueTooth_FileSave());
    EXPECT_EQ(Read("BluetoothM.txt"), "A0000001\n5C:F3:70:00:00:01\nB0000002\n5C:F3:70:00:00:02\n");
    EXPECT_TRUE(info.m_AutoConnect_Active);
}

// A save that dies part-way leaves the old file whole and says so in one log line.
TEST_F(RegistryFileTest, FailedSaveKeepsTheOldFileAndLogsOnce) {
    Write("BluetoothM.txt", "A1234567\nAA:BB\n");
    GolfSenInfo info;
    info.BlueTooth_SensorList_ADD("B7654321", "CC:DD");
    // The full text would be 15 bytes (8 + 1 + 5 + 1), so a fault at 5 falls inside the name line.
    AtomicFile::SetFaultHook([](std::size_t written) { return written == 5; });
    PlatformLog::SetEcho(false);
    // Emptying the tail first makes the count below cover this save alone.
    PlatformLog::ClearTail();
    EXPECT_FALSE(info.BlueTooth_FileSave());
    // The hook is set on the class, not on this object, so it has to be taken off before another
    // test saves a file.
    AtomicFile::SetFaultHook({});
    PlatformLog::SetEcho(true);
    EXPECT_EQ(Read("BluetoothM.txt"), "A1234567\nAA:BB\n");
    EXPECT_EQ(PlatformLog::Tail().size(), 1u);
}

TEST(GolfSenInfoTest, AddingARegisteredNameKeepsItsIndex) {
    GolfSenInfo info;
    info.BlueTooth_SensorList_ADD("A0000001", "11");
    info.BlueTooth_SensorList_ADD("A0000002", "22");
    // Adding a known name replaces its address in place: "33" takes over entry 0 and the list
    // keeps two entries.
    info.BlueTooth_SensorList_ADD("A0000001", "33");
    EXPECT_EQ(Registry(info), (std::vector<Pair>{{"A0000001", "33"}, {"A0000002", "22"}}));
    // The scan list is separate from the registry. A name that is registered already still gets
    // its own entry here, and a repeat updates that entry.
    info.ScanResult_SensorList_ADD("A0000002", "44");
    info.ScanResult_SensorList_ADD("A0000002", "55");
    ASSERT_EQ(info.m_ScanResult_SensorList.size(), 1u);
    EXPECT_EQ(info.m_ScanResult_SensorList[0].m_Str2, "55");
    info.ScanResult_SensorList_Clear();
    EXPECT_TRUE(info.m_ScanResult_SensorList.empty());
}

TEST(GolfSenInfoTest, SlotsOutsideTheListAndUnknownNamesAreNone) {
    GolfSenInfo info;
    info.BlueTooth_SensorList_ADD("A0000001", "11");
    info.ScanResult_SensorList_ADD("A0000001", "11");
    // With one entry only slot 0 exists, so 1, equal to the size, is already outside.
    for (int n : {-1, 1, 2}) {
        EXPECT_EQ(info.BlueTooth_SensorList_GetSlot(n), nullptr) << n;
        EXPECT_EQ(info.ScanResult_SensorList_GetSlot(n), nullptr) << n;
    }
    ASSERT_NE(info.BlueTooth_SensorList_GetSlot(0), nullptr);
    EXPECT_EQ(info.BlueTooth_SensorList_GetSlot(0)->m_Str1, "A0000001");
    EXPECT_NE(info.ScanResult_SensorList_GetSlot(0), nullptr);
    EXPECT_NE(info.BlueTooth_SensorList_GetName("A0000001"), nullptr);
    // Names match only as a whole and with the same case: neither a lower-case first letter nor a
    // prefix finds the entry.
    EXPECT_EQ(info.BlueTooth_SensorList_GetName("a0000001"), nullptr);
    EXPECT_EQ(info.ScanResult_SensorList_GetName("A000000"), nullptr);
}

// A name passes when it has exactly eight characters of clean text and starts with one of the
// edition's letters: lengths count code points, and control characters or broken UTF-8 fail.
TEST(GolfSenInfoTest, NameFilter) {
    struct Case {
        std::string name;
        bool passes;
    };
    // The name with a zero byte is built with its length, 8, so that it fails for the control
    // character and not for being cut to four characters. Its literal is split after \0 because
    // the digit 5 would otherwise join the octal escape.
    const std::vector<Case> cases = {
        {"A123456", false},
        {"A1234567", true},
        {"A12345678", false},
        {"B1234567", true},
        {"C1234567", true},
        {"D1234567", true},
        {"E1234567", false},
        {"Z1234567", false},
        {"a1234567", false},
        {"1A234567", false},
        {"A12\n4567", false},
        {std::string("A123\0"
                     "567",
                     8),
         false},
        {"A123456\x7f", false},
        {"A123456\xc2\x85", false},  // U+0085, a C1 control character
        {"A123456\xff", false},
        {"A123456\xed\x95", false},     // a cut-off sequence
        {"A123456\xed\x95\x9c", true},  // eight characters in ten bytes
        {"A12345\xed\x95\x9c", false},  // eight bytes, seven characters
        {"", false},
    };
    GolfSenInfo info;
    for (const Case& c : cases) {
        EXPECT_EQ(info.BlueTooth_CheckSensorName(c.name), c.passes) << c.name;
    }
    // The new letters replace the old set and do not extend it: W passes now and A no longer does.
    info.m_NameLetters = "WXYZ";
    EXPECT_TRUE(info.BlueTooth_CheckSensorName("W1234567"));
    EXPECT_FALSE(info.BlueTooth_CheckSensorName("A1234567"));
}

TEST(GolfSenInfoTest, AutoConnectClearKeepsTheSensorAndVersionFollowsThePlatform) {
    GolfSenInfo info;
    // Each field leaves its cleared value first, so the checks below prove a reset.
    info.m_AutoConnect_Show = true;
    info.m_AutoConnect_State = 2;
    info.m_AutoConnect_TimeNum = 1.5f;
    info.m_AutoConnect_TimeCount = 4;
    info.m_AutoConnect_Count = 2;
    info.m_AutoConnect_Name = "A0000001";
    info.m_AutoConnect_Address = "11";
    info.AutoConnect_Clear();
    EXPECT_FALSE(info.m_AutoConnect_Show);
    EXPECT_EQ(info.m_AutoConnect_State, 0);
    EXPECT_EQ(info.m_AutoConnect_TimeNum, 0.0f);
    EXPECT_EQ(info.m_AutoConnect_TimeCount, 0);
    EXPECT_EQ(info.m_AutoConnect_Count, 0);
    EXPECT_EQ(info.m_AutoConnect_Name, "A0000001");
    EXPECT_EQ(info.m_AutoConnect_Address, "11");

    info.AutoConnect_Version();
    EXPECT_TRUE(info.m_AutoConnect_Version);
    // The flag is worked out again at each call, so the second call turns it from true to false.
    PlatformInfo::SetKind(PlatformKind::DevelopmentHost);
    info.AutoConnect_Version();
    EXPECT_FALSE(info.m_AutoConnect_Version);
    // The platform kind is shared by the whole process and would otherwise carry over into later
    // tests.
    PlatformInfo::Reset();
}

}  // namespace
