#pragma once

#include <string>
#include <vector>

#include "devtools/DebugSenCopy.h"
#include "devtools/SideAngleVariants.h"
#include "devtools/TuningPanels.h"
#include "model/GolfReturn.h"
#include "platform/core/Rect.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/GUIStyle.h"

class GameObject;
namespace _GolfLib {
struct GolfOption;
struct GolfUser;
}  // namespace _GolfLib
class Text;

// The developer overlay on the persistent root "MainProcessor": in every edition but FORMAL it
// draws, over every screen, the page keys' buttons ("F9", "F10"), the keyboard shot speed
// buttons ("<<", ">>") and the frame-rate box, and while it is switched on the base block of
// ball, camera, hole and keyboard-shot values and the page of the current page type. In the
// play view the F9 and F10 keys switch the page type and the overlay. In FORMAL it draws
// nothing and reads no key.
//
// Rectangles are GUI pixels from the top left (x, y, width, height). The pages live in topic
// files (MainProcessor_DebugKey_Pages.cpp, MainProcessor_DebugKey_DropLine.cpp); each page
// makes its own GUIStyle and draws without markup.
class MainProcessor_DebugKey : public Component {
  public:
    static constexpr int kRowCount = 20;       // rows of m_List1 and of m_List2
    static constexpr int kKeyTypeMax = 10;     // the F9 key cycles the page type 0..10
    static constexpr int kButtonTypeMax = 11;  // the F9 button cycles 0..11
    static constexpr int kDropLineType = 5;    // the page type that shows the drop-area lines
    static constexpr float kSmoothing = 0.1f;  // share of the new frame time taken each frame

    float m_DeltaTime = 0.0f;                    // s, smoothed real frame time of the play view
    std::vector<Rect> m_List1;                   // base-block rows i: (10, 20 + 22 i, 300, 20)
    std::vector<Rect> m_List2;                   // page rows i: (10, 170 + 22 i, 300, 20)
    std::vector<Handle<GameObject>> m_DropLine;  // drop-area line objects of page type 5
    bool m_DebugShow1 = false;                   // spare switches; no page reads them
    bool m_DebugShow2 = false;
    bool m_DebugShow3 = false;
    bool m_DebugShow4 = false;
    int m_DebugShow4_Type = 0;                      // sub-page of the side-angle laboratory
    std::vector<_GolfLib::GolfReturn> m_FileList1;  // no page reads it
    // The play camera's frame-rate text (handed over by the scene); in the developer edition
    // it shows the frame-rate box's text.
    Handle<Text> m_ShowFPS_Text;

    // The four lists start empty; Awake fills the two row lists.
    MainProcessor_DebugKey() = default;

    void Awake() override;
    void Update() override;
    void OnGUI() override;

    // The page keys, in the play view (F10 switches the overlay, F9 the page type).
    void Debug_Input();
    // The frame: the page and speed buttons and the frame-rate box.
    void Debug_Frame();
    // The frame-rate box's text: 1 / m_DeltaTime in "00" and " FPS" ("Infinity FPS" before
    // the first play frame).
    std::string RateText() const;

    // The base block and the pages by type; pages without their records draw nothing (or
    // their header only).
    void Debug_Base();
    void Debug_TextPlayInfo() {}
    void Debug_Text00() {}
    void Debug_Text01();
    void Debug_Text02();
    void Debug_Text03();
    void Debug_Text04() {}
    void Debug_Text05();
    void Debug_Text07();
    void Debug_Text08();
    void Debug_Text09();
    void Debug_Text10();
    void Debug_Text11();

