/*
 * Runs a banner from its age alone: each frame adds the clock step, then derives offset and
 * opacity from the total, so uneven frames do not build up error. Start records the rest position
 * and text colours that every later frame builds on. Derived banners alter captions, clock, life
 * and fading through the virtual hooks without touching the timeline.
 */
#include "hud/GateBanner.h"

#include <charconv>
#include <span>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

namespace {

constexpr float kFadeIn = 0.5f;   // s
// The age at which the closing phase begins, not its length; that phase lasts from 1.5 s to 2 s.
constexpr float kFadeOut = 1.5f;  // s
constexpr float kRise = 60.0f;    // px in each moving phase

}  // namespace

void GateBanner::Start() {
    if (GameObject* mesh = m_Mesh.get()) {
        m_MeshPos = mesh->transform()->localPosition();
    }
    SetCaption(StartCaption());
    for (std::size_t i = 0; i < m_Text.size(); ++i) {
        if (const Text* text = m_Text[i].get()) {
            m_TextColor[i] = text->color();
        }
    }
    m_TimeCount = 0.0f;
    // Runs last, so a derived banner can replace the start caption and resize the box with the
    // rest position already stored.
    Banner_Init();
}

float GateBanner::FrameTime() const {
    return Time::unscaledDeltaTime();
}

void GateBanner::SetCaption(const std::string& caption) {
    for (const Handle<Text>& text : m_Text) {
        Text::SetText(text, caption);
    }
}

std::string GateBanner::LangCaption(std::string_view english,
                                    const _GolfLib::GolfLangString::Own<>& own) {
    return _GolfLib::GolfLangString::Select(_GolfLib::GolfDocment::gPlay.GetLangMode(), english,
                                            own);
}

// The number must fill the whole argument: "12" is stored, while "12a", " 3", an empty string or a
// value too large for int leaves the field alone.
void GateBanner::TakeSlot(const std::string& argument, int& field) {
    int value = 0;
    const char* end = argument.data() + argument.size();
    const auto [at, error] = std::from_chars(argument.data(), end, value);
    if (error == std::errc() && at == end && !argument.empty()) {
        field = value;
    }
}

void GateBanner::Update() {
    if (std::string caption; FrameCaption(caption)) {
        SetCaption(caption);
    }
    m_TimeCount += FrameTime();
    const float t = m_TimeCount;
    GameObject* mesh = m_Mesh.get();
    bool fading = false;
    float alpha = 1.0f;
    if (t < kFadeIn) {
        // At 0.25 s this gives 2 * 0.25 * 60 - 60 = -30, half way up, with alpha 0.5.
        m_MeshMove = {0.0f, 2.0f * t * kRise - kRise, 0.0f};
        alpha = 2.0f * t;
        fading = true;
    } else if (t < kFadeOut) {
        m_MeshMove = {};
        // The last fade-in frame usually falls short of alpha 1, so the hold phase sets full
        // opacity itself.
        if (Fades()) {
            if (Image* back = m_ImageBack.get()) {
                back->setColor({1.0f, 1.0f, 1.0f, 1.0f});
            }
            for (std::size_t i = 0; i < m_Text.size(); ++i) {
                if (Text* text = m_Text[i].get()) {
                    const Color c = m_TextColor[i];
                    text->setColor({c.r, c.g, c.b, 1.0f});
                }
            }
        }
    } else if (t < 2.0f) {
        // At 1.75 s the offset is 2 * 0.25 * 60 = 30 and alpha is back to 0.5.
        m_MeshMove = {0.0f, 2.0f * (t - kFadeOut) * kRise, 0.0f};
        alpha = 1.0f - 2.0f * (t - kFadeOut);
        fading = true;
    }
    // A banner whose life is longer than 2 s stays where its last move left it until it is
    // destroyed.
    if (t < 2.0f && mesh != nullptr) {
        mesh->transform()->setLocalPosition(m_MeshPos + m_MeshMove);
    }
    if (fading && Fades()) {
        m_Alpha = alpha;
        if (Image* back = m_ImageBack.get()) {
            back->setColor({1.0f, 1.0f, 1.0f, alpha});
        }
        for (std::size_t i = 0; i < m_Text.size(); ++i) {
            if (Text* text = m_Text[i].get()) {
                // Alpha is put on the stored colour, not on the widget's current one; the
                // template's own alpha is not used.
                const Color c = m_TextColor[i];
                text->setColor({c.r, c.g, c.b, alpha});
            }
        }
    }
    if (t > Life()) {
        Object::Destroy(gameObject());
    }
}
