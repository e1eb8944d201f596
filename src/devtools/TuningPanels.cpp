/*
 * Draws on-screen editors for per-club coefficients and panels with values of the current shot. An
 * editor is a fixed table that ties a label and a height to a member pointer into GolfOption, so
 * DrawEditor can show and step any of them with the same code. Shot values take another path:
 * ReadShot copies them into a ShotView, which has to be filled before the info and speed panels
 * can show it. Drawing and input happen in the same call, because a GUI button reports its click
 * while it is being drawn.
 */
#include "devtools/TuningPanels.h"

#include "model/GolfBall.h"
#include "model/GolfOption.h"
#include "model/GolfShot.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/widgets/GUI.h"
#include "swing/BT_ResultDriverMeasure.h"

using _GolfLib::GolfBall;
using _GolfLib::GolfOption;
using _GolfLib::GolfShot;

namespace {

constexpr const char* kTerrainPath = "21_TERRAIN/Terrain";

// Labels, heights and the coefficient tables are matched by index alone, so the club order must be
// the same in all of them.
constexpr std::array<std::string_view, 13> kClubLabels = {
    "Driver : ", "Wood 3 : ", "Wood 5 : ", "Iron 3 : ",  "Iron 4 : ",  "Iron 5 : ", "Iron 6 : ",
    "Iron 7 : ", "Iron 8 : ", "Iron 9 : ", "Wedge P : ", "Wedge A : ", "Wedge S : "};
// Rows within a club group are 30 apart. A step of 40 sets off the driver, the woods, the irons
// and the wedges, as from 150 to 190.
constexpr std::array<int, 13> kClubRowsY = {80,  120, 150, 190, 220, 250, 280,
                                            310, 340, 370, 410, 440, 470};

// The thirteen club rows of a coefficient table, each dy below the editors' common rows.
std::vector<TuningPanels::EditorRow> ClubRows(
    const std::array<BT_ResultDriverMeasure::ClubTable, 13>& table, int dy) {
    std::vector<TuningPanels::EditorRow> rows;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The table entry is a pointer to a GolfOption member, not a value, so the row always
        // reads and writes the option passed at draw time.
        rows.push_back({kClubLabels[i], kClubRowsY[i] + dy, table[i]});
    }
    return rows;
}

TuningPanels::Editor MakeEditor(std::string_view header, float headerX, float headerY,
                                std::string_view format, float step, int x,
                                std::vector<TuningPanels::EditorRow> rows) {
    // Both button columns are derived from the label column: x = 540 puts them at 708 and 740.
    // Moving an editor therefore takes a new x and a new header x, which is passed separately.
    return {
        header,         Rect(headerX, headerY, 230.0f, 28.0f), format, step, x, x + 168, x + 200,
        std::move(rows)};
}

Rect InfoBox(float x, float y) {
    return {x, y, 230.0f, 28.0f};
}

}  // namespace

const TuningPanels::Editor& TuningPanels::AngleFront() {
    // The function-local static is built on the first call and then reused, so drawing does not
    // rebuild the rows and the returned reference stays valid between calls.
    static const Editor e = MakeEditor("상승 각도 고정 설정", 540.0f, 40.0f, "0.0", 0.1f, 540,
                                       ClubRows(BT_ResultDriverMeasure::kAngleFront, 0));
    return e;
}

const TuningPanels::Editor& TuningPanels::BallRatio() {
    static const Editor e = MakeEditor("볼 계수", 790.0f, 40.0f, "0.00", 0.05f, 790,
                                       ClubRows(BT_ResultDriverMeasure::kBallRatio, 0));
    return e;
}

const TuningPanels::Editor& TuningPanels::WorldRatio() {
    static const Editor e = MakeEditor("월드 계수", 1040.0f, 40.0f, "0.00", 0.05f, 1040,
                                       ClubRows(BT_ResultDriverMeasure::kWorldRatio, 0));
    return e;
}

