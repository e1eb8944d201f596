/*
 * Lists the registered sensors without gaps, reading names from the sensor slots and versions from
 * the sensor link. All rows are hidden and blanked first, so rows without a sensor stay out of
 * sight.
 */
#include "ui/OptionMain_BlueTooth.h"

#include <optional>
#include <string>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "sensor/BT_ManagerScript.h"

using _GolfLib::GolfDocment;

void OptionMain_BlueTooth::Start() {
    for (int i = 0; i < kRows; ++i) {
        if (GameObject* row = m_ListObj[i].get()) {
            row->SetActive(false);
        }
        Text::SetText(m_ListCap[i], "");
        Text::SetText(m_ListVer[i], "");
    }
    const BT_ManagerScript* link = GolfDocment::m_SenMgr.get();
    // The row advances only for a filled slot, apart from the slot counter. Sensors in slots 1 and
    // 3 therefore land in rows 0 and 1.
    int row = 0;
    for (int slot = 0; slot < kRows; ++slot) {
        const _GolfLib::GolfReturn* sensor =
            GolfDocment::m_SenInfo.BlueTooth_SensorList_GetSlot(slot);
        if (sensor == nullptr) {
            continue;
        }
        if (GameObject* object = m_ListObj[row].get()) {
            object->SetActive(true);
        }
        Text::SetText(m_ListCap[row], sensor->m_Str1.value_or(""));
        std::optional<std::string> version;
        if (link != nullptr && sensor->m_Str2) {
            version = link->GetDeviceVersion(*sensor->m_Str2);
        }
        Text::SetText(m_ListVer[row], version.value_or(""));
        ++row;
    }
}
