#pragma once

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class Text;

// The retake popup (scene "PopMulligan"): Yes raises the one-shot retake request that the
// running ball component consumes at its next ready-up; No only closes.
class PopMulligan : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopMulligan";

    Handle<Text> m_MsgBox;
    Handle<Text> m_ButYes;
    Handle<Text> m_ButNo;

    PopMulligan();

    void Start() override;

    void ButClickYes();
    void ButClickNo();

    // Font size of the question in a language.
    static int MsgFontSize(int langMode);
};
