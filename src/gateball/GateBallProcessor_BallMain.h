#pragma once

#include "model/GameTextMgr.h"
#include "model/GolfBall.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

// The gateball turn engine, the play component that runs every turn of gateball practice and
// the court matches. This part of it is the referee: once per court turn, when the balls have
// come to rest or the shot clock ran out, BallStateStop_GateCourt1 judges the shot from the
// flags the balls recorded while they moved. It writes scores, out-of-court state, the spark
// lists and the bonus shots of the players, puts balls back or outside the court, writes the
// decision as result lines into the play log (GolfPlay::m_GateBall_Result) and shows the
// result banner.
//
// The referee keeps no state: everything it reads and writes lives in the records of
// GolfDocment; ball objects and marks are moved through the GolfObjectMgr handles. Texts
// follow GolfPlay::m_LangMode. Main thread only.
class GateBallProcessor_BallMain : public Component {
  public:
    static constexpr const char* kResultBanner = "EffectGateBall/Result/GateResult01";
    static constexpr int kStartTee = 2;             // the WHITE tee is the court's start point
    static constexpr float kBallHeight = 0.035f;    // m, centre height of a placed ball
    static constexpr float kSparkDistance = 0.17f;  // m centre to centre: a 10 cm gap
    static constexpr float kOutPlaceMargin = 0.1f;  // m outside the line where out balls go

    // Judges the shot of `user`, whose ball is `ball`: clears the play log, runs the tree of
    // the shot's kind (start, spark, re-entry, in-court; first match wins) and creates the
    // result banner, which shows the log's lines.
    void BallStateStop_GateCourt1(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                  _GolfLib::GolfBall& ball);

    // The four trees and their leaves. Each writes its lines into `log` in language `lang`.
    void BallStateStop_GateStart(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                 _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateStart_TimeOver(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                          _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateStart_GateYes(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                         _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateStart_GateNo(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                        _GameLib::GameTextMgr& log, int lang);

    void BallStateStop_GateSpark(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                 _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateSpark_TimeOver(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                          _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateSpark_Normal(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                        _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateSpark_NormalTouch(const _GolfLib::GolfHole& hole,
                                             _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                             int lang);
    void BallStateStop_GateSpark_NormalDist(const _GolfLib::GolfHole& hole,
                                            _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                            int lang);
    // A spark that stands: the sparked ball's result, the other balls' gate passes, the other
    // balls that left the court.
    void BallStateStop_GateSpark_NormalInOut(const _GolfLib::GolfHole& hole,
                                             _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                             int lang);

    void BallStateStop_GateOutLine(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                   _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateOutLine_TimeOver(const _GolfLib::GolfHole& hole,
                                            _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                            int lang);
    void BallStateStop_GateOutLine_BallTouch(const _GolfLib::GolfHole& hole,
                                             _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                             int lang);
    void BallStateStop_GateOutLine_Normal(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                          _GameLib::GameTextMgr& log, int lang);

    void BallStateStop_GateInBall(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                  _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateInBall_TimeOver(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                           _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateInBall_Finish(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                         _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateInBall_DoubleTouch(const _GolfLib::GolfHole& hole,
                                              _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                              int lang);
    void BallStateStop_GateInBall_BallOut(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                          _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateInBall_BallIn(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                         _GameLib::GameTextMgr& log, int lang);

    // Passes over the other balls (every slot but the player's). Each writes the separator
    // before its list line unless a pass of this judgement already wrote it (log.m_Check1).
    // Moved balls back where they lay when the turn was readied.
    void BallStateStop_GateStart_SetBallPrev(const _GolfLib::GolfHole& hole,
                                             _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                             int lang);
    void BallStateStop_GateOutLine_SetBallPrev(const _GolfLib::GolfHole& hole,
                                               _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                               int lang);
    void BallStateStop_GateInBall_SetBallPrev(const _GolfLib::GolfHole& hole,
                                              _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                              int lang);
    // The balls still waiting for their spark, back where they lay.
    void BallStateStop_GateSpark_SetPrevList(const _GolfLib::GolfHole& hole,
                                             _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                             int lang);
    // The sparked ball's own gate passes, goal and out.
    void BallStateStop_GateSpark_SetSparkBallPass(const _GolfLib::GolfHole& hole,
                                                  _GolfLib::GolfUser& user,
                                                  _GameLib::GameTextMgr& log, int lang);
    // Gate 2, gate 3 and goal of the other balls score for their own players; the spark form
    // leaves the sparked ball to its own result.
    void BallStateStop_GateSpark_SetNextBallGate(const _GolfLib::GolfHole& hole,
                                                 _GolfLib::GolfUser& user,
                                                 _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateInBall_SetGatePass(const _GolfLib::GolfHole& hole,
                                              _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                              int lang);
    // Other balls that left the court go out.
    void BallStateStop_GateSpark_SetNextBallOut(const _GolfLib::GolfHole& hole,
                                                _GolfLib::GolfUser& user,
                                                _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateInBall_SetBallOut(const _GolfLib::GolfHole& hole,
                                             _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                             int lang);
    // Touched balls become waiting spark balls; one bonus shot when there is any.
    void BallStateStop_GateInBall_SetBallTouch(const _GolfLib::GolfHole& hole,
                                               _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                               int lang);

    // Placements: each writes the ball's move, shot and stop positions and moves its object
    // and mark there.
    // On the start point: the start tee's x and z at kBallHeight.
    void GateBall_BallDropStart(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    // Outside the line nearest to `from`, kOutPlaceMargin beyond it, at kBallHeight.
    void GateBall_BallDropOutLinePos(_GolfLib::GolfUser& user, const Vector3& from);
    // The same from where the ball rests (its m_Move_Pos).
    void GateBall_BallDropOutLine(_GolfLib::GolfUser& user);
    // A failed re-entry: outside the line nearest to where the ball was played from when it
    // stopped on the same side of the court, else nearest to where it stopped.
    void BallStateStop_GateOutLine_CheckOutBall(_GolfLib::GolfUser& user);
    // The same-side test of a failed re-entry, from the codes of the two points below.
    bool BallStateStop_GateOutLine_CheckBox(const Vector3& shotPos, const Vector3& stopPos) const;
    // Corner code of a point beyond two lines: 1 (-x, +z), 2 (-x, -z), 3 (+x, -z), 4 (+x, +z);
    // 0 for none.
    int BallStateStop_GateOutLine_CheckBox(const Vector3& pos) const;
    // Side code of a point beyond a line, the first that holds: 1 -x, 2 -z, 3 +x, 4 +z; 0 for
    // none.
    int BallStateStop_GateOutLine_CheckLine(const Vector3& pos) const;
};
