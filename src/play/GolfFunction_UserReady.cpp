/*
 * Prepares a player's next shot: SetReady picks the sequence for the game mode, which turns the
 * ball's stored position into a settled ball, a club, an aim and a camera pose. Some practice and
 * mini-game sequences first place the ball at a set distance from the cup. Steps then runs the
 * shared chain, where later steps read what earlier ones wrote into the GolfUser and its GolfBall,
 * so their order matters. Heights and lies come from a terrain ray, and a miss leaves the ball as
 * it was. Options, scene objects and the sensor flags are shared through GolfDocment.
 */
#include "play/GolfFunction_UserReady.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "play/GolfAreaCode.h"
#include "services/GolfUtil.h"
#include "services/SoundManager.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::_GOLF_CLUB;
using _GolfLib::GolfArea;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfUser;
using _GolfLib::GolfUtil;

namespace _GolfFunction {

namespace {

constexpr int Club(_GOLF_CLUB c) {
    return static_cast<int>(c);
}

// Drops the height, so aims and distances are measured on the level and neither a slope nor the
// tee's lift changes them.
Vector3 Ground(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

Vector3 GroundUnit(const Vector3& from, const Vector3& to) {
    return Ground(to - from).normalized();
}

float GroundDistance(const Vector3& a, const Vector3& b) {
    return Ground(a - b).magnitude();
}

// Both tests are needed before the area is dereferenced: the optional may be empty, and a filled
// one may still report no hit through m_Return.
bool HasSurface(const std::optional<GolfArea>& a) {
    return a.has_value() && a->m_Return;
}

// Settle calls this before it writes the new position and lie, so that the clearing cannot wipe
// them. It also runs after ClubSelect, by way of BallPut, so the later steps rely on the chosen
// club and its carry outliving it.
void ClearRecords(GolfBall& ball) {
    ball.Shot_Clear();
    ball.Move_Clear();
    ball.MoveCheck_Clear();
    ball.Stop_Clear();
    ball.StopEvent_Clear();
}

// Display-unit length in metres; any other unit value gives the fallback.
float UnitMetres(int unit, float value, float fallback) {
    // Unit 2 is feet, 1 is yards and 0 is metres: 16 feet give 4.877 m and 5 yards give 4.572 m.
    switch (unit) {
        case 2:
            return value * 0.3048f;
        case 1:
            return value * 0.9144f;
        case 0:
            return value;
        default:
            return fallback;
    }
}

// Aim at T: direction on the ground, the point, the club's carry.
void AimAt(GolfBall& ball, const Vector3& t) {
    // The distance stored here is the carry, not the way to t: with a carry of 30 m and a point 8
    // m off, m_Taget_Dist is 30. m_Taget_Hole is left as it stands; only Taget_Stroke writes it.
    ball.m_Taget_Dir = GroundUnit(ball.m_Shot_Pos, t);
    ball.m_Taget_Pos = t;
    ball.m_Taget_Dist = ball.m_ClubDist;
}

// Entry k of a mini-game table, k kept inside the table.
template <typename Table>
const auto& MiniEntry(const Table& table, int scoreCount) {
    // Each entry serves two successive counts: 0 and 1 give entry 0, 2 and 3 give entry 1. In a
    // table of five, a count of 10 or more stays on entry 4. The table must hold at least one
    // entry, because clamp needs an upper bound that is not below 0.
    const int k = std::clamp(scoreCount / 2, 0, static_cast<int>(table.size()) - 1);
    return table[static_cast<std::size_t>(k)];
}

}  // namespace

// A null hole or player, or a mode without a case, skips the sequence, but the sensor reset and
// the camera key rotation below are still written.
void GolfFunction_UserReady::SetReady(_GAME_MODE wGameMode, const GolfHole* pHole, GolfUser* pUser,
                                      bool bClubChoice) const {
    if (pHole != nullptr && pUser != nullptr) {
        switch (wGameMode) {
            case _GAME_MODE::GAME_STROKE:
            case _GAME_MODE::STROKE_PUTTING:
            case _GAME_MODE::STROKE_APPROACH:
                GameStroke(wGameMode, *pHole, *pUser, bClubChoice);
                break;
            case _GAME_MODE::GAME_LONG:
                GameLong(*pHole, *pUser, bClubChoice);
                break;
            case _GAME_MODE::PUTTING_PRACTICE:
                GamePutPractice(*pHole, *pUser, bClubChoice);
                break;
            case _GAME_MODE::MINI_PUTSHORT:
                MiniPutShort(*pHole, *pUser, bClubChoice);
                break;
            case _GAME_MODE::MINI_PUTLONG:
                MiniPutLong(*pHole, *pUser, bClubChoice);
                break;
            case _GAME_MODE::GATEBALL_PRACTICE1:
                GateBallPractice1(*pHole, *pUser, bClubChoice);
                break;
            case _GAME_MODE::GATEBALL_COURT1:
            case _GAME_MODE::GATEBALL_COURT2:
                GateBallCourt(wGameMode, *pHole, *pUser, bClubChoice);
                break;
            default:
                break;
        }
    }
    GolfDocment::m_SenData.m_Senser_ReSet = true;
    GolfDocment::m_SenData.m_Cam_KeyRotSize = 0.0f;
    const bool stroke = wGameMode == _GAME_MODE::GAME_STROKE ||
                        wGameMode == _GAME_MODE::STROKE_PUTTING ||
                        wGameMode == _GAME_MODE::STROKE_APPROACH;
    // This comes after the sequence so that GetClub gives the club chosen for this shot. It has
    // its own null test because the player was only checked for the block above.
    if (stroke && pUser != nullptr && !GolfDocment::gPlay.m_Course_LoadBackImage) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->Voice_PutterSwing(pUser->GetBallData().GetClub(), pUser->GetSlot());
        }
    }
}