    // The tuning and analysis pages, page types 12 to 15, reached by F8 (the key in the play
    // view and the frame's "F8" button), which steps 12, 13, 14, 15 and from any other type
    // to 12 (MainProcessor_DebugKey_Tuning.cpp): 12 the coefficient editors and information
    // panels, 13 the speed and physics panel, 14 the side-angle laboratory, 15 the analysis
    // table.
    static constexpr int kTuningTypeFirst = 12;
    static constexpr int kTuningTypeLast = 15;
    void Debug_TuningInput();
    void Debug_TuningFrame();
    void Debug_TuningStep();
    // Draws the page of a type 12 to 15; false for any other type.
    bool Debug_TuningPage();
    // Coefficient editors: fixed launch angle, ball ratio, world ratio, spin.
    void Drow01();
    void Drow02();
    void Drow03();
    void Drow21();
    // Information panels 1 to 3, and the shot speeds with the terrain's physics material.
    void Drow04();
    void Drow05();
    void Drow06();
    void Drow07();
    // Only prepare a text style (sizes 18 and 16).
    void Drow22();
    void Drow23();
    // The side-angle laboratory (MainProcessor_DebugKey_SideLab.cpp): the page button and the
    // page m_DebugShow4_Type at (440, 50).
    void Drow31();
    void Drow31_Sub0(int x, int y, _GolfLib::GolfOption& option, const GUIStyle& style);
    void Drow31_Sub1(int x, int y, const GUIStyle& style);
    void Drow31_Sub2(int x, int y, const GUIStyle& style);
    void Drow31_Sub3(int x, int y, const GUIStyle& style);
    // The formula variants of view types 0 to 12, writing log lines from 7 on.
    void Drow31_Sub1_00(_GolfLib::GolfOption& option, const _GolfLib::GolfQuatData& p);
    void Drow31_Sub1_01(_GolfLib::GolfOption& option, const _GolfLib::GolfQuatData& p);
    void Drow31_Sub1_02(_GolfLib::GolfOption& option, const _GolfLib::GolfQuatData& p);
    void Drow31_Sub1_03(_GolfLib::GolfOption& option, const _GolfLib::GolfQuatData& p);
    void Drow31_Sub1_04(_GolfLib::GolfOption& option, const _GolfLib::GolfQuatData& p);
    void Drow31_Sub1_05(_GolfLib::GolfOption& option, const _GolfLib::GolfQuatData& p,
                        const _GolfLib::GolfUser& user);
    void Drow31_Sub1_06(_GolfLib::GolfOption& option, const _GolfLib::GolfQuatData& p);
    void Drow31_Sub1_07(_GolfLib::GolfOption& option, const _GolfLib::GolfQuatData& p);
    void Drow31_Sub1_08(_GolfLib::GolfOption& option, const _GolfLib::GolfQuatData& p);
    void Drow31_Sub1_09(_GolfLib::GolfOption& option, const _GolfLib::GolfQuatData& p);
    void Drow31_Sub1_10(_GolfLib::GolfOption& option, const _GolfLib::GolfQuatData& p);
    void Drow31_Sub1_11(_GolfLib::GolfOption& option, const _GolfLib::GolfQuatData& p);
    void Drow31_Sub1_12(_GolfLib::GolfOption& option);
    // The analysis table (MainProcessor_DebugKey_Table.cpp).
    void Drow41();

  private:
    SideAngleVariants::Input LabInput(const _GolfLib::GolfOption& option,
                                      const _GolfLib::GolfQuatData& p,
                                      bool batterRight = true) const;
    // Reads whether the last shot came from the sensor (answered) and in ball-hit mode.
    bool ReadLabShot();
    TuningPanels::ShotView m_TuningShot;  // the shot fields last read whole
    GUIStyle m_TuningStyle;               // the style Drow22 and Drow23 prepare
    DebugSenCopy m_LabCopy;               // the laboratory's copy of the ring in this pass
    bool m_LabShotSensor = false;         // the last shot came from the sensor
    bool m_LabShotHit = false;            // and was made in ball-hit mode

  public:
    // Rebuilds the drop-area lines of the hole in play in the scene in play: the old line
    // objects are destroyed, one yellow open line 0.1 m wide per drop area made.
    void DropLine_CreateObject();
    // Shows or hides every drop-area line still there.
    void DropLine_SetActive(bool active);

    // A page's text style: size, weight, alignment and colour, drawn without markup.
    static GUIStyle PageStyle(int size, FontStyle weight, TextAnchor alignment, Color color);
    // A row: a blank box over `rect` and the label at `label` in `style`.
    static void Row(const Rect& rect, const Rect& label, const std::string& text,
                    const GUIStyle& style);

  private:
    // The page of the current type.
    void DrawPage();
};
