/*
 * Fills one row of the team card at start from the record of its slot.
 */
#include "ui/PopScoreCardUser3.h"

#include <cstddef>
#include <string>

#include "model/GolfDocment.h"
#include "platform/widgets/Text.h"

using _GolfLib::GolfDocment;

void PopScoreCardUser3::Start() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(m_UserSlot);
    if (user == nullptr) {
        return;
    }
    Text::SetText(m_UserName, std::to_string(m_UserSlot + 1));
    // The score table must not have more entries than m_UserScore, as i indexes both.
    for (std::size_t i = 0; i < user->m_GateBall_ScoreTable.size(); ++i) {
        Text::SetText(m_UserScore[i], user->m_GateBall_ScoreTable[i] != 0 ? "V" : " ");
    }
    Text::SetText(m_UserScore[4], std::to_string(user->m_GateBall_ScoreTotal));
}
