#include "gateball/GateBallProcessor_BallUser.h"

void GateBallProcessor_BallUser::Start() {}
void GateBallProcessor_BallUser::Update() {}
void GateBallProcessor_BallUser::OnCollisionEnter(const Collision&) {}
void GateBallProcessor_BallUser::GatePass_Update(const _GolfLib::GolfHole&, const Vector3&) {}
void GateBallProcessor_BallUser::GatePass1(const _GolfLib::GolfHole&, const Vector3&) {}
void GateBallProcessor_BallUser::GatePass2(const _GolfLib::GolfHole&, const Vector3&) {}
void GateBallProcessor_BallUser::GatePass3(const _GolfLib::GolfHole&, const Vector3&) {}
bool GateBallProcessor_BallUser::GatePassCheck1() const {
    return false;
}
bool GateBallProcessor_BallUser::GatePassCheck2() const {
    return false;
}
bool GateBallProcessor_BallUser::GatePassCheck3() const {
    return false;
}
bool GateBallProcessor_BallUser::GatePassCheck4() const {
    return false;
}
void GateBallProcessor_BallUser::OutLine_Update(const Vector3&) {}
bool GateBallProcessor_BallUser::SparkCheck(const _GolfLib::GolfUser&) const {
    return false;
}
void GateBallProcessor_BallUser::SparkCollision(_GolfLib::GolfUser&, int) {}
void GateBallProcessor_BallUser::Collision_Touch01(_GolfLib::GolfUser&, int) {}
void GateBallProcessor_BallUser::Collision_Touch02(int) {}
void GateBallProcessor_BallUser::Collision_Touch03(int) {}
void GateBallProcessor_BallUser::Collision_Gate4() {}
int GateBallProcessor_BallUser::BallSlot(const std::string&) {
    return -1;
}
void GateBallProcessor_BallUser::Banner(const char*, const char*, int) const {}
