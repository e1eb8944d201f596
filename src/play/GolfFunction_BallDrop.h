#pragma once

#include <optional>

#include "model/GolfGameMode.h"
#include "platform/core/Vector3.h"
#include "play/GolfArea.h"
#include "play/GolfFunction_Terrain.h"

namespace _GolfLib {
struct GolfHole;
struct GolfUser;
}  // namespace _GolfLib

namespace _GolfFunction {

// Where a golf ball that has come to rest is played from next: as it lies, back where it was
// hit from (out of bounds), or dropped on fairway or rough (road, water, hazard). The move is
// written into the ball's shot, move and stop records; the ready-up then settles the ball.
class GolfFunction_BallDrop {
  public:
    static constexpr int kRingMax = 99;              // m, the widest drop ring searched
    static constexpr float kUnitEpsilon = 0.00001f;  // shorter directions count as zero
    static constexpr float kPutMatchStep = 0.1f;     // m between green probes
    static constexpr int kPutMatchStepsPerMetre = 10;

    void Setup(_GolfLib::_GAME_MODE wGameMode, const _GolfLib::GolfHole* pHole,
               _GolfLib::GolfUser* pUser) const;
    // The ball's shot, move and stop records all get this area and position, times zero.
    static void SetBallAreaPos(_GolfLib::GolfUser& user, const Vector3& pos, int area);

    // Stroke play by the stop area.
    void SetStroke(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user) const;
    // Water and hazard: the nearest drop-area point, else the fairway or rough search.
    void SearchArea_DropLine(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user) const;
    // Fairway or rough beside and behind the ball, then beside and towards the cup, in rings
    // of 1 to 99 m; back to the shot position when none. True when a drop point was found.
    bool SearchArea_FairRoughNear(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user) const;
    // One ring: probes at r along S, -S, S - F, -F - S, -F; the first flat fairway or rough.
    std::optional<_GolfLib::GolfArea> SearchArea_FairRoughRadius(const Vector3& ball,
                                                                 const Vector3& forward,
                                                                 const Vector3& side,
                                                                 float radius) const;

    // Variants no caller selects.
    static void SetLong(_GolfLib::GolfUser& user);
    static void SetMiniPutShort(_GolfLib::GolfUser& user);
    static void SetMiniPutLong(_GolfLib::GolfUser& user);
    static void SearchArea_ShotPos(_GolfLib::GolfUser& user);
    static void SetDrop_ShotPos(_GolfLib::GolfUser& user);
    static void SetPutPractice(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    std::optional<_GolfLib::GolfArea> SetPutStroke(const Vector3& point) const;
    std::optional<_GolfLib::GolfArea> SetPutPractice() const;
    std::optional<_GolfLib::GolfArea> SetPutMatch(const Vector3& ballPos,
                                                  const Vector3& holePos) const;

  private:
    GolfFunction_Terrain m_Terrain;
};

}  // namespace _GolfFunction
