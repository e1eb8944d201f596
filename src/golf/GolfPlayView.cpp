/*
 * Answers questions the play widgets ask every frame and moves their map markers. It keeps no
 * state: the answers are read afresh from `GolfDocment`, so a change of player, hole or score card
 * counts at the next call. `PlaceOtherBalls` takes its players from `OtherBalls` and moves markers
 * through `Place`, while the caller supplies the map projection and the visibility test.
 */
#include "golf/GolfPlayView.h"

#include <algorithm>
#include <cstddef>

#include "model/GolfBallState.h"
#include "model/GolfDef.h"
#include "model/GolfDocment.h"
#include "model/GolfUserState.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "services/GolfUtil.h"

using _GolfLib::_BALL_STATE;
using _GolfLib::_USER_STATE;
using _GolfLib::GolfDocment;

namespace GolfPlayView {

namespace {

constexpr std::size_t kAddressed = _GolfLib::GolfDef::USER_MAX;  // markers the rules address

}  // namespace

std::optional<Current> Now() {
    _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    if (user == nullptr || hole == nullptr) {
        return std::nullopt;
    }
    // The pointers refer to the live model and are not copies. Fetch them again each frame instead
    // of storing them, since the current player and hole can change.
    return Current{user, &user->GetBallData(), hole};
}

bool ScoreCardOpen() {
    return GolfDocment::gViewDlg.m_Pop_ScoreCard;
}

bool MapShown() {
    return Now().has_value() && !ScoreCardOpen();
}

bool BallReady(const _GolfLib::GolfBall& ball) {
    return ball.GetState() == static_cast<int>(_BALL_STATE::READY);
}

std::vector<const _GolfLib::GolfUser*> OtherBalls() {
    std::vector<const _GolfLib::GolfUser*> others;
    const _GolfLib::GolfUser* current = GolfDocment::gUser.UserData_GetPlayUser();
    for (int slot = 0; slot < _GolfLib::GolfDef::USER_MAX; ++slot) {
        const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(slot);
        if (user == nullptr || user == current || !user->Enable_GetPlay() ||
            user->HoleShot_Score == 0 ||
            user->GetState() == static_cast<int>(_USER_STATE::HOLEIN) ||
            user->GetState() == static_cast<int>(_USER_STATE::GIVEUP)) {
            continue;
        }
        others.push_back(user);
    }
    return others;
}

void PlaceOtherBalls(std::vector<Handle<GameObject>>& markers,
                     const std::function<Vector3(const Vector3&)>& map,
                     const std::function<bool(const Vector3&)>& inside) {
    // Counts players, not slots, so markers fill without gaps: if slots 1 and 4 qualify, they take
    // markers 0 and 1. A marker is therefore not tied to one player.
    std::size_t next = 0;
    for (const _GolfLib::GolfUser* user : OtherBalls()) {
        if (next < markers.size()) {
            const Vector3 point = map(user->GetBallData().Move_GetPos());
            Place(markers[next], point, inside(point));
        }
        ++next;
    }
    // With ten markers and three other balls, markers 3 to 9 are hidden. Markers past `kAddressed`
    // are never touched, and if there are more balls than markers the loop does not run.
    for (std::size_t i = next; i < std::min(kAddressed, markers.size()); ++i) {
        if (GameObject* marker = markers[i].get()) {
            marker->SetActive(false);
        }
    }
}

void Place(const Handle<GameObject>& marker, const Vector3& point, std::optional<bool> shown) {
    GameObject* go = marker.get();
    if (go == nullptr) {
        return;
    }
    // The marker keeps its own depth, so moving it over the map does not change what it is drawn
    // in front of.
    const float z = go->transform()->position().z;
    go->transform()->setPosition({point.x, point.y, z});
    if (shown.has_value()) {
        go->SetActive(*shown);
    }
}

void TakeHolePicture(const char* path, const Handle<Image>& image,
                     const Handle<GameObject>& frame) {
    const GameObject* picture = GameObject::Find(path);
    const Image* source = picture != nullptr ? picture->GetComponent<Image>() : nullptr;
    // The frame is hidden if the picture, its sprite or the target image is missing. It is not
    // shown again here, so a later success relies on the frame being active already.
    if (source != nullptr && source->hasSprite() && image.get() != nullptr) {
        image.get()->setSprite(source->sprite());
    } else if (GameObject* go = frame.get()) {
        go->SetActive(false);
    }
}

float Shown(float metres, bool yards) {
    return yards ? _GolfLib::GolfUtil::MeterToYard(metres) : metres;
}

}  // namespace GolfPlayView
