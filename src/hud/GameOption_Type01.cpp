/*
 * Drives a sliding panel that edits the distance unit and the target distance. The unit is written
 * to gOption and saved at each click, while the distance lives in the slider until Button_Exit
 * stores it. A tap on exit just starts the slide out; when that ends, Ani_Update calls
 * Button_Exit, which informs the practice and unloads the scene. While m_AniUse is set the click
 * handlers return at once, so a slide can't be disturbed.
 */
#include "hud/GameOption_Type01.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "gateball/GamePlay_GateBallPractice1.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/os/Screen.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

constexpr float kSlide = 0.5f;  // s each way
constexpr int kFeet = 2;

int Lang() {
    return GolfDocment::gPlay.GetLangMode();
}

// Metres and yards share one range. The feet limits match the metre ones cut to whole feet: 2 m is
// 6.56 ft and 12 m is 39.37 ft.
void SetRange(Slider& slider, int unit) {
    slider.setMinValue(unit == kFeet ? 6.0f : 2.0f);
    slider.setMaxValue(unit == kFeet ? 39.0f : 12.0f);
}

int Whole(float value) {
    return static_cast<int>(std::trunc(value));
}

}  // namespace

void GameOption_Type01::Start() {
    // Goes first: it clears m_AniUse and hides the mesh, and the lines below set both again for
    // the slide in.
    Ani_Init();
    Unit_Init();
    Distance_Init();
    Button_Init();
    m_AniTimes = 0.0f;
    m_AniUse = true;
    m_AniCome = true;
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(true);
    }
    GolfDocment::gViewDlg.m_PopOpiton_Type01 = true;
}

void GameOption_Type01::OnDestroy() {
    GolfDocment::gViewDlg.m_PopOpiton_Type01 = false;
}

void GameOption_Type01::Update() {
    Ani_Update(GolfDocment::gPlay.m_TimeMove);
    Unit_Update();
    Distance_Update();
}

void GameOption_Type01::Ani_Init() {
    GameObject* mesh = m_Mesh.get();
    if (mesh != nullptr) {
        // The rest place is read from the mesh, so this must run before a slide has moved it. With
        // a screen 1080 px wide and rest at x 0, both ends lie at x -1080.
        m_AniPos[0] = mesh->transform()->localPosition();
    }
    const Vector3 aside{static_cast<float>(Screen::Width()), 0.0f, 0.0f};
    m_AniPos[1] = m_AniPos[0] - aside;
    m_AniPos[2] = m_AniPos[0] - aside;
    m_AniTimes = 0.0f;
    m_AniUse = false;
    if (mesh != nullptr) {
        mesh->SetActive(false);
    }
}

void GameOption_Type01::Unit_Init() {
    Text::SetText(m_Unit[0],
                  GolfLangString::Select(Lang(), "Distance Unit",
                                         {"거리 단위", "距離単位", "距离单位", "距離單位"}));
    Text::SetText(m_Unit[1], "");
}

void GameOption_Type01::Distance_Init() {
    Text::SetText(m_Distance[0], "");
    if (Slider* slider = m_DistanceSlider.get()) {
        // Range before value, so the stored distance meets the current unit's limits and not
        // earlier ones.
        SetRange(*slider, GolfDocment::gOption.m_DistUnit);
        slider->setValue(GolfDocment::gOption.m_PuttingPractice_Distance);
        Text::SetText(m_Distance[1], std::to_string(Whole(slider->value())));
    }
}

void GameOption_Type01::Button_Init() {
    Text::SetText(m_But_ExitCap, GolfLangString::But_OkCancel(Lang(), true));
}

void GameOption_Type01::Ani_Update(float dt) {
    if (!m_AniUse) {
        return;
    }
    m_AniTimes += dt;
    const Vector3 from = m_AniCome ? m_AniPos[1] : m_AniPos[0];
    const Vector3 to = m_AniCome ? m_AniPos[0] : m_AniPos[2];
    GameObject* mesh = m_Mesh.get();
    if (mesh != nullptr) {
        mesh->SetActive(true);
        // The factor 2 is 1 / kSlide and has to change with it: at 0.25 s the panel is halfway. In
        // the last frame the product passes 1, and the block below puts the mesh exactly on its
        // target.
        mesh->transform()->setLocalPosition(from + (to - from) * (2.0f * m_AniTimes));
    }
    if (m_AniTimes > kSlide) {
        m_AniTimes = 0.0f;
        m_AniUse = false;
        if (mesh != nullptr) {
            mesh->SetActive(true);
            mesh->transform()->setLocalPosition(to);
        }
        if (!m_AniCome) {
            Button_Exit();
        }
    }
}