// TeeShotPos must precede ClubSelect, which offers the driver only from the tee, and BalDrop must
// refresh position and lie before the club is picked from them. TeeMeshShow needs the club, and
// BallPut needs the tee flag for its height. Taget needs the final position and the carry, and
// CamReady needs the aim direction.
void GolfFunction_UserReady::Steps(_GAME_MODE mode, const GolfHole& hole, GolfUser& user,
                                   bool bClubChoice, bool gateBall) const {
    TeeShotPos(mode, user);
    BalDrop(user);
    ClubSelect(mode, hole, user, bClubChoice);
    TeeMeshShow(mode, user);
    if (gateBall) {
        BallPut2(user);
    } else {
        BallPut(user);
    }
    Taget(mode, hole, user);
    CamReady(user);
}

// HoleShot_Score is left alone here, as it is in GateBallCourt, so it carries on from turn to
// turn; the other sequences set it to zero at each ready-up.
void GolfFunction_UserReady::GameStroke(_GAME_MODE mode, const GolfHole& hole, GolfUser& user,
                                        bool bClubChoice) const {
    Steps(mode, hole, user, bClubChoice, false);
    user.GetBallData().m_Event_Grid = true;
}

// The only sequence that does not raise m_Event_Grid.
void GolfFunction_UserReady::GameLong(const GolfHole& hole, GolfUser& user,
                                      bool bClubChoice) const {
    Steps(_GAME_MODE::GAME_LONG, hole, user, bClubChoice, false);
    user.HoleShot_Score = 0;
}

void GolfFunction_UserReady::GamePutPractice(const GolfHole& hole, GolfUser& user,
                                             bool bClubChoice) const {
    // With the random option off nothing here moves the ball, and the sequence starts from the
    // position it already holds.
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    if (option.m_PuttingPractice_DistanceRandom) {
        // Whole feet 16 to 59, or 5 to 19 yards or metres, both ends included.
        const int unit = option.m_DistUnit;
        // In metres the draws run from 4.88 to 17.98 for feet, from 4.57 to 17.37 for yards and
        // from 5 to 19 for metres. With an unknown unit the number is still drawn, but UnitMetres
        // drops it for kFallbackStart.
        const int n = unit == 2 ? Random::Range(16, 60) : Random::Range(5, 20);
        StartAtDistance(hole, user, UnitMetres(unit, static_cast<float>(n), kFallbackStart));
    }
    Steps(_GAME_MODE::PUTTING_PRACTICE, hole, user, bClubChoice, false);
    user.HoleShot_Score = 0;
    user.GetBallData().m_Event_Grid = true;
}

