#pragma once

#include "model/GolfGameMode.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "play/GolfFunction_Terrain.h"

namespace _GolfLib {
struct GolfHole;
struct GolfUser;
}  // namespace _GolfLib

namespace _GolfFunction {

// Readies the player whose turn it is: settles the ball on the ground at its shot position,
// chooses the club, sets the aim, puts the camera behind the ball, asks the green grid to redraw
// and tells the sensor worker to start a fresh swing detection. Each game mode runs its own
// sequence of steps; the class keeps no state between calls.
class GolfFunction_UserReady {
  public:
    static constexpr float BALL_RADIUS = 0.048f;    // m, golf ball centre above the ground
    static constexpr float BALL_RADIUS2 = 0.035f;   // m, gateball ball centre above the ground
    static constexpr float TEE_HEIGHT = 0.06f;      // m the tee lifts the ball
    static constexpr float kTeeTolerance = 0.01f;   // m from the tee that still counts as on it
    static constexpr float kFallbackStart = 10.0f;  // m, start distance for an unknown unit

    void SetReady(_GolfLib::_GAME_MODE wGameMode, const _GolfLib::GolfHole* pHole,
                  _GolfLib::GolfUser* pUser, bool bClubChoice) const;

    void GameStroke(_GolfLib::_GAME_MODE mode, const _GolfLib::GolfHole& hole,
                    _GolfLib::GolfUser& user, bool bClubChoice) const;
    void GameLong(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user, bool bClubChoice) const;
    void GamePutPractice(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                         bool bClubChoice) const;
    void MiniPutShort(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                      bool bClubChoice) const;
    void MiniPutLong(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                     bool bClubChoice) const;
    void GateBallPractice1(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                           bool bClubChoice) const;
    void GateBallCourt(_GolfLib::_GAME_MODE mode, const _GolfLib::GolfHole& hole,
                       _GolfLib::GolfUser& user, bool bClubChoice) const;

    // The per cent of the launch speed a lie keeps (GolfBall::m_ShotAreaRatio), drawn at each
    // ready-up: BUNKER2 71 to 75, BUNKER1 81 to 85, ROUGH 91 to 95 (whole numbers, both ends
    // included), 100 on any other lie.
    static int ShotAreaRatio(int lie);

    // Ball at distance d from the cup reference towards the WHITE tee, shot, move and stop.
    static void StartAtDistance(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user, float d);

    static void TeeShotPos(_GolfLib::_GAME_MODE mode, _GolfLib::GolfUser& user);
    void BalDrop(_GolfLib::GolfUser& user) const;
    static void ClubSelect(_GolfLib::_GAME_MODE mode, const _GolfLib::GolfHole& hole,
                           _GolfLib::GolfUser& user, bool bClubChoice);
    static void ClubSelect_Stroke(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                  bool bClubChoice);
    static void TeeMeshShow(_GolfLib::_GAME_MODE mode, _GolfLib::GolfUser& user);
    void BallPut(_GolfLib::GolfUser& user) const;
    void BallPut2(_GolfLib::GolfUser& user) const;
    void Taget(_GolfLib::_GAME_MODE mode, const _GolfLib::GolfHole& hole,
               _GolfLib::GolfUser& user) const;
    static void Taget_Stroke(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    static void Taget_Long(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    static void Taget_GateBallPractice1(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    static void Taget_GateBallCourt(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void CamReady(_GolfLib::GolfUser& user) const;
    void CamReady_Long(_GolfLib::GolfUser& user) const;
    void CamReady_GateBall(_GolfLib::GolfUser& user) const;
    static void CamReady_StrokePutter(_GolfLib::GolfUser& user);
    void CamReady_StrokeDriver(_GolfLib::GolfUser& user) const;

    // Variants no caller selects.
    static void TeeShotPos_Stroke(_GolfLib::GolfUser& user);
    static void TeeShotPos_Long(_GolfLib::GolfUser& user);
    static void TeeShotPos_PutPract(_GolfLib::GolfUser& user);
    static void TeeMeshShow_Stroke(_GolfLib::GolfUser& user);
    static void TeeMeshShow_Long(_GolfLib::GolfUser& user);
    static void TeeMeshShow_PutPract(_GolfLib::GolfUser& user);
    static void ClubSelect_Long(_GolfLib::GolfUser& user);
    static void ClubSelect_PutPractice(_GolfLib::GolfUser& user);
    void CamReady_Stroke(_GolfLib::GolfUser& user) const;
    void CamReady_Putting(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user) const;

  private:
    // Camera `back` m behind the ball against the aim, `height` m above the higher of the
    // ground there and the ball, looking at the ball raised by `lookHeight`.
    void CamReady_Behind(_GolfLib::GolfUser& user, float back, float height, float lookHeight,
                         bool intro) const;
    void Settle(_GolfLib::GolfUser& user, float radius, bool writeTerrain) const;
    // Both putting games: the green tilted by `tilt`, the ball `distance` m from the cup.
    void MiniPut(_GolfLib::_GAME_MODE mode, const _GolfLib::GolfHole& hole,
                 _GolfLib::GolfUser& user, bool bClubChoice, const Vector2& tilt,
                 float distance) const;
    // The sequence's seven steps, with BallPut (golf) or BallPut2 (gateball).
    void Steps(_GolfLib::_GAME_MODE mode, const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
               bool bClubChoice, bool gateBall) const;

    GolfFunction_Terrain m_Terrain;
};

}  // namespace _GolfFunction
