/*
 * Shows the stored green speed as a whole number; a tap steps it, wraps it below kWrapAt and saves
 * the options.
 */
#include "hud/GameModeDlg_GreenSpeed.h"

#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

void GameModeDlg_GreenSpeed::Start() {
    ImageChange(GolfDocment::gOption.m_GreenSpeed.load());
}

void GameModeDlg_GreenSpeed::ImageChange(int value) {
    Text::SetText(m_Text, FormatNumber(value, "0"));
}

void GameModeDlg_GreenSpeed::ButCllick() {
    SoundManager::PlayButton(0);
    auto& option = GolfDocment::gOption;
    int next = option.m_GreenSpeed.load() + 1;
    // A stored value of 5 or more (set elsewhere) starts over at 1 too.
    if (next >= kWrapAt) {
        next = 1;
    }
    ImageChange(next);
    // Stored before FileSave, so that the options being saved already hold the new speed.
    option.m_GreenSpeed = next;
    option.FileSave();
}