void GolfFunction_UserReady::MiniPutShort(const GolfHole& hole, GolfUser& user,
                                          bool bClubChoice) const {
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    MiniPut(_GAME_MODE::MINI_PUTSHORT, hole, user, bClubChoice,
            MiniEntry(option.m_MiniGame_PutHoleIn_TerrainAng, user.m_MiniGame_ScoreCount),
            MiniEntry(option.m_MiniGame_PutHoleIn_HoleDist, user.m_MiniGame_ScoreCount));
}

void GolfFunction_UserReady::MiniPutLong(const GolfHole& hole, GolfUser& user,
                                         bool bClubChoice) const {
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    MiniPut(_GAME_MODE::MINI_PUTLONG, hole, user, bClubChoice,
            MiniEntry(option.m_MiniGame_PutLong_TerrainAng, user.m_MiniGame_ScoreCount),
            MiniEntry(option.m_MiniGame_PutLong_HoleDist, user.m_MiniGame_ScoreCount));
}

// The terrain is tilted before the ball is placed, because Steps reads ground heights by ray and
// the ball has to settle on the new slope. Without a terrain object the tilt is skipped and the
// rest still runs.
void GolfFunction_UserReady::MiniPut(_GAME_MODE mode, const GolfHole& hole, GolfUser& user,
                                     bool bClubChoice, const Vector2& tilt, float distance) const {
    if (GameObject* terrain = GolfDocment::gObjectMgr.m_TerrainObject1.get()) {
        terrain->transform()->setLocalEulerAngles({tilt.x, 0.0f, -tilt.y});
    }
    StartAtDistance(hole, user, distance);
    Steps(mode, hole, user, bClubChoice, false);
    user.HoleShot_Score = 0;
    user.GetBallData().m_Event_Grid = true;
    user.MiniGame_ResultClear();
}

// Uses the fixed distance from the options, not a random one: 20 in feet puts the ball 6.096 m
// from the cup reference. The distance counts from the cup, although the aim goes to a gate.
void GolfFunction_UserReady::GateBallPractice1(const GolfHole& hole, GolfUser& user,
                                               bool bClubChoice) const {
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    StartAtDistance(
        hole, user,
        UnitMetres(option.m_DistUnit, option.m_PuttingPractice_Distance, kFallbackStart));
    Steps(_GAME_MODE::GATEBALL_PRACTICE1, hole, user, bClubChoice, true);
    user.HoleShot_Score = 0;
    user.GetBallData().m_Event_Grid = true;
}

void GolfFunction_UserReady::GateBallCourt(_GAME_MODE mode, const GolfHole& hole, GolfUser& user,
                                           bool bClubChoice) const {
    Steps(mode, hole, user, bClubChoice, true);
    user.GetBallData().m_Event_Grid = true;
}

// The direction is flat, so the ball starts at the cup's height and BalDrop has to bring it to the
// real ground. The lie is read first and written back unchanged into all three records, and stays
// provisional until the ray finds the surface.
void GolfFunction_UserReady::StartAtDistance(const GolfHole& hole, GolfUser& user, float d) {
    const Vector3 a = hole.m_HoleCup_Average;
    const Vector3 u = GroundUnit(a, hole.ShotPos_GetPosition(_GolfLib::_GOLF_TEE::WHITE));
    const Vector3 p = a + u * d;
    GolfBall& ball = user.GetBallData();
    const int area = ball.Shot_GetArea();
    ball.Shot_SetData(area, p, 0.0f);
    ball.Move_SetData(area, p, 0.0f);
    ball.Stop_SetData(area, p, 0.0f);
}

// Each call draws afresh, so two calls for the same lie can differ; a caller that needs one value
// for the whole shot must keep it.
int GolfFunction_UserReady::ShotAreaRatio(int lie) {
    switch (static_cast<_GOLF_AREA>(lie)) {
        case _GOLF_AREA::BUNKER2:
            return Random::Range(71, 76);
        case _GOLF_AREA::BUNKER1:
            return Random::Range(81, 86);
        case _GOLF_AREA::ROUGH:
            return Random::Range(91, 96);
        default:
            return 100;
    }
}

