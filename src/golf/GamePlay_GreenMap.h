#pragma once

#include <array>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;

// The green picture of the hole ("14_GREEN_MAP/Image" of the hole scene) with the cup, the
// current ball and the other players' balls placed on it every frame. The picture is
// kPictureSize units square around `m_ImageMesh`; world +x runs to its left and +z downward.
// The component sits on an object that stays active; `m_Mesh` is what it shows and hides.
class GamePlay_GreenMap : public Component {
  public:
    static constexpr const char* kHolePicture = "14_GREEN_MAP/Image";
    static constexpr float kPictureSize = 108.0f;  // units across the picture
    static constexpr int kMarkers = 8;             // other-ball markers made with the component
    static constexpr Vector3 kCupOffset{12.0f, 15.0f, 0.0f};  // cup marker from the cup point

    Handle<GameObject> m_Mesh;
    Handle<GameObject> m_ImageMesh;  // the picture frame
    Handle<Image> m_ImageData;       // the picture
    // World corners of the picture: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> m_ImageRect{};
    float m_ImageDistRatio = kPictureSize;  // units per metre
    Handle<GameObject> m_HoleCup;
    std::vector<Handle<GameObject>> m_BallNext = std::vector<Handle<GameObject>>(kMarkers);
    Handle<GameObject> m_BallPlay;

    void Awake() override;
    void Update() override;

    // A ground point on the picture, from the picture frame's place, the cup's place on the
    // picture and the scale.
    Vector3 MapPoint(const Vector3& ground) const;
    // Inside the picture's corners, edges included.
    bool GetImgRect(const Vector3& point) const;
    // Units per metre for a green box of boxSizeX metres across; kPictureSize for 0.
    static float Scale(float boxSizeX);
};
