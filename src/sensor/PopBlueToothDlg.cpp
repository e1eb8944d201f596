/*
 * Draws the marks of the assignment rows and stores the choices made on them. The rows keep no
 * copy of the assignments: each Update reads the options again, so when another row takes a slot,
 * this row's mark goes at its next Update.
 */
#include "model/GolfDocment.h"
#include "platform/widgets/Text.h"
#include "sensor/PopBlueTooth2Sub.h"
#include "sensor/PopBlueToothDlg1.h"
#include "sensor/PopBlueToothDlg2.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfOption;

namespace {

constexpr const char* kMark = "◈";
constexpr const char* kNoMark = "  ";

// Every assignment change goes through here: set, then the whole option file is rewritten
// (a failed write is logged by the writer and the popup goes on).
void SetAndSave(int type, int clubSlot, int sensorNum) {
    GolfOption& option = GolfDocment::gOption;
    option.BlueTooth_SetPlaySenNum(type, clubSlot, sensorNum);
    option.FileSave();
}

}  // namespace

void PopBlueToothDlg1::Update() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool mine = GolfDocment::gOption.BlueTooth_GetPlaySenNum(0, slot) == m_SenerNum;
        Text::SetText(m_ClubIcon[static_cast<std::size_t>(slot)], mine ? kMark : kNoMark);
    }
}

void PopBlueToothDlg1::ButClick_Club(int clubSlot) {
    SetAndSave(0, clubSlot, m_SenerNum);
}

void PopBlueToothDlg2::Update() {
    for (int player = 1; player <= kPlayers; ++player) {
        // Type 0 holds the club-slot assignment, so players count from 1. Only slot 0 is compared,
        // which is enough after ButClick_PlayNum, as it gives all five slots the same sensor.
        const bool mine = GolfDocment::gOption.BlueTooth_GetPlaySenNum(player, 0) == m_SenerNum;
        Text::SetText(m_PlayIcon[static_cast<std::size_t>(player - 1)], mine ? kMark : kNoMark);
    }
}

void PopBlueToothDlg2::ButClick_PlayNum(int player) {
    GolfOption& option = GolfDocment::gOption;
    // All slots are set before the single save, so the file is written once, not five times.
    for (int slot = 0; slot < PopBlueTooth2Sub::kSlots; ++slot) {
        option.BlueTooth_SetPlaySenNum(player, slot, m_SenerNum);
    }
    option.FileSave();
}

void PopBlueTooth2Sub::Assign(int type, int clubSlot) const {
    SetAndSave(type, clubSlot, m_SenNum);
}