// Stroke modes and the gateball courts measure whether the ball is on the tee, while the other
// listed modes count every shot as a tee shot. An unlisted mode keeps the old flag.
void GolfFunction_UserReady::TeeShotPos(_GAME_MODE mode, GolfUser& user) {
    switch (mode) {
        case _GAME_MODE::GAME_STROKE:
        case _GAME_MODE::STROKE_PUTTING:
        case _GAME_MODE::STROKE_APPROACH:
        case _GAME_MODE::GATEBALL_COURT1:
        case _GAME_MODE::GATEBALL_COURT2:
            TeeShotPos_Stroke(user);
            break;
        case _GAME_MODE::GAME_LONG:
        case _GAME_MODE::PUTTING_PRACTICE:
        case _GAME_MODE::MINI_PUTSHORT:
        case _GAME_MODE::MINI_PUTLONG:
        case _GAME_MODE::GATEBALL_PRACTICE1:
            user.TeeShot_Pos = true;
            break;
        default:
            break;
    }
}

// A first settling that refreshes the lie and position for ClubSelect. The golf radius is used for
// gateball too, since BallPut2 sets the final height later.
void GolfFunction_UserReady::BalDrop(GolfUser& user) const {
    Settle(user, BALL_RADIUS, false);
}

// The height is always ground plus radius, never added to the ball's old height, so settling twice
// does not raise the ball twice. If the ray finds no surface, the function returns before
// clearing, and position, lie and records all keep their old values.
void GolfFunction_UserReady::Settle(GolfUser& user, float radius, bool writeTerrain) const {
    GolfBall& ball = user.GetBallData();
    const std::optional<GolfArea> ground = m_Terrain.RayPos_Ground(ball.m_Shot_Pos);
    if (!HasSurface(ground)) {
        return;
    }
    ClearRecords(ball);
    const Vector3 pos{ground->m_Pos.x, ground->m_Pos.y + radius, ground->m_Pos.z};
    ball.m_Move_Pos = pos;
    ball.m_Shot_Pos = pos;
    ball.m_Move_Area = ground->m_Area;
    ball.m_Shot_Area = ground->m_Area;
    // m_Terrain_Pos takes the bare ground point, without radius or tee, and only in the final
    // settling.
    if (writeTerrain) {
        ball.m_Terrain_Pos = ground->m_Pos;
    }
}

void GolfFunction_UserReady::ClubSelect(_GAME_MODE mode, const GolfHole& hole, GolfUser& user,
                                        bool bClubChoice) {
    GolfBall& ball = user.GetBallData();
    switch (mode) {
        case _GAME_MODE::GAME_STROKE:
        case _GAME_MODE::STROKE_PUTTING:
        case _GAME_MODE::STROKE_APPROACH:
            ClubSelect_Stroke(hole, user, bClubChoice);
            break;
        case _GAME_MODE::GAME_LONG:
            ClubSelect_Long(user);
            break;
        case _GAME_MODE::PUTTING_PRACTICE:
        case _GAME_MODE::GATEBALL_PRACTICE1:
        case _GAME_MODE::GATEBALL_COURT1:
        case _GAME_MODE::GATEBALL_COURT2:
            ball.SetClub(Club(_GOLF_CLUB::PUTTER));
            ball.m_ClubDist = GolfUtil::Club_GetDistance(user.m_Sex, _GOLF_CLUB::PUTTER);
            break;
        // The mini games come here: the player's club and m_ClubDist stay as they were, and
        // Taget_Stroke then works with that carry.
        default:
            break;
    }
}

