#pragma once

#include <array>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;

// The overview picture of the hole ("15_MINI_MAP/Image" of the hole scene) with the balls and,
// around a ready ball, a ring picture by the distance the club can reach, turned along the
// play camera's view. The scale comes from the cup and the BLUE tee on the picture. The
// component sits on an object that stays active; `m_Mesh` is what it shows and hides.
class GamePlay_MiniMap : public Component {
  public:
    static constexpr const char* kHolePicture = "15_MINI_MAP/Image";
    static constexpr int kMarkers = 8;
    static constexpr int kRings = 5;
    static constexpr float kCupMarkerLeft = 2.0f;  // units left of the cup point

    Handle<GameObject> m_Mesh;
    Handle<GameObject> m_ImageMesh;
    Handle<Image> m_ImageData;
    std::array<Vector3, 4> m_ImageRect{};  // world corners, taken once
    Handle<GameObject> m_HoleCup;
    Vector3 m_HoleCupPos{};  // the cup on the picture
    std::vector<Handle<GameObject>> m_BallNext = std::vector<Handle<GameObject>>(kMarkers);
    Handle<GameObject> m_BallPlay;
    int m_DistImgNum = -1;            // ring picture shown, -1 none
    Handle<GameObject> m_DistObject;  // the ring picture shown
    std::array<Handle<GameObject>, kRings> m_DistImgData;
    float m_DistRatio = 1.0f;  // units per metre

    void Awake() override;
    void Update() override;
    void Image_Update() {}
    void DistPlay_Update() {}

    Vector3 MapPoint(const Vector3& ground) const;
    // Units per metre: the picture distance between cup and BLUE tee over their ground
    // distance; 1 when they coincide on the ground.
    static float Ratio(const Vector3& imgHole, const Vector3& imgBlue, float groundDistance);
    // Ring picture of a ready ball's club: 4 for the driver, none for the putter, else by the
    // nearer of the cup and the club's reach (m): above 200, 150, 100, 50 give 4 to 1, else 0.
    static int RingNumber(int club, float toCup, float clubDist);
};
