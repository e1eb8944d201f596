/*
 * Rewrites a text through its word function when the language mode differs from the one last
 * written.
 */
#include "kit/LangCaption.h"

#include <utility>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"

LangCaption* LangCaption::Keep(Text* text, Words words) {
    if (text == nullptr) {
        return nullptr;
    }
    auto* keeper = text->gameObject()->AddComponent<LangCaption>();
    keeper->m_Text = Handle<Text>(text);
    keeper->m_Words = std::move(words);
    // Writes the caption at once, so it needn't wait for the first frame's Update.
    keeper->Update();
    return keeper;
}

void LangCaption::Update() {
    const int lang = _GolfLib::GolfDocment::gPlay.GetLangMode();
    if (lang == m_Shown || !m_Words) {
        return;
    }
    m_Shown = lang;
    Text::SetText(m_Text, m_Words(lang));
}
