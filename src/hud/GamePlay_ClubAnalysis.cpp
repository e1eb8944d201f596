/*
 * Shows the analysis of a shot in one of two layouts, one for the putter and one for the other
 * clubs. A request arrives as m_Event_Init in gClubAnalysis; the next Update clears it, and
 * Dialog_OnData fills the texts and pictures from the shared shot and opens the panels if m_Active
 * is set. While the dialog is open, Dialog_CheckClose shuts it when a listed popup is up, the ball
 * moves or m_Ready_State isn't 0. The Textuer helpers draw into a texture the caller passes.
 */
#include "hud/GamePlay_ClubAnalysis.h"

#include <cmath>
#include <string_view>

#include "hud/UnDownArrow2.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/core/Color.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/GlAssets.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;

namespace {

constexpr int kPutter = 51;

// The dialog's three languages: Japanese (2), Chinese simplified (3) and English for every
// other value.
struct Words {
    std::string_view english;
    std::string_view japanese;
    std::string_view chinese;
};

std::string Pick(const Words& w) {
    switch (GolfDocment::gPlay.GetLangMode()) {
        case 2:
            return std::string(w.japanese);
        case 3:
            return std::string(w.chinese);
        default:
            return std::string(w.english);
    }
}

constexpr Words kTitle{"Analysis", "スイング解析", "球杆分析"};
constexpr Words kClubFace{"Club Face", "クラブフェース", "棒头击球面"};
constexpr Words kDistance{"Distance", "距離", "距离"};
constexpr Words kSwingTempo{"Swing Tempo", "スイングテンポ", "挥杆速度"};
constexpr Words kSwingPath{"Swing Path", "スイング軌道", "挥杆轨迹"};
constexpr Words kSquare{"SQUARE", "スクエア", "SQUARE"};
constexpr Words kOpen{"OPEN", "オープン", "开"};
constexpr Words kClose{"CLOSE", "クローズ", "关"};
constexpr Words kMeter{"Meter", "メートル", "米"};
constexpr Words kYard{"Yard", "ヤード", "码"};
// The line break puts the swing's name under its time: 0.250 and the unit on the first line, Down
// Swing on the second.
constexpr Words kSeconds{"     sec\n", "     秒\n", "     秒\n"};
constexpr Words kBackSwing{"Back Swing", "バックスイング", "上杆"};
constexpr Words kDownSwing{"Down Swing", "ダウンスイング", "下杆"};

void SetPair(const GamePlay_ClubAnalysis::TextPair& pair, const std::string& text) {
    for (const Handle<Text>& t : pair) {
        Text::SetText(t, text);
    }
}

void SetActive(const Handle<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) {
        o->SetActive(on);
    }
}

void Turn(const GamePlay_ClubAnalysis::ImagePair& pair, const Vector3& euler) {
    for (const Handle<Image>& image : pair) {
        if (Image* i = image.get()) {
            i->transform()->setLocalEulerAngles(euler);
        }
    }
}

}  // namespace

const _GolfLib::GolfClubAnalysisShot& GamePlay_ClubAnalysis::Shot() {
    return GolfDocment::gClubAnalysis.m_Shot;
}

std::string GamePlay_ClubAnalysis::Value(const std::string& value) {
    return kValueOpen + value + kValueClose;
}

void GamePlay_ClubAnalysis::Awake() {
    Dialog_Close();
    Title_Init();
    ClubFace_Init();
    Distance_Init();
    SwingTempo_Init();
    SwingPath_Init();
    // Drops a request raised before this point, so the dialog opens for a later one.
    GolfDocment::gClubAnalysis.m_Event_Init = false;
}

void GamePlay_ClubAnalysis::Update() {
    Dialog_Update();
}

