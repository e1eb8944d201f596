/*
 * Decides who plays next and writes the answer to the shared user data as a previous and a current
 * slot, with -1 for nobody. SearchNext dispatches on the game mode: stroke modes rank users by a
 * text key, mini games compare shot counts, practice modes take slot 0, and gateball courts walk a
 * ring of slots. The gateball path also reads and changes the team fields in gPlay and the spark
 * and bonus fields of the previous user, so each call there uses up part of a turn.
 */
#include "play/GolfFunction_UserOrder.h"

#include <cmath>
#include <vector>

#include "model/GolfDocment.h"
#include "model/GolfUserOrder.h"
#include "model/GolfUserSort.h"
#include "model/GolfUserState.h"
#include "platform/core/NumberFormat.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::_USER_STATE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

namespace _GolfFunction {

namespace {

constexpr int kPlay = static_cast<int>(_USER_STATE::PLAY);

void SetSlots(int prev, int current) {
    GolfDocment::gUser.UserPlay_SetPrev(prev);
    GolfDocment::gUser.UserPlay_SetSlot(current);
}

void PlayUserToPlay() {
    if (GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser()) {
        user->SetState(kPlay);
    }
}

// The mini putting games share one rule: the fewest half shot counts plays while shots remain.
void SearchNext_Mini() {
    // -1 stays when no slot can play, and is then written to both slots.
    int chosen = -1;
    int best = 1000;
    for (int slot = 0; slot < GolfFunction_UserOrder::kMiniSlots; ++slot) {
        const GolfUser* user = GolfDocment::gUser.UserData_GetSlot(slot);
        if (user == nullptr || !user->Enable_GetPlay()) {
            continue;
        }
        // Integer halving gives each user two shots in a row: counts 0 and 1 both give 0, and at 2
        // the half becomes 1 and a user still at 0 goes first. The strict comparison lets the
        // lower slot win a tie.
        const int half = user->m_MiniGame_ScoreCount / 2;
        if (half < best) {
            best = half;
            chosen = slot;
        }
    }
    // The look-up needs no null check, because the loop chose only a slot with a user.
    if (chosen >= 0 && GolfDocment::gUser.UserData_GetSlot(chosen)->m_MiniGame_ScoreCount >=
                           GolfDocment::gOption.m_MiniGame_ShotCount) {
        chosen = -1;
    }
    SetSlots(chosen, chosen);
}

// Starts a fresh turn, with nothing left over from the user's last one. Null is accepted so that
// callers can pass a look-up result directly.
void ReadyNumber(GolfUser* user) {
    if (user == nullptr) {
        return;
    }
    user->SetState(kPlay);
    user->GateBall_SparkListClear1();
    user->GateBall_SparkListClear2();
    user->m_GateBall_HitBonus = 0;
}

}  // namespace

void GolfFunction_UserOrder::SearchNext(_GAME_MODE wGameMode, bool bFirst, int nUserPrev,
                                        int /*nSelect*/) const {
    // An out-of-range slot becomes -1, from which the gateball ring starts at slot 0.
    if (nUserPrev < -1 || nUserPrev >= kRingSlots) {
        nUserPrev = -1;
    }
    switch (wGameMode) {
        case _GAME_MODE::GAME_STROKE:
        case _GAME_MODE::STROKE_PUTTING:
        case _GAME_MODE::STROKE_APPROACH:
            SearchNext_Stroke();
            break;
        case _GAME_MODE::GAME_LONG:
            SetSlots(0, 0);
            break;
        case _GAME_MODE::PUTTING_PRACTICE:
            SearchNext_PutPractice();
            break;
        case _GAME_MODE::MINI_PUTSHORT:
            SearchNext_MiniPutShort();
            break;
        case _GAME_MODE::MINI_PUTLONG:
            SearchNext_MiniPutLong();
            break;
        case _GAME_MODE::GATEBALL_PRACTICE1:
            SearchNext_GateBallPractice1();
            break;
        case _GAME_MODE::GATEBALL_COURT1:
        case _GAME_MODE::GATEBALL_COURT2:
            SearchNext_GateBallCourt1(bFirst, nUserPrev);
            break;
        // Other modes leave both slots as they were.
        default:
            break;
    }
}

// Builds one text whose earlier parts outweigh the later ones: distance, shots on this hole, hole
// scores, slot. Counts are subtracted from 100 so that smaller ones give larger numbers: 3 shots
// give 97 and 5 give 95.
std::string GolfFunction_UserOrder::StrokeSortKey(const GolfUser& user, int holeSelect,
                                                  float distanceCm) {
    std::string key = FormatNumber(static_cast<double>(distanceCm), "DIST_00000000");
    key += FormatNumber(100 - user.HoleShot_Count, "_SHOT_000");
    key += "_HOLE";
    for (int n = 0; n < kHoleKeys; ++n) {
        // Scores are taken from the selected hole backwards, so the most recent holes weigh more:
        // from index 5 the order begins 5, 4, 3.
        int k = holeSelect - n;
        if (k < 0) {
            k = kHoleKeys - 1;
        } else if (k >= kHoleKeys) {
            k = 0;
        }
        key += FormatNumber(100 - user.HoleScore_GetTable(k), "_000");
    }
    // The slot comes last and separates users who are equal in everything else, the lower slot
    // giving the larger number.
    key += FormatNumber(100 - user.GetSlot(), "_SLOT_000");
    return key;
}

// Ranks the users still on the hole; those who have holed out or given up are left out. Without a
// selected hole, distances are measured from the origin.
void GolfFunction_UserOrder::SearchNext_Stroke() const {
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    const Vector3 cup = hole != nullptr ? hole->HoleCup_GetPos() : Vector3::zero();
    std::vector<_GolfLib::GolfUserOrder> candidates;
    for (int slot = 0; slot < kStrokeSlots; ++slot) {
        const GolfUser* user = GolfDocment::gUser.UserData_GetSlot(slot);
        if (user == nullptr || !user->Enable_GetPlay() ||
            user->GetState() == static_cast<int>(_USER_STATE::HOLEIN) ||
            user->GetState() == static_cast<int>(_USER_STATE::GIVEUP)) {
            continue;
        }
        const Vector3 pos = user->GetBallData().Move_GetPos();
        const float dx = pos.x - cup.x;
        const float dz = pos.z - cup.z;
        _GolfLib::GolfUserOrder order;
        order.SetSlot(slot);
        // Height is ignored: offsets of 3 m and 4 m give 5 m, passed on as 500 cm.
        order.SetSortStr(StrokeSortKey(*user, GolfDocment::gCourse.Hole_GetSelect(),
                                       std::sqrt(dx * dx + dz * dz) * 100.0f));
        candidates.push_back(std::move(order));
    }
    if (candidates.empty()) {
        SetSlots(-1, -1);
        return;
    }
    if (candidates.size() == 1) {
        // With one candidate left there is no previous user to record.
        SetSlots(-1, candidates.front().GetSlot());
        return;
    }
    _GolfLib::GolfUserSort::Sort_Max(candidates);
    // Only the current slot is written here, so the previous one keeps its value.
    GolfDocment::gUser.UserPlay_SetSlot(candidates.front().GetSlot());
}

void GolfFunction_UserOrder::SearchNext_Long() const {
    SetSlots(0, 0);
}

void GolfFunction_UserOrder::SearchNext_PutPractice() const {
    SetSlots(0, 0);
    PlayUserToPlay();
}

void GolfFunction_UserOrder::SearchNext_MiniPutShort() const {
    SearchNext_Mini();
}

void GolfFunction_UserOrder::SearchNext_MiniPutLong() const {
    SearchNext_Mini();
}

void GolfFunction_UserOrder::SearchNext_GateBallPractice1() const {
    SetSlots(0, 0);
    PlayUserToPlay();
}

// The order of the checks is the rule: a pending spark comes first, then a hit bonus, then the end
// of the game, and only then the next number.
void GolfFunction_UserOrder::SearchNext_GateBallCourt1(bool bFirst, int nUserPrev) const {
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    if (bFirst) {
        play.m_GateBall_TeamSelect = 0;
        play.m_GateBall_TeamSlot1 = 0;
        play.m_GateBall_TeamSlot2 = -1;
        SetSlots(0, 0);
        PlayUserToPlay();
        return;
    }
    if (GolfUser* prev = GolfDocment::gUser.UserData_GetSlot(nUserPrev)) {
        // The list is asked for its next entry only when it is not empty; -1 means no spark is
        // pending.
        const int spark =
            prev->m_GateBall_SparkList1.empty() ? -1 : prev->GateBall_SparkListNext1();
        if (spark != -1) {
            prev->m_GateBall_SparkCheck = false;
            prev->m_GateBall_SparkFoul = false;
            prev->m_GateBall_SparkNum = spark;
            prev->m_GateBall_SparkUse = true;
            // Moving the number from the first list to the second makes sure it is served only
            // once, while the same user stays on.
            prev->GateBall_SparkListDel1(spark);
            prev->GateBall_SparkListAdd2(spark);
            SetSlots(nUserPrev, nUserPrev);
            prev->SetState(kPlay);
            return;
        }
        prev->m_GateBall_SparkCheck = false;
        prev->m_GateBall_SparkFoul = false;
        prev->m_GateBall_SparkNum = -1;
        prev->m_GateBall_SparkUse = false;
        prev->GateBall_SparkListClear1();
        // One bonus is used per call, so a bonus of 2 gives this user two more turns before the
        // third call moves on. The second spark list is kept until then.
        if (prev->m_GateBall_HitBonus > 0) {
            SetSlots(nUserPrev, nUserPrev);
            prev->SetState(kPlay);
            prev->m_GateBall_HitBonus -= 1;
            return;
        }
        prev->m_GateBall_HitBonus = 0;
        prev->GateBall_SparkListClear2();
    }
    // When time runs out the game goes on until the odd-slot team has had its turn, so time alone
    // does not end it after an even slot.
    if ((play.m_GateBall_TimeGameOver && play.m_GateBall_TeamSelect == 1) ||
        SearchNext_GateBallTeamVictory()) {
        SetSlots(-1, -1);
        return;
    }
    SearchNext_GateBallNumberChange(nUserPrev);
}

// Even and odd slots form the two teams. With a play count of 10, a team wins once 5 of its users
// have finished.
bool GolfFunction_UserOrder::SearchNext_GateBallTeamVictory() const {
    int even = 0;
    int odd = 0;
    for (int slot = 0; slot < kRingSlots; ++slot) {
        const GolfUser* user = GolfDocment::gUser.UserData_GetSlot(slot);
        if (user != nullptr && user->m_GateBall_Finish) {
            (slot % 2 == 0 ? even : odd) += 1;
        }
    }
    const int half = GolfDocment::gPlay.m_GateBall_PlayCount / 2;
    return even == half || odd == half;
}

void GolfFunction_UserOrder::SearchNext_GateBallNumberChange(int nUserPrev) const {
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    int chosen = -1;
    // Starts after the previous slot and ends on that slot itself, so a sole remaining user is
    // chosen again. The second modulo keeps the index from going negative.
    for (int i = 1; i <= kRingSlots; ++i) {
        const int s = ((nUserPrev + i) % kRingSlots + kRingSlots) % kRingSlots;
        const GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s);
        if (user != nullptr && user->Enable_GetPlay() && !user->m_GateBall_Finish) {
            chosen = s;
            break;
        }
    }
    // When nobody is left the team fields stay as they were and the current slot becomes -1.
    if (chosen >= 0) {
        if (chosen % 2 == 0) {
            play.m_GateBall_TeamSelect = 0;
            play.m_GateBall_TeamSlot1 = chosen;
        } else {
            play.m_GateBall_TeamSelect = 1;
            play.m_GateBall_TeamSlot2 = chosen;
        }
    }
    SetSlots(nUserPrev, chosen);
    ReadyNumber(GolfDocment::gUser.UserData_GetSlot(chosen));
}

void GolfFunction_UserOrder::SearchNext_GateBallTeamChange(int nUserPrev) const {
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    play.m_GateBall_TeamSelect = play.m_GateBall_TeamSelect == 0 ? 1 : 0;
    // A reference, so the assignment after the loop stores the choice back as this team's latest
    // slot.
    int& last =
        play.m_GateBall_TeamSelect == 0 ? play.m_GateBall_TeamSlot1 : play.m_GateBall_TeamSlot2;
    const int count = play.m_GateBall_PlayCount;
    int chosen = -1;
    // Steps of two stay within one team when the count is even: with a count of 10, slot 8 is
    // followed by 0, and a start value of -1 leads to 1. The count test also prevents a modulo by
    // zero.
    for (int i = 2; count > 0 && i <= count; i += 2) {
        const int s = ((last + i) % count + count) % count;
        const GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s);
        if (user != nullptr && !user->m_GateBall_Finish) {
            chosen = s;
            break;
        }
    }
    last = chosen;
    SetSlots(nUserPrev, chosen);
    ReadyNumber(GolfDocment::gUser.UserData_GetSlot(chosen));
}

}  // namespace _GolfFunction