void GameOption_Type01::Unit_Update() {
    const int lang = Lang();
    const int unit = GolfDocment::gOption.m_DistUnit;
    Text::SetText(m_Unit[1], unit == 2   ? GolfLangString::DistUnit_Feet(lang)
                             : unit == 1 ? GolfLangString::DistUnit_Yard(lang)
                                         : GolfLangString::DistUnit_Meter(lang));
}

void GameOption_Type01::Distance_Update() {
    Text::SetText(m_Distance[0],
                  GolfLangString::Select(Lang(), "Target Distance",
                                         {"목표 거리", "目標距離", "目标距离", "目標距離"}));
    if (const Slider* slider = m_DistanceSlider.get()) {
        Text::SetText(m_Distance[1], std::to_string(Whole(slider->value())));
    }
}

void GameOption_Type01::Ani_SetCome(bool bCome) {
    m_AniTimes = 0.0f;
    m_AniUse = true;
    m_AniCome = bCome;
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(true);
    }
}

void GameOption_Type01::ButClick_Uint(int nMove) {
    if (m_AniUse) {
        return;
    }
    SoundManager::PlayButton(0);
    auto& option = GolfDocment::gOption;
    const int previous = option.m_DistUnit;
    int next = previous + nMove;
    // Leaving the range at either end wraps to the opposite one: 0 with -1 gives 2, 2 with 1 gives
    // 0.
    if (next < 0) {
        next = 2;
    } else if (next >= 3) {
        next = 0;
    }
    option.m_DistUnit = next;
    option.FileSave();
    Distance_Change(previous, next);
}

void GameOption_Type01::Distance_Change(int nPrev, int nNext) {
    Slider* slider = m_DistanceSlider.get();
    if (slider == nullptr) {
        return;
    }
    // Taken before SetRange, so the number still belongs to the old unit. 10 m becomes 32.8084 ft,
    // shown as 32; 6 ft becomes 1.8288 m, and the clamp below lifts it to 2.
    float v = static_cast<float>(Whole(slider->value()));
    const bool fromFeet = nPrev != 0 && nPrev != 1;
    const bool toFeet = nNext == kFeet;
    if (fromFeet && !toFeet) {
        v *= 0.3048f;
    } else if (!fromFeet && toFeet) {
        v *= 3.28084f;
    }
    SetRange(*slider, nNext);
    slider->setValue(std::clamp(v, slider->minValue(), slider->maxValue()));
}

void GameOption_Type01::ButClick_Distance(int nMove) {
    if (m_AniUse) {
        return;
    }
    SoundManager::PlayButton(0);
    if (Slider* slider = m_DistanceSlider.get()) {
        // Steps from the whole number, so a fraction left by a unit change goes: 3.048 with 1
        // gives 4. At a limit the value stays put.
        const int value = std::clamp(Whole(slider->value()) + nMove, Whole(slider->minValue()),
                                     Whole(slider->maxValue()));
        slider->setValue(static_cast<float>(value));
    }
}

void GameOption_Type01::ButClick_Exit() {
    if (m_AniUse) {
        return;
    }
    SoundManager::PlayButton(0);
    Ani_SetCome(false);
    if (Slider* slider = m_DistanceSlider.get()) {
        // Hidden but not destroyed, since Button_Exit still reads the value from it.
        slider->gameObject()->SetActive(false);
    }
}

void GameOption_Type01::Button_Exit() {
    if (const Slider* slider = m_DistanceSlider.get()) {
        // Stored before message 100 goes out, so the practice can already find the new distance.
        // The raw slider value goes in, with any fraction the panel doesn't show.
        GolfDocment::gOption.m_PuttingPractice_Distance = slider->value();
    }
    if (GameObject* practice = GameObject::Find(GamePlay_GateBallPractice1::kObjectName)) {
        if (auto* scene = practice->GetComponent<GamePlay_GateBallPractice1>()) {
            scene->MessageEvent_Update(100);
        }
    }
    Object::Destroy(gameObject());
    SceneManager::UnloadScene(kSceneName);
}
