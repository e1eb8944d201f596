/*
 * Turns one ball's motion and contacts into flags on its player's record, along two paths. Update
 * samples the position each frame and, while the player in turn has a shot moving, feeds it to the
 * gate checks and then to the boundary check. OnCollisionEnter handles the pole and other balls,
 * and may spread flags to the record of the ball touched. The helpers below these two entry points
 * mostly use m_UserData unchecked, so both test it for null before calling them.
 */
#include "gateball/GateBallProcessor_BallUser.h"

#include <array>
#include <cmath>
#include <string>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "play/GateBallCourt.h"
#include "services/GolfUtil.h"

using namespace _GolfLib;

namespace {

constexpr const char* kBallPrefix = "GBall_";
// Indexed by gate number minus one; the fourth banner belongs to the pole and is raised by
// Collision_Gate4.
constexpr std::array<const char*, 3> kGateBanners = {
    "EffectGateBall/Gate/Gate01", "EffectGateBall/Gate/Gate02", "EffectGateBall/Gate/Gate03"};

// Without a selected hole there is no player in turn, so contacts made outside a course are
// dropped.
GolfUser* CurrentUser() {
    if (GolfDocment::gCourse.CourseData_GetSelectHole() == nullptr) {
        return nullptr;
    }
    return GolfDocment::gUser.UserData_GetPlayUser();
}

// The height is replaced by 0 before the test, so a bouncing ball is judged by its ground position
// alone.
bool InBox(const std::array<Vector3, 2>& box, const Vector3& q) {
    return GolfUtil::CheckArea_Box(box[0], box[1], {q.x, 0.0f, q.z});
}

}  // namespace

int GateBallProcessor_BallUser::BallSlot(const std::string& objectName) {
    const std::string prefix = kBallPrefix;
    // Exactly two characters must follow the prefix, which also makes the two reads below stay in
    // range: "GBall_7" and "GBall_007" both give -1.
    if (objectName.size() != prefix.size() + 2 ||
        objectName.compare(0, prefix.size(), prefix) != 0) {
        return -1;
    }
    const char a = objectName[prefix.size()];
    const char b = objectName[prefix.size() + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') {
        return -1;
    }
    const int number = (a - '0') * 10 + (b - '0');
    // Names count from 1 and slots from 0: "GBall_07" gives 0 * 10 + 7 = 7 and so slot 6, while
    // "GBall_00" gives -1.
    return number >= 1 && number <= GolfDef::USER_MAX ? number - 1 : -1;
}

void GateBallProcessor_BallUser::Start() {
    m_UserData = GolfDocment::gUser.UserData_GetSlot(m_UserSlot);
    m_Body = gameObject()->GetComponent<Rigidbody>();
}

void GateBallProcessor_BallUser::OnEnable() {
    // A position left from before the ball was hidden would give a false midpoint or a false
    // boundary crossing in the first frame.
    m_Ball_MovePrev = transform()->position();
}

void GateBallProcessor_BallUser::Update() {
    const GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    const GolfUser* current = GolfDocment::gUser.UserData_GetPlayUser();
    if (hole == nullptr || current == nullptr) {
        return;
    }
    const Vector3 p = transform()->position();
    // The state tested is that of the player in turn, not of this ball's owner, so balls knocked
    // away by the shot are tracked too.
    if (current->GetBallData().GetState() == static_cast<int>(_BALL_STATE::MOVE) &&
        m_UserData != nullptr) {
        if (const Rigidbody* body = m_Body.get(); body != nullptr) {
            m_Ball_MoveSpeed = body->velocity().magnitude();
        }
        // The flag latches: once set, the checks below go on even when the speed drops under the
        // threshold, until it is cleared elsewhere.
        if (m_Ball_MoveSpeed > kMoveSpeed) {
            m_UserData->m_GateBall_MoveEvent = true;
        }
        if (m_UserData->m_GateBall_MoveEvent) {
            GatePass_Update(*hole, p);
            OutLine_Update(p);
        }
    }
    // Must come after the checks, which need the old position. It also runs when no shot is
    // moving, so a ball that is being placed does not leave a stale start point.
    m_Ball_MovePrev = p;
}

