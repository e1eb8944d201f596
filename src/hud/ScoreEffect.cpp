/*
 * Runs the parts of the score banners that need more than a lifetime: the cup particle, the texts
 * the spawner sends and the mini-game digits. Messages arrive by name through OnMessage and fill a
 * text or a stored number. For the digit banner the score is only stored there, and Effect_Frame
 * turns it into digits, so a later message still shows.
 */
#include "hud/ScoreEffect.h"

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

namespace {

constexpr float kCupParticleLife = 3.0f;  // s
constexpr float kScoreSoundAfter = 0.5f;  // s
constexpr int kScoreSoundClip = 4;        // of the event bank

}  // namespace

void ScoreEffectCup::Effect_Init() {
    GameObject* particle = Resources::Instantiate(kParticle);
    m_Object = Handle<GameObject>(particle);
    if (particle == nullptr) {
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Particle_Event(0);
    }
    // Without a selected hole the particle stays where its template puts it.
    if (const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole()) {
        particle->transform()->setPosition(hole->m_HoleCup_Pos);
    }
    // The particle is a separate object, so it needs its own timed destruction.
    Object::Destroy(particle, kCupParticleLife);
}

void ScoreEffect11::OnMessage(const std::string& name, const std::string& argument) {
    if (name == "m_Score") {
        Text::SetText(m_Score, argument);
    }
}

std::string ScoreEffect12::StartCaption() const {
    // Korean shows the English caption.
    return LangCaption("N I C E    P U T !", {"N I C E    P U T !", "ナ イ ス パ ッ ト !",
                                              "NICE PUT！", "尼  斯  推  桿 !"});
}

void ScoreEffect13::OnMessage(const std::string& name, const std::string& argument) {
    if (name == "m_ScoreNum") {
        GateBanner::TakeSlot(argument, m_ScoreNum);
    } else if (name == "m_Sign") {
        // Text that is no whole number leaves -1 here, and the signs then stay as they are.
        int shown = -1;
        GateBanner::TakeSlot(argument, shown);
        if (shown < 0 || shown >= static_cast<int>(m_Sign.size())) {
            return;
        }
        for (int i = 0; i < static_cast<int>(m_Sign.size()); ++i) {
            if (Image* sign = m_Sign[static_cast<std::size_t>(i)].get()) {
                sign->gameObject()->SetActive(i == shown);
            }
        }
    }
}

void ScoreEffect13::Effect_Frame() {
    const int n = m_ScoreNum;
    // Division truncates toward zero, negative scores included.
    Text::SetText(m_Score[2], std::to_string(n % 10));
    // One digit blanks the two upper widgets instead of showing leading zeros. For 105 the widgets
    // read 1, 0, 5; for 42 the hundreds stay empty.
    if (n >= -9 && n <= 9) {
        Text::SetText(m_Score[1], "");
        Text::SetText(m_Score[0], "");
    } else {
        Text::SetText(m_Score[1], std::to_string((n / 10) % 10));
        Text::SetText(m_Score[0], n / 100 != 0 ? std::to_string(n / 100) : "");
    }
    // The flag limits the sound to one play, since the time condition stays true on later frames.
    if (!m_SoundEvent && m_TimeCount > kScoreSoundAfter) {
        m_SoundEvent = true;
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->Effect_Event(kScoreSoundClip);
        }
    }
}