const TuningPanels::Editor& TuningPanels::SpinCheck() {
    // The lambda lets the extra putter row be added inside the one-time initialisation, before the
    // editor becomes constant.
    static const Editor e = [] {
        std::vector<EditorRow> rows =
            ClubRows(BT_ResultDriverMeasure::kSpinCheck, 10 + kSpinEditorDrop);
        // Continues the 30 step of the club rows: the last wedge sits at 470 + 10 = 480 plus the
        // drop, so the putter comes at 510 plus the drop. It has its own option field because the
        // club table has just thirteen entries.
        rows.push_back({"Putter : ", 510 + kSpinEditorDrop, &GolfOption::m_SpinCheck_Putter});
        return MakeEditor("스핀 클럽별 설정 ", 290.0f, static_cast<float>(50 + kSpinEditorDrop),
                          "0.00", 0.5f, 290, std::move(rows));
    }();
    return e;
}

std::string TuningPanels::RowText(const Editor& editor, const EditorRow& row,
                                  const GolfOption& option) {
    return std::string(row.m_Label) + FormatNumber((option.*row.m_Field).load(), editor.m_Format);
}

void TuningPanels::DrawEditor(const Editor& editor, GolfOption& option) {
    GUI::Box(editor.m_HeaderRect, editor.m_Header);
    for (const EditorRow& row : editor.m_Rows) {
        const float y = static_cast<float>(row.m_Y);
        // The text is made before the buttons are handled, so a click shows its new value at the
        // next draw.
        GUI::Box({static_cast<float>(editor.m_LabelX), y, kLabelWidth, kRowHeight},
                 RowText(editor, row, option));
        std::atomic<float>& value = option.*row.m_Field;
        // Only the main thread writes these; the worker reads each whole at its next swing.
        if (GUI::Button({static_cast<float>(editor.m_LessX), y, kButtonWidth, kRowHeight}, "<")) {
            // The separate load and store do not form one atomic step. That is enough while a
            // single thread writes; a second writer could lose a change here.
            value.store(value.load() - editor.m_Step);
        }
        if (GUI::Button({static_cast<float>(editor.m_MoreX), y, kButtonWidth, kRowHeight}, ">")) {
            value.store(value.load() + editor.m_Step);
        }
    }
}

void TuningPanels::ReadShot(GolfShot& shot, ShotView& view) {
    // The fields are copied inside the callback, so the panels can draw later without going back
    // to the shot. The view is captured by reference and has to exist until the callback has run.
    shot.Peek([&view](const GolfShot& s) {
        view.m_Speed_Angle = s.m_Speed_Angle;
        view.m_Speed_Ball = s.m_Speed_Ball;
        view.m_RunApproach = s.m_RunApproach;
        view.m_SpeedEx_Ball = s.m_SpeedEx_Ball;
        view.m_SpeedEx_Club = s.m_SpeedEx_Club;
        view.m_SpeedEx_World = s.m_SpeedEx_World;
        view.m_SpeedEx_Velocity = s.m_SpeedEx_Velocity;
    });
}

void TuningPanels::DrawInfo1(GolfOption& option, const ShotView& shot) {
    GUI::Box(InfoBox(540.0f, 510.0f), "기타 정보1");
    // This box is 160 wide and ends at 700, which leaves room for the button at 708 on the same
    // row.
    GUI::Box({540.0f, 550.0f, 160.0f, 28.0f},
             std::string("상승각도 고정 : ") + (option.m_FrontUse.load() ? "True" : "False"));
    if (GUI::Button({708.0f, 550.0f, 60.0f, 28.0f}, "But")) {
        // Flips the stored flag. The label above has already been drawn with the old state and
        // follows at the next draw.
        option.m_FrontUse.store(!option.m_FrontUse.load());
    }
    GUI::Box(InfoBox(540.0f, 580.0f),
             std::string("런 어프로치 : ") + (shot.m_RunApproach ? "True" : "False"));
}