void GateBallProcessor_BallUser::GatePass_Update(const GolfHole& hole, const Vector3& p) {
    // At 60 frames a second a ball at 14 m/s covers about 0.23 m a frame, more than the 0.22 m
    // width of the pass circle, and could jump it; the midpoint halves the gap. It is tested
    // before p because the order of samples decides the direction entries.
    if (m_Ball_MoveSpeed >= kFastSpeed) {
        const Vector3 mid = (m_Ball_MovePrev + p) * 0.5f;
        GatePass1(hole, mid);
        GatePass2(hole, mid);
        GatePass3(hole, mid);
    }
    GatePass1(hole, p);
    GatePass2(hole, p);
    GatePass3(hole, p);
}

void GateBallProcessor_BallUser::GatePass1(const GolfHole& hole, const Vector3& q) {
    GolfUser& u = *m_UserData;
    if (GolfUtil::Distance3D_XZ(q, hole.GateBall_GetGatePos(0)) > kGateNear) {
        return;
    }
    // Box 1 is tested before box 2, so a sample inside both is reported in the passing order.
    if (InBox(hole.m_GateBall_GateDirBox11, q)) {
        u.GateBall_GateDir_Add1(1);
    }
    if (InBox(hole.m_GateBall_GateDirBox12, q)) {
        u.GateBall_GateDir_Add1(2);
    }
    // Latched, because the sample near the centre and the samples in the two boxes usually fall in
    // different frames.
    if (GolfUtil::Distance3D_XZ(q, hole.GateBall_GetGatePos(0)) < kGateRadius) {
        u.m_GateBall_GateRadius1 = true;
    }
    // The entries must read 1 then 2; a ball whose entries read 2 then 1 came from the wrong side
    // and does not pass. The pass flag in the same condition keeps the banner from being raised
    // again.
    if (u.m_GateBall_GateDir1[0] == 1 && u.m_GateBall_GateDir1[1] == 2 &&
        u.m_GateBall_GateRadius1 && u.m_GateBall_Start && !u.m_GateBall_GatePass[0]) {
        u.m_GateBall_GatePass[0] = true;
        // Collision_Touch03 hands this flag on to balls touched afterwards.
        u.m_GateBall_StartGatePass1 = true;
        Banner(kGateBanners[0], nullptr, m_UserSlot);
    }
}

void GateBallProcessor_BallUser::GatePass2(const GolfHole& hole, const Vector3& q) {
    GolfUser& u = *m_UserData;
    if (GolfUtil::Distance3D_XZ(q, hole.GateBall_GetGatePos(1)) > kGateNear) {
        return;
    }
    if (InBox(hole.m_GateBall_GateDirBox21, q)) {
        u.GateBall_GateDir_Add2(1);
    }
    if (InBox(hole.m_GateBall_GateDirBox22, q)) {
        u.GateBall_GateDir_Add2(2);
    }
    if (GolfUtil::Distance3D_XZ(q, hole.GateBall_GetGatePos(1)) < kGateRadius) {
        u.m_GateBall_GateRadius2 = true;
    }
    // Direction and radius are collected even when the gate is not open to this player; only
    // GatePassCheck2 decides whether they count.
    if (u.m_GateBall_GateDir2[0] == 1 && u.m_GateBall_GateDir2[1] == 2 &&
        u.m_GateBall_GateRadius2 && GatePassCheck2()) {
        u.m_GateBall_GatePass[1] = true;
        Banner(kGateBanners[1], nullptr, m_UserSlot);
    }
}

void GateBallProcessor_BallUser::GatePass3(const GolfHole& hole, const Vector3& q) {
    GolfUser& u = *m_UserData;
    if (GolfUtil::Distance3D_XZ(q, hole.GateBall_GetGatePos(2)) > kGateNear) {
        return;
    }
    if (InBox(hole.m_GateBall_GateDirBox31, q)) {
        u.GateBall_GateDir_Add3(1);
    }
    if (InBox(hole.m_GateBall_GateDirBox32, q)) {
        u.GateBall_GateDir_Add3(2);
    }
    if (GolfUtil::Distance3D_XZ(q, hole.GateBall_GetGatePos(2)) < kGateRadius) {
        u.m_GateBall_GateRadius3 = true;
    }
    if (u.m_GateBall_GateDir3[0] == 1 && u.m_GateBall_GateDir3[1] == 2 &&
        u.m_GateBall_GateRadius3 && GatePassCheck3()) {
        u.m_GateBall_GatePass[2] = true;
        Banner(kGateBanners[2], nullptr, m_UserSlot);
    }
}

