#include "gateball/GateBallProcessor_BallMain.h"

using namespace _GolfLib;

void GateBallProcessor_BallMain::BallStopEvent_Practice1(const GolfHole&, GolfBall&) {}
void GateBallProcessor_BallMain::BallStateStop_TTSPlay() {}
void GateBallProcessor_BallMain::BallStateStop_TTSCheck_Android(const std::string&) {}
void GateBallProcessor_BallMain::BallStateStop_VideoCheck() {}
float GateBallProcessor_BallMain::PracticeSpeedFactor(float) {
    return 1.0f;
}
float GateBallProcessor_BallMain::SparkAngleFactor(float) {
    return 1.0f;
}