void GamePlay_ClubAnalysis::Dialog_Update() {
    auto& request = GolfDocment::gClubAnalysis;
    if (request.m_Event_Init) {
        // Cleared before the work, so one request fills the dialog once. The close check runs in
        // the same frame, so a dialog opened under a popup shuts again at once.
        request.m_Event_Init = false;
        Dialog_OnData();
    }
    Dialog_CheckClose();
}

void GamePlay_ClubAnalysis::Dialog_OnData() {
    ClubFace_ImageChange();
    ClubFace_ImageRotation();
    ClubFace_AngleText();
    Distance_OnData();
    SwingTempo_OnData();
    SwingPath_OnData();
    // The contents are refreshed even when the dialog is to stay shut; m_Active decides just about
    // showing.
    if (!GolfDocment::gClubAnalysis.m_Active) {
        Dialog_Close();
        return;
    }
    m_DialogShow = true;
    GolfDocment::gClubAnalysis.m_Event_Show = true;
    // Hides the live camera panel, whose Shown rule tests this flag.
    GolfDocment::gViewDlg.m_Pop_ClubAnalysis = true;
    const bool putter = Shot().m_Club == kPutter;
    // Panels 0 and 2 go together for every club but the putter, which has panel 1 alone.
    SetActive(m_DialogMesh[0], !putter);
    SetActive(m_DialogMesh[1], putter);
    SetActive(m_DialogMesh[2], !putter);
}

void GamePlay_ClubAnalysis::Dialog_Close() {
    m_DialogShow = false;
    GolfDocment::gClubAnalysis.m_Event_Show = false;
    GolfDocment::gViewDlg.m_Pop_ClubAnalysis = false;
    for (const Handle<GameObject>& panel : m_DialogMesh) {
        SetActive(panel, false);
    }
}

void GamePlay_ClubAnalysis::Dialog_CheckClose() {
    if (!m_DialogShow) {
        return;
    }
    const auto& dlg = GolfDocment::gViewDlg;
    const bool popup = dlg.m_Pop_BlueTooth1 || dlg.m_Pop_BlueTooth2 || dlg.m_Pop_ClubSelect ||
                       dlg.m_Pop_GameExit || dlg.m_Pop_Mulligan || dlg.m_Pop_ScoreCard ||
                       dlg.m_Pop_MsgBox01 || dlg.m_PopOpiton_Putting;
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // With no current player the ball counts as still, so this test doesn't close the dialog.
    const bool moving = user != nullptr &&
                        user->m_BallData.m_State == static_cast<int>(_GolfLib::_BALL_STATE::MOVE);
    if (popup || moving || GolfDocment::m_SenData.m_Ready_State.load() != 0) {
        Dialog_Close();
    }
}

void GamePlay_ClubAnalysis::Title_Init() {
    SetPair(m_TitleCap, Pick(kTitle));
}

void GamePlay_ClubAnalysis::ClubFace_Init() {
    SetPair(m_ClubFace_Cap, Pick(kClubFace));
}

void GamePlay_ClubAnalysis::Distance_Init() {
    // The distance caption alone has a Chinese traditional text.
    SetPair(m_Distance_Cap,
            GolfDocment::gPlay.GetLangMode() == 4 ? std::string("距離") : Pick(kDistance));
}

void GamePlay_ClubAnalysis::SwingTempo_Init() {
    SetPair(m_SwingTempo_Cap, Pick(kSwingTempo));
}

void GamePlay_ClubAnalysis::SwingPath_Init() {
    Text::SetText(m_SwingPath_Cap, Pick(kSwingPath));
}

void GamePlay_ClubAnalysis::ClubFace_OnData() {
    ClubFace_ImageChange();
    ClubFace_ImageRotation();
    ClubFace_AngleText();
}

std::string GamePlay_ClubAnalysis::ClubImagePath(int club) {
    // Clubs 23 to 29 and 41 to 43 share a picture, the putter has its own, and any other number,
    // such as 30, falls to ClubImg00.
    if ((club >= 23 && club <= 29) || (club >= 41 && club <= 43)) {
        return "Club/ClubImg01";
    }
    if (club == kPutter) {
        return "Club/ClubImg02";
    }
    return "Club/ClubImg00";
}

