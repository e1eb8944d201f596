/*
 * Fills the banner with the gateball result log and fits the box to it. Both steps run once, from
 * Banner_Init, so lines added to the log later do not appear in a banner already started.
 */
#include "hud/GateResult01.h"

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

using _GolfLib::GolfDocment;

float GateResult01::FrameTime() const {
    return GolfDocment::gPlay.m_TimeMove;
}

void GateResult01::Banner_Init() {
    Msg_OnData();
    // Must follow Msg_OnData, because the height is measured from the text now in the widget.
    Msg_ReSize();
}

void GateResult01::Msg_OnData() {
    std::string message;
    const auto& lines = GolfDocment::gPlay.m_GateBall_Result.m_List;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        message += lines[i].m_String;
        // No line feed after the last line, which would leave an empty row in the measured height.
        if (i + 1 < lines.size()) {
            message += "\n";
        }
    }
    SetCaption(message);
}

void GateResult01::Msg_ReSize() {
    GameObject* mesh = m_Mesh.get();
    const Text* text = m_Text[1].get() != nullptr ? m_Text[1].get() : m_Text[0].get();
    if (mesh == nullptr || text == nullptr) {
        return;
    }
    RectTransform* box = RectTransform::Of(mesh);
    box->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, text->preferredHeight() + 20.0f);
}
