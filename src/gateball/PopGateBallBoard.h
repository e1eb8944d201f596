#pragma once

#include <array>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/IPointerDownHandler.h"

class GameObject;
class Image;
class Text;

namespace _GolfLib {
struct GolfUser;
}  // namespace _GolfLib

// The aiming board, the popup "PopGateBallBoard" loaded for every turn of a court match: a
// minimap of the court with the gates, the balls in play and the current ball's aim (target
// marker and direction arrow), who plays, the teams' scores, the game and shot timers, a help
// text for human players and a banner in computer turns. A human player aims by tapping the
// minimap (which also puts the camera behind the ball and, in a spark turn, lays the sparked
// ball beside the striker's) and closes the board with its button; in a computer turn the board
// shows the planned aim after the first think delay and closes itself after the second.
//
// The controller sits on the board's canvas root, whose scale is the board's own scale.
// Screen values are pixels, origin bottom left. While the board is open the popup flag
// m_Pop_GateBall_Board is raised; only one board is open at a time.
class PopGateBallBoard : public Component, public IPointerDownHandler {
  public:
    static constexpr const char* kScene = "PopGateBallBoard";
    static constexpr float kMapHalfWidth = 353.0f;   // panel units from the centre to a side line
    static constexpr float kMapHalfHeight = 242.0f;  // panel units from the centre to an end line
    static constexpr float kTargetDistance = 10.0f;  // m from the ball to the aim point
    static constexpr float kCameraBack = 3.2f;       // m behind the ball
    static constexpr float kCameraHeight = 1.1f;     // m above the ball and its look point
    static constexpr float kSparkGap = 0.08f;        // m from the striker's ball
    static constexpr float kArrowDeadZone = 4.0f;    // pixels around the arrow a tap ignores
    static constexpr float kHelpShowTime = 0.9f;     // s the help text shows of each cycle
    static constexpr float kHelpCycleTime = 1.0f;
    static constexpr float kBannerShowTime = 0.8f;  // s the computer banner shows of each cycle
    static constexpr float kBannerCycleTime = 1.0f;
    static constexpr Vector3 kStartAreaSmall{282.0f, -254.0f, 0.0f};  // on the picture
    static constexpr Vector3 kStartAreaLarge{296.0f, -254.0f, 0.0f};

    float mScale = 1.0f;  // the board's own horizontal scale
    Handle<GameObject> mMainMesh;
    Vector2 mMainMesh_Scale{1.0f, 1.0f};  // fit factor of the main panel
    Handle<Image> m_MiniMap_ImgData;      // the court picture
    Vector3 m_MiniMap_ImgPos = {};        // screen point of the court's centre
    // Screen corners of the picture: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> m_MiniMap_ImgRect = {};
    Vector2 m_MiniMap_ImgSize = {};
    std::array<Handle<GameObject>, 3> m_MiniMap_GateMesh;
    std::array<Handle<GameObject>, 10> m_MiniMap_BallMesh;
    // Degrees from (0, 0, -1) to the aim at opening, negative toward +x.
    float m_MiniMap_TargetRot = 0.0f;
    Handle<GameObject> m_MiniMap_TargetImg;
    Handle<GameObject> m_MiniMap_TargetDir;  // the direction arrow on the current ball's mark
    Handle<GameObject> m_MiniMap_StartArea;
    Handle<Text> m_PlayInfo;
    std::array<Handle<Text>, 2> m_TeamName;
    std::array<Handle<Text>, 2> m_TeamScore;
    std::array<Handle<Text>, 10> m_TeamUser;
    std::array<Handle<GameObject>, 2> m_TeamAIIcon;
    Handle<GameObject> m_TimeGameMesh;
    Handle<Text> m_TimeGameCap;
    int m_TimeGameShown = -1;  // s the caption shows; -1 while it shows none
    Handle<GameObject> m_TimeUserMesh;
    Handle<Text> m_TimeUserCap;
    Handle<Text> m_Button_ExitCap;
    Handle<GameObject> m_AI_Mesh;
    Handle<Text> m_AI_MsgCap;
    float m_AI_AniTimes = 0.0f;  // s of the banner's blink clock
    Handle<GameObject> m_HelpText_Mesh;
    Handle<Text> m_HelpText_Msg;
    float m_HelpText_AniTimes = 0.0f;  // s of the help text's blink clock
    bool m_Opened = false;             // this board opened and raised the popup flag

    // The opening, or, while another board is open, the removal of this one.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEventData& event) override;

    void ButClick_Exit();
    // Lays the player's sparked ball 0.08 m from the striker's ball toward the aim.
    void SparkBallSetup(_GolfLib::GolfUser& user);
    void AI_EventTaget(_GolfLib::GolfUser& user);
    void AI_EventButton();

    void TimeGame_Update();
    void TimeUser_Update();
    void PlayInfo_Update();
    void HelpText_Update();
    void AI_Update();

    // The screen point of a court point (y ignored).
    Vector3 MiniMap_ChangePos(const Vector3& world) const;
    // The offset of a court point from the picture's position.
    Vector3 MiniMap_ChangeImgPos(const Vector3& world) const;
    // The court point under a screen point, without the scale factors.
    Vector3 MiniMap_ChangeWorldPos(const Vector3& screen) const;
    bool TimeGame_CheckMeshShow() const;
    bool TimeUser_CheckMeshShow() const;
    void TimeGame_Init() {}
    void TimeUser_Init() {}
    void Team_Update() {}

  private:
    void Open();
    void Close();
    // Places the arrow on the ball's mark, turned toward a screen point.
    void TurnArrowToward(int slot, const Vector3& screenTarget);
    // Turns the arrow along a screen direction.
    void TurnArrowAlong(Vector2 direction);
    void CameraBehindBall(const Vector3& shotPos, const Vector3& dir);
};