void TuningPanels::DrawInfo2(const ShotView& shot) {
    GUI::Box(InfoBox(790.0f, 510.0f), "기타 정보2");
    GUI::Box(InfoBox(790.0f, 550.0f), "각속도 : " + FormatNumber(shot.m_Speed_Angle, "0.000"));
    GUI::Box(InfoBox(790.0f, 580.0f), "볼속도 : " + FormatNumber(shot.m_Speed_Ball, "0.000"));
}

void TuningPanels::DrawInfo3(const GolfBall* ball) {
    GUI::Box(InfoBox(1040.0f, 510.0f), "기타 정보3");
    // Without a ball the heading is still drawn and just the carry row is left out, so the panel
    // keeps its place.
    if (ball != nullptr) {
        GUI::Box(InfoBox(1040.0f, 550.0f),
                 "Carry : " + FormatNumber(ball->m_Carry_Dist, "0.00") + " M ");
    }
}

std::vector<TuningPanels::TextRow> TuningPanels::SpeedRows(const ShotView& shot,
                                                           const GolfBall* ball,
                                                           const PhysicMaterial* material) {
    std::vector<TextRow> rows = {
        {40.0f, "각속도 직접 처리"},
        {80.0f, "각속도 : " + FormatNumber(shot.m_Speed_Angle, "0.000")},
        {110.0f, "볼속도 : " + FormatNumber(shot.m_SpeedEx_Ball, "0.000")},
        {140.0f, "클럽속도 : " + FormatNumber(shot.m_SpeedEx_Club, "0.000")},
        {170.0f, "월드 속도 : " + FormatNumber(shot.m_SpeedEx_World, "0.000")},
        {200.0f, "최종 물리 속도 : " + FormatNumber(shot.m_SpeedEx_Velocity, "0.000")},
    };
    // t is the first free height below the rows added so far. The material rows start at 230
    // without a ball, giving 230, 260 and 290, and at 290 with one, giving 290, 320 and 350, so no
    // gap is left.
    float t = 230.0f;
    if (ball != nullptr) {
        rows.push_back({230.0f, "지형 바운드 1 : " + std::to_string(ball->m_BoundCount1)});
        rows.push_back({260.0f, "지형 바운드 2 : " + std::to_string(ball->m_BoundCount2)});
        t = 290.0f;
    }
    if (material != nullptr) {
        rows.push_back(
            {t, "물리 dynamicFriction : " + FormatNumber(material->dynamicFriction(), "0.000")});
        rows.push_back({t + 30.0f, "물리 staticFriction : " +
                                       FormatNumber(material->staticFriction(), "0.000")});
        rows.push_back(
            {t + 60.0f, "물리 bounciness : " + FormatNumber(material->bounciness(), "0.000")});
    }
    return rows;
}

const PhysicMaterial* TuningPanels::TerrainMaterial() {
    // The terrain is looked up by path on each call, so no pointer to it is held between draws. A
    // missing object, collider or material ends in null, and SpeedRows then omits the three
    // material rows.
    const GameObject* terrain = GameObject::Find(kTerrainPath);
    if (terrain == nullptr) {
        return nullptr;
    }
    const MeshCollider* collider = terrain->GetComponent<MeshCollider>();
    // The shared material itself: asking for material() would give the collider its own copy.
    return collider != nullptr ? collider->sharedMaterial().get() : nullptr;
}

void TuningPanels::DrawSpeeds(const ShotView& shot, const GolfBall* ball) {
    // The rows carry their own height, so this loop needs no knowledge of which optional ones are
    // present.
    for (const TextRow& row : SpeedRows(shot, ball, TerrainMaterial())) {
        GUI::Box({kSpeedPanelX, row.m_Y, kSpeedPanelWidth, 28.0f}, row.m_Text);
    }
}
