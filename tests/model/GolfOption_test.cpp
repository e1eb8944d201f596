/*
 * Checks the option record, its text file of 126 lines and the limits applied to its values. Two
 * complete sets of lines, the defaults and one that differs everywhere, are fed in through
 * FileLoadLines or a real file, and StoredFields turns the record into a list of numbers to
 * compare with the lines. Some values are clamped when a line is read, others are stored as they
 * are and clamped by their getters. The file tests write in the fixture's folder and also cover
 * damaged files and interrupted saves. The last tests cover the table accessors and the mini-game
 * layouts.
 */
#include "model/GolfOption.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "FieldTable.h"
#include "OptionFileFixture.h"
#include "platform/core/Random.h"
#include "platform/os/FileSystem.h"

using namespace _GolfLib;

namespace {

// The stored fields in the order of the option file's lines (line n is element n - 1),
// written out here from the file's description so that it checks the code's own order.
std::vector<double> StoredFields(const GolfOption& o) {
    std::vector<double> v = {
        FieldNumber(o.m_DistUnit),
        FieldNumber(o.m_GreenSpeed),
        FieldNumber(o.m_ConcedeDist),
        FieldNumber(o.m_SpeedUnit_Ball),
        FieldNumber(o.m_SpeedUnit_Club),
        FieldNumber(o.m_SpeedUnit_Wind),
        FieldNumber(o.m_Sound_Back),
        FieldNumber(o.m_Sound_Voice),
        FieldNumber(o.m_Sound_Effect),
        FieldNumber(o.m_DistanceFactor_HitYes_Driver),
        FieldNumber(o.m_DistanceFactor_HitYes_Wood),
        FieldNumber(o.m_DistanceFactor_HitYes_Iron),
        FieldNumber(o.m_DistanceFactor_HitYes_Wedge),
        FieldNumber(o.m_DistanceFactor_HitYes_Putter),
        FieldNumber(o.m_DistanceFactor_HitNo_Driver),
        FieldNumber(o.m_DistanceFactor_HitNo_Wood),
        FieldNumber(o.m_DistanceFactor_HitNo_Iron),
        FieldNumber(o.m_DistanceFactor_HitNo_Wedge),
        FieldNumber(o.m_DistanceFactor_HitNo_Putter),
        FieldNumber(o.m_AngleCorrection_HitYes_Driver),
        FieldNumber(o.m_AngleCorrection_HitYes_Wood),
        FieldNumber(o.m_AngleCorrection_HitYes_Iron),
        FieldNumber(o.m_AngleCorrection_HitYes_Wedge),
        FieldNumber(o.m_AngleCorrection_HitYes_Putter),
        FieldNumber(o.m_AngleCorrection_HitNo_Driver),
        FieldNumber(o.m_AngleCorrection_HitNo_Wood),
        FieldNumber(o.m_AngleCorrection_HitNo_Iron),
        FieldNumber(o.m_AngleCorrection_HitNo_Wedge),
        FieldNumber(o.m_AngleCorrection_HitNo_Putter),
        FieldNumber(o.m_DoubleParType),
        FieldNumber(o.m_BlueTooth_LinkType),
    };
    for (const auto* t :
         {&o.m_BlueTooth_PlaySenNum0, &o.m_BlueTooth_PlaySenNum1, &o.m_BlueTooth_PlaySenNum2,
          &o.m_BlueTooth_PlaySenNum3, &o.m_BlueTooth_PlaySenNum4}) {
        for (const int e : *t) {
            v.push_back(e);
        }
    }
    for (const auto* t : {&o.m_HitMode_PlayHit0, &o.m_HitMode_PlayHit1, &o.m_HitMode_PlayHit2,
                          &o.m_HitMode_PlayHit3, &o.m_HitMode_PlayHit4}) {
        for (const auto& e : *t) {
            v.push_back(e.load());
        }
    }
    const auto add = [&v](std::initializer_list<double> values) { v.insert(v.end(), values); };
    add({FieldNumber(o.m_HitMode_Practice1), FieldNumber(o.m_HitMode_Practice2),
         FieldNumber(o.m_BlueTooth_AutoCall1), FieldNumber(o.m_Video_Active),
         FieldNumber(o.m_Video_PlayAuto), FieldNumber(o.m_Video_CamNum),
         FieldNumber(o.m_Video_RotionX), FieldNumber(o.m_Video_RotionY),
         FieldNumber(o.m_ScreenRotion), FieldNumber(o.m_VideoLine_Type),
         FieldNumber(o.m_Video_Speed)});
    for (const int e : o.m_VideoCtrl_PosX1) {
        v.push_back(e);
    }
    for (const int e : o.m_VideoCtrl_PosX2) {
        v.push_back(e);
    }
    for (const int e : o.m_VideoCtrl_PosX3) {
        v.push_back(e);
    }
    for (const int e : o.m_VideoCtrl_PosY1) {
        v.push_back(e);
    }
    for (const int e : o.m_VideoCtrl_PosY2) {
        v.push_back(e);
    }
    for (const int e : o.m_VideoCtrl_PosY3) {
        v.push_back(e);
    }
    add({FieldNumber(o.m_Video_SizeType), FieldNumber(o.m_QualityLevel),
         FieldNumber(o.m_BlueTooth_LinkPlay), FieldNumber(o.m_MsgSafety1),
         FieldNumber(o.m_MsgSafety2), FieldNumber(o.m_MsgSafety3), FieldNumber(o.m_MsgSafety4),
         FieldNumber(o.m_MsgSafety5), FieldNumber(o.m_GameGuide1), FieldNumber(o.m_GameGuide2),
         FieldNumber(o.m_GameGuide3), FieldNumber(o.m_GameGuide4), FieldNumber(o.m_GameGuide5),
         FieldNumber(o.m_HelpText1), FieldNumber(o.m_HelpText2), FieldNumber(o.m_HelpText3),
         FieldNumber(o.m_HelpText4), FieldNumber(o.m_HelpText5)});
    return v;
}

// The file a default record writes, as the file's description gives it.
std::vector<std::string> DefaultLines() {
    // Built in blocks that add up to the file's length: 9 + 10 + 10 + 2 = 31 lines, then 50 table
    // entries, 30 mixed lines and 15 flags, 126 in all.
    std::vector<std::string> l = {"1", "4", "150", "2", "2", "2", "5", "5", "5"};
    l.insert(l.end(), 10, "100");
    l.insert(l.end(), 10, "0");
    l.insert(l.end(), {"1", "0"});
    l.insert(l.end(), 50, "0");
    l.insert(l.end(),
             {"0",   "0",   "True", "False", "False", "0",   "False", "False", "False", "0",
              "2",   "223", "-102", "-241",  "-223",  "102", "241",   "-180",  "180",   "-196",
              "206", "68",  "-196", "206",   "68",    "190", "-190",  "0",     "1",     "False"});
    l.insert(l.end(), 15, "True");
    return l;
}

// A file in which every line differs from the default and is kept as written.
std::vector<std::string> DistinctLines() {
    // Each value already satisfies its line's rule, otherwise it would come back changed. Some sit
    // right on a limit, such as 120 and 80 for distance factors and -150 and 150 for angle
    // corrections.
    std::vector<std::string> l = {"2",    "6",   "175", "0",    "1",   "3",  "8",   "2",
                                  "10",   "81",  "90",  "110",  "119", "85", "95",  "105",
                                  "115",  "120", "80",  "-150", "-75", "60", "150", "-50",
                                  "-100", "-30", "45",  "100",  "50",  "0",  "1"};
    // Sensor entries count 1 to 25 and hit-mode entries 101 to 125, so a value that ends up in the
    // wrong table or slot can be recognised by its number.
    for (int i = 1; i <= 25; ++i) {
        l.push_back(std::to_string(i));
    }
    for (int i = 101; i <= 125; ++i) {
        l.push_back(std::to_string(i));
    }
    l.insert(l.end(),
             {"1",   "-3",  "False", "True", "True", "3",   "True", "True", "True", "2",
              "1",   "11",  "12",    "13",   "14",   "15",  "16",   "17",   "18",   "-19",
              "-20", "-21", "-22",   "-23",  "-24",  "-25", "-26",  "1",    "0",    "True"});
    l.insert(l.end(), 15, "False");
    return l;
}

// "True"/"False" as 1/0, numbers as themselves.
double LineNumber(const std::string& line) {
    // Only the exact spellings "True" and "False" are mapped. Other text goes to std::stod, which
    // throws when it finds no number, so this must not be given the unparsable lines that some
    // tests use.
    return line == "True" ? 1.0 : line == "False" ? 0.0 : std::stod(line);
}

std::vector<double> Numbers(const std::vector<std::string>& lines) {
    std::vector<double> v;
    for (const std::string& line : lines) {
        v.push_back(LineNumber(line));
    }
    return v;
}

// Returns the same record it was given, so a test can load and inspect it in one expression. The
// caller's object has to outlive the returned reference.
GolfOption& Loaded(GolfOption& o, const std::vector<std::string>& lines) {
    o.FileLoadLines(lines);
    return o;
}

TEST(GolfOption, DefaultsOfTheUnstoredFields) {
    const GolfOption o;
    ExpectFields({
        {"m_PuttingPractice_Distance", o.m_PuttingPractice_Distance, 20.0f},
        {"m_PuttingPractice_DistanceRandom", o.m_PuttingPractice_DistanceRandom, false},
        {"m_FrontUse", o.m_FrontUse, false},
        {"m_LongDriver_SpinType", o.m_LongDriver_SpinType, 0},
        {"m_ShotType1", o.m_ShotType1, 0},
        {"m_ShotType2", o.m_ShotType2, 1},
        {"m_MiniGame_ShotMove", o.m_MiniGame_ShotMove, true},
        {"m_MiniGame_ShotCount", o.m_MiniGame_ShotCount, 6},
        {"m_TTS_SwingTempo", o.m_TTS_SwingTempo, false},
        {"m_GateBall_TimeUser", o.m_GateBall_TimeUser, 10},
        {"m_GateBall_TimeGame", o.m_GateBall_TimeGame, 30},
        {"m_TestReadyAngle", o.m_TestReadyAngle, 50.0f},
    });
    // Per-club tables, clubs Driver, Wood3, Wood5, Iron3 .. Iron9, WedgeP, WedgeA, WedgeS.
    const std::vector<double> front = {
        o.m_AngleFront_Driver, o.m_AngleFront_Wood3, o.m_AngleFront_Wood5,  o.m_AngleFront_Iron3,
        o.m_AngleFront_Iron4,  o.m_AngleFront_Iron5, o.m_AngleFront_Iron6,  o.m_AngleFront_Iron7,
        o.m_AngleFront_Iron8,  o.m_AngleFront_Iron9, o.m_AngleFront_WedgeP, o.m_AngleFront_WedgeA,
        o.m_AngleFront_WedgeS};
    // The angles do not rise all the way through the club order: Wood5 expects 15 and the next
    // club, Iron3, 14.
    EXPECT_EQ(front, (std::vector<double>{12, 13, 15, 14, 16, 18, 20, 22, 24, 26, 32, 36, 40}));
    const std::vector<float> ball = {
        o.m_BallRatio_Driver, o.m_BallRatio_Wood3, o.m_BallRatio_Wood5,  o.m_BallRatio_Iron3,
        o.m_BallRatio_Iron4,  o.m_BallRatio_Iron5, o.m_BallRatio_Iron6,  o.m_BallRatio_Iron7,
        o.m_BallRatio_Iron8,  o.m_BallRatio_Iron9, o.m_BallRatio_WedgeP, o.m_BallRatio_WedgeA,
        o.m_BallRatio_WedgeS};
    // Exact equality works for these fractions because both sides are floats; a double literal
    // such as 6.2 would not equal 6.2f.
    EXPECT_EQ(ball, (std::vector<float>{6.2f, 6.0f, 5.8f, 5.8f, 5.6f, 5.4f, 5.2f, 5.0f, 4.7f, 4.5f,
                                        4.0f, 3.8f, 3.5f}));
    const std::vector<float> world = {
        o.m_WorldRatio_Driver, o.m_WorldRatio_Wood3, o.m_WorldRatio_Wood5,  o.m_WorldRatio_Iron3,
        o.m_WorldRatio_Iron4,  o.m_WorldRatio_Iron5, o.m_WorldRatio_Iron6,  o.m_WorldRatio_Iron7,
        o.m_WorldRatio_Iron8,  o.m_WorldRatio_Iron9, o.m_WorldRatio_WedgeP, o.m_WorldRatio_WedgeA,
        o.m_WorldRatio_WedgeS};
    EXPECT_EQ(world, (std::vector<float>{9.5f, 9.0f, 8.5f, 8.4f, 8.0f, 7.6f, 7.2f, 6.75f, 6.2f,
                                         5.8f, 5.3f, 4.7f, 4.3f}));
    const std::vector<double> spin = {
        o.m_SpinCheck_Driver, o.m_SpinCheck_Wood3, o.m_SpinCheck_Wood5,  o.m_SpinCheck_Iron3,
        o.m_SpinCheck_Iron4,  o.m_SpinCheck_Iron5, o.m_SpinCheck_Iron6,  o.m_SpinCheck_Iron7,
        o.m_SpinCheck_Iron8,  o.m_SpinCheck_Iron9, o.m_SpinCheck_WedgeP, o.m_SpinCheck_WedgeA,
        o.m_SpinCheck_WedgeS, o.m_SpinCheck_Putter};
    // This is the only one of the four tables with a putter entry, hence 14 values instead of 13.
    EXPECT_EQ(spin, (std::vector<double>{80, 81, 82, 85, 85, 85, 86, 87, 88, 89, 89, 89, 89, 90}));
    for (int i = 0; i < GolfOption::kMiniGameHoles; ++i) {
        EXPECT_EQ(o.m_MiniGame_PutHoleIn_TerrainAng[i], Vector2::zero());
        EXPECT_EQ(o.m_MiniGame_PutHoleIn_HoleDist[i], 0.0f);
        EXPECT_EQ(o.m_MiniGame_PutHoleIn_HoleScore[i], 0);
    }
}

TEST(GolfOptionFile, DefaultRecordWritesTheDescribedLinesAndReadsThemBack) {
    const GolfOption o;
    // Stops the test if the expected list itself has the wrong length, since the comparisons that
    // follow would then report a confusing difference.
    ASSERT_EQ(DefaultLines().size(), static_cast<std::size_t>(GolfOption::kStoredLines));
    EXPECT_EQ(o.FileSaveText(), JoinLines(DefaultLines()));
    EXPECT_EQ(StoredFields(o), Numbers(DefaultLines()));
}

TEST(GolfOptionFile, EveryLineReachesItsFieldAndIsWrittenBackUnchanged) {
    GolfOption o;
    Loaded(o, DistinctLines());
    // Checked in two steps: first that each line arrived in its field, then that saving gives the
    // same text. The round trip alone would miss two fields swapped in the same way on reading and
    // writing.
    EXPECT_EQ(StoredFields(o), Numbers(DistinctLines()));
    EXPECT_EQ(o.FileSaveText(), JoinLines(DistinctLines()));
}

// One line replaced in an otherwise default file: the stored value after reading.
struct LineCase {
    // Counted from 1 as in the file, so the matching element is line - 1.
    int line;
    const char* text;
    double expected;
};

// GoogleTest finds this function by its name and parameter type and uses it to describe a case in
// its messages, where it would otherwise print raw bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << "line " << c.line << " \"" << c.text << "\"";
}