void GamePlay_ClubAnalysis::ClubFace_ImageChange() {
    const std::string path = ClubImagePath(Shot().m_Club);
    // A sprite that is not there leaves the pictures as they were.
    if (!GlAssets::FindImage(path).has_value()) {
        return;
    }
    for (const Handle<Image>& image : m_ClubFace_Img) {
        if (Image* i = image.get()) {
            i->setSprite(path);
        }
    }
}

void GamePlay_ClubAnalysis::ClubFace_ImageRotation() {
    const float face = Shot().m_SwingPath_ClubRot[1];
    // For a left-hander the half turn about y mirrors the pictures, and the z turn changes sign
    // with it: a face of 3 gives (0, 0, -3) for the right hand and (0, 180, 3) for the left.
    const Vector3 euler = Shot().m_Right ? Vector3{0.0f, 0.0f, -face} : Vector3{0.0f, 180.0f, face};
    Turn(m_ClubFace_Dir, euler);
    Turn(m_ClubFace_Line1, euler);
    Turn(m_ClubFace_Img, euler);
}

void GamePlay_ClubAnalysis::ClubFace_AngleText() {
    const float face = Shot().m_SwingPath_ClubRot[1];
    if (std::fabs(face) < kSquareFace) {
        SetPair(m_ClubFace_Ang, Pick(kSquare));
        return;
    }
    // A left-handed face opens the other way.
    const bool open = Shot().m_Right ? face > 0.0f : face <= 0.0f;
    // Beyond the square limit a right-hander's 2.34 reads 2.3 over OPEN and -2.34 reads 2.3 over
    // CLOSE; for a left-hander the two words swap. The sign itself is not shown.
    SetPair(m_ClubFace_Ang,
            FormatNumber(std::fabs(face), "0.0") + "\n" + Pick(open ? kOpen : kClose));
}

void GamePlay_ClubAnalysis::Distance_OnData() {
    // Takes the last entry of the result list; a null slot reads as 0.00. m_Stop_DistMove is in
    // metres, and any unit setting other than 0 is shown in yards.
    const auto& temp = GolfDocment::gTempMgr;
    const _GolfLib::GolfTempData01* last =
        temp.PutResult_ListSlot(static_cast<int>(temp.PutResult_List.size()) - 1);
    const bool metres = GolfDocment::gOption.m_DistUnit == 0;
    float value = last != nullptr ? last->m_Stop_DistMove : 0.0f;
    if (!metres) {
        value = _GolfLib::GolfUtil::MeterToYard(value);
    }
    SetPair(m_Distance_Num,
            Value(FormatNumber(value, "0.00")) + "   " + Pick(metres ? kMeter : kYard));
}

void GamePlay_ClubAnalysis::SwingTempo_OnData() {
    const auto& shot = Shot();
    const bool putter = shot.m_Club == kPutter;
    float back = 0.0f;
    float down = 0.0f;
    std::string ratioText = kNoRatio;
    // Both checks must hold, otherwise the times stay 0.000 and the ratio shows kNoRatio.
    if (shot.m_SwingTempo_Check1 && shot.m_SwingTempo_Check2) {
        // The two bases move the same amount of time from the back swing to the down swing: counts
        // worth 0.8 s back and 0.2 s down become 0.7 and 0.3, a ratio of 2.3. The putter moves
        // half as much.
        const float baseDown = putter ? 0.05f : 0.1f;
        const float baseBack = putter ? -0.05f : -0.1f;
        down = std::fabs(baseDown + kSampleTime * static_cast<float>(shot.m_SwingTempo_Count1));
        // Implausible times are shown as a plausible one, drawn anew at every refresh.
        if (down < kMinDownTime) {
            down = Random::Range(0.211f, 0.261f);
        }
        back = std::fabs(baseBack + kSampleTime * static_cast<float>(shot.m_SwingTempo_Count2));
        if (back < kMinBackTime) {
            back = Random::Range(0.411f, 0.461f);
        }
        // Taken from the times as shown, drawn ones included, so the three figures agree. Past
        // kMaxRatio both times are dropped along with the ratio.
        const float ratio = back / down;
        if (ratio > kMaxRatio) {
            back = 0.0f;
            down = 0.0f;
        } else {
            ratioText = FormatNumber(ratio, "0.0");
        }
    }
    SetPair(m_SwingTempo_Ratio, ratioText);
    SetPair(m_SwingTempo_Back,
            Value(FormatNumber(back, "0.000")) + Pick(kSeconds) + Pick(kBackSwing));
    SetPair(m_SwingTempo_Down,
            Value(FormatNumber(down, "0.000")) + Pick(kSeconds) + Pick(kDownSwing));
}

