#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Camera;
class GameObject;
class RectTransform;
class Text;

// The ready indicator, a component of the persistent root "MainProcessor": at the ball's
// screen point in play, a club icon of the ball's club class that turns with the club face
// while the player stands at address, and a gauge marker telling whether the swing is armed or
// the address pose is taken. It only reads the shared records, apart from the gateball
// set-direction angle it publishes. The widgets are handed over by the content.
class Main_Ready : public Component {
  public:
    static constexpr int kClubImages = 5;  // driver, wood, iron, wedge, putter

    Handle<Camera> m_Camera;        // the camera whose screen it follows; none: the play camera
    Handle<GameObject> m_Ball;      // the anchor outside gateball; none: the golf ball object
    Handle<GameObject> m_ClubMesh;  // the club icon group, placed at the ball's screen point
    float m_ClubRot = 0.0f;         // degrees, club-face turn from the address pose
    std::array<Handle<GameObject>, kClubImages> m_ClubImg;
    Handle<GameObject> m_Gauge_Ball;  // gauge parts kept hidden
    Handle<GameObject> m_Gauge_Dir;
    std::array<Handle<GameObject>, 2> m_Gauge_Base;  // [0] armed, [1] ready (turns with the face)
    Handle<GameObject> m_NameMesh;                   // the player name tag, kept hidden
    Handle<RectTransform> m_NameBack;
    Handle<Text> m_NameText;
    float m_NameTimes = 0.0f;      // s, name tag blink clock
    float m_NameTimeDelay = 0.0f;  // s, name tag show delay

    // Club_Update, Gauge_Update, then the name tag hidden.
    void Update() override;

    // Shows the icon group at the ball's screen point while the play ball is READY, no loading
    // popup is open and a swing is armed; hidden otherwise.
    void Club_Update(int readyState);
    // The image of the ball's club class; turned with the club face once the address is taken.
    void Club_SetImage(int club, int readyState);
    // Marker [0] while armed, [1] (turned with the face) once the address is taken.
    void Gauge_Update(int readyState);
};