// Tries the cases in order of priority: the player's own choice, then the lie, then the level
// distance to the cup. The lie must come before the distance, or a ball on the green would get a
// wedge instead of the putter.
void GolfFunction_UserReady::ClubSelect_Stroke(const GolfHole& hole, GolfUser& user,
                                               bool bClubChoice) {
    GolfBall& ball = user.GetBallData();
    const bool man = user.m_Sex;
    // Club and carry are set together because Taget_Stroke compares m_ClubDist with the distance
    // to the cup; a stale carry would give a wrong aim.
    const auto choose = [&](int club) {
        ball.SetClub(club);
        ball.m_ClubDist = GolfUtil::Club_GetDistance(man, club);
    };
    // Keeps the club but still looks up its carry, which depends on the player's m_Sex.
    if (bClubChoice) {
        choose(ball.GetClub());
        return;
    }
    const int area = ball.Shot_GetArea();
    if (area == static_cast<int>(_GOLF_AREA::GREEN) ||
        area == static_cast<int>(_GOLF_AREA::APRON)) {
        choose(Club(_GOLF_CLUB::PUTTER));
        return;
    }
    if (area == static_cast<int>(_GOLF_AREA::BUNKER2)) {
        choose(Club(_GOLF_CLUB::WEDGE_S));
        return;
    }
    const float a = GroundDistance(ball.m_Shot_Pos, hole.m_HoleCup_Average);
    const auto d = [&](_GOLF_CLUB c) { return GolfUtil::Club_GetDistance(man, c); };
    // From the tee, a cup at or beyond the driver's carry gets the driver. A cup between the two
    // carries gets WOOD3 by the next test, even on the tee.
    if (user.TeeShot_Pos && a >= d(_GOLF_CLUB::DRIVER)) {
        choose(Club(_GOLF_CLUB::DRIVER));
        return;
    }
    if (a >= d(_GOLF_CLUB::WOOD3)) {
        choose(Club(_GOLF_CLUB::WOOD3));
        return;
    }
    // Runs from S through A to P, so the first wedge that reaches the cup wins. With carries of,
    // say, 60, 80 and 100 m, a cup at 70 m gets WEDGE_A.
    for (const _GOLF_CLUB c : {_GOLF_CLUB::WEDGE_S, _GOLF_CLUB::WEDGE_A, _GOLF_CLUB::WEDGE_P}) {
        if (a <= d(c)) {
            choose(Club(c));
            return;
        }
    }
    static constexpr _GOLF_CLUB kList[] = {_GOLF_CLUB::WOOD3,  _GOLF_CLUB::WOOD5, _GOLF_CLUB::IRON3,
                                           _GOLF_CLUB::IRON4,  _GOLF_CLUB::IRON5, _GOLF_CLUB::IRON6,
                                           _GOLF_CLUB::IRON7,  _GOLF_CLUB::IRON8, _GOLF_CLUB::IRON9,
                                           _GOLF_CLUB::WEDGE_P};
    // Takes the longer club of the neighbouring pair whose carries lie strictly on either side of
    // the distance. If IRON6 carried 150 m and IRON7 140 m, a cup at 145 m would get IRON6. The
    // search relies on kList running from the longest carry to the shortest.
    for (std::size_t i = 0; i + 1 < std::size(kList); ++i) {
        if (d(kList[i]) > a && a > d(kList[i + 1])) {
            choose(Club(kList[i]));
            return;
        }
    }
    if (a < d(_GOLF_CLUB::WEDGE_P)) {
        choose(Club(_GOLF_CLUB::WEDGE_P));
    }
}

void GolfFunction_UserReady::TeeMeshShow(_GAME_MODE mode, GolfUser& user) {
    switch (mode) {
        case _GAME_MODE::GAME_STROKE:
        case _GAME_MODE::STROKE_PUTTING:
        case _GAME_MODE::STROKE_APPROACH:
            TeeMeshShow_Stroke(user);
            break;
        case _GAME_MODE::GAME_LONG:
            TeeMeshShow_Long(user);
            break;
        case _GAME_MODE::PUTTING_PRACTICE:
        case _GAME_MODE::MINI_PUTSHORT:
        case _GAME_MODE::MINI_PUTLONG:
        case _GAME_MODE::GATEBALL_PRACTICE1:
        case _GAME_MODE::GATEBALL_COURT1:
        case _GAME_MODE::GATEBALL_COURT2:
            user.TeeMesh_Show = false;
            break;
        default:
            break;
    }
}

// On ground at height 1.0 the ball centre ends at 1.048, or at 1.108 when the tee is shown.
void GolfFunction_UserReady::BallPut(GolfUser& user) const {
    Settle(user, BALL_RADIUS + (user.TeeMesh_Show ? TEE_HEIGHT : 0.0f), true);
}

