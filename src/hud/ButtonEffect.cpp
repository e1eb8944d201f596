/*
 * Builds and animates the short messages that confirm a changed setting. Show replaces any earlier
 * toast of the same name with a fresh instance of the template; Start then centres the box and
 * writes the caption, and Update moves, fades and finally destroys it. The derived classes read
 * their setting from GolfDocment inside Caption, which runs once in Start. A setting changed later
 * therefore needs a new Show before its value is seen.
 */
#include "hud/ButtonEffect.h"

#include <array>
#include <span>
#include <string_view>

#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/os/Screen.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

constexpr float kHold = 0.7f;    // s at the centre
constexpr float kRise = 160.0f;  // px/s after the hold
constexpr float kFade = 3.33f;   // alpha lost per s after the hold
constexpr float kLife = 1.0f;    // s

int Lang() {
    return GolfDocment::gPlay.GetLangMode();
}

// Any value but 0 counts as hit mode on.
bool HitOn() {
    return GolfDocment::gOption.HitMode_GetPlayHit(0, 4) != 0;
}

}  // namespace

void ButtonEffect::Show(const std::string& name, const std::string& path) {
    if (GameObject* old = GameObject::Find(name)) {
        // Deactivated so that a second show in this frame no longer finds it.
        old->SetActive(false);
        Object::Destroy(old);
    }
    if (GameObject* made = Resources::Instantiate(path)) {
        // The name is what the next Show searches for; without it the old toast would stay beside
        // the new one.
        made->setName(name);
    }
}

// The start position is kept in m_MeshPos because Update computes every later position from it. A
// missing mesh or text is skipped, and the toast still runs its time.
void ButtonEffect::Start() {
    m_MeshPos = {Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0.0f};
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->transform()->setLocalPosition(m_MeshPos);
    }
    if (Text* text = m_MsgText.get()) {
        text->setText(Caption());
        if (const int size = FontSize(); size > 0) {
            text->setFontSize(size);
        }
    }
    m_TimeCount = 0.0f;
}

// Position and opacity are computed from the age, not added up frame by frame, so the path does
// not depend on the frame rate. At t = 0.85 the toast is 0.15 s past the hold: it stands 0.15 *
// 160 = 24 px above the centre with an alpha of 1 - 3.33 * 0.15 = 0.50.
void ButtonEffect::Update() {
    m_TimeCount += GolfDocment::gPlay.m_TimeMove;
    const float t = m_TimeCount;
    Vector3 at = m_MeshPos;
    float alpha = 1.0f;
    if (t >= kHold) {
        at = m_MeshPos + Vector3{0.0f, (t - kHold) * kRise, 0.0f};
        alpha = 1.0f - kFade * (t - kHold);
    }
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->transform()->setLocalPosition(at);
    }
    // Background and caption get white with this alpha, which replaces any colour set in the
    // template.
    const Color faded{1.0f, 1.0f, 1.0f, alpha};
    if (Image* back = m_ImgBack.get()) {
        back->setColor(faded);
    }
    if (Text* text = m_MsgText.get()) {
        text->setColor(faded);
    }
    if (t > kLife) {
        Object::Destroy(gameObject());
    }
}

std::string ButtonEffect01::Caption() const {
    const int lang = Lang();
    std::string value;
    // Codes 1 to 3 have their own unit; 0 and any unknown code fall to kilometres per hour.
    switch (GolfDocment::gOption.m_SpeedUnit_Ball) {
        case 1:
            value = GolfLangString::SpeedUnit_MilesPerHour(lang);
            break;
        case 2:
            value = GolfLangString::SpeedUnit_MetersPerSecond(lang);
            break;
        case 3:
            value = GolfLangString::SpeedUnit_FeetPerSecond(lang);
            break;
        default:
            value = GolfLangString::SpeedUnit_KilometresPerHour(lang);
            break;
    }
    return GolfLangString::Select(Lang(), "SPEED UNIT   ",
                                  {"속도 표시   ", "表示速度   ", "显示速度   ", "速度顯示   "}) +
           value;
}

std::string ButtonEffect02::Caption() const {
    // Read once, so that the words for all languages are built from the same value.
    const bool on = HitOn();
    return GolfLangString::Select(Lang(), "HIT MODE   ",
                                  {"타격 모드   ", "", "击球模式   ", "擊球模式   "}) +
           GolfLangString::Select(Lang(), on ? "YES" : "NO",
                                  {on ? "YES" : "NO", on ? "打撃モード" : "非打撃モード",
                                   on ? "是" : "不是", on ? "是" : "不是"});
}

// Both sizes are above 0, so Start always replaces the template's size.
int ButtonEffect02::FontSize() const {
    return Lang() == 2 ? 28 : 30;
}

std::string ButtonEffect03::Caption() const {
    return GolfLangString::Select(
               Lang(), "GREEN SPEED   ",
               {"그린 빠르기   ", "グリーンスピード   ", "绿色速度   ", "綠色速度   "}) +
           std::to_string(GolfDocment::gOption.m_GreenSpeed.load());
}

std::string ButtonEffect04::Caption() const {
    std::string text = GolfLangString::Select(Lang(), "HAND   ",
                                              {"타격 방향   ", "", "打的说明   ", "擊球方向   "});
    // Without a play user the caption ends after the label.
    if (const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser()) {
        const bool right = user->m_Batter_Right.load();
        text += GolfLangString::Select(Lang(), right ? "RIGHT" : "LEFT",
                                       {right ? "RIGHT" : "LEFT", right ? "右利き" : "左利き",
                                        right ? "右" : "左", right ? "右" : "左"});
    }
    return text;
}