// The same start-shot conditions that GatePass1 tests inline, with a missing record giving false.
bool GateBallProcessor_BallUser::GatePassCheck1() const {
    return m_UserData != nullptr && m_UserData->m_GateBall_Start &&
           !m_UserData->m_GateBall_GatePass[0];
}

// Gates open in order through the score table: entry 0 must be filled and entry 1 still empty.
// This class writes only m_GateBall_GatePass, so passing one gate does not by itself open the next
// during the same shot.
bool GateBallProcessor_BallUser::GatePassCheck2() const {
    const GolfUser& u = *m_UserData;
    return !u.m_GateBall_Start && !u.m_GateBall_GatePass[1] && !u.m_GateBall_OutLine1 &&
           u.m_GateBall_ScoreTable[0] != 0 && u.m_GateBall_ScoreTable[1] == 0 &&
           !u.m_GateBall_MoveNullity;
}

bool GateBallProcessor_BallUser::GatePassCheck3() const {
    const GolfUser& u = *m_UserData;
    return !u.m_GateBall_Start && !u.m_GateBall_GatePass[2] && !u.m_GateBall_OutLine1 &&
           u.m_GateBall_ScoreTable[1] != 0 && u.m_GateBall_ScoreTable[2] == 0 &&
           !u.m_GateBall_MoveNullity;
}

bool GateBallProcessor_BallUser::GatePassCheck4() const {
    if (m_UserData == nullptr) {
        return false;
    }
    const GolfUser& u = *m_UserData;
    return !u.m_GateBall_Start && !u.m_GateBall_GatePass[3] && !u.m_GateBall_OutLine1 &&
           u.m_GateBall_ScoreTable[2] != 0 && u.m_GateBall_ScoreTable[3] == 0 &&
           !u.m_GateBall_MoveNullity;
}

void GateBallProcessor_BallUser::OutLine_Update(const Vector3& p) {
    // This practice mode is fixed to court type 1 whatever type is configured.
    const int courtType =
        GolfDocment::gPlay.GetGameMode() == static_cast<int>(_GAME_MODE::GATEBALL_PRACTICE1)
            ? 1
            : GolfDocment::gPlay.m_GateBall_CourtType;
    const GateBallCourt court = GateBallCourt::ForCourtType(courtType);
    // The court is centred on the world origin. With a half width of 10 the limit is 10.25, so x =
    // -10.3 is beyond it and x = 10.2 is not.
    const float limitX = court.m_HalfX + kLineMargin;
    const float limitZ = court.m_HalfZ + kLineMargin;
    const auto beyond = [&](const Vector3& q) {
        return std::fabs(q.z) > limitZ || std::fabs(q.x) > limitX;
    };
    // Only a crossing counts: the start area lies beyond the boundary, and a start shot
    // played from there into the court must not be stopped before it has entered.
    if (beyond(p) && !beyond(m_Ball_MovePrev)) {
        // Gates were checked earlier in the same frame, so a pass made on the way out is still
        // recorded.
        m_UserData->m_GateBall_OutLine2 = true;
        if (Rigidbody* body = m_Body.get(); body != nullptr) {
            body->setVelocity(Vector3::zero());
        }
    }
}

void GateBallProcessor_BallUser::OnCollisionEnter(const Collision& collision) {
    GolfUser* current = CurrentUser();
    if (current == nullptr || m_UserData == nullptr || collision.gameObject == nullptr) {
        return;
    }
    const std::string& name = collision.gameObject->name();
    if (name == kGround) {
        return;
    }
    // The pole is handled before the name is read as a ball, and a pole hit does not enter the
    // touch handling below.
    if (name == kPole) {
        Collision_Gate4();
        return;
    }
    const int other = BallSlot(name);
    if (other < 0) {
        return;
    }
    // Contact alone marks the ball as moved, so its gates are watched even if its speed has not
    // yet been sampled.
    m_UserData->m_GateBall_MoveEvent = true;
    m_UserData->GetBallData().MoveCheck_SetTime(0.0f);
    // Exactly one branch lists the contact; SparkCollision does its own listing and may choose to
    // skip it.
    if (SparkCheck(*current)) {
        SparkCollision(*current, other);
    } else {
        m_UserData->GateBall_CollBallList_Add(other);
    }
    // This order matters: nullity set by the spark branch or by Collision_Touch01 is passed to the
    // other ball by Collision_Touch02 within the same contact.
    Collision_Touch01(*current, other);
    Collision_Touch02(other);
    Collision_Touch03(other);
}

