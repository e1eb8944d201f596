/*
 * Edits three match options held in the shared option data: distance unit, shot clock and playing
 * time. The click handlers change only the stored values, and Update turns them into captions each
 * frame. Both clocks step through fixed rings of values, and a shot clock of 0 also switches off
 * the playing time's display and buttons.
 */
#include "gateball/GameSetup_GateBallOption01.h"

#include <algorithm>
#include <iterator>

#include "gateball/GateBallSetupText.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

void SetText(const Handle<Text>& text, std::string value) {
    if (Text* t = text.get()) {
        t->setText(std::move(value));
    }
}

// The value after (or before) `current` in a ring of values; `other` when it is not in it.
template <std::size_t N>
int RingStep(const std::array<int, N>& ring, int current, bool next, int other) {
    // The search is by value, so the ring needs no stored index; the option itself is the
    // position.
    const auto* at = std::find(ring.begin(), ring.end(), current);
    if (at == ring.end()) {
        return other;
    }
    const std::size_t i = static_cast<std::size_t>(std::distance(ring.begin(), at));
    // N is added before 1 is taken away because i is unsigned. At i = 0 in a ring of 8, stepping
    // back gives (0 + 8 - 1) % 8 = 7, the last value.
    return ring[next ? (i + 1) % N : (i + N - 1) % N];
}

}  // namespace

// 0 stands for no limit and is part of the ring: 20 steps on to 30, 30 to 0, and 0 steps back to
// 30. A stored 15 is not in the ring and gives 10 in both directions.
int GameSetup_GateBallOption01::TimeUserStep(int current, bool next) {
    constexpr std::array<int, 8> kRing{0, 10, 12, 14, 16, 18, 20, 30};
    return RingStep(kRing, current, next, 10);
}

// Works like the shot clock with its own ring: 60 steps on to 0, and a stored 45 gives 30.
int GameSetup_GateBallOption01::TimeGameStep(int current, bool next) {
    constexpr std::array<int, 7> kRing{0, 10, 20, 30, 40, 50, 60};
    return RingStep(kRing, current, next, 30);
}

void GameSetup_GateBallOption01::Awake() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    SetText(m_UnitType[0], "");
    SetText(m_UnitType[1], "");
    SetText(m_TimeGame[1], "");
    // These labels are written only here, so they keep the language that was set when the tab
    // awoke; the captions in Update follow a later change.
    SetText(m_TimeUser[0], GateBallSetupText::TimeUser(lang));
    SetText(m_TimeGame[0], GateBallSetupText::TimeGame(lang));
    SetText(m_ButtonCap[0], GateBallSetupText::Prev(lang));
    SetText(m_ButtonCap[1], GateBallSetupText::Start(lang));
}

void GameSetup_GateBallOption01::Update() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    SetText(m_UnitType[0], GateBallSetupText::DistUnit(lang));
    switch (option.m_DistUnit) {
        case 1:
            SetText(m_UnitType[1], GolfLangString::DistUnit_Yard(lang));
            break;
        case 2:
            SetText(m_UnitType[1], GolfLangString::DistUnit_Feet(lang));
            break;
        // Unit 0 and numbers outside the cycle are shown as metres.
        default:
            SetText(m_UnitType[1], GolfLangString::DistUnit_Meter(lang));
            break;
    }
    const int shot = option.m_GateBall_TimeUser;
    SetText(m_TimeUser[1], shot != 0 ? std::to_string(shot) + GateBallSetupText::Second(lang)
                                     : GateBallSetupText::NoTimeLimit(lang));
    // Without a shot clock the playing time cannot be stepped, so its buttons disappear. The
    // stored playing time is left alone and shows again once a shot clock is chosen.
    const bool clocked = shot != 0;
    for (const Handle<GameObject>& button : m_TimeGameBut) {
        if (GameObject* go = button.get()) {
            go->SetActive(clocked);
        }
    }
    const int game = option.m_GateBall_TimeGame;
    // Shot 0 with game 30 reads as no limit, and so does shot 10 with game 0; shot 10 with game 30
    // shows the 30 minutes.
    SetText(m_TimeGame[1], clocked && game != 0
                               ? std::to_string(game) + GateBallSetupText::Minutes(lang)
                               : GateBallSetupText::NoTimeLimit(lang));
}

void GameSetup_GateBallOption01::ButClick_Uint(int step) {
    SoundManager::PlayButton(0);
    int unit = GolfDocment::gOption.m_DistUnit + step;
    // One step past either end lands on the other: 2 + 1 = 3 becomes 0, and 0 - 1 = -1 becomes 2.
    // A longer step is not carried over, so 2 + 3 = 5 also becomes 0.
    if (unit <= -1) {
        unit = 2;
    } else if (unit >= 3) {
        unit = 0;
    }
    GolfDocment::gOption.m_DistUnit = unit;
    GolfDocment::gOption.FileSave();
}

void GameSetup_GateBallOption01::ButClick_TimeUser(int direction) {
    SoundManager::PlayButton(0);
    // A reference, so the result of the step goes straight into the shared option.
    int& clock = GolfDocment::gOption.m_GateBall_TimeUser;
    clock = TimeUserStep(clock, direction == 1);
}

void GameSetup_GateBallOption01::ButClick_TimeGame(int direction) {
    SoundManager::PlayButton(0);
    int& clock = GolfDocment::gOption.m_GateBall_TimeGame;
    clock = TimeGameStep(clock, direction == 1);
}
