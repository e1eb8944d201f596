/*
 * Carries out what the setup screens have in common, from switching tabs to stepping option
 * values. The step functions work on their arguments alone and leave storing to the caller, except
 * DistUnit_Change, which writes the shared options and saves them. The other calls act on widgets
 * passed in as handles or on the GolfDocment globals, and pass over widgets, users or a course
 * that are missing.
 */
#include "golf/GolfSetupRules.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "model/GolfCompile.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfLevel.h"
#include "model/GolfTee.h"
#include "model/GolfViewMode.h"
#include "platform/core/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace GolfSetupRules {

namespace {

constexpr Color kOpenCaption{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kOtherCaption{1.0f, 1.0f, 1.0f, 1.0f};
constexpr const char* kLoadingScene = "PopLoading";
constexpr const char* kMenuScene = "GameSelect01";

void Hide(const Handle<Text>& text) {
    if (Text* t = text.get()) {
        t->gameObject()->SetActive(false);
    }
}

// An index past the end and an empty handle both give null, which lets OpenTab take arrays of
// different lengths.
template <class T>
T* At(std::span<const Handle<T>> list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

// Two values: below 0 gives 1, 2 or more gives 0.
int WrapTwo(int value) {
    // This is no true modulo: any value below 0 lands on 1, so -2 gives 1 as well.
    if (value < 0) {
        return 1;
    }
    return value >= 2 ? 0 : value;
}

}  // namespace

void OpenTab(int tab, std::span<const Handle<Text>> captions,
             std::span<const Handle<GameObject>> highlights,
             std::span<const Handle<GameObject>> panels, const Handle<Text>& header) {
    // The longest array sets the number of tabs. With 3 captions and 4 panels, tab 3 still opens
    // its panel, and the header keeps its old text because there is no caption to copy.
    const std::size_t tabs = std::max({captions.size(), highlights.size(), panels.size()});
    if (tab < 0 || static_cast<std::size_t>(tab) >= tabs) {
        return;
    }
    for (std::size_t i = 0; i < tabs; ++i) {
        const bool open = i == static_cast<std::size_t>(tab);
        Text* caption = At(captions, i);
        if (caption != nullptr) {
            caption->setColor(open ? kOpenCaption : kOtherCaption);
        }
        if (GameObject* highlight = At(highlights, i)) {
            highlight->SetActive(open);
        }
        if (GameObject* panel = At(panels, i)) {
            panel->SetActive(open);
        }
        if (open && caption != nullptr) {
            Text::SetText(header, caption->text());
        }
    }
}

void StartPlay() {
    if (GolfDocment::gCourse.CourseData_GetSelect() == nullptr) {
        return;
    }
    // The mode is set before the load so that it is already in place when the next scene starts.
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
    SceneManager::LoadScene(kLoadingScene);
}

void ExitToMenu() {
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SELECT;
    SceneManager::LoadScene(kMenuScene);
}

void PlayerTab_Init(const std::array<Handle<Text>, 4>& columns, const Handle<Text>& next,
                    bool hideLevel, bool hideTee) {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(columns[0], GolfLangString::PlayerNameCap(lang));
    Text::SetText(columns[1], GolfLangString::Bats(lang));
    Text::SetText(columns[2], GolfLangString::Level(lang));
    Text::SetText(columns[3], GolfLangString::TeePosition(lang));
    if (hideLevel) {
        Hide(columns[2]);
    }
    if (hideTee) {
        Hide(columns[3]);
    }
    // Every slot is first switched off, which is why slot 0 is switched on only after the loop. A
    // slot without a user is skipped, and names count from 1, so slot 0 ends in "1".
    for (int slot = 0; slot < kSetupPlayers; ++slot) {
        _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(slot);
        if (user == nullptr) {
            continue;
        }
        user->Enable_SetPlay(false);
        user->Enable_SetExit(false);
        user->LogIn_NickName = GolfLangString::PlayerName(lang) + std::to_string(slot + 1);
        user->Tee_Type = static_cast<int>(_GolfLib::_GOLF_TEE::WHITE);
        user->m_Level = static_cast<int>(_GolfLib::_GOLF_LEVEL::AMA);
    }
    if (_GolfLib::GolfUser* first = GolfDocment::gUser.UserData_GetSlot(0)) {
        first->Enable_SetPlay(true);
    }
    Text::SetText(next, GolfLangString::But_Next(lang));
}

// Copies the position only; the highlight keeps its own size and parent.
void MoveOnto(const Handle<GameObject>& highlight, const GameObject* target) {
    GameObject* h = highlight.get();
    if (h == nullptr || target == nullptr) {
        return;
    }
    // Reading the corners lays both rectangles and their parents out, so the positions are
    // the laid-out ones even before the first draw.
    for (const GameObject* widget : {static_cast<const GameObject*>(h), target}) {
        if (const RectTransform* rect = widget->GetComponent<RectTransform>()) {
            (void)rect->GetWorldCorners();
        }
    }
    h->transform()->setPosition(target->transform()->position());
}

bool NoTeeMode() {
    // The mode is read once, so both comparisons judge the same value even if it changes in
    // between.
    const _GAME_MODE mode = GolfDocment::gPlay.m_GameMode.load();
    return mode == _GAME_MODE::STROKE_PUTTING || mode == _GAME_MODE::STROKE_APPROACH;
}

bool CompanyTavik() {
    return GolfDocment::gCompile.Compile_GetCompany() == _GolfLib::_COMPILE_COMPANY::TAVIK;
}

int DistUnitStep(int unit, int step) {
    return WrapTwo(unit + step);
}

void DistUnit_Change(int step) {
    _GolfLib::GolfOption& option = GolfDocment::gOption;
    option.m_DistUnit = DistUnitStep(option.m_DistUnit, step);
    option.FileSave();
}

// Stops at the ends instead of wrapping: 195 + 10 gives 200.
int ConcedeStep(int concede, int step) {
    return std::clamp(concede + step, kConcedeMin, kConcedeMax);
}

// The upper limit also pulls down a value stored under the wider range: 9 with step -1 gives 7 for
// TAVIK and 8 otherwise.
int GreenSpeedStep(int speed, int step, bool tavik) {
    return std::clamp(speed + step, kGreenSpeedMin, tavik ? kGreenSpeedMaxTavik : kGreenSpeedMax);
}

int DoubleParStep(int type, int step) {
    return WrapTwo(type + step);
}

// Passing an end jumps to the opposite end whatever the excess: 9 + 1 and 8 + 5 both give 3, and 3
// - 1 gives 9.
int ShotCountStep(int count, int step) {
    const int next = count + step;
    if (next < kShotCountMin) {
        return kShotCountMax;
    }
    return next > kShotCountMax ? kShotCountMin : next;
}

}  // namespace GolfSetupRules
