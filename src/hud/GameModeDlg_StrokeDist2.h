#pragma once

#include <string>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The stroke scenes' distance and height from the ball's lie to the cup, shown exactly while
// the play ball is READY and no score card is open. The height carries a red up mark when the
// cup lies above the ground under the ball, a green down mark otherwise.
class GameModeDlg_StrokeDist2 : public Component {
  public:
    Handle<GameObject> m_Mesh;  // the panel body
    Vector3 m_MeshPos1 = {};    // px, the body's position at start
    Vector3 m_MeshPos2 = {};    // px, the information panel's position at start
    std::string m_DistStr;      // distance caption
    Handle<Text> m_DistNum;
    std::string m_HighStr;  // height caption
    Handle<Text> m_HighNum;
    bool m_Ani_Ready = false;      // the armed state the blink last saw
    float m_Ani_TimeCount = 0.0f;  // s since that state changed (wrapped by the blink)

    void Start() override;
    void Update() override;

    void Mesh_Init();
    void Dist_Init() {}
    void High_Init();
    void Ani_Init() {}
    void Dist_Update();
    void High_Update();
    // The body flies to the information panel and shrinks away in 0.2 s while a swing is armed,
    // and blinks in its place otherwise. Nothing calls it: the panel shows without animation.
    void Ani_Update();
};
