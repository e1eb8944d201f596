/*
 * Lets the player tilt the putting green in steps along two axes. The click handlers change just
 * the two step numbers in gOption; LieAngle_Update, run every frame, derives both the angles and
 * the five marks from them. The panel flag in gViewDlg is up from Start to OnDestroy, and closing
 * sends the practice its message before the scene is unloaded.
 */
#include "hud/GameOption_PuttingPractice.h"

#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "golf/GamePlay_PuttingPractice.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

void SetShown(const Handle<Image>& image, bool on) {
    if (Image* i = image.get()) {
        i->gameObject()->SetActive(on);
    }
}

}  // namespace

void GameOption_PuttingPractice::Start() {
    // GamePlay_ClubAnalysis reads this flag and closes its dialog while it is set.
    GolfDocment::gViewDlg.m_PopOpiton_Putting = true;
    Title_Init();
    Button_Init();
}

void GameOption_PuttingPractice::OnDestroy() {
    GolfDocment::gViewDlg.m_PopOpiton_Putting = false;
}

void GameOption_PuttingPractice::Title_Init() {
    constexpr std::array<std::string_view, 4> own = {"SETTING", "グリーン設定", "设置", "SETTING"};
    Text::SetText(m_Title, GolfLangString::Select(GolfDocment::gPlay.GetLangMode(), "SETTING",
                                                  std::span<const std::string_view>(own)));
}

void GameOption_PuttingPractice::Button_Init() {
    Text::SetText(m_Button_Exit,
                  GolfLangString::But_OkCancel(GolfDocment::gPlay.GetLangMode(), true));
}

float GameOption_PuttingPractice::StepAngle(int step) {
    switch (step) {
        case -3:
            return -4.0f;
        case -2:
            return -2.5f;
        case -1:
            return -1.0f;
        case 1:
            return 1.0f;
        case 2:
            return 2.5f;
        case 3:
            return 4.0f;
        default:
            return 0.0f;
    }
}

// Never returns 0; LieAngle_ButClick_Center is the way back to flat. A press against the current
// direction jumps straight to the first step of the other one: from -2, nNum 1 gives 1, not -1.
// From 3 it wraps to 1.
int GameOption_PuttingPractice::NextStep(int step, int nNum) {
    if (nNum == 1) {
        return step < 0 || step >= 3 ? 1 : step + 1;
    }
    return step > 0 || step <= -3 ? -1 : step - 1;
}

void GameOption_PuttingPractice::LieAngle_Update() {
    auto& option = GolfDocment::gOption;
    option.m_PuttingPractice_LieAngle_UpDown = StepAngle(option.m_PuttingPractice_LieType1);
    option.m_PuttingPractice_LieAngle_RightLeft = StepAngle(option.m_PuttingPractice_LieType2);
    const int upDown = option.m_PuttingPractice_LieType1;
    const int rightLeft = option.m_PuttingPractice_LieType2;
    // With upDown 2 and rightLeft -1 the angles are 2.5 and -1, slots 0 and 1 light up with
    // captions 2 and 1, and the rest stay plain. Slot 2 needs both steps at 0.
    const std::array<bool, 5> lit = {upDown > 0, rightLeft < 0, upDown == 0 && rightLeft == 0,
                                     rightLeft > 0, upDown < 0};
    const std::array<int, 5> step = {upDown, rightLeft, 0, rightLeft, upDown};
    for (std::size_t i = 0; i < lit.size(); ++i) {
        SetShown(m_LieAngle_Img1[i], !lit[i]);
        SetShown(m_LieAngle_Img2[i], lit[i]);
        // The sign is dropped because the slot already tells the direction. A blank replaces the
        // old number on unlit slots and on the flat mark.
        Text::SetText(m_LieAngle_Cap[i],
                      lit[i] && i != 2 ? std::to_string(std::abs(step[i])) : std::string(" "));
    }
}

void GameOption_PuttingPractice::LieAngle_ButClick_UpDown(int nNum) {
    SoundManager::PlayButton(0);
    auto& type = GolfDocment::gOption.m_PuttingPractice_LieType1;
    type = NextStep(type, nNum);
}

void GameOption_PuttingPractice::LieAngle_ButClick_RightLeft(int nNum) {
    SoundManager::PlayButton(0);
    auto& type = GolfDocment::gOption.m_PuttingPractice_LieType2;
    type = NextStep(type, nNum);
}

void GameOption_PuttingPractice::LieAngle_ButClick_Center() {
    SoundManager::PlayButton(0);
    GolfDocment::gOption.m_PuttingPractice_LieType1 = 0;
    GolfDocment::gOption.m_PuttingPractice_LieType2 = 0;
}

void GameOption_PuttingPractice::ButClick_Close() {
    SoundManager::PlayButton(0);
    // The practice lays its green, cup and ball again for the chosen lie.
    if (GameObject* practice = GameObject::Find(kPracticeObject)) {
        if (auto* scene = practice->GetComponent<GamePlay_PuttingPractice>()) {
            scene->MessageEvent_Update(100);
        }
    }
    Object::Destroy(gameObject());
    SceneManager::UnloadScene(kSceneName);
}
