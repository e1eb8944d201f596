#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Color32.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class GameObject;
class Image;
class RawImage;
class RectTransform;
class Slider;
class Text;
class Texture2D;

// The swing replay popup: plays the replay window of the last swing from the frame ring,
// holding its first and last frames, and draws guide lines over the picture. Opened
// automatically after the balls stop (no controls, plays once, closes itself) or by the
// practice screen's replay button (loops, with play/stop, frame steps, slider, speed, mirror
// and line-type buttons and draggable guide handles). Positions are screen pixels.
class PopVideo1 : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopVideo1";
    static constexpr const char* kMainInterfaceName = "GAMEPLAY_GATEBALLPRACTICE1";
    static constexpr const char* kClubAnalysisName = "GAMEPLAY_CLUB_ANALYSIS";
    static constexpr float kHoldTime = 1.2f;          // s, first and last frame shown at least this
    static constexpr float kFrameTime = 0.06f;        // s, every other frame
    static constexpr float kAreaHalfWidth = 368.0f;   // px, guide area about the overlay centre
    static constexpr float kAreaHalfHeight = 270.0f;  // px
    static constexpr float kGrabRange = 30.0f;        // px, a press this near takes a handle
    static constexpr float kRedrawMove = 5.0f;        // px from the grab point before lines move
    static constexpr float kLineThickness = 5.0f;     // px
    static constexpr float kMarkShowTime = 2.0f;      // s marks stay opaque after a touch
    static constexpr float kMarkFadeEnd = 4.0f;       // s by which they have faded out

    PopVideo1() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_Video1) {}

    bool m_PlayState = true;     // playing, else stopped
    int m_Video_StartNum = 0;    // ring index of the window's first frame
    int m_Video_FrameNum = 0;    // current frame, 0 .. m_Video_FrameMax
    int m_Video_FrameMax = 0;    // last frame number
    float m_Video_Times = 0.0f;  // s the current frame has been shown
    // 0 the picture, 1 the grid overlay, 2 the overlay frame (its position is the centre C).
    std::array<Handle<GameObject>, 3> m_View_Mesh;
    // 0 the picture, 2 the overlay colour buffer's image.
    std::array<Handle<RawImage>, 3> m_View_Image;
    std::array<Handle<GameObject>, 5> m_ButtonRight;  // Exit, None, Grid, Triangle, Box
    std::array<Handle<Text>, 5> m_ButtonRightCap;
    std::array<Handle<GameObject>, 6> m_ButtonLeft;  // speed, play/stop, four frame steps
    std::array<Handle<Text>, 6> m_ButtonLeftCap;     // 0 speed, 1 play/stop
    Handle<Slider> m_Button_Slider;
    Handle<GameObject> m_MainInterface;  // the practice screen, hidden while the popup is up

    // Handle groups: 0 right-handed triangle, 1 left-handed triangle, 2 box; group 2's position
    // is where the stored handle offsets start.
    std::array<Handle<GameObject>, 3> m_LineDraw_Mesh;
    std::array<Handle<GameObject>, 3> m_LineDraw_Control1;  // right-handed P0, P1, P2
    std::array<Handle<GameObject>, 3> m_LineDraw_Control2;  // left-handed P0, P1, P2
    std::array<Handle<GameObject>, 2> m_LineDraw_Control3;  // box H0, H1
    std::array<Handle<Image>, 3> m_LineDraw_Image1;         // marks of the handles above
    std::array<Handle<Image>, 3> m_LineDraw_Image2;
    std::array<Handle<Image>, 2> m_LineDraw_Image3;
    // Triangle lines through P0-P1, P0-P2, P1-P2.
    std::array<Handle<GameObject>, 3> m_LineDraw_Object1;
    // Box lines: horizontal through H0, H1; vertical through H0, H1.
    std::array<Handle<GameObject>, 4> m_LineDraw_Object2;
    std::vector<Color32> m_LineDraw_Color;  // clear colours the size of picture image 2
    bool m_LineDraw_Down = false;           // the pointer was already down last frame
    float m_LineDraw_Times = 0.0f;  // s since a handle was touched or the pointer left the area
    Handle<GameObject> m_LineDraw_SelMesh;  // the handle being dragged
    Vector3 m_LineDraw_SelPos{};            // where it was when grabbed

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ViewVideo_Init();
    void ViewVideo_Update();
    void ViewVideo_ChageImage(int slot);
    void ViewGrid_Init();
    void ViewGrid_Update() {}
    void ViewLine_Init();
    void ViewLine_Update() {}
    void ButtonRight_Init();
    void ButtonRight_Update() {}
    void ButtonLeft_Init();
    void ButtonLeft_Update();
    void ButtonSlider_Init();
    void ButtonSlider_Update() {}

    void ButClick_Exit();
    void ButClick_Play();
    void ButClick_FrameMove(int step);
    void ButClick_SliderChange();
    void ButClick_PlaySpeed();
    void ButClick_RotionX();
    void ButClick_RotionY();

    void LineDraw_Init();
    void LineDraw_Update(float t);
    void LineDraw_LineTriangle2(bool right);
    void LineDraw_LineBox2();
    // Where the ray from p1 through p2 leaves the rectangle of the four corners.
    static Vector3 LineDraw_CheckBoxPos2(const std::array<Vector3, 4>& rect, const Vector3& p1,
                                         const Vector3& p2);
    static bool LineDraw_CheckRectPos(const Vector3& object, const Vector3& pointer,
                                      float halfWidth, float halfHeight);
    void LineDraw_CreateColor(const Texture2D* texture);
    void ButClick_LineTypeNo();
    void ButClick_LineTypeGrid();
    void ButClick_LineTypeConcave();
    void ButClick_LineTypeBox();
    // The guide handles' offsets from the overlay centre into the options, saved.
    void LineDraw_SaveOffsets();

    // The picture's texture (made at the ring entries' size); none before a frame was shown.
    const std::shared_ptr<Texture2D>& PictureTexture() const { return m_Picture; }

  private:
    static float LineDraw_CheckBoxPos2_Right(const std::array<Vector3, 4>& rect);
    static float LineDraw_CheckBoxPos2_Left(const std::array<Vector3, 4>& rect);
    static float LineDraw_CheckBoxPos2_Dwon(const std::array<Vector3, 4>& rect);
    static float LineDraw_CheckBoxPos2_Top(const std::array<Vector3, 4>& rect);

    static bool Auto();
    static void Show(const Handle<GameObject>& object, bool shown);
    void GoToFrame(int frame);
    void ApplyMirror();
    void SetLeftStepsShown(bool shown);
    Vector3 Centre() const;
    void LineDraw_EndDrag();
    void LineDraw_MarksAlpha(int set, float alpha);  // set 0 triangles, 1 box, 2 all
    void LineDraw_Drag(std::span<const Handle<GameObject>> handles, float t, bool box);
    void LineDraw_ShowLines(bool triangle, bool box);

    std::shared_ptr<Texture2D> m_Picture;
};