// The same with the gateball radius: 1.035 on ground at height 1.0. The gateball modes hide the
// tee, so no lift is added for them.
void GolfFunction_UserReady::BallPut2(GolfUser& user) const {
    Settle(user, BALL_RADIUS2 + (user.TeeMesh_Show ? TEE_HEIGHT : 0.0f), true);
}

void GolfFunction_UserReady::Taget(_GAME_MODE mode, const GolfHole& hole, GolfUser& user) const {
    switch (mode) {
        case _GAME_MODE::GATEBALL_PRACTICE1:
            Taget_GateBallPractice1(hole, user);
            break;
        case _GAME_MODE::GATEBALL_COURT1:
        case _GAME_MODE::GATEBALL_COURT2:
            Taget_GateBallCourt(hole, user);
            break;
        case _GAME_MODE::GAME_LONG:
        case _GAME_MODE::PUTTING_PRACTICE:
            Taget_Long(hole, user);
            break;
        default:
            Taget_Stroke(hole, user);
            break;
    }
}

// With the cup inside the carry, the aim is the cup itself and m_Taget_Dist the real distance.
// Otherwise m_Taget_Dist is the full carry, and the direction comes from the hole's tee target on
// a tee shot, or from the guide line elsewhere.
void GolfFunction_UserReady::Taget_Stroke(const GolfHole& hole, GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    const Vector3 s = ball.m_Shot_Pos;
    const Vector3 cup = hole.m_HoleCup_Average;
    const float a = GroundDistance(s, cup);
    const float d = ball.m_ClubDist;
    if (a < d) {
        ball.m_Taget_Hole = true;
        ball.m_Taget_Dir = GroundUnit(s, cup);
        ball.m_Taget_Pos = cup;
        ball.m_Taget_Dist = a;
        return;
    }
    ball.m_Taget_Hole = false;
    ball.m_Taget_Dist = d;
    if (user.TeeShot_Pos) {
        const Vector3 t = hole.ShotPos_GetTarget(user.m_Sex, user.Tee_Type);
        ball.m_Taget_Dir = GroundUnit(s, t);
        // Only the direction of the tee target is used; the aim point lies one carry along it, at
        // the ball's height.
        ball.m_Taget_Pos = s + ball.m_Taget_Dir * d;
        return;
    }
    std::optional<Vector3> best;
    float bestDist = 0.0f;
    const std::vector<Vector3>& line = hole.m_GuideLine_PosList;
    // Looks for the points where a circle of one carry around the ball crosses the guide line, and
    // keeps the one nearest the cup, so play goes forward. Ball at z 0, cup at z 300, carry 200,
    // straight line between them: the crossings are z 200 and z -200, the second falls outside the
    // segment's box, and 200 is the aim. Writing the bound as i + 1 keeps an empty list from
    // wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector3 p1 = line[i];
        const Vector3 p2 = line[i + 1];
        const _GameLib::GameRetPos2 cross =
            GolfUtil::LineToCircle({s.x, s.z}, d, {p1.x, p1.z}, {p2.x - p1.x, p2.z - p1.z});
        if (!cross.m_Ret) {
            continue;
        }
        for (const Vector2 c :
             {Vector2{cross.m_PosX, cross.m_PosY}, Vector2{cross.m_PosX2, cross.m_PosY2}}) {
            if (!GolfUtil::CheckArea_Box(Vector2{p1.x, p1.z}, Vector2{p2.x, p2.z}, c)) {
                continue;
            }
            const Vector3 point{c.x, 0.0f, c.y};
            const float toCup = GroundDistance(point, cup);
            if (!best.has_value() || toCup < bestDist) {
                best = point;
                bestDist = toCup;
            }
        }
    }
    if (best.has_value()) {
        ball.m_Taget_Dir = GroundUnit(s, *best);
        ball.m_Taget_Pos = s + ball.m_Taget_Dir * d;
    } else {
        // Used when no crossing was kept, which includes a guide line of fewer than two points.
        // The aim point is then the cup although it is out of reach, while m_Taget_Dist stays at
        // the carry.
        ball.m_Taget_Dir = GroundUnit(s, cup);
        ball.m_Taget_Pos = cup;
    }
}

