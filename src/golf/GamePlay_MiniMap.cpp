/*
 * Awake works out the scale of the hole picture and the cup's point on it; MapPoint uses both to
 * turn ground positions into picture positions, and Update places the balls with it. The scale and
 * cup point are not refreshed, so the picture has to stay where it was when Awake ran. The ring
 * pictures are switched only when the ring number changes, while the position, size and turn of
 * the shown ring are renewed on every visible frame.
 */
#include "golf/GamePlay_MiniMap.h"

#include <algorithm>
#include <cmath>

#include "golf/GolfPlayView.h"
#include "model/GolfBall.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "services/GolfUtil.h"

using _GolfLib::_GOLF_CLUB;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUtil;

namespace {

// The main camera's yaw: its local Euler y angle within [0, 360); 0 without a camera.
float CameraYaw() {
    const Camera* camera = GolfDocment::gObjectMgr.m_CamMain.get();
    if (camera == nullptr) {
        return 0.0f;
    }
    const float y = std::fmod(camera->transform()->localEulerAngles().y, 360.0f);
    // The remainder keeps its sign: -30 stays -30 and becomes 330 here, while 390 is already 30.
    return y < 0.0f ? y + 360.0f : y;
}

}  // namespace

float GamePlay_MiniMap::Ratio(const Vector3& imgHole, const Vector3& imgBlue,
                              float groundDistance) {
    if (groundDistance == 0.0f) {
        return 1.0f;
    }
    // Points 300 units apart on the picture and 150 m apart on the ground give 2 units per metre.
    return GolfUtil::Distance3D_XY(imgHole, imgBlue) / groundDistance;
}

int GamePlay_MiniMap::RingNumber(int club, float toCup, float clubDist) {
    if (club == static_cast<int>(_GOLF_CLUB::DRIVER)) {
        return 4;
    }
    if (club == static_cast<int>(_GOLF_CLUB::PUTTER)) {
        return -1;
    }
    // A cup at 120 m and a club that carries 180 m give 120, hence ring 2. The limits are strict,
    // so exactly 100 gives ring 1.
    const float reach = std::min(toCup, clubDist);
    if (reach > 200.0f) {
        return 4;
    }
    if (reach > 150.0f) {
        return 3;
    }
    if (reach > 100.0f) {
        return 2;
    }
    return reach > 50.0f ? 1 : 0;
}

void GamePlay_MiniMap::Awake() {
    GolfPlayView::TakeHolePicture(kHolePicture, m_ImageData, m_ImageMesh);
    if (const Image* image = m_ImageData.get()) {
        m_ImageRect = image->rectTransform()->GetWorldCorners();
    }
    if (const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole()) {
        const float ground = GolfUtil::Distance3D_XZ(
            hole->m_HoleCup_Average, hole->ShotPos_GetPosition(_GolfLib::_GOLF_TEE::BLUE));
        m_DistRatio = Ratio(hole->m_MiniMap_ImgHole, hole->m_MiniMap_ImgBule, ground);
        const Vector3& topLeft = m_ImageRect[1];
        // The stored cup point counts right and down from the top left corner: a corner at (100,
        // 900) and a cup at (40, 250) give (140, 650).
        m_HoleCupPos = {topLeft.x + hole->m_MiniMap_ImgHole.x,
                        topLeft.y - hole->m_MiniMap_ImgHole.y, 0.0f};
        GolfPlayView::Place(m_HoleCup, m_HoleCupPos - Vector3{kCupMarkerLeft, 0.0f, 0.0f});
    }
    // -1 matches the hidden pictures, so the first ring chosen counts as a change and is switched
    // on.
    m_DistImgNum = -1;
    for (const Handle<GameObject>& ring : m_DistImgData) {
        if (GameObject* go = ring.get()) {
            go->SetActive(false);
        }
    }
}

Vector3 GamePlay_MiniMap::MapPoint(const Vector3& ground) const {
    const auto now = GolfPlayView::Now();
    if (!now) {
        return {};
    }
    const Vector3& c = now->hole->m_HoleCup_Pos;
    // Both axes are reversed against the ground. At 2 units per metre, a point 10 m above the
    // cup's x and 20 m below its z lies 20 units left of the cup and 40 units above it. Without a
    // play state the result is the origin.
    return {m_HoleCupPos.x - (ground.x - c.x) * m_DistRatio,
            m_HoleCupPos.y - (ground.z - c.z) * m_DistRatio, 0.0f};
}

void GamePlay_MiniMap::Update() {
    const bool shown = GolfPlayView::MapShown();
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    const auto now = GolfPlayView::Now();
    if (GameObject* cup = m_HoleCup.get()) {
        cup->SetActive(false);
    }
    GolfPlayView::PlaceOtherBalls(
        m_BallNext, [this](const Vector3& ground) { return MapPoint(ground); },
        [](const Vector3&) { return true; });
    GolfPlayView::Place(m_BallPlay, MapPoint(now->ball->Move_GetPos()));

    int ring = -1;
    if (GolfPlayView::BallReady(*now->ball)) {
        const float toCup =
            GolfUtil::Distance3D_XZ(now->hole->m_HoleCup_Average, now->ball->Shot_GetPos());
        ring = RingNumber(now->ball->GetClub(), toCup, now->ball->GetClubDist());
    }
    // Switching all the pictures off first leaves at most one on. A ring of -1 also empties the
    // handle, so the placing step below is skipped.
    if (ring != m_DistImgNum) {
        m_DistImgNum = ring;
        for (const Handle<GameObject>& picture : m_DistImgData) {
            if (GameObject* go = picture.get()) {
                go->SetActive(false);
            }
        }
        m_DistObject = ring >= 0 ? m_DistImgData[ring] : Handle<GameObject>();
        if (GameObject* go = m_DistObject.get()) {
            go->SetActive(true);
        }
    }
    GameObject* picture = m_DistObject.get();
    const GameObject* ball = m_BallPlay.get();
    if (picture != nullptr && ball != nullptr) {
        // The ring copies the marker's position, so the ball has to be placed earlier in the same
        // update.
        picture->transform()->setPosition(ball->transform()->position());
        picture->transform()->setLocalScale({m_DistRatio, m_DistRatio, 1.0f});
        // The 180 degrees match the reversed axes of MapPoint: a yaw of 0 turns the ring by 180, a
        // yaw of 90 by 90.
        picture->transform()->setLocalEulerAngles({0.0f, 0.0f, 180.0f - CameraYaw()});
    }
}
