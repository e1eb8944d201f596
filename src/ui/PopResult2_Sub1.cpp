/*
 * Turns the newest shots of the practice record into six means and writes them beside their
 * captions. Start sets the captions, the first text of each pair, and then ListSetup copies the
 * shots' measures into one list per measure. Update rewrites the second text of the pairs from
 * those lists every frame. Shots recorded after Start therefore leave the means alone, while a
 * changed distance unit shows at once in both distance rows.
 */
#include "ui/PopResult2_Sub1.h"

#include <numeric>
#include <string>

#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Text.h"
#include "ui/PopResult2.h"
#include "ui/UiPopup.h"

using _GolfLib::GolfDocment;

namespace {

// The Korean row caption of the distance moved has no blank, unlike its tab.
constexpr UiPopup::LangTable kDist1Cap{"DISTANCE", "이동거리", "距離", "移动距离", "移動距離"};
constexpr UiPopup::LangTable kDist2Cap{"GOAL POLE", "골폴 거리", "ゴールポール", "目标极地",
                                       "目標極地"};
constexpr UiPopup::LangTable kAngleCap{"ANGLE", "각도", "角度", "角度", "角度"};
constexpr UiPopup::LangTable kTempoCap{"TEMPO", "템포", "テンポ", "速度", "速度"};
constexpr UiPopup::LangTable kTimeBackCap{"Times Back", "시간 백스윙", "タイムズバック", "后摆时间",
                                          "後擺時間"};
constexpr UiPopup::LangTable kTimeDownCap{"Times Down", "시간 다운스윙", "タイムズダウン",
                                          "摇摆时间", "搖擺時間"};

float Mean(const std::vector<float>& list) {
    // No shots give a mean of 0 instead of a division by zero.
    if (list.empty()) {
        return 0.0f;
    }
    // The 0.0f makes accumulate add in float; a plain 0 would cut the sum to a whole number at
    // every step.
    return std::accumulate(list.begin(), list.end(), 0.0f) / static_cast<float>(list.size());
}

void SetCaption(const std::array<Handle<Text>, 2>& pair, const UiPopup::LangTable& table) {
    Text::SetText(pair[0], UiPopup::LangText(GolfDocment::gPlay.GetLangMode(), table));
}

void SetValue(const std::array<Handle<Text>, 2>& pair, std::string value) {
    Text::SetText(pair[1], std::move(value));
}

std::string DistText(const std::vector<float>& list) {
    // The mean is taken in metres and converted once, at the end. Moves of 1, 2 and 3 m show as
    // 2.00 with the suffix " m".
    return FormatNumber(PopResult2::Dist_ToUnit(Mean(list)), "0.00") + PopResult2::Dist_Suffix();
}

}  // namespace

void PopResult2_Sub1::Start() {
    Dist1_Init();
    Dist2_Init();
    Angle_Init();
    Tempo_Init();
    TimeBack_Init();
    TimeDwon_Init();
    ListSetup();
}

void PopResult2_Sub1::Update() {
    Dist1_Update();
    Dist2_Update();
    Angle_Update();
    Tempo_Update();
    TimeBack_Update();
    TimeDwon_Update();
}

void PopResult2_Sub1::Dist1_Init() {
    SetCaption(m_Dist1_Text, kDist1Cap);
}

void PopResult2_Sub1::Dist2_Init() {
    SetCaption(m_Dist2_Text, kDist2Cap);
}

void PopResult2_Sub1::Angle_Init() {
    SetCaption(m_Angle_Text, kAngleCap);
}

void PopResult2_Sub1::Tempo_Init() {
    SetCaption(m_Tempo_Text, kTempoCap);
}

void PopResult2_Sub1::TimeBack_Init() {
    SetCaption(m_TimeBack_Text, kTimeBackCap);
}

void PopResult2_Sub1::TimeDwon_Init() {
    SetCaption(m_TimeDwon_Text, kTimeDownCap);
}

// Appends without clearing the lists, so a second call would count the same shots twice.
void PopResult2_Sub1::ListSetup() {
    const int count = static_cast<int>(GolfDocment::gTempMgr.PutResult_List.size());
    for (int k = 0; k < PopResult2::kShotCount; ++k) {
        const _GolfLib::GolfTempData01* shot = PopResult2::Shot_GetNewest(count, k);
        if (shot == nullptr) {
            continue;
        }
        m_Dist1_List.push_back(shot->m_Stop_DistMove);
        m_Dist2_List.push_back(shot->m_Stop_DistRemain);
        m_Angle_List.push_back(shot->m_Shot_AngleSide);
        // Only measured shots enter the tempo list, so it can be shorter than the others. Ratios
        // of 2, none and 4 give 6 / 2 = 3, not 6 / 3 = 2.
        if (const auto tempo = PopResult2::Tempo_GetRatio(*shot)) {
            m_Tempo_List.push_back(*tempo);
        }
        m_TimeBack_List.push_back(shot->m_Tempo_TimeBack);
        m_TimeDwon_List.push_back(shot->m_Tempo_TimeDown);
    }
}

void PopResult2_Sub1::Dist1_Update() {
    SetValue(m_Dist1_Text, DistText(m_Dist1_List));
}

void PopResult2_Sub1::Dist2_Update() {
    SetValue(m_Dist2_Text, DistText(m_Dist2_List));
}

void PopResult2_Sub1::Angle_Update() {
    // The angles keep their sign, so shots of -2 and 2 degrees average to 0.
    SetValue(m_Angle_Text, FormatNumber(Mean(m_Angle_List), "0.0"));
}

void PopResult2_Sub1::Tempo_Update() {
    // This is a mean of ratios and need not match the two time rows. Shots of 1 s over 0.5 s and 1
    // s over 0.25 s give (2 + 4) / 2 = 3, while their mean times give 1 / 0.375, about 2.67.
    SetValue(m_Tempo_Text, FormatNumber(Mean(m_Tempo_List), "0.00"));
}

void PopResult2_Sub1::TimeBack_Update() {
    SetValue(m_TimeBack_Text, FormatNumber(Mean(m_TimeBack_List), "0.00"));
}

void PopResult2_Sub1::TimeDwon_Update() {
    SetValue(m_TimeDwon_Text, FormatNumber(Mean(m_TimeDwon_List), "0.00"));
}
