/*
 * Resets and fills the blocks of a ball's record that belong to one shot: tee, shot, movement,
 * stillness check, stop and stop events. SetReady puts the move, shot and stop blocks on one spot,
 * and Launch later starts the movement from the shot position stored there. The club tests at the
 * end only read the club code.
 */
#include "model/GolfBall.h"

#include "model/GolfBallState.h"
#include "model/GolfBallStateMove.h"

namespace _GolfLib {

void GolfBall::TeeShot_Clear() {
    m_TeeShot_Area = 0;
    m_TeeShot_Pos = Vector3::zero();
    m_TeeShot_Dir = Vector3::zero();
}

void GolfBall::Shot_SetData(int area, const Vector3& pos, float time) {
    m_Shot_Area = area;
    m_Shot_Pos = pos;
    m_Shot_Time = time;
}

void GolfBall::Shot_Clear() {
    Shot_SetData(0, Vector3::zero(), 0.0f);
    // Shot_SetData leaves the direction alone, so it has to be zeroed separately.
    m_Shot_WorldDir = Vector3::zero();
}

void GolfBall::Move_SetData(int area, const Vector3& pos, float time) {
    m_Move_Area = area;
    m_Move_Pos = pos;
    m_Move_Time = time;
}

void GolfBall::Move_Clear() {
    Move_SetData(0, Vector3::zero(), 0.0f);
}

void GolfBall::MoveCheck_Clear() {
    m_MoveCheck_Prev = Vector3::zero();
    m_MoveCheck_Time = 0.0f;
}

void GolfBall::Stop_SetData(int area, const Vector3& pos, float time) {
    m_Stop_Area = area;
    m_Stop_Pos = pos;
    m_Stop_Time = time;
}

void GolfBall::Stop_Clear() {
    Stop_SetData(0, Vector3::zero(), 0.0f);
}

void GolfBall::StopEvent_Clear() {
    m_StopEvent_First = false;
    m_StopEvent_Drop = false;
    m_StopEvent_HoleIn = false;
    m_StopEvent_Concede = false;
    m_StopEvent_Penalty = 0;
    m_StopEvent_TimeShow = false;
}

// Reads m_Shot_Pos without setting it, so the shot position must be in place before the call. The
// shot's area and time also stay as they were.
void GolfBall::Launch(const Vector3& dir) {
    Shot_SetWorldDir(dir);
    SetState(static_cast<int>(_BALL_STATE::MOVE));
    SetStateMove(static_cast<int>(_BALL_STATE_MOVE::ROLL));
    Move_Clear();
    MoveCheck_Clear();
    Stop_Clear();
    StopEvent_Clear();
    m_BoundCount1 = 0;
    m_BoundCount2 = 0;
    m_BoundTimes1 = 0.0f;
    m_BoundTimes2 = 0.0f;
    m_Carry_Dist = 0.0f;
    m_BoundHeight = 0.0f;
    // Must come after Move_Clear, which zeroes the position; otherwise the ball would start from
    // the world origin. The move area stays 0 until a caller sets it.
    m_Move_Pos = m_Shot_Pos;
}

void GolfBall::SetReady(int area, const Vector3& pos) {
    Move_SetData(area, pos, 0.0f);
    Shot_SetData(area, pos, 0.0f);
    Stop_SetData(area, pos, 0.0f);
    StopEvent_Clear();
    MoveCheck_Clear();
}

bool GolfBall::ClubType_Driver() const {
    return m_Club == static_cast<int>(_GOLF_CLUB::DRIVER);
}

bool GolfBall::ClubType_Wood() const {
    // The atomic is read once, so both comparisons judge the same club even if another thread
    // changes it in between.
    const int club = m_Club;
    return club == static_cast<int>(_GOLF_CLUB::WOOD3) ||
           club == static_cast<int>(_GOLF_CLUB::WOOD5);
}

bool GolfBall::ClubType_Iron() const {
    const int club = m_Club;
    // Relies on the iron codes being contiguous: 26 passes, while 15 and 41 fall outside.
    return club >= static_cast<int>(_GOLF_CLUB::IRON3) &&
           club <= static_cast<int>(_GOLF_CLUB::IRON9);
}

bool GolfBall::ClubType_Wedge() const {
    const int club = m_Club;
    return club >= static_cast<int>(_GOLF_CLUB::WEDGE_P) &&
           club <= static_cast<int>(_GOLF_CLUB::WEDGE_S);
}

bool GolfBall::ClubType_Putter() const {
    return m_Club == static_cast<int>(_GOLF_CLUB::PUTTER);
}

}  // namespace _GolfLib
