#pragma once

#include <array>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;
class RectTransform;

// The putting practice's top view: the stop positions of the last ten shots (mark 0 the newest)
// and the moving ball, drawn 60 px per metre around the panel's position (world +x up, world +z
// to the left); a mark shows only 4 px or more inside the panel's edges.
class GameModeDlg_Target01 : public Component {
  public:
    static constexpr float kPixelsPerMetre = 60.0f;  // 90 px for 1.5 m
    static constexpr float kEdgeMargin = 4.0f;       // px a mark keeps inside every edge
    static constexpr int kMarks = 10;

    Handle<RectTransform> m_Base_Rect;                  // the panel's own rectangle
    std::array<Vector3, 4> m_Base_RectBox = {};         // px: its screen corners (lower left first)
    Vector3 m_Base_BoxMin = {};                         // px: lower-left corner
    Vector3 m_Base_BoxMax = {};                         // px: upper-right corner
    std::array<Handle<Image>, kMarks> m_Ball_PrevMesh;  // stop marks
    Handle<Image> m_Ball_MoveMesh;                      // the moving ball

    void Start() override;
    void Update() override;

    void Base_Init();
    void BallPrev_Init();
    void BallMove_Init();
    void BallPrev_Update();
    void BallMove_Update();
    // The screen offset from the panel's position of a world point.
    static Vector3 GetImgLocalPos(const Vector3& world);
    // A mark at this screen position lies inside the panel by the margin.
    bool GetImgShow(const Vector3& screen) const;

  private:
    void Place(const Handle<Image>& mark, const Vector3& world) const;
};
