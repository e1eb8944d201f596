#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/render/Ray.h"

// What a camera clears its part of the screen to before drawing.
enum class CameraClearFlags {
    Skybox,      // the sky (RenderSettings and the camera's Skybox component)
    SolidColor,  // backgroundColor
    Depth,       // depth only: draws over the cameras below it
    Nothing,
};

// A view into the scene. The camera looks along its transform's forward (+z), y up,
// left-handed; its pose is the transform's world position and rotation (scale is ignored).
//
// Screen points are pixels with the origin at the bottom left, y up, over the camera's pixel
// rectangle; their z is the distance in metres along the camera's forward, negative for
// points behind the camera. Viewport points are the same with x and y over 0..1.
class Camera : public Component {
  public:
    Camera();

    // Vertical field of view, degrees; clamped to 0.00001..179.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    // Clip distances, metres; kept as given (a backend draws nothing for an empty range).
    float nearClipPlane() const { return nearClipPlane_; }
    void setNearClipPlane(float metres) { nearClipPlane_ = metres; }
    float farClipPlane() const { return farClipPlane_; }
    void setFarClipPlane(float metres) { farClipPlane_ = metres; }

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    // Half the view height in metres, for orthographic cameras.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float metres) { orthographicSize_ = metres; }

    // Width over height: the pixel rectangle's unless set; a value that is not positive
    // returns to the pixel rectangle's.
    float aspect() const;
    void setAspect(float aspect) { aspect_ = aspect > 0.0f ? aspect : 0.0f; }

    // Part of the screen drawn into, in viewport units (0..1); the whole screen by default.
    Rect rect() const { return rect_; }
    void setRect(const Rect& viewport) { rect_ = viewport; }
    // The same in pixels of the current Screen size.
    Rect pixelRect() const;

    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const Color& c) { backgroundColor_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    // Layers drawn: bit n set draws the objects on layer n (GameObject::layer); all by default.
    std::uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    // Whether the camera draws objects on `layer` (false outside 0..31).
    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((cullingMask_ >> layer) & 1u) != 0;
    }
    // Draw order among cameras: lower depths are drawn first.
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }

    // World space to camera space (+z forward, no mirroring).
    Matrix4x4 worldToCameraMatrix() const;
    // Camera space to clip space (Matrix4x4::Perspective or Ortho conventions).
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // The inverse mappings: z gives the distance along forward of the returned world point.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // A ray from the near plane through the screen point (z ignored), along the view.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // World movement of the camera's object over the last frame, in metres per second: measured
    // after every frame's updates; zero until two frames have been measured.
    Vector3 velocity() const { return velocity_; }
    void LateUpdate() override;

    // The first enabled camera, in creation order, on an active object tagged "MainCamera";
    // null when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();

  private:
    // Camera-space point of a viewport point (x, y over 0..1, z along forward).
    Vector3 ViewportToCamera(const Vector3& viewport) const;
    Vector3 position() const;
    Quaternion rotation() const;

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float aspect_ = 0.0f;  // 0: from the pixel rectangle
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    float depth_ = 0.0f;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    Vector3 velocity_ = Vector3::zero();
    Vector3 lastPosition_ = Vector3::zero();  // world position at the last measurement
    bool measured_ = false;
};
