/*
 * Lists the gateball results in a box whose height follows the text. Start works as a chain in
 * which each step uses the one before: the text is filled, then measured, then the box is sized
 * from the measurement, and last the text is placed from both heights. Changing that order would
 * use stale sizes.
 */
#include "ui/PopResult1.h"

#include <cstddef>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using _GolfLib::GolfDocment;

namespace {

// Returns null for a dead handle as well as for a missing component, so callers need a single
// check.
RectTransform* RectOf(const Handle<GameObject>& object) {
    GameObject* o = object.get();
    return o != nullptr ? o->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

PopResult1::PopResult1() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_Result1) {}

void PopResult1::Start() {
    MsgLine_OnData();
    MsgLine_ReSize();
    MeshBox_ReSize();
    MsgLine_RePos();
    Button_Init();
    RaiseFlag();
}

void PopResult1::MsgLine_OnData() {
    Text* cap = m_MsgCap.get();
    if (cap == nullptr) {
        return;
    }
    const auto& lines = GolfDocment::gPlay.m_GateBall_Result.m_List;
    // Starts from the text the widget already has, so a second call would add the whole list
    // again. Lines A, B and C are added as A, break, B, break, C; an empty list adds nothing.
    std::string text = cap->text();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i].m_String;
        if (i + 1 < lines.size()) {
            text += "\n";
        }
    }
    cap->setText(std::move(text));
}

void PopResult1::MsgLine_ReSize() {
    const Text* cap = m_MsgCap.get();
    if (cap == nullptr) {
        return;
    }
    // Stored before the text object is looked up, so MeshBox_ReSize can still fit the box when
    // that object is missing.
    m_MsgSize = Vector2(cap->preferredWidth(), cap->preferredHeight());
    if (RectTransform* rect = RectOf(m_MsgMesh)) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, m_MsgSize.y);
    }
}

void PopResult1::MeshBox_ReSize() {
    if (RectTransform* rect = RectOf(m_Mesh)) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, m_MsgSize.y + kBoxMargin);
    }
}

void PopResult1::MsgLine_RePos() {
    RectTransform* box = RectOf(m_Mesh);
    RectTransform* text = RectOf(m_MsgMesh);
    if (box == nullptr || text == nullptr) {
        return;
    }
    // With a text 200 high the box is 200 + 96 = 296, so y = (296 - 200) / 2 - 10 = 38. Once both
    // heights are fitted the text height cancels out, and y is 38 for any number of lines.
    const float y = (box->rect().height - text->rect().height) / 2.0f - kTextDrop;
    text->transform()->setLocalPosition(Vector3(0.0f, y, 0.0f));
}

void PopResult1::Button_Init() {
    Text::SetText(m_ButCap,
                  _GolfLib::GolfLangString::But_OkCancel(GolfDocment::gPlay.GetLangMode(), true));
}

void PopResult1::ButClick_Ok() {
    ClosePopup();
}
