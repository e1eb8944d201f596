#pragma once

#include <string>
#include <vector>

#include "model/GolfReturn.h"
#include "platform/core/Rect.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/GUIStyle.h"

class GameObject;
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
