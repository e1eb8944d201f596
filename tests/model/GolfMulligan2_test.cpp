/*
 * Checks the snapshot that lets a player retake a shot: DataOn stores a player's state under a
 * slot and DataOut writes part of it back. A table of fields drives the main test; each entry can
 * set its field from a variant number and read it as text. The player is saved with variant 1,
 * changed to variant 2 and restored, after which every table entry must match the variant its
 * restored flag calls for. The other tests cover empty lists, slots out of range and a new
 * snapshot.
 */
#include "model/GolfMulligan2.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "FieldTable.h"

using namespace _GolfLib;

namespace {

// Puts a space after each value, so that {1, 2} and {12} give different texts. An empty list gives
// an empty text.
std::string Text(const std::vector<int>& list) {
    std::ostringstream out;
    for (int v : list) {
        out << v << ' ';
    }
    return out.str();
}

std::string Text(const Vector3& p) {
    std::ostringstream out;
    out << p.x << ',' << p.y << ',' << p.z;
    return out.str();
}

// A player field: whether a retake puts it back, how to give it a value that depends on a
// variant number, and how to read it.
struct Field {
    const char* name;
    // Decides which reference player the field is compared with after the restore: true means the
    // saved one, false the changed one.
    bool restored;
    std::function<void(GolfUser&, int)> set;
    std::function<std::string(const GolfUser&)> get;
};

// A bool is promoted to int here, so flags read as "1" or "0" and can share the text comparison
// with the numeric fields.
template <class T>
std::string Num(T v) {
    return std::to_string(v);
}

// The table is built once, on the first call, and shared by reference afterwards. A new player
// field that a retake should restore, or should leave alone, needs an entry here to be covered by
// the main test. Flags use v % 2 == 1, so variant 1 sets them and variant 2 clears them; two odd
// variants could not be told apart.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        {"ball move pos", true,
         [](GolfUser& u, int v) {
             u.m_BallData.m_Move_Pos = {float(v), 0.0f, float(v)};
         },
         [](const GolfUser& u) { return Text(u.m_BallData.m_Move_Pos); }},
        {"start", true, [](GolfUser& u, int v) { u.m_GateBall_Start = v % 2 == 1; },
         [](const GolfUser& u) { return Num(u.m_GateBall_Start); }},
        {"touch", true, [](GolfUser& u, int v) { u.m_GateBall_Touch = v % 2 == 1; },
         [](const GolfUser& u) { return Num(u.m_GateBall_Touch); }},
        {"finish", true, [](GolfUser& u, int v) { u.m_GateBall_Finish = v % 2 == 1; },
         [](const GolfUser& u) { return Num(u.m_GateBall_Finish); }},
        {"score table", true,
         [](GolfUser& u, int v) {
             // The four entries add up to 4v + 6, which is the value the score total entry sets:
             // variant 1 gives 1, 2, 3, 4 and a total of 10.
             u.m_GateBall_ScoreTable = {v, v + 1, v + 2, v + 3};
         },
         [](const GolfUser& u) {
             return Text({u.m_GateBall_ScoreTable.begin(), u.m_GateBall_ScoreTable.end()});
         }},
        {"score total", true, [](GolfUser& u, int v) { u.m_GateBall_ScoreTotal = v * 4 + 6; },
         [](const GolfUser& u) { return Num(u.m_GateBall_ScoreTotal); }},
        {"spark use", true, [](GolfUser& u, int v) { u.m_GateBall_SparkUse = v % 2 == 1; },
         [](const GolfUser& u) { return Num(u.m_GateBall_SparkUse); }},
        {"spark num", true, [](GolfUser& u, int v) { u.m_GateBall_SparkNum = v + 3; },
         [](const GolfUser& u) { return Num(u.m_GateBall_SparkNum); }},
        {"spark check", true, [](GolfUser& u, int v) { u.m_GateBall_SparkCheck = v % 2 == 1; },
         [](const GolfUser& u) { return Num(u.m_GateBall_SparkCheck); }},
        {"spark foul", true, [](GolfUser& u, int v) { u.m_GateBall_SparkFoul = v % 2 == 1; },
         [](const GolfUser& u) { return Num(u.m_GateBall_SparkFoul); }},
        {"spark list 1", true,
         [](GolfUser& u, int v) { u.m_GateBall_SparkList1.assign(std::size_t(v), v); },
         [](const GolfUser& u) { return Text(u.m_GateBall_SparkList1); }},
        {"spark list 2", true,
         [](GolfUser& u, int v) {
             // Deliberately not in ascending order, {6, 1} for variant 1, so a restore that sorted
             // the list would show. The first spark list varies in length instead: {1} against {2,
             // 2}.
             u.m_GateBall_SparkList2 = {v + 5, v};
         },
         [](const GolfUser& u) { return Text(u.m_GateBall_SparkList2); }},
        {"out line 1", true, [](GolfUser& u, int v) { u.m_GateBall_OutLine1 = v % 2 == 1; },
         [](const GolfUser& u) { return Num(u.m_GateBall_OutLine1); }},
        {"out line 2", true, [](GolfUser& u, int v) { u.m_GateBall_OutLine2 = v % 2 == 1; },
         [](const GolfUser& u) { return Num(u.m_GateBall_OutLine2); }},
        {"hit bonus", true, [](GolfUser& u, int v) { u.m_GateBall_HitBonus = v; },
         [](const GolfUser& u) { return Num(u.m_GateBall_HitBonus); }},
        // Shot state, strokes and identity stay as they are now.
        {"time over", false, [](GolfUser& u, int v) { u.m_GateBall_TimeOver = v % 2 == 1; },
         [](const GolfUser& u) { return Num(u.m_GateBall_TimeOver); }},
        {"move event", false, [](GolfUser& u, int v) { u.m_GateBall_MoveEvent = v % 2 == 1; },
         [](const GolfUser& u) { return Num(u.m_GateBall_MoveEvent); }},
        {"gate pass", false, [](GolfUser& u, int v) { u.m_GateBall_GatePass[1] = v % 2 == 1; },
         [](const GolfUser& u) { return Num(u.m_GateBall_GatePass[1]); }},
        {"gate dir", false,
         [](GolfUser& u, int v) {
             u.m_GateBall_GateDir2 = {v, v + 1};
         },
         [](const GolfUser& u) {
             return Text({u.m_GateBall_GateDir2.begin(), u.m_GateBall_GateDir2.end()});
         }},
        {"touched balls", false, [](GolfUser& u, int v) { u.m_GateBall_CollBallList = {v}; },
         [](const GolfUser& u) { return Text(u.m_GateBall_CollBallList); }},
        {"strokes", false, [](GolfUser& u, int v) { u.HoleShot_Count = v * 10; },
         [](const GolfUser& u) { return Num(u.HoleShot_Count); }},
        {"name", false, [](GolfUser& u, int v) { u.LogIn_NickName = "P" + std::to_string(v); },
         [](const GolfUser& u) { return u.LogIn_NickName; }},
        {"state", false, [](GolfUser& u, int v) { u.m_State = v; },
         [](const GolfUser& u) { return Num(u.m_State); }},
        {"ball shot pos", false,
         [](GolfUser& u, int v) {
             u.m_BallData.m_Shot_Pos = {0.0f, float(v), 0.0f};
         },
         [](const GolfUser& u) { return Text(u.m_BallData.m_Shot_Pos); }},
        {"ball club", false, [](GolfUser& u, int v) { u.m_BallData.SetClub(v); },
         [](const GolfUser& u) { return Num(u.m_BallData.GetClub()); }},
    };
    return fields;
}

