/*
 * Moves a highlight over the club buttons and gives the picked club to the current player's ball.
 * The shared state is m_ClubKeyNum, a club code and not an index: Start takes it from the ball,
 * the key messages move it through Move, and Update places the highlight from it. A direct pick
 * and a key confirmation both end in ButClick_ClubNum.
 */
#include "ui/PopClubSelect.h"

#include <algorithm>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;

namespace {

constexpr UiPopup::LangTable kTitle{"Club selection", "클럽 선택", "クラブ選択", "球杆选择",
                                    "Club selection"};
// Must stay equal to the last code in kClubOrder, as Move leaves the last place out of the ring
// when the putter is not offered.
constexpr int kPutter = 51;

}  // namespace

PopClubSelect::PopClubSelect() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_ClubSelect) {}

void PopClubSelect::Start() {
    RaiseFlag();
    Text::SetText(m_Title, LangText(GolfDocment::gPlay.GetLangMode(), kTitle));
    if (GameObject* putter = m_ClubPutter.get()) {
        putter->SetActive(PutterShown());
    }
    // Without a current player the code stays as it was, initially 0, which matches no button; the
    // highlight then keeps its place and the move keys do nothing.
    if (const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser()) {
        m_ClubKeyNum = user->GetBallData().GetClub();
    }
}

void PopClubSelect::Update() {
    Handle<GameObject>* button = ClubButton(m_ClubKeyNum);
    GameObject* mark = m_ClubKeyMesh.get();
    // Three things can be missing: a button for this code, the object behind its handle, and the
    // highlight itself.
    if (button != nullptr && button->get() != nullptr && mark != nullptr) {
        mark->transform()->setPosition((*button)->transform()->position());
    }
}

void PopClubSelect::OnMessage(const std::string& name, const std::string& /*argument*/) {
    if (name == "SenButKey_MovePrev") {
        SenButKey_MovePrev();
    } else if (name == "SenButKey_MoveNext") {
        SenButKey_MoveNext();
    } else if (name == "SenButKey_MoveSlect") {
        SenButKey_MoveSlect();
    }
}

bool PopClubSelect::PutterShown() {
    switch (GolfDocment::gPlay.m_GameMode.load()) {
        case _GAME_MODE::GAME_STROKE:
        case _GAME_MODE::STROKE_PUTTING:
        case _GAME_MODE::STROKE_APPROACH:
        case _GAME_MODE::GAME_LONG:
            return true;
        default:
            return false;
    }
}

Handle<GameObject>* PopClubSelect::ClubButton(int club) {
    // Must list the buttons in kClubOrder's order, since the index found there is used here: code
    // 23 is at index 3 and gives m_ClubIron3. The array holds addresses of members, so the
    // returned pointer outlives it.
    const std::array<Handle<GameObject>*, kClubCount> buttons{
        &m_ClubDriver, &m_ClubWood3,  &m_ClubWood5,  &m_ClubIron3, &m_ClubIron4,
        &m_ClubIron5,  &m_ClubIron6,  &m_ClubIron7,  &m_ClubIron8, &m_ClubIron9,
        &m_ClubWedgeP, &m_ClubWedgeA, &m_ClubWedgeS, &m_ClubPutter};
    const auto* at = std::find(kClubOrder.begin(), kClubOrder.end(), club);
    return at != kClubOrder.end() ? buttons[at - kClubOrder.begin()] : nullptr;
}

void PopClubSelect::Move(int direction) {
    // Handled before the ring, so the keys can leave the putter even in a mode that does not offer
    // it: next goes to code 1, previous to index 12, code 43.
    if (m_ClubKeyNum == kPutter) {
        m_ClubKeyNum = direction > 0 ? kClubOrder.front() : kClubOrder[kClubCount - 2];
        return;
    }
    // The putter takes part in the ring only where it is offered.
    const int count = PutterShown() ? kClubCount : kClubCount - 1;
    const auto* end = kClubOrder.begin() + count;
    const auto* at = std::find(kClubOrder.begin(), end, m_ClubKeyNum);
    if (at == end) {
        return;
    }
    const int index = static_cast<int>(at - kClubOrder.begin());
    // Adding count keeps the left side from going negative. Without the putter count is 13, so
    // previous from index 0 gives 12 % 13 = 12, code 43, and next from 12 gives 26 % 13 = 0, code
    // 1.
    m_ClubKeyNum = kClubOrder[(index + direction + count) % count];
}

void PopClubSelect::SenButKey_MovePrev() {
    Move(-1);
}

void PopClubSelect::SenButKey_MoveNext() {
    Move(1);
}

void PopClubSelect::SenButKey_MoveSlect() {
    ButClick_ClubNum(m_ClubKeyNum);
}

void PopClubSelect::ButClick_ClubNum(int club) {
    SoundManager::PlayButton(0);
    _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // Without a current player no ball changes; the popup closes, as it has no other way out.
    if (user == nullptr) {
        ClosePopup(false);
        return;
    }
    _GolfLib::GolfBall& ball = user->GetBallData();
    ball.m_Event_Ready = true;
    ball.SetClub(club);
    ball.m_ClubChoice = true;
    // Only the putter raises the two grid flags; picking another club leaves them as they are.
    if (club == kPutter) {
        GolfDocment::gPlay.m_GridEx_Event = true;
        GolfDocment::gPlay.m_GridEx_Show = true;
    }
    ClosePopup(false);
}