// Sorts the path angle into -2..2, with the left hand using the same limits with the sign turned.
// A right-hander's -5 and a left-hander's 5 both give -1. A limit itself belongs to the class
// nearer 0 on the negative side and the farther one on the positive side: for the right hand -8
// gives -1, 0 gives 1 and 6 gives 2.
int GamePlay_ClubAnalysis::SwingPathClass(float path, bool right) {
    if (right) {
        return path < -8.0f ? -2 : path < -4.0f ? -1 : path < 0.0f ? 0 : path < 6.0f ? 1 : 2;
    }
    return path > 8.0f ? -2 : path > 4.0f ? -1 : path > 0.0f ? 0 : path > -6.0f ? 1 : 2;
}

void GamePlay_ClubAnalysis::SwingPath_OnData() {
    const auto& shot = Shot();
    const int down = SwingPathClass(shot.m_SwingPath_ClubDir[0], shot.m_Right);
    GameObject* guide = m_DialogMesh[2].get();
    if (guide == nullptr) {
        return;
    }
    // The back swing's picture number comes ready from the shot; the down swing's is the class
    // worked out above. Without the arrow component the guide keeps what it showed.
    if (auto* arrows = guide->GetComponent<UnDownArrow2>()) {
        arrows->Setup(shot.m_Right, shot.m_RunApproach, shot.m_SwingBack_ImgNum, down, 1.0f);
    }
}

// Points outside the texture are ignored, so the line helpers may run past an edge. Unlike
// Textuer_Clear, neither this nor the lines call Apply.
void GamePlay_ClubAnalysis::Textuer_DrawPixel(Texture2D& texture, int x, int y,
                                              const Color& color) {
    if (x >= 0 && y >= 0 && x < texture.width() && y < texture.height()) {
        texture.SetPixel(x, y, color);
    }
}

// A vertical line whose end is left out: y1 2 and y2 5 paint rows 2, 3 and 4. With y1 at or above
// y2 nothing is drawn.
void GamePlay_ClubAnalysis::Textuer_DrawLine1(Texture2D& texture, int x, int y1, int y2,
                                              const Color& color) {
    for (int y = y1; y < y2; ++y) {
        Textuer_DrawPixel(texture, x, y, color);
    }
}

// The horizontal counterpart, with x2 left out in the same way.
void GamePlay_ClubAnalysis::Textuer_DrawLine2(Texture2D& texture, int x1, int x2, int y,
                                              const Color& color) {
    for (int x = x1; x < x2; ++x) {
        Textuer_DrawPixel(texture, x, y, color);
    }
}

// Makes each pixel fully transparent, then applies the whole change once after the loops.
void GamePlay_ClubAnalysis::Textuer_Clear(Texture2D& texture) {
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            texture.SetPixel(x, y, Color{0.0f, 0.0f, 0.0f, 0.0f});
        }
    }
    texture.Apply();
}
