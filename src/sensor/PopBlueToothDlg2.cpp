/*
 * Marks the players assigned to this row's sensor by re-reading the shared options on each update,
 * so a click needs no redraw of its own.
 */
#include "sensor/PopBlueToothDlg2.h"

#include "model/GolfDocment.h"
#include "platform/widgets/Text.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfOption;

void PopBlueToothDlg2::Update() {
    for (int player = 1; player <= kPlayers; ++player) {
        // Slot 0 can stand for the player because ButClick_PlayNum writes the same sensor to every
        // club slot.
        const bool mine = GolfDocment::gOption.BlueTooth_GetPlaySenNum(player, 0) == m_SenerNum;
        Text::SetText(m_PlayIcon[static_cast<std::size_t>(player - 1)], mine ? "◈" : "  ");
    }
}

void PopBlueToothDlg2::ButClick_PlayNum(int player) {
    GolfOption& option = GolfDocment::gOption;
    for (int slot = 0; slot < GolfOption::kClubSlots; ++slot) {
        option.BlueTooth_SetPlaySenNum(player, slot, m_SenerNum);
    }
    option.FileSave();
}
