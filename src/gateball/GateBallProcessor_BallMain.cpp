#include "gateball/GateBallProcessor_BallMain.h"

using namespace _GolfLib;

void GateBallProcessor_BallMain::Ball_Register() {}
void GateBallProcessor_BallMain::Start() {
    Ball_Register();
}
void GateBallProcessor_BallMain::Update() {}
void GateBallProcessor_BallMain::ViewState_Select() {}
void GateBallProcessor_BallMain::ViewState_Setup() {}
void GateBallProcessor_BallMain::ViewState_Play() {}
void GateBallProcessor_BallMain::BallState_Ready(const GolfHole&, GolfUser&, GolfBall&) {}
void GateBallProcessor_BallMain::BallState_ReadyShot_MulliganLoad2() {}
void GateBallProcessor_BallMain::BallState_ReadyGate(const GolfHole&, GolfUser&) {}
void GateBallProcessor_BallMain::BallState_ReadyGate_Practice1(const GolfHole&, GolfUser&) {}
void GateBallProcessor_BallMain::BallState_ReadyGateStart(const GolfHole&, GolfUser&) {}
void GateBallProcessor_BallMain::BallState_ReadyGateSpark(const GolfHole&, GolfUser&) {}
void GateBallProcessor_BallMain::BallState_ReadyGateOutLine(const GolfHole&, GolfUser&) {}
void GateBallProcessor_BallMain::BallState_ReadyGateInBall(const GolfHole&, GolfUser&) {}
void GateBallProcessor_BallMain::BallState_ReadyShot(const GolfHole&, GolfUser&, GolfBall&) {}
void GateBallProcessor_BallMain::BallState_ReadyShot_MulliganSave2(const GolfUser&) {}
void GateBallProcessor_BallMain::BallState_ReadyShot_Video() {}
void GateBallProcessor_BallMain::BallState_ReadyTimes(GolfUser&, GolfBall&) {}
void GateBallProcessor_BallMain::BallState_ReadyAI(GolfUser&, GolfBall&) {}
void GateBallProcessor_BallMain::BallState_Move(GolfUser&, GolfBall&) {}
void GateBallProcessor_BallMain::BallState_Stop(const GolfHole&, GolfUser&, GolfBall&) {}
void GateBallProcessor_BallMain::BallStateStop_NextCheck(const GolfHole&, GolfUser&, GolfBall&) {}
void GateBallProcessor_BallMain::BallStateStop_NextPlay(GolfUser&, GolfBall&) {}
void GateBallProcessor_BallMain::BallStateStop_Gate(const GolfHole&, GolfUser&, GolfBall&) {}
