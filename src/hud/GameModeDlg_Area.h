#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The lie panel of the golf play screens: one of eight backgrounds for the ground under the
// ball (the tee while it sits on it), the ground's name and, while the ball waits, the power
// ratio that lie allows.
class GameModeDlg_Area : public Component {
  public:
    bool m_Base_TeeShow = false;                       // the play user's ball sits on its tee
    bool m_Base_BallMove = false;                      // the ball is not READY
    int m_Back_ImgNum = -1;                            // the background shown; -1 none yet
    std::array<Handle<GameObject>, 8> m_Back_ImgMesh;  // backgrounds 0..7
    Handle<GameObject> m_Area_Mesh1;
    Handle<Text> m_Area_Text1;  // ground name
    Handle<GameObject> m_Area_Mesh2;
    Handle<Text> m_Area_Text2;  // lie ratio, "73 %"

    void Start() override;
    void Update() override;

    void BackImg_Start();
    void BackImg_Update();
    void BackImg_Clear();
    // The background of a ground code: 0 is the tee, which the caller decides.
    static int BackImg_GetNum(int area);
    void Area_Start();
    void Area_Update();
};