// Setters run in table order, and each one writes its own field, so the order has no effect on the
// result.
void SetAll(GolfUser& u, int variant) {
    for (const Field& f : Fields()) {
        f.set(u, variant);
    }
}

TEST(GolfMulligan2Test, RetakePutsBackTheGameStateAndNothingElse) {
    // These two players never touch the snapshot. They hold what each variant looks like when it
    // is set directly, which gives the expected texts.
    GolfUser saved;
    SetAll(saved, 1);
    GolfUser changed;
    SetAll(changed, 2);

    GolfMulligan2 snapshot;
    GolfUser player(4);
    SetAll(player, 1);
    // The rest position is not in the field table, since it follows its own rule. The value 8
    // belongs to neither variant, so it would stand out if it were restored.
    player.m_BallData.m_Stop_Pos = {8.0f, 8.0f, 8.0f};
    snapshot.DataOn(4, player);
    SetAll(player, 2);
    snapshot.DataOut(4, player);

    for (const Field& f : Fields()) {
        // The field name is printed on failure, because the texts alone would not tell which entry
        // went wrong.
        EXPECT_EQ(f.get(player), f.get(f.restored ? saved : changed)) << f.name;
    }
    // The rest position comes back as the saved current position, not as the old rest one.
    EXPECT_EQ(player.m_BallData.m_Stop_Pos, saved.m_BallData.m_Move_Pos);
    // The slot number is neither saved over nor reset: the player built for slot 4 still has it.
    EXPECT_EQ(player.m_Slot, 4);
}

