#pragma once

#include <string>

#include "model/GolfGameMode.h"

namespace _GolfLib {
struct GolfUser;
}

namespace _GolfFunction {

// The turn-order rules: who plays next after a shot has been judged, or at the start of a
// hole or match. The answer goes into the player slots of GolfDocment::gUser (previous and
// current slot; a current slot of -1 means nobody is left). The class keeps no state.
class GolfFunction_UserOrder {
  public:
    static constexpr int kStrokeSlots = 6;  // stroke play looks at slots 0 to 5
    static constexpr int kMiniSlots = 4;    // the mini putting games at slots 0 to 3
    static constexpr int kRingSlots = 10;   // the gateball ring of ball numbers
    static constexpr int kHoleKeys = 18;    // hole scores in the stroke key

    // The rule of the game mode; nSelect is read by no rule. A previous slot outside -1..9
    // counts as -1.
    void SearchNext(_GolfLib::_GAME_MODE wGameMode, bool bFirst, int nUserPrev, int nSelect) const;

    void SearchNext_Stroke() const;
    void SearchNext_Long() const;
    void SearchNext_PutPractice() const;
    void SearchNext_MiniPutShort() const;
    void SearchNext_MiniPutLong() const;
    void SearchNext_GateBallPractice1() const;
    void SearchNext_GateBallCourt1(bool bFirst, int nUserPrev) const;
    // Either team has as many finished balls as half the match's ball count.
    bool SearchNext_GateBallTeamVictory() const;
    // The next enabled, unfinished ball number after nUserPrev round the ring (itself last).
    void SearchNext_GateBallNumberChange(int nUserPrev) const;
    // The other team's next ball after its last one; no caller selects it.
    void SearchNext_GateBallTeamChange(int nUserPrev) const;

    // The stroke-play sort key of a player: distance to the cup, strokes, hole scores, slot.
    static std::string StrokeSortKey(const _GolfLib::GolfUser& user, int holeSelect,
                                     float distanceCm);
};

}  // namespace _GolfFunction