void GolfFunction_UserReady::Taget_Long(const GolfHole& hole, GolfUser& user) {
    AimAt(user.GetBallData(), hole.m_HoleCup_Average);
}

void GolfFunction_UserReady::Taget_GateBallPractice1(const GolfHole& hole, GolfUser& user) {
    AimAt(user.GetBallData(), hole.GateBall_GetGatePos(3));
}

// The gate index is one above the highest non-zero entry among the first three, or 0 if they are
// all zero: {1, 1, 0, 0} gives gate 2. Testing from the top makes the furthest entry decide,
// whatever the lower ones hold; score[3] is not read.
void GolfFunction_UserReady::Taget_GateBallCourt(const GolfHole& hole, GolfUser& user) {
    const std::array<int, 4>& score = user.m_GateBall_ScoreTable;
    int gate = 0;
    if (score[2] != 0) {
        gate = 3;
    } else if (score[1] != 0) {
        gate = 2;
    } else if (score[0] != 0) {
        gate = 1;
    }
    AimAt(user.GetBallData(), hole.GateBall_GetGatePos(gate));
}

void GolfFunction_UserReady::CamReady(GolfUser& user) const {
    // The mode comes from the shared play state, not from the mode given to SetReady, so the two
    // must agree before the call or the camera follows another game's rule.
    switch (GolfDocment::gPlay.m_GameMode.load()) {
        case _GAME_MODE::GAME_LONG:
        case _GAME_MODE::PUTTING_PRACTICE:
            CamReady_Long(user);
            break;
        case _GAME_MODE::GATEBALL_PRACTICE1:
        case _GAME_MODE::GATEBALL_COURT1:
        case _GAME_MODE::GATEBALL_COURT2:
            CamReady_GateBall(user);
            break;
        default:
            CamReady_Stroke(user);
            break;
    }
}

// Starts from a spot level with the ball and asks the terrain for the ground there; without a
// surface the height counts from the ball.
void GolfFunction_UserReady::CamReady_Behind(GolfUser& user, float back, float height,
                                             float lookHeight, bool intro) const {
    Camera* camera = GolfDocment::gObjectMgr.m_CamMain.get();
    if (camera == nullptr) {
        return;
    }
    const GolfBall& ball = user.GetBallData();
    const Vector3 p = ball.m_Shot_Pos;
    const Vector3 v = ball.m_Taget_Dir.normalized();
    const Vector3 spot = p - v * back;
    Vector3 pos = spot + Vector3{0.0f, height, 0.0f};
    const std::optional<GolfArea> ground = m_Terrain.RayPos_Ground(spot);
    if (HasSurface(ground)) {
        // Taking the higher of ground and ball keeps the camera from sinking where the ground
        // falls away behind. With the ball at 2.0 and a height of 1.5, ground at 1.2 puts the
        // camera at 3.5, and ground at 2.6 puts it at 4.1.
        pos = {ground->m_Pos.x, std::max(ground->m_Pos.y, p.y) + height, ground->m_Pos.z};
    }
    const Vector3 look = p + Vector3{0.0f, lookHeight, 0.0f};
    Transform* t = camera->transform();
    t->setPosition(pos);
    // LookAt turns the camera from where it stands, so the position has to be set first.
    t->LookAt(look);
    _GolfLib::GolfObjectMgr& objects = GolfDocment::gObjectMgr;
    objects.m_Cam_Height1 = height;
    // m_Cam_Height1 is the nominal height and m_Cam_Height2 the real one above the ball; they
    // differ when the ground behind is higher, 1.5 against 2.1 in the second example.
    objects.m_Cam_Height2 = pos.y - p.y;
    if (intro) {
        objects.m_Cam_IntroPos = pos;
        objects.m_Cam_IntroLook = look;
    }
}

void GolfFunction_UserReady::CamReady_GateBall(GolfUser& user) const {
    CamReady_Behind(user, 3.2f, 1.1f, 1.1f, true);
}

void GolfFunction_UserReady::CamReady_Long(GolfUser& user) const {
    CamReady_Behind(user, 5.0f, 1.5f, 1.5f, true);
}

void GolfFunction_UserReady::CamReady_StrokeDriver(GolfUser& user) const {
    CamReady_Behind(user, 3.5f, 1.5f, 1.0f, false);
}

