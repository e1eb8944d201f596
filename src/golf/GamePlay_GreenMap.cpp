/*
 * Places cup and ball markers on the green picture. Awake takes over the hole's picture and hides
 * the other-ball markers; Update then refreshes the picture's corners and scale, which MapPoint
 * and GetImgRect read from members, before it places anything.
 */
#include "golf/GamePlay_GreenMap.h"

#include <cmath>

#include "golf/GolfPlayView.h"
#include "model/GolfHole.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

void GamePlay_GreenMap::Awake() {
    GolfPlayView::TakeHolePicture(kHolePicture, m_ImageData, m_ImageMesh);
    // Bounded by the list's size too, as the list can be shorter than kMarkers.
    for (int i = 0; i < kMarkers && i < static_cast<int>(m_BallNext.size()); ++i) {
        if (GameObject* marker = m_BallNext[i].get()) {
            marker->SetActive(false);
        }
    }
}

// A box 27 m across gives 108 / 27 = 4 units per metre; the sign of the size is ignored.
float GamePlay_GreenMap::Scale(float boxSizeX) {
    const float across = std::fabs(boxSizeX);
    return across == 0.0f ? kPictureSize : kPictureSize / across;
}

Vector3 GamePlay_GreenMap::MapPoint(const Vector3& ground) const {
    const auto now = GolfPlayView::Now();
    const GameObject* frame = m_ImageMesh.get();
    if (!now || frame == nullptr) {
        return {};
    }
    const Vector3 p = frame->transform()->position();
    const Vector3& h = now->hole->m_GreenMap_ImgHole;
    const Vector3& c = now->hole->m_HoleCup_Average;
    const float half = kPictureSize * 0.5f;
    // The cup's picture place counts from the top-left corner, hence the half-size shifts. At 4
    // units per metre, a ball 2 m towards +x from the cup lands 8 units to its left.
    return {p.x + h.x - half - (ground.x - c.x) * m_ImageDistRatio,
            p.y - h.y + half - (ground.z - c.z) * m_ImageDistRatio, 0.0f};
}

// Two opposite corners suffice only while the picture is not rotated.
bool GamePlay_GreenMap::GetImgRect(const Vector3& point) const {
    const Vector3& bottomLeft = m_ImageRect[0];
    const Vector3& topRight = m_ImageRect[2];
    return bottomLeft.x <= point.x && point.x <= topRight.x && bottomLeft.y <= point.y &&
           point.y <= topRight.y;
}

void GamePlay_GreenMap::Update() {
    const bool shown = GolfPlayView::MapShown();
    // Switched before the activeInHierarchy test, so a map just shown can be filled in the same
    // frame.
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(shown);
    }
    const GameObject* frame = m_ImageMesh.get();
    if (!shown || frame == nullptr || !frame->activeInHierarchy()) {
        return;
    }
    const auto now = GolfPlayView::Now();
    if (const Image* image = m_ImageData.get()) {
        m_ImageRect = image->rectTransform()->GetWorldCorners();
    }
    m_ImageDistRatio = Scale(now->hole->m_GreenMap_BoxSize.x);
    GolfPlayView::Place(m_HoleCup, MapPoint(now->hole->m_HoleCup_Average) + kCupOffset);
    const auto inside = [this](const Vector3& point) { return GetImgRect(point); };
    GolfPlayView::PlaceOtherBalls(
        m_BallNext, [this](const Vector3& ground) { return MapPoint(ground); }, inside);
    const Vector3 ball = MapPoint(now->ball->Move_GetPos());
    GolfPlayView::Place(m_BallPlay, ball, GetImgRect(ball));
}
