#pragma once

#include "platform/core/Vector2.h"
#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class GameObject;
class Text;

// The referee's result list (scene "PopResult1"): the lines of the gateball play log as they
// stand when the popup starts, in a box fitted to the text's height, closed by OK.
class PopResult1 : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopResult1";
    static constexpr float kBoxMargin = 76.0f + 20.0f;  // box height over the text's height
    static constexpr float kTextDrop = 10.0f;           // text below the box's middle

    Handle<GameObject> m_Mesh;     // the box behind the text; carries a RectTransform
    Handle<GameObject> m_MsgMesh;  // the text's object; carries a RectTransform
    Handle<Text> m_MsgCap;
    Vector2 m_MsgSize{};           // the text's preferred width and height, interface units
    Handle<GameObject> m_ButMesh;  // the OK button; nothing touches it
    Handle<Text> m_ButCap;

    PopResult1();

    void Start() override;

    // Appends every log line to the text, a line break after each but the last.
    void MsgLine_OnData();
    // Takes the text's preferred size and fits the text object's height to it.
    void MsgLine_ReSize();
    // Fits the box's height to the text's height plus kBoxMargin.
    void MeshBox_ReSize();
    // Places the text object in the box by the two heights.
    void MsgLine_RePos();
    void Button_Init();
    void ButClick_Ok();
};