bool GateBallProcessor_BallUser::SparkCheck(const GolfUser& current) const {
    return current.m_GateBall_SparkUse &&
           (m_UserSlot == current.GetSlot() || m_UserSlot == current.m_GateBall_SparkNum);
}

void GateBallProcessor_BallUser::SparkCollision(GolfUser& current, int other) {
    if (current.GetBallData().GetState() == static_cast<int>(_BALL_STATE::READY)) {
        return;
    }
    if (m_UserSlot == current.GetSlot()) {
        // Only the first nullifying contact stores the position; later ones must not overwrite it.
        if (!current.m_GateBall_MoveNullity) {
            current.m_GateBall_MoveNullityPos = current.GetBallData().m_Move_Pos;
        }
        current.m_GateBall_MoveNullity = true;
        current.GateBall_CollBallList_Add(other);
        return;
    }
    // SparkCheck has already matched the slot, so here this ball is the sparked one and `spark` is
    // its own record. Its contact nullifies both the sparked ball and the player in turn.
    GolfUser* spark = GolfDocment::gUser.UserData_GetSlot(current.m_GateBall_SparkNum);
    if (spark == nullptr) {
        return;
    }
    spark->GateBall_CollBallList_Add(other);
    current.m_GateBall_MoveNullity = true;
    spark->m_GateBall_MoveNullity = true;
}

void GateBallProcessor_BallUser::Collision_Touch01(GolfUser& current, int other) {
    // Only the ball in turn raises touch banners, so the struck ball's own contact event does not
    // show a second one.
    if (m_UserSlot != current.GetSlot() || current.m_GateBall_Start || !current.m_GateBall_Touch ||
        current.m_GateBall_OutLine1 || current.m_GateBall_SparkUse) {
        return;
    }
    if (current.GateBall_SparkListCheck2(other)) {
        current.m_GateBall_MoveNullity = true;
        current.m_GateBall_MoveNullityPos = current.GetBallData().m_Move_Pos;
        Banner(kTouchBanner2, "m_SlotNum", other);
    } else {
        Banner(kTouchBanner1, "m_SlotNum", other);
    }
}

void GateBallProcessor_BallUser::Collision_Touch02(int other) {
    GolfUser* them = GolfDocment::gUser.UserData_GetSlot(other);
    if (them == nullptr) {
        return;
    }
    // Nullity spreads both ways and along chains: if A is null and hits B, and B then hits C, C
    // becomes null too. Contacts made before the flag was set are not revisited.
    if (m_UserData->m_GateBall_MoveNullity || them->m_GateBall_MoveNullity) {
        m_UserData->m_GateBall_MoveNullity = true;
        them->m_GateBall_MoveNullity = true;
    }
}

void GateBallProcessor_BallUser::Collision_Touch03(int other) {
    GolfUser* them = GolfDocment::gUser.UserData_GetSlot(other);
    if (them == nullptr) {
        return;
    }
    if (m_UserData->m_GateBall_StartGatePass1 || them->m_GateBall_StartGatePass1) {
        m_UserData->m_GateBall_StartGatePass1 = true;
        them->m_GateBall_StartGatePass1 = true;
    }
}

void GateBallProcessor_BallUser::Collision_Gate4() {
    GolfUser& u = *m_UserData;
    // The pole counts only once the third score entry is filled.
    if (u.m_GateBall_Start || u.m_GateBall_OutLine1 || u.m_GateBall_GatePass[3] ||
        u.m_GateBall_ScoreTable[2] == 0 || u.m_GateBall_MoveNullity) {
        return;
    }
    // Set together with the pass, this closes gates 2 and 3 to the ball for the rest of the shot.
    u.m_GateBall_MoveNullity = true;
    u.m_GateBall_GatePass[3] = true;
    Banner(kPoleBanner, "m_UserNum", m_UserSlot);
}

void GateBallProcessor_BallUser::Banner(const char* path, const char* field, int slot) const {
    if (!Resources::HasTemplate(path)) {
        return;
    }
    GameObject* banner = Resources::Instantiate(path);
    if (banner == nullptr) {
        return;
    }
    banner->transform()->setPosition(transform()->position());
    // Gates 1 to 3 pass a null field, so their slot goes unused. Otherwise the zero-based slot is
    // sent as text: "GBall_07" sends "6".
    if (field != nullptr) {
        banner->SendMessage(field, std::to_string(slot));
    }
}