// A fixed pose, 4 m behind and 3 m above the ball, with no look at the ground behind. The intro
// pose is not updated.
void GolfFunction_UserReady::CamReady_StrokePutter(GolfUser& user) {
    Camera* camera = GolfDocment::gObjectMgr.m_CamMain.get();
    if (camera == nullptr) {
        return;
    }
    const GolfBall& ball = user.GetBallData();
    const Vector3 p = ball.m_Shot_Pos;
    const Vector3 v = ball.m_Taget_Dir.normalized();
    const Vector3 w = Ground(v).normalized();
    const Vector3 pos = p - w * 4.0f + Vector3{0.0f, 3.0f, 0.0f};
    // Comes to about 1.44 m: the camera looks at a point that far above the ball, 1.56 m below
    // itself over 4 m, which is a downward view of about 21 degrees.
    const float lift = 3.0f - 4.0f * std::sin(23.0f * 3.14159265358979f / 180.0f);
    Transform* t = camera->transform();
    t->setPosition(pos);
    t->LookAt({p.x, p.y + lift, p.z});
    GolfDocment::gObjectMgr.m_Cam_Height1 = 3.0f;
    GolfDocment::gObjectMgr.m_Cam_Height2 = pos.y - p.y;
}

void GolfFunction_UserReady::CamReady_Stroke(GolfUser& user) const {
    if (user.GetBallData().GetClub() == Club(_GOLF_CLUB::PUTTER)) {
        CamReady_StrokePutter(user);
    } else {
        CamReady_StrokeDriver(user);
    }
}

void GolfFunction_UserReady::CamReady_Putting(const GolfHole& hole, GolfUser& user) const {
    const GolfBall& ball = user.GetBallData();
    const float dist = GroundDistance(ball.m_Shot_Pos, hole.m_HoleCup_Average);
    // Raises the camera for long putts: no extra up to 10 m, 0.5 m at 15 m, and at most 1 m from
    // 20 m on, so the height runs from 1.5 to 2.5 m.
    const float e = dist < 10.0f ? 0.0f : std::min((dist - 10.0f) * 0.1f, 1.0f);
    CamReady_Behind(user, 3.5f, 1.5f + e, 1.0f, true);
}

// Measured on the level, so the ball's radius and the tee's lift do not count; exactly 1 cm off
// still passes.
void GolfFunction_UserReady::TeeShotPos_Stroke(GolfUser& user) {
    user.TeeShot_Pos = GroundDistance(user.Tee_Pos, user.GetBallData().m_Shot_Pos) <= kTeeTolerance;
}

void GolfFunction_UserReady::TeeShotPos_Long(GolfUser& user) {
    user.TeeShot_Pos = true;
}

void GolfFunction_UserReady::TeeShotPos_PutPract(GolfUser& user) {
    user.TeeShot_Pos = true;
}

void GolfFunction_UserReady::TeeMeshShow_Stroke(GolfUser& user) {
    user.TeeMesh_Show =
        user.TeeShot_Pos && user.GetBallData().GetClub() == Club(_GOLF_CLUB::DRIVER);
}

// Does not test TeeShot_Pos, which TeeShotPos has already set to true for this mode.
void GolfFunction_UserReady::TeeMeshShow_Long(GolfUser& user) {
    user.TeeMesh_Show = user.GetBallData().GetClub() == Club(_GOLF_CLUB::DRIVER);
}

void GolfFunction_UserReady::TeeMeshShow_PutPract(GolfUser& user) {
    user.TeeMesh_Show = false;
}

// Keeps the club the ball already has and only refreshes its carry, which Taget_Long then stores
// as the aim distance.
void GolfFunction_UserReady::ClubSelect_Long(GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    ball.m_ClubDist = GolfUtil::Club_GetDistance(user.m_Sex, ball.GetClub());
}

void GolfFunction_UserReady::ClubSelect_PutPractice(GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    ball.SetClub(Club(_GOLF_CLUB::PUTTER));
    ball.m_ClubDist = GolfUtil::Club_GetDistance(user.m_Sex, _GOLF_CLUB::PUTTER);
}

}  // namespace _GolfFunction