TEST(GolfMulligan2Test, EmptySavedSparkListsEmptyTheLiveOnes) {
    GolfMulligan2 snapshot;
    GolfUser player;
    snapshot.DataOn(0, player);
    // Filled only after the save, so the snapshot holds empty lists. The restore has to replace
    // the live lists; appending to them, or skipping a list that is empty, would leave 1, 2 and 3
    // behind.
    player.m_GateBall_SparkList1 = {1, 2};
    player.m_GateBall_SparkList2 = {3};
    snapshot.DataOut(0, player);
    EXPECT_TRUE(player.m_GateBall_SparkList1.empty());
    EXPECT_TRUE(player.m_GateBall_SparkList2.empty());
}

TEST(GolfMulligan2Test, SlotsOutsideTheTableChangeNothing) {
    GolfMulligan2 snapshot;
    GolfUser player;
    SetAll(player, 1);
    for (int slot : {-1, 10}) {
        snapshot.DataOn(slot, player);
    }
    for (const GolfUser& entry : snapshot.m_UserData) {
        // The player carries a hit bonus of 1, so an entry that had taken the data would no longer
        // read 0.
        EXPECT_EQ(entry.m_GateBall_HitBonus, 0) << entry.m_Slot;
    }
    SetAll(player, 1);
    snapshot.DataOut(-1, player);
    snapshot.DataOut(10, player);
    // Had either call copied an untouched entry, the bonus would have dropped to 0 and the list
    // would differ.
    EXPECT_EQ(player.m_GateBall_HitBonus, 1);
    EXPECT_EQ(player.m_GateBall_SparkList1, (std::vector<int>{1}));
}

TEST(GolfMulligan2Test, NewSnapshotHoldsNothing) {
    const GolfMulligan2 snapshot;
    ExpectFields({
        {"saved", snapshot.m_FileSave, false},
        {"time 1", snapshot.m_GameTime1, 0.0f},
        {"time 2", snapshot.m_GameTime2, 0.0f},
        {"team", snapshot.m_TeamSelect, 0},
        {"team slot 1", snapshot.m_TeamSlot1, 0},
        {"team slot 2", snapshot.m_TeamSlot2, 1},
        {"player", snapshot.m_UserSlot, -1},
    });
    for (int i = 0; i < GolfDef::USER_MAX; ++i) {
        // Each entry already carries its own index as slot number before anything is saved.
        EXPECT_EQ(snapshot.m_UserData[static_cast<std::size_t>(i)].m_Slot, i);
    }
}

}  // namespace