class GolfOptionLineRule : public ::testing::TestWithParam<LineCase> {};

TEST_P(GolfOptionLineRule, ClampsOrMapsTheValueAndLeavesTheRestAlone) {
    const LineCase& c = GetParam();
    std::vector<std::string> lines = DefaultLines();
    lines[c.line - 1] = c.text;
    GolfOption o;
    std::vector<double> expected = Numbers(DefaultLines());
    expected[c.line - 1] = c.expected;
    EXPECT_EQ(StoredFields(Loaded(o, lines)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GolfOptionLineRule,
    ::testing::Values(
        // Green speed 1..7 and concede distance 100..200, at and beyond both ends.
        LineCase{2, "0", 1}, LineCase{2, "1", 1}, LineCase{2, "7", 7}, LineCase{2, "9", 7},
        LineCase{3, "99", 100}, LineCase{3, "100", 100}, LineCase{3, "200", 200},
        LineCase{3, "201", 200}, LineCase{3, "0", 100},
        // Distance factors 80..120.
        LineCase{10, "79", 80}, LineCase{14, "121", 120}, LineCase{19, "70", 80},
        LineCase{19, "130", 120}, LineCase{19, "80", 80}, LineCase{19, "120", 120},
        // Angle corrections: ball hit +-150, empty swing +-100, putters +-50.
        LineCase{22, "-151", -150}, LineCase{20, "151", 150}, LineCase{23, "150", 150},
        LineCase{24, "-120", -50}, LineCase{24, "51", 50}, LineCase{24, "-50", -50},
        LineCase{25, "-101", -100}, LineCase{28, "100", 100}, LineCase{29, "-51", -50},
        LineCase{29, "50", 50},
        // 1 when above 0, else 0.
        LineCase{30, "5", 1}, LineCase{30, "-3", 0}, LineCase{31, "2", 1}, LineCase{31, "0", 0},
        LineCase{110, "7", 1}, LineCase{110, "-2", 0},
        // Sensor and hit-mode table entries: negative values become 0.
        LineCase{32, "-4", 0}, LineCase{56, "9", 9}, LineCase{57, "-1", 0}, LineCase{81, "3", 3},
        // 0 and 1 stay, any other size class becomes 0.
        LineCase{109, "2", 0}, LineCase{109, "1", 1}, LineCase{109, "-1", 0},
        // Taken as is.
        LineCase{1, "7", 7}, LineCase{7, "-3", -3}, LineCase{87, "12", 12}, LineCase{92, "9", 9},
        LineCase{83, "-8", -8},
        // Flags in any letter case.
        LineCase{111, "true", 1}, LineCase{111, "TRUE", 1}, LineCase{112, "fAlSe", 0},
        LineCase{84, " False ", 0},
        // Blanks and signs around integers.
        LineCase{1, "  -5 ", -5}, LineCase{1, "+6", 6}, LineCase{1, "\t3", 3},
        // Huge numbers count as the nearest int, then the line's rule.
        LineCase{2, "99999999999", 7}, LineCase{1, "99999999999", INT_MAX},
        LineCase{1, "-99999999999", INT_MIN}, LineCase{1, "2147483648", INT_MAX},
        LineCase{20, "-99999999999", -150}, LineCase{32, "99999999999", INT_MAX},
        // A line that does not parse keeps the field's value; the next line is still read.
        LineCase{2, "abc", 4}, LineCase{2, "5x", 4}, LineCase{2, "", 4}, LineCase{2, "  ", 4},
        LineCase{2, "1 2", 4}, LineCase{2, "--5", 4}, LineCase{2, "+", 4}, LineCase{2, "0x5", 4},
        LineCase{2, "5.0", 4}, LineCase{2, "True", 4}, LineCase{84, "yes", 1}, LineCase{84, "1", 1},
        LineCase{84, "Tru", 1}, LineCase{85, "", 0}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
        // Several cases share a line, so the index is added to keep the test names unique, as
        // GoogleTest requires. Only letters, digits and underscores may appear, which is why the
        // text of the case is left out.
        return "Line" + std::to_string(info.param.line) + "_" + std::to_string(info.index);
    });

TEST(GolfOptionFile, ALineThatDoesNotParseCostsOnlyItsOwnValue) {
    std::vector<std::string> lines = DistinctLines();
    lines[1] = "green";   // line 2
    lines[84] = "maybe";  // line 85
    GolfOption o;
    std::vector<double> expected = Numbers(DistinctLines());
    expected[1] = 4;
    expected[84] = 0;
    EXPECT_EQ(StoredFields(Loaded(o, lines)), expected);
}

TEST(GolfOptionFile, AShortFileSetsItsLinesAndLeavesTheRestAtTheirDefaults) {
    // Block borders (9/10, 30/31, 84/85, 111/112), the old 83-line file, none and all.
    for (const int count : {0, 1, 9, 10, 30, 31, 56, 57, 83, 84, 85, 111, 112, 125, 126}) {
        const std::vector<std::string> all = DistinctLines();
        // The first count lines, so a count of 10 ends just after the first distance factor and
        // 126 is the complete file.
        const std::vector<std::string> shortFile(all.begin(), all.begin() + count);
        GolfOption o;
        std::vector<double> expected = Numbers(DefaultLines());
        // Elements below count come from the file and the others stay at their defaults. With no
        // lines at all the unit is still yards, since FileLoadLines does not make the switch to
        // metres that FileLoad makes for a missing file.
        for (int i = 0; i < count; ++i) {
            expected[i] = LineNumber(all[i]);
        }
        EXPECT_EQ(StoredFields(Loaded(o, shortFile)), expected) << count << " lines";
    }
}

TEST_F(OptionFileTest, FileLoadReadsCrLfFilesLastLinesWithoutEndAndIgnoresExtraLines) {
    std::string noFinalEnd = JoinLines(DistinctLines());
    // Drops the final line break, so the last line ends with the file.
    noFinalEnd.pop_back();
    std::vector<std::string> longer = DistinctLines();
    longer.insert(longer.end(), 1000, "999");
    for (const std::string& text :
         {JoinLines(DistinctLines(), "\r\n"), noFinalEnd, JoinLines(longer)}) {
        Write("Option.txt", text);
        GolfOption o;
        o.FileLoad();
        EXPECT_EQ(StoredFields(o), Numbers(DistinctLines()));
        EXPECT_EQ(Read("Option.txt"), text) << "reading never rewrites the file";
    }
}

// An editor may put a byte-order mark before the first line (the distance unit): the line is
// still read, and saving writes the file without a mark.
TEST_F(OptionFileTest, AByteOrderMarkBeforeTheFirstLineIsSkippedAndNeverWritten) {
    // Joined with the default line end. It is also the expected text after a save, so a file read
    // with CR LF ends is written back with the default ones.
    const std::string text = JoinLines(DistinctLines());
    for (const std::string& marked :
         {"\xEF\xBB\xBF" + text, "\xEF\xBB\xBF" + JoinLines(DistinctLines(), "\r\n")}) {
        Write("Option.txt", marked);
        GolfOption o;
        o.FileLoad();
        EXPECT_EQ(StoredFields(o), Numbers(DistinctLines()));
        ASSERT_TRUE(o.FileSave());
        EXPECT_EQ(Read("Option.txt"), text);
    }

    // A file of the defaults in metres, marked: the unit stays metres.
    std::vector<std::string> metres = DefaultLines();
    metres[0] = "0";
    Write("Option.txt", "\xEF\xBB\xBF" + JoinLines(metres));
    GolfOption o;
    // Starts from yards, so the 0 checked below cannot be left over from before the load.
    o.m_DistUnit = 1;
    o.FileLoad();
    EXPECT_EQ(o.m_DistUnit, 0);
}

TEST_F(OptionFileTest, OversizedOrBinaryFilesNeverFailAndKeepWhatTheyCannotGive) {
    // 126 good lines followed by 3 MB of noise: the good lines are read.
    Write("Option.txt", JoinLines(DistinctLines()) + std::string(3 << 20, 'x'));
    GolfOption big;
    big.FileLoad();
    EXPECT_EQ(StoredFields(big), Numbers(DistinctLines()));

    // A first line of 3 MB digits is cut by the read limit and dropped: all defaults.
    Write("Option.txt", std::string(3 << 20, '7') + "\n4\n");
    GolfOption cut;
    cut.FileLoad();
    EXPECT_EQ(StoredFields(cut), Numbers(DefaultLines()));

    // The length 7 is passed because the data begins with a zero byte; built from the literal
    // alone, the string would end there and the file would be empty.
    Write("Option.txt", std::string("\0\xff\xfe\n\x01\x02\n", 7));
    GolfOption binary;
    binary.FileLoad();
    EXPECT_EQ(StoredFields(binary), Numbers(DefaultLines()));

    // An empty file exists, so nothing is written and the distance unit stays yards.
    Write("Option.txt", "");
    GolfOption empty;
    empty.FileLoad();
    EXPECT_EQ(StoredFields(empty), Numbers(DefaultLines()));
    EXPECT_EQ(Read("Option.txt"), "");
}

TEST_F(OptionFileTest, AMissingFileGivesTheDefaultsInMetresWrittenAtOnce) {
    GolfOption o;
    // Changed before loading to show that FileLoad starts again from the defaults: the green speed
    // must be back at 4, and the 2 must not reach the new file.
    o.m_GreenSpeed = 2;
    o.FileLoad();
    std::vector<std::string> expected = DefaultLines();
    expected[0] = "0";
    EXPECT_EQ(StoredFields(o), Numbers(expected));
    EXPECT_EQ(Read("Option.txt"), JoinLines(expected));
    EXPECT_EQ(o.m_FileName, PathOf("Option.txt"));
}

TEST_F(OptionFileTest, FileLoadTakesTheDataFolderChosenAfterTheRecordWasBuilt) {
    GolfOption o;  // built for the fixture's folder
    // Neither level of this folder exists yet. The record was built earlier, so FileLoad has to
    // work out the path again when it is called and not rely on one fixed at construction.
    const std::string later = PathOf("later/deeper");
    AppPaths::SetDataFolder(later);
    o.FileLoad();  // missing file in a missing folder: both are made
    EXPECT_TRUE(FileSystem::IsFile(later + "/Option.txt"));
    EXPECT_FALSE(FileSystem::Exists(PathOf("Option.txt")));
}

TEST_F(OptionFileTest, AFolderInPlaceOfTheFileIsReadAsNothingAndNotWritten) {
    std::filesystem::create_directories(folder_ / "Option.txt");
    GolfOption o;
    o.FileLoad();
    // The unit stays in yards, which sets this apart from a missing file: something named
    // Option.txt exists, so the switch to metres is not made.
    EXPECT_EQ(StoredFields(o), Numbers(DefaultLines()));
    EXPECT_FALSE(o.FileSave());
}

TEST_F(OptionFileTest, SaveRoundTripsThroughTheFile) {
    GolfOption written;
    Loaded(written, DistinctLines());
    ASSERT_TRUE(written.FileSave());
    EXPECT_EQ(Read("Option.txt"), JoinLines(DistinctLines()));
    // A second record does the reading, so the values can only have come through the file.
    GolfOption read;
    read.FileLoad();
    EXPECT_EQ(StoredFields(read), Numbers(DistinctLines()));
}

TEST_F(OptionFileTest, ASaveKilledAtAnyByteLeavesTheOldOptionsWhole) {
    GolfOption oldOptions;
    ASSERT_TRUE(oldOptions.FileSave());
    const std::string oldText = oldOptions.FileSaveText();
    GolfOption newOptions;
    Loaded(newOptions, DistinctLines());
    const std::string newText = newOptions.FileSaveText();
    // Every line differs, so a reader that saw any part of the new file would show it.
    for (std::size_t killAt = 0; killAt <= newText.size(); ++killAt) {
        AtomicFile::SetFaultHook([killAt](std::size_t written) { return written == killAt; });
        EXPECT_FALSE(newOptions.FileSave()) << killAt;
        // The hook stays active until it is replaced, so it is emptied before the file is read and
        // before the final save.
        AtomicFile::SetFaultHook({});
        GolfOption reader;
        reader.FileLoad();
        // An assertion that ends the test, because a broken save would otherwise report a failure
        // for nearly every byte position.
        ASSERT_EQ(reader.FileSaveText(), oldText) << "killed after " << killAt << " bytes";
    }
    // Succeeds after all the interrupted attempts, so whatever they left behind must not block a
    // later save.
    ASSERT_TRUE(newOptions.FileSave());
    GolfOption reader;
    reader.FileLoad();
    EXPECT_EQ(reader.FileSaveText(), newText);
}

TEST(GolfOption, TableAccessorsIgnoreTablesAndSlotsOutsideTheRange) {
    GolfOption o;
    const std::string before = o.FileSaveText();
    for (const int table : {-1, 5, 100}) {
        for (const int slot : {-1, 0, 4, 5}) {
            // The first index is outside the range in these two calls and the second one in the
            // next two, so none of the four may store the 7, even when the other index is valid.
            o.BlueTooth_SetPlaySenNum(table, slot, 7);
            o.HitMode_SetPlayHit(table, slot, 7);
            o.BlueTooth_SetPlaySenNum(slot, table, 7);
            o.HitMode_SetPlayHit(slot, table, 7);
        }
    }
    EXPECT_EQ(o.FileSaveText(), before);
    for (int table = 0; table < 5; ++table) {
        for (int slot = 0; slot < 5; ++slot) {
            // The + 1 keeps entry 0, 0 from being 0, which is also what a read outside the range
            // returns. Table 2 slot 3 gets 24 here and 73 in the hit-mode table.
            o.BlueTooth_SetPlaySenNum(table, slot, 10 * table + slot + 1);
            o.HitMode_SetPlayHit(table, slot, 50 + 10 * table + slot);
        }
    }
    // Table t slot s is line 32 + 5t + s (sensors) and 57 + 5t + s (hit modes).
    const std::vector<double> stored = StoredFields(o);
    for (int table = -1; table <= 5; ++table) {
        for (int slot = -1; slot <= 5; ++slot) {
            const bool good = table >= 0 && table < 5 && slot >= 0 && slot < 5;
            EXPECT_EQ(o.BlueTooth_GetPlaySenNum(table, slot), good ? 10 * table + slot + 1 : 0);
            EXPECT_EQ(o.HitMode_GetPlayHit(table, slot), good ? 50 + 10 * table + slot : 0);
            if (good) {
                EXPECT_EQ(stored[31 + 5 * table + slot], 10 * table + slot + 1);
                EXPECT_EQ(stored[56 + 5 * table + slot], 50 + 10 * table + slot);
            }
        }
    }
    o.HitMode_SetPlayHitAll(1);
    const std::vector<double> all = StoredFields(o);
    EXPECT_EQ(std::vector<double>(all.begin() + 56, all.begin() + 81), std::vector<double>(25, 1));
    EXPECT_EQ(all[81], 0) << "the practice hit mode is not part of the tables";
}

// The fields keep whatever number the file held, and each getter brings it into its own range. A
// value of 3 therefore reads as unit 2, speed unit 3, sound level 3, line type 3 and replay speed
// 2.
TEST(GolfOption, ValuesTakenAsIsAreClampedWhereTheyAreUsed) {
    struct Case {
        int value;
        int unit;   // distance unit 0..2
        int speed;  // speed units 0..3
        int level;  // sound levels 0..10
        int line;   // replay lines 0..3
        int step;   // replay speed 0..2
    };
    for (const Case& c :
         {Case{INT_MIN, 0, 0, 0, 0, 0}, Case{-1, 0, 0, 0, 0, 0}, Case{0, 0, 0, 0, 0, 0},
          Case{2, 2, 2, 2, 2, 2}, Case{3, 2, 3, 3, 3, 2}, Case{4, 2, 3, 4, 3, 2},
          Case{10, 2, 3, 10, 3, 2}, Case{11, 2, 3, 10, 3, 2}, Case{INT_MAX, 2, 3, 10, 3, 2}}) {
        GolfOption o;
        o.m_DistUnit = c.value;
        o.m_SpeedUnit_Ball = o.m_SpeedUnit_Club = o.m_SpeedUnit_Wind = c.value;
        o.m_Sound_Back = o.m_Sound_Voice = o.m_Sound_Effect = c.value;
        o.m_VideoLine_Type = c.value;
        o.m_Video_Speed = c.value;
        EXPECT_EQ(o.Unit_GetDist(), c.unit) << c.value;
        EXPECT_EQ(o.Unit_GetSpeedBall(), c.speed) << c.value;
        EXPECT_EQ(o.Unit_GetSpeedClub(), c.speed) << c.value;
        EXPECT_EQ(o.Unit_GetSpeedWind(), c.speed) << c.value;
        EXPECT_EQ(o.Sound_GetLevelBack(), c.level) << c.value;
        EXPECT_EQ(o.Sound_GetLevelVoice(), c.level) << c.value;
        EXPECT_EQ(o.Sound_GetLevelEffect(), c.level) << c.value;
        // The volume is a tenth of the clamped level, not of the stored value: 11 counts as level
        // 10 and gives 1.0.
        EXPECT_FLOAT_EQ(o.Sound_GetVolumeBack(), static_cast<float>(c.level) * 0.1f);
        EXPECT_FLOAT_EQ(o.Sound_GetVolumeEffect(), static_cast<float>(c.level) * 0.1f);
        EXPECT_EQ(o.Video_GetLineType(), c.line) << c.value;
        EXPECT_EQ(o.Video_GetSpeed(), c.step) << c.value;
    }
    GolfOption o;
    EXPECT_FLOAT_EQ(o.Sound_GetVolumeVoice(), 0.5f);
    struct Cam {
        int camNum;
        int cameras;
        int expected;
    };
    // With no cameras, or a negative count, the answer is -1. Otherwise the stored number is
    // brought into 0 to cameras - 1: 9 of 3 gives 2, and -4 of 2 gives 0.
    for (const Cam& c : {Cam{0, 0, -1}, Cam{3, -2, -1}, Cam{0, 1, 0}, Cam{1, 1, 0}, Cam{1, 2, 1},
                         Cam{-4, 2, 0}, Cam{9, 3, 2}}) {
        o.m_Video_CamNum = c.camNum;
        EXPECT_EQ(o.Video_GetCamNum(c.cameras), c.expected) << c.camNum << " of " << c.cameras;
    }
}

TEST(GolfOption, MiniGameLayoutsDrawHoleByHoleAndKeepTheOtherHoles) {
    // Pointers to members let one loop check both putting games, which follow the same rules and
    // differ in their fields and base distances.
    struct Game {
        void (GolfOption::*setRandom)();
        void (GolfOption::*clear)();
        std::array<Vector2, 10> GolfOption::*slopes;
        std::array<float, 10> GolfOption::*distances;
        std::array<int, 10> GolfOption::*scores;
        std::array<float, 3> base;  // m
    };
    const Game games[] = {
        {&GolfOption::MiniGame_PutHoleIn_SetRandom,
         &GolfOption::MiniGame_PutHoleIn_Clear,
         &GolfOption::m_MiniGame_PutHoleIn_TerrainAng,
         &GolfOption::m_MiniGame_PutHoleIn_HoleDist,
         &GolfOption::m_MiniGame_PutHoleIn_HoleScore,
         {2.5f, 4.5f, 6.5f}},
        {&GolfOption::MiniGame_PutLong_SetRandom,
         &GolfOption::MiniGame_PutLong_Clear,
         &GolfOption::m_MiniGame_PutLong_TerrainAng,
         &GolfOption::m_MiniGame_PutLong_HoleDist,
         &GolfOption::m_MiniGame_PutLong_HoleScore,
         {10.5f, 15.5f, 20.5f}},
    };
    for (const Game& g : games) {
        GolfOption o;
        // Fills all ten holes with 9, a value the drawing does not produce here, so untouched
        // holes can be told from drawn ones.
        for (int i = 0; i < 10; ++i) {
            (o.*g.slopes)[i] = {9.0f, 9.0f};
            (o.*g.distances)[i] = 9.0f;
            (o.*g.scores)[i] = 9;
        }
        // Each hole draws x, y, then its distance offset; the out-of-range values show the
        // draws' ranges (x -1..1, y -1..1; x -2..2, y 1..2.5; x -2..2, y -2.5..-0.5; +-0.2 m).
        Random::Script({0.5, -0.5, 0.1, -3.0, 3.0, -0.2, 1.5, 0.0, 1.0});
        (o.*g.setRandom)();
        // Three holes with three draws each use up exactly the nine scripted values; an extra or
        // missing draw would also shift the values of the following holes.
        EXPECT_EQ(Random::ScriptedLeft(), 0);
        // The second hole scripts -3 and 3, which its ranges turn into -2 and 2.5. The third
        // scripts a y of 0 and an offset of 1, which become -0.5 and 0.2.
        const std::array<Vector2, 3> slopes = {Vector2{0.5f, -0.5f}, Vector2{-2.0f, 2.5f},
                                               Vector2{1.5f, -0.5f}};
        const std::array<float, 3> offsets = {0.1f, -0.2f, 0.2f};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ((o.*g.slopes)[i], slopes[i]) << i;
            // For the second hole this gives 4.5 - 0.2 = 4.3 m in the first game and 15.5 - 0.2 =
            // 15.3 m in the second.
            EXPECT_FLOAT_EQ((o.*g.distances)[i], g.base[i] + offsets[i]) << i;
            EXPECT_EQ((o.*g.scores)[i], 100 * (i + 1)) << i;
        }
        for (int i = 3; i < 10; ++i) {
            EXPECT_EQ((o.*g.slopes)[i], (Vector2{9.0f, 9.0f})) << i;
            EXPECT_EQ((o.*g.distances)[i], 9.0f) << i;
            EXPECT_EQ((o.*g.scores)[i], 9) << i;
        }
        (o.*g.clear)();
        // Clearing covers all ten holes, including the seven that the drawing left alone.
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ((o.*g.slopes)[i], Vector2::zero());
            EXPECT_EQ((o.*g.distances)[i], 0.0f);
            EXPECT_EQ((o.*g.scores)[i], 0);
        }
    }
    // The script is shared by the whole program, so it is removed here to keep it from reaching
    // tests that run later.
    Random::ClearScript();
}

}  // namespace
