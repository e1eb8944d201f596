#include "sensor/PopBlueToothDlg1.h"

#include "model/GolfDocment.h"
#include "platform/widgets/Text.h"

using _GolfLib::GolfDocment;

void PopBlueToothDlg1::Update() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool mine = GolfDocment::gOption.BlueTooth_GetPlaySenNum(0, slot) == m_SenerNum;
        Text::SetText(m_ClubIcon[static_cast<std::size_t>(slot)], mine ? "◈" : "  ");
    }
}

void PopBlueToothDlg1::ButClick_Club(int clubSlot) {
    // A failed write is logged by the option file and the popup goes on.
    GolfDocment::gOption.BlueTooth_SetPlaySenNum(0, clubSlot, m_SenerNum);
    GolfDocment::gOption.FileSave();
}
