/*
 * Setup stores the two records of a row and colours its texts once; Update then rewrites the texts
 * every frame, so score changes show without a notification. Until both records are set, Update
 * leaves the row alone.
 */
#include "golf/GamePlay_MiniUser1.h"

#include <string>

#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;

void GamePlay_MiniUser1::Setup(const _GolfLib::GolfHole* hole, const _GolfLib::GolfUser* user) {
    m_Hole = hole;
    m_User = user;
    if (user == nullptr) {
        return;
    }
    const Color color = _GolfLib::GolfUtil::PlayerNameColor(user->GetSlot());
    for (const Handle<Text>* text : {&m_User_Name, &m_User_Shot, &m_User_Score}) {
        if (Text* t = text->get()) {
            t->setColor(color);
        }
    }
}

void GamePlay_MiniUser1::Update() {
    if (m_Hole == nullptr || m_User == nullptr) {
        return;
    }
    Text::SetText(m_User_Name, m_User->LogIn_NickName);
    Text::SetText(m_User_Shot, std::to_string(m_User->m_MiniGame_ScoreCount) + " / " +
                                   std::to_string(GolfDocment::gOption.m_MiniGame_ShotCount));
    Text::SetText(m_User_Score, std::to_string(m_User->MiniGame_ScoreTotal()));
    GameObject* back = m_BackImg[0].get();
    // The pointers are compared, so the row must hold the user record itself and not a copy.
    if (m_User == GolfDocment::gUser.UserData_GetPlayUser()) {
        m_BackAni_TimeCount += Time::unscaledDeltaTime();
        m_BackAni_Show = m_BackAni_TimeCount < kBlinkOn;
        if (m_BackAni_TimeCount > kBlinkPeriod) {
            // Taking off the period keeps the overshoot: 1.02 becomes 0.02 and the rhythm does not
            // drift.
            m_BackAni_TimeCount -= kBlinkPeriod;
        }
    } else {
        m_BackAni_Show = false;
        // The next turn thus opens with the lit half of the blink.
        m_BackAni_TimeCount = 0.0f;
    }
    if (back != nullptr) {
        back->SetActive(m_BackAni_Show);
    }
}
