#pragma once

#include <array>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Rect.h"

namespace _GolfLib {
struct GolfOption;
struct GolfShot;
struct GolfBall;
}  // namespace _GolfLib

class PhysicMaterial;

// The developer tuning panels: editors of the per-club coefficients of the swing analysis
// (fixed launch angles, ball and world ratios, spins), three small information panels and the
// panel of the shot's speeds and the terrain's physics material. Each draws with the
// immediate-mode GUI's standard box and button look at its fixed rectangles. The editors change
// the atomics the sensor worker reads at its next swing; nothing is bounded or saved.
class TuningPanels {
  public:
    using Field = std::atomic<float> _GolfLib::GolfOption::*;

    struct EditorRow {
        std::string_view m_Label;
        int m_Y = 0;
        Field m_Field = nullptr;
    };

    struct Editor {
        std::string_view m_Header;
        Rect m_HeaderRect;
        std::string_view m_Format;
        float m_Step = 0.0f;
        int m_LabelX = 0;
        int m_LessX = 0;
        int m_MoreX = 0;
        std::vector<EditorRow> m_Rows;
    };

    static constexpr float kLabelWidth = 160.0f;
    static constexpr float kButtonWidth = 29.0f;
    static constexpr float kRowHeight = 28.0f;

    // The fixed launch angle, ball ratio, world ratio and spin editors.
    static const Editor& AngleFront();
    static const Editor& BallRatio();
    static const Editor& WorldRatio();
    static const Editor& SpinCheck();

    // The row's text: its label followed by the value in the editor's format.
    static std::string RowText(const Editor& editor, const EditorRow& row,
                               const _GolfLib::GolfOption& option);
    // Draws the header box and one row per club: the label box, "<" and ">"; a press adds the
    // signed step to the club's value.
    static void DrawEditor(const Editor& editor, _GolfLib::GolfOption& option);

    // The shot values the information panels show, read whole while no producer writes
    // (GolfShot::Peek) and kept from the last read otherwise.
    struct ShotView {
        float m_Speed_Angle = 0.0f;
        float m_Speed_Ball = 0.0f;
        bool m_RunApproach = false;
        float m_SpeedEx_Ball = 0.0f;
        float m_SpeedEx_Club = 0.0f;
        float m_SpeedEx_World = 0.0f;
        float m_SpeedEx_Velocity = 0.0f;
    };
    static void ReadShot(_GolfLib::GolfShot& shot, ShotView& view);

    // Other information 1: the fixed-angle switch with its "But" button, and the approach flag.
    static void DrawInfo1(_GolfLib::GolfOption& option, const ShotView& shot);
    // Other information 2: angular speed and ball speed.
    static void DrawInfo2(const ShotView& shot);
    // Other information 3: the play ball's carry; the header alone without a ball.
    static void DrawInfo3(const _GolfLib::GolfBall* ball);

    // One row of the speed and physics panel.
    struct TextRow {
        float m_Y = 0.0f;
        std::string m_Text;
    };
    // The overlay's base block takes the top left of the screen (GUI y 42 to 194, its bold
    // lines running past x 310) and the frame's buttons the top (x 230 to 720, y 10 to 70). The
    // two panels that would reach into them are placed clear: the spin editor 150 pixels
    // lower than its rows' own y, at its own x; the speed panel, whose rows keep their own y,
    // to the right of the frame.
    static constexpr int kSpinEditorDrop = 150;
    static constexpr float kSpeedPanelX = 740.0f;
    static constexpr float kSpeedPanelWidth = 230.0f;
    // The speed rows, the bounce rows with a play ball, then the material rows when there is a
    // material (from y 290, 230 without a ball).
    static std::vector<TextRow> SpeedRows(const ShotView& shot, const _GolfLib::GolfBall* ball,
                                          const PhysicMaterial* material);
    // The shared material of the terrain's mesh collider in the scene, null without one.
    static const PhysicMaterial* TerrainMaterial();
    static void DrawSpeeds(const ShotView& shot, const _GolfLib::GolfBall* ball);
};
