/*
 * Checks the hole generator from both sides. The course's own holes are looked up by scene name
 * and must give a layout without a logged complaint, while hand-made designs go straight to
 * LayOutHole, which returns an empty optional and fills the error text when a row cannot be laid
 * out.
 */
#include <gtest/gtest.h>

#include <string>

#include "holes/GolfHoleScenes.h"
#include "holes/HoleDesign.h"
#include "holes/HoleLayout.h"
#include "model/GolfHole.h"
#include "platform/os/PlatformLog.h"
#include "support/Harness.h"

namespace {

// Every hole of the course lays out: none is reported by the generator.
TEST(GolfHoleLayoutTest, EveryPellorenHoleLaysOut) {
    Harness h;
    // Emptied first, so that messages logged earlier in the process are not taken for this test's.
    PlatformLog::ClearTail();
    for (int n = 1; n <= 18; ++n) {
        EXPECT_NE(GolfHoleLayout(GolfHoleSceneName(kPellorenCourse, n)), nullptr) << n;
    }
    for (const std::string& line : PlatformLog::Tail()) {
        EXPECT_EQ(line.find("hole generator"), std::string::npos) << line;
    }
}

}  // namespace

namespace {

// A design row the generator cannot lay out answers none, naming the hole and the fault.
TEST(GolfHoleLayoutTest, RowsThatCannotBeLaidOutAreReportedByName) {
    _GolfLib::GolfHole par4;
    par4.m_Hole_Num = 1;
    par4.m_Hole_Par = 4;
    par4.m_HoleDist_Meter[0] = 270.0f;
    par4.m_HoleDist_Meter[2] = 370.0f;
    par4.m_HoleDist_Meter[3] = 389.0f;
    // A copy, so the distances not set again below stay those of the par 4.
    _GolfLib::GolfHole longPar5 = par4;
    longPar5.m_Hole_Par = 5;
    longPar5.m_HoleDist_Meter[0] = 411.0f;
    longPar5.m_HoleDist_Meter[2] = 586.0f;
    longPar5.m_HoleDist_Meter[3] = 602.0f;

    // The base row: one turn with one leg. Except for the straight design, the faulty rows copy it
    // and change only what their fault needs, so its success shows that the change causes the
    // failure.
    HoleDesign good;
    good.turns = {25.0f};
    good.legs = {150.0f};
    HoleDesign noTurn = good;
    noTurn.turns.clear();
    noTurn.legs.clear();
    HoleDesign lateTurn = good;
    lateTurn.legs = {255.0f};  // the RED tee would stand past the turning point
    HoleDesign straight;       // 602 m in one line cannot fit the area
    // Both turns are 0, so the legs continue in one direction.
    straight.turns = {0.0f, 0.0f};
    straight.legs = {150.0f, 150.0f};
    HoleDesign pondOverTheLine = good;
    pondOverTheLine.ponds = {HoleDesign::Feature{200.0f, 40.0f, 14.0f, 8.0f, 0.0f}};
    HoleDesign steepGreen = good;
    steepGreen.greenSlope = 3.5f;
    HoleDesign bunkerOnGreen = good;
    bunkerOnGreen.greenside = {HoleDesign::Feature{0.0f, 8.0f, 4.0f, 3.0f, 0.0f}};
    HoleDesign waterOnTheApproach = good;
    waterOnTheApproach.ponds = {HoleDesign::Feature{50.0f, 0.0f, 8.0f, 8.0f, 0.0f}};

    struct Case {
        const _GolfLib::GolfHole* hole;
        const HoleDesign* design;
        const char* fault;  // empty: lays out
    };
    const Case cases[] = {
        {&par4, &good, ""},
        {&par4, &noTurn, "turning points"},
        {&par4, &lateTurn, "RED tee"},
        {&longPar5, &straight, "more than the area holds"},
        {&par4, &pondOverTheLine, "crosses the OB line"},
        {&par4, &steepGreen, "green slope"},
        {&par4, &bunkerOnGreen, "bunker reaches into the green"},
        {&par4, &waterOnTheApproach, "approach sector"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto layout = LayOutHole("11000_99H", *c.hole, *c.design, error);
        // The error text is checked only for faulty rows; here it serves just as the failure
        // message.
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(layout.has_value()) << error;
            continue;
        }
        EXPECT_FALSE(layout.has_value()) << c.fault;
        // The error must start with the name passed in, then contain the expected fault. This
        // tells a row refused for its own reason from one refused for another.
        EXPECT_EQ(error.rfind("11000_99H: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

}  // namespace
