#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "play/GolfFunction_Terrain.h"
#include "play/GridData.h"

class Camera;
class GameObject;
class Texture2D;
class Transform;

namespace _GolfLib {
struct GolfBall;
struct GolfHole;
}  // namespace _GolfLib

// The green-reading grid on the ground ahead of a READY ball: 20 rows by 6 columns of terrain
// samples laid out along the play camera's line of sight, rows and columns 1 m apart, joined by
// thin lines, with a marker sliding down every segment. It is rebuilt on the ball's grid
// request (raised by the ready-up) and shown or hidden by game mode then; the G key and the HUD
// button toggle it, the club dialog shows or hides it, and it hides whenever the ball is not
// READY or the view leaves play.
class GolfProcessorGrid2 : public Component {
  public:
    static constexpr int kRows = 20;
    static constexpr int kColumns = _GolfLib::GridData::kPosCount;
    static constexpr int kSideSegments = kColumns - 1;
    static constexpr int kRowsMax = kRows - 1;      // rows in use beyond row 0
    static constexpr float kCupBeyond = 3.0f;       // m the grid reaches past the cup
    static constexpr float kBallRadius = 0.048f;    // m the samples lie above the ground
    static constexpr float kLineWidth = 0.02f;      // m
    static constexpr float kMarkerScale = 1.5f;     // of the marker templates
    static constexpr float kWaveRestart = 5.0f;     // s between restarts of every marker
    static constexpr float kFlatLength = 0.00001f;  // a direction this short counts as none
    static constexpr Color kLineStartColor{1.0f, 0.0f, 0.0f, 1.0f};  // before the first rebuild
    static constexpr Color kLineEndColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Color kLineColor{0.75f, 0.75f, 0.75f, 0.4f};
    // Drawn unlit and alpha-blended by the backend.
    static constexpr std::string_view kLineShader = "Mobile/Particles/Alpha Blended";
    static constexpr std::string_view kWaveFrontTemplate = "Grid/WaveSide2";
    static constexpr std::string_view kWaveSideTemplate = "Grid/WaveSide1";

    Handle<Camera> m_MainCam;
    bool m_GridShow = false;
    std::array<_GolfLib::GridData, kRows> m_GridData = {};  // row 0 at the ball
    int m_GridLineCount = 0;  // rows in use beyond row 0, at most kRowsMax
    Handle<GameObject> m_LineFront;
    std::array<Handle<GameObject>, kColumns> m_LineFrontList = {};
    Handle<GameObject> m_LineSide;
    std::array<Handle<GameObject>, kRows> m_LineSideList = {};
    std::shared_ptr<Texture2D> m_LineTexture2D;
    float m_WaveTimeCount = 0.0f;  // s since the markers last restarted together
    Handle<GameObject> m_WaveFront;
    std::array<Handle<GameObject>, kColumns> m_WaveFrontList = {};
    Handle<GameObject> m_WaveSide;
    std::array<Handle<GameObject>, kRows> m_WaveSideList = {};
    _GolfFunction::GolfFunction_Terrain m_Terrain;

    void Start() override;
    void Update() override;

    void GridData_Create();
    void LineFront_Create();
    void LineSide_Create();
    void WaveFront_Create();
    void WaveSide_Create();
    void Line_Create() {
        LineFront_Create();
        LineSide_Create();
    }
    void Wave_Create() {
        WaveFront_Create();
        WaveSide_Create();
    }

    void GridData_Setup(const _GolfLib::GolfHole& hole, const _GolfLib::GolfBall& ball);
    void LineFront_Setup();
    void LineSide_Setup();
    void WaveFront_Setup();
    void WaveSide_Setup();
    void Line_Setup() {
        LineFront_Setup();
        LineSide_Setup();
    }
    void Wave_Setup() {
        WaveFront_Setup();
        WaveSide_Setup();
    }

    // Switch both parents of a kind.
    void Line_Active(bool on);
    void Wave_Active(bool on);
    // Shows or hides the whole grid.
    void Grid_Show(bool on);
    void Wave_Update();

  private:
    // The rebuild's visibility by game mode.
    void ModeShow(const _GolfLib::GolfBall& ball);
    // A group object named "List" + two digits under `parent`.
    static GameObject* Group(GameObject* parent, int number);
    void Line_Group(Transform* group, int lines);
    void Wave_Group(Transform* group, int markers, std::string_view path, bool& logged);
    // Sets the markers of one segment and switches it.
    void Wave_Segment(Transform* marker, const Vector3& e1, const Vector3& e2, float yaw,
                      bool shown);
    float CameraYaw() const;
};
