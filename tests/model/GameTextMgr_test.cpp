/*
 * Checks the text log that keeps numbered lines and dash separators in one list, along with two
 * flags and two numbers. Lines and ExpectCleared reduce a log to what the tests compare. Lookups
 * go either by slot, the place in the list, or by index, the number stored with a line.
 */
#include "model/GameTextMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GolfPlay.h"

using _GameLib::GameTextData;
using _GameLib::GameTextMgr;

namespace {

std::vector<std::string> Lines(const GameTextMgr& log) {
    std::vector<std::string> out;
    for (const GameTextData& line : log.m_List) {
        out.push_back(line.m_String);
    }
    return out;
}

// Uses EXPECT throughout, so one run reports each value that was not reset.
void ExpectCleared(const GameTextMgr& log) {
    EXPECT_TRUE(log.m_List.empty());
    EXPECT_FALSE(log.m_Check1);
    EXPECT_FALSE(log.m_Check2);
    EXPECT_EQ(log.m_Num1, 0);
    EXPECT_EQ(log.m_Num2, 0);
}

TEST(GameTextMgrTest, ThePlayRecordStartsWithAnEmptyLog) {
    const _GolfLib::GolfPlay play;
    ExpectCleared(play.m_GateBall_Result);
}

TEST(GameTextMgrTest, SeparatorsHaveOneDashLessThanTheirNameAndIndexZero) {
    struct Case {
        void (GameTextMgr::*add)();
        std::size_t dashes;
    };
    const Case cases[] = {{&GameTextMgr::List_LineAdd40, 39},
                          {&GameTextMgr::List_LineAdd30, 29},
                          {&GameTextMgr::List_LineAdd35, 34}};
    for (const Case& c : cases) {
        GameTextMgr log;
        // A first line with index 5 shows that the separator sets index 0 itself and does not
        // carry on from the line before.
        log.List_Add(5, "x");
        (log.*c.add)();
        ASSERT_EQ(log.m_List.size(), 2u);
        EXPECT_EQ(log.m_List[1].m_String, std::string(c.dashes, '-'));
        EXPECT_EQ(log.m_List[1].m_Index, 0);
    }
}

// A separator takes a slot like any other line, so "third" is at slot 2 although its index is 3.
TEST(GameTextMgrTest, LinesKeepTheirOrderSeparatorsIncluded) {
    GameTextMgr log;
    log.List_Add(0, "first");
    log.List_LineAdd40();
    log.List_Add(3, "third");
    EXPECT_EQ(Lines(log), (std::vector<std::string>{"first", std::string(39, '-'), "third"}));
    EXPECT_EQ(log.m_List[2].m_Index, 3);
}

// Clear is tried on an empty and on a filled log, with a negative number among the values to
// reset.
TEST(GameTextMgrTest, ClearEmptiesTheListAndResetsEveryFlag) {
    for (const bool filled : {false, true}) {
        GameTextMgr log;
        if (filled) {
            log.List_Add(0, "a");
            log.List_LineAdd40();
        }
        log.m_Check1 = true;
        log.m_Check2 = true;
        log.m_Num1 = 4;
        log.m_Num2 = -2;
        log.Clear();
        ExpectCleared(log);
    }
    GameTextMgr log;
    log.List_Add(0, "a");
    log.m_Check1 = true;
    // List_Clear resets the flags and numbers too, not just the list its name mentions.
    log.List_Clear();
    ExpectCleared(log);
}

// Three lines make slots 0 to 2 valid; -1 and 3, one step outside on either side, give null.
TEST(GameTextMgrTest, SlotLookupAnswersNoneOutsideTheList) {
    GameTextMgr log;
    log.List_Add(0, "a");
    log.List_Add(1, "b");
    log.List_Add(2, "c");
    EXPECT_EQ(log.List_GetSlot(-1), nullptr);
    EXPECT_EQ(log.List_GetSlot(3), nullptr);
    ASSERT_NE(log.List_GetSlot(0), nullptr);
    EXPECT_EQ(log.List_GetSlot(0)->GetString(), "a");
    ASSERT_NE(log.List_GetSlot(2), nullptr);
    EXPECT_EQ(log.List_GetSlot(2)->GetString(), "c");
}

TEST(GameTextMgrTest, IndexLookupGivesTheFirstLineWithThatIndex) {
    GameTextMgr log;
    log.List_Add(0, "zero");
    log.List_Add(7, "first seven");
    log.List_Add(7, "second seven");
    const GameTextData* found = log.List_GetIndex(7);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetString(), "first seven");
    // The result points at the line inside the list, not at a copy, so it must not be used after
    // that line is gone.
    EXPECT_EQ(found, &log.m_List[1]);
    EXPECT_EQ(log.List_GetIndex(8), nullptr);
    EXPECT_EQ(GameTextMgr().List_GetIndex(0), nullptr);
}

TEST(GameTextMgrTest, LineAccessorsReadAndWriteIndexAndText) {
    GameTextData line;
    line.SetIndex(9);
    line.SetString("Out");
    EXPECT_EQ(line.GetIndex(), 9);
    EXPECT_EQ(line.GetString(), "Out");
    // Setting index and text leaves both type fields at their initial 0.
    EXPECT_EQ(line.m_Type1, 0);
    EXPECT_EQ(line.m_Type2, 0);
}

}  // namespace
