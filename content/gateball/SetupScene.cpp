/*
 * Builds the match setup screen as one frame component on the canvas root and three tabs, each
 * with a component of its own. The scene builder makes the header and the tab buttons, then passes
 * the same frame to the three tab builders, which fill slots 0, 1 and 2 of its m_TabMode_Mesh.
 * Moving between tabs goes through the frame's ButClick_TabModeChange with that same index,
 * whether it comes from a tab button or from a Prev or Next button. Other clicks go to the
 * component of the tab or row they belong to, except Exit and Start, which the frame handles.
 * Handles to the widgets are written into the components' m_ fields, so array order is part of the
 * contract between builder and component.
 */
#include <array>
#include <string>

#include "gateball/GameSetupDlg_GateBallUser1.h"
#include "gateball/GameSetup_GateBallCourt01.h"
#include "gateball/GameSetup_GateBallField01.h"
#include "gateball/GameSetup_GateBallOption01.h"
#include "gateball/GameSetup_GateBallPlayer01.h"
#include "gateball/GateBallMenuScenes.h"
#include "kit/FieldCaret.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

using namespace WidgetKit;

namespace {

constexpr Color kTabColor{0.18f, 0.26f, 0.40f, 1.0f};
constexpr Color kHighlightColor{0.95f, 0.80f, 0.25f, 1.0f};
constexpr Color kRowColor{0.10f, 0.14f, 0.23f, 1.0f};
constexpr Color kRightColor{0.25f, 0.55f, 0.85f, 1.0f};
constexpr Color kLeftColor{0.85f, 0.45f, 0.25f, 1.0f};
constexpr Color kFieldColor{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kComputerColor{0.80f, 0.25f, 0.30f, 1.0f};
constexpr Color kCourtColor{0.22f, 0.55f, 0.30f, 1.0f};
// Characters a team name may have; the name texts show them as typed, markup included.
constexpr int kTeamNameLimit = 20;

template <class T>
Handle<T> Hold(T* widget) {
    return Handle<T>(widget);
}

// Makes a button in the tab colour and returns its parts, so the caller can keep the button, the
// caption or both. The position is relative to the given parent. Callers that leave out the
// caption store its handle in a component instead.
ButtonParts Small(Transform* at, const std::string& name, Vector2 position, Vector2 size,
                  std::function<void()> onClick, const std::string& caption = {}) {
    return AddButton(at, {.name = name, .position = position, .size = size}, kTabColor,
                     {.fontSize = 22, .text = caption}, std::move(onClick));
}

// Lays out two team headers, the player rows, a line of action buttons and one name field. Team
// and computer settings go to the tab's component, while a batter click goes to the component on
// its own row.
void BuildPlayersTab(Transform* at, GameSetup_GateBallCourt01* frame) {
    auto* players = AddTab<GameSetup_GateBallPlayer01>(at, "Players", frame->m_TabMode_Mesh[0]);
    // AddTab has just filled this handle, so it can only be read after that call. The widgets go
    // under this content object, which lets the frame treat the tab as one unit.
    Transform* content = frame->m_TabMode_Mesh[0].get()->transform();

    // The column centres, -300 and 300, are the same as those of the two halves in the player
    // rows, so a team's header stands over its column. For team 0 the icon sits at -550, the name
    // at -340 and the edit button at -110.
    for (int team = 0; team < 2; ++team) {
        const float x = team == 0 ? -300.0f : 300.0f;
        Text* name = AddLabel(content,
                              {.name = "TeamName" + std::to_string(team),
                               .position = {x - 40.0f, 200.0f},
                               .size = {380.0f, 50.0f}},
                              {.fontSize = 16});
        name->setSupportRichText(false);
        players->m_TeamName[team] = Hold(name);
        // Both edit buttons call the same method and differ only in the bound team index, since
        // there is a single name field for the two teams.
        const ButtonParts edit = Small(
            content, "TeamEdit" + std::to_string(team), {x + 190.0f, 200.0f}, {80.0f, 44.0f},
            CallsWith(players, &GameSetup_GateBallPlayer01::ButClick_TeamNameSelect, team), "EDIT");
        players->m_TeamButton[team] = Hold(edit.button);
        Image* icon = AddPanel(content,
                               {.name = "AIIcon" + std::to_string(team),
                                .position = {x - 250.0f, 200.0f},
                                .size = {60.0f, 40.0f}},
                               kComputerColor);
        AddLabel(icon->transform(), {.name = "Text", .stretch = true},
                 {.fontSize = 18, .text = "A.I"});
        players->m_AI_IconMesh[team] = Of(icon);
    }

    // Rows step down by 62 and are 56 high, leaving a gap of 6: y = 130, 68, 6 and so on. Row 4
    // ends at -118 - 28 = -146, above the action buttons, whose top is at -172. A row 5 would
    // reach down to -208 and overlap them, so raising kRows that far means moving the buttons.
    for (int r = 0; r < GameSetup_GateBallPlayer01::kRows; ++r) {
        Image* line = AddPanel(content,
                               {.name = "Row" + std::to_string(r),
                                .position = {0.0f, 130.0f - 62.0f * static_cast<float>(r)},
                                .size = {1180.0f, 56.0f}},
                               kRowColor);
        auto* row = line->gameObject()->AddComponent<GameSetupDlg_GateBallUser1>();
        // Slots count from 0 across and then down: row 1 holds slots 2 and 3, which are labelled
        // PLAYER 3 and PLAYER 4. The loop below works out the same numbers for the labels, so the
        // two formulas must stay in step.
        row->m_PrevSlot = 2 * r;
        row->m_NextSlot = 2 * r + 1;
        // Half 0 is the left column and fills the row's Prev fields; half 1 is the right column
        // and fills the Next fields.
        for (int half = 0; half < 2; ++half) {
            const int slot = 2 * r + half;
            const float x = half == 0 ? -300.0f : 300.0f;
            AddLabel(line->transform(),
                     {.name = "Player" + std::to_string(half),
                      .position = {x - 120.0f, 0.0f},
                      .size = {240.0f, 50.0f}},
                     {.fontSize = 24, .text = "PLAYER " + std::to_string(slot + 1)});
            // No slot is bound to the click. The half decides which method is called, and the row
            // component has its slot numbers from m_PrevSlot and m_NextSlot set above.
            const ButtonParts batter =
                AddButton(line->transform(),
                          {.name = "Batter" + std::to_string(half),
                           .position = {x + 130.0f, 0.0f},
                           .size = {180.0f, 48.0f}},
                          kClearColor, {.fontSize = 22},
                          Calls(row, half == 0 ? &GameSetupDlg_GateBallUser1::ButClick_PrevBatter
                                               : &GameSetupDlg_GateBallUser1::ButClick_NextBatter));
            Transform* b = batter.button->transform();
            // Both images fill the button and share its area, so the left one hides the right one
            // while both are active. They are stored as right in slot 0 and left in slot 1.
            Image* right = AddPanel(b, {.name = "RightImg", .stretch = true}, kRightColor);
            Image* left = AddPanel(b, {.name = "LeftImg", .stretch = true}, kLeftColor);
            // Keeps the two images from taking the pointer hits meant for the batter button under
            // them.
            right->setRaycastTarget(false);
            left->setRaycastTarget(false);
            // The caption draws above the two images.
            batter.caption->transform()->SetAsLastSibling();
            (half == 0 ? row->m_PrevBack : row->m_NextBack) = {Of(right), Of(left)};
            (half == 0 ? row->m_PrevText : row->m_NextText) = Hold(batter.caption);
        }
        // Keeps the whole row panel, so that hiding it takes the labels, both batter buttons and
        // the row component's object along.
        players->m_PlayerLine[r] = Of(line);
    }

    // The five buttons of this line are placed by hand. With their widths they cover -580 to -360,
    // -340 to -120, -100 to 160, 180 to 420 and 430 to 570, so widening one means shifting its
    // neighbours.
    const ButtonParts del = Small(content, "PlayerDel", {-470.0f, -200.0f}, {220.0f, 56.0f},
                                  Calls(players, &GameSetup_GateBallPlayer01::ButClick_PlayerDel));
    players->m_ButtonDelMesh = Of(del.button);
    players->m_ButtonDelText = Hold(del.caption);
    const ButtonParts add = Small(content, "PlayerAdd", {-230.0f, -200.0f}, {220.0f, 56.0f},
                                  Calls(players, &GameSetup_GateBallPlayer01::ButClick_PlayerAdd));
    players->m_ButtonAddMesh = Of(add.button);
    players->m_ButtonAddText = Hold(add.caption);
    const ButtonParts side =
        Small(content, "AITeam", {30.0f, -200.0f}, {260.0f, 56.0f},
              Calls(players, &GameSetup_GateBallPlayer01::ButClick_AIChangeTeam));
    players->m_AI_TeamMesh = Of(side.button);
    players->m_AI_TeamCap = Hold(side.caption);
    const ButtonParts level =
        Small(content, "AILevel", {300.0f, -200.0f}, {240.0f, 56.0f},
              Calls(players, &GameSetup_GateBallPlayer01::ButClick_AIChangeLevel));
    players->m_AI_LevelMesh = Of(level.button);
    players->m_AI_LevelCap = Hold(level.caption);
    // Goes straight to the frame with index 1, the court tab; the players component only keeps the
    // caption.
    const ButtonParts next =
        Small(content, "Next", {500.0f, -200.0f}, {140.0f, 56.0f},
              CallsWith(frame, &GameSetup_GateBallCourt01::ButClick_TabModeChange, 1));
    players->m_ButtonNaxtText = Hold(next.caption);

    Image* box = AddPanel(
        content, {.name = "NameEdit", .position = {0.0f, -255.0f}, .size = {420.0f, 40.0f}},
        kFieldColor);
    // The input field sits on the box itself and needs a separate child label to show what is
    // typed. That label is connected through setTextComponent, and the placeholder is a second
    // child over the same area.
    auto* field = box->gameObject()->AddComponent<InputField>();
    Text* typed = AddLabel(box->transform(), {.name = "Text", .stretch = true},
                           {.fontSize = 24, .color = Color(0.0f, 0.0f, 0.0f, 1.0f)});
    typed->setSupportRichText(false);
    field->setTextComponent(typed);
    // While empty the field shows what it is for: a pencil, the team's name goes here.
    Text* hint = AddLabel(box->transform(), {.name = "Placeholder", .stretch = true},
                          {.fontSize = 24, .color = Color(0.45f, 0.45f, 0.50f, 1.0f), .text = "✎"});
    field->setPlaceholder(hint);
    FieldCaret::Add(field, typed, 30.0f);
    field->setCharacterLimit(kTeamNameLimit);
    // The listener captures a Handle and asks it for the component on each event. If get() returns
    // null the text is dropped, where a captured raw pointer could be left dangling once the
    // component is gone.
    field->onValueChanged().AddListener(
        [h = Handle<GameSetup_GateBallPlayer01>(players)](const std::string& text) {
            if (GameSetup_GateBallPlayer01* p = h.get()) {
                p->TeamNameEdit_OnValueChange(text);
            }
        });
    // The end of editing goes to its own method, separate from the changes while typing, with the
    // same null check on the handle.
    field->onEndEdit().AddListener(
        [h = Handle<GameSetup_GateBallPlayer01>(players)](const std::string& text) {
            if (GameSetup_GateBallPlayer01* p = h.get()) {
                p->TeamNameEdit_EndEdit(text);
            }
        });
    players->m_TeamEdit = Hold(field);
}

// The court seen from above on the preview: the boundary lines, the three gates with their
// numbers and the goal pole in the middle, where the court's own layout puts them.
void AddCourtPreview(Transform* at, Vector2 size) {
    constexpr Color kLine{1.0f, 1.0f, 1.0f, 0.95f};
    constexpr Color kPole{0.95f, 0.80f, 0.25f, 1.0f};
    constexpr float kInset = 24.0f;
    constexpr float kThick = 3.0f;
    // The drawing area is the given size less the inset on both sides: 560 by 400 gives w = 512
    // and h = 352. The lines are centred on its edges, at x = -256 and 256 and y = -176 and 176.
    // The size comes from the caller and is not read from the panel.
    const float w = size.x - 2.0f * kInset;
    const float h = size.y - 2.0f * kInset;
    AddPanel(at, {.name = "LineTop", .position = {0.0f, h * 0.5f}, .size = {w, kThick}}, kLine);
    AddPanel(at, {.name = "LineBottom", .position = {0.0f, -h * 0.5f}, .size = {w, kThick}}, kLine);
    AddPanel(at, {.name = "LineLeft", .position = {-w * 0.5f, 0.0f}, .size = {kThick, h}}, kLine);
    AddPanel(at, {.name = "LineRight", .position = {w * 0.5f, 0.0f}, .size = {kThick, h}}, kLine);
    // Gate 1 near the start line, gate 2 across on the far side, gate 3 back on the left.
    constexpr std::array<Vector2, 3> kGates{Vector2{0.30f, -0.30f}, Vector2{0.30f, 0.34f},
                                            Vector2{-0.34f, 0.10f}};
    // Gate positions are fractions of w and h measured from the centre, so they scale with the
    // preview and stay inside the lines while they lie between -0.5 and 0.5. In the 512 by 352
    // area gate 1 lands at (153.6, -105.6) and gate 3 at (-174.08, 35.2).
    for (std::size_t g = 0; g < kGates.size(); ++g) {
        const Vector2 p{kGates[g].x * w, kGates[g].y * h};
        Image* gate = AddPanel(
            at, {.name = "Gate" + std::to_string(g + 1), .position = p, .size = {22.0f, 6.0f}},
            kLine);
        // The number is a child of its gate and sits 16 above it, so it needs no position of its
        // own on the court.
        AddLabel(gate->transform(),
                 {.name = "Text", .position = {0.0f, 16.0f}, .size = {30.0f, 26.0f}},
                 {.fontSize = 16, .text = std::to_string(g + 1)});
    }
    // No position is given, so the pole takes the default one, the same origin the gate fractions
    // are measured from.
    AddPanel(at, {.name = "Pole", .size = {10.0f, 10.0f}}, kPole);
}

// Puts the court preview with its info line on the left and the list of court sizes on the right.
// Choosing a size calls the field component, while Prev and Next call the frame.
void BuildCourtTab(Transform* at, GameSetup_GateBallCourt01* frame) {
    auto* field = AddTab<GameSetup_GateBallField01>(at, "Court", frame->m_TabMode_Mesh[1]);
    Transform* content = frame->m_TabMode_Mesh[1].get()->transform();
    Image* view = AddPanel(
        content, {.name = "FieldView", .position = {-220.0f, 40.0f}, .size = {560.0f, 400.0f}},
        kCourtColor);
    field->m_FieldView_Img = Of(view);
    // Repeats the size of the view above. If only one of the two is changed, the lines no longer
    // fit the panel.
    AddCourtPreview(view->transform(), {560.0f, 400.0f});
    field->m_FieldInfo_Cap = Hold(AddLabel(
        content, {.name = "FieldInfo", .position = {-220.0f, -200.0f}, .size = {560.0f, 50.0f}},
        {.fontSize = 28}));
    field->m_FieldList_Cap = Hold(AddLabel(
        content, {.name = "ListCap", .position = {330.0f, 200.0f}, .size = {360.0f, 50.0f}},
        {.fontSize = 28}));
    // Made before the court buttons so that it draws behind them. At 380 by 90 against their 360
    // by 80 it shows as a rim of 10 at the sides and 5 above and below. It starts at y = 110, the
    // place of court 0.
    Image* marker = AddPanel(
        content, {.name = "ListSel", .position = {330.0f, 110.0f}, .size = {380.0f, 90.0f}},
        kHighlightColor);
    marker->setRaycastTarget(false);
    field->m_FieldList_Sel = Of(marker);
    // The position in this array is the number passed to ButClick_FieldNum and the slot in
    // m_FieldList_But. The loop bound below is a plain 2, so adding a court means changing both.
    constexpr std::array<const char*, 2> kCourts{"20 X 15", "25 X 20"};
    for (int n = 0; n < 2; ++n) {
        // Court 0 is at y = 110 and court 1 at y = 0, on the same x as the selection marker.
        const ButtonParts court =
            Small(content, "Court" + std::to_string(n),
                  {330.0f, 110.0f - 110.0f * static_cast<float>(n)}, {360.0f, 80.0f},
                  CallsWith(field, &GameSetup_GateBallField01::ButClick_FieldNum, n), kCourts[n]);
        field->m_FieldList_But[n] = Of(court.button);
    }
    const ButtonParts prev =
        Small(content, "Prev", {200.0f, -200.0f}, {160.0f, 56.0f},
              CallsWith(frame, &GameSetup_GateBallCourt01::ButClick_TabModeChange, 0));
    const ButtonParts next =
        Small(content, "Next", {460.0f, -200.0f}, {160.0f, 56.0f},
              CallsWith(frame, &GameSetup_GateBallCourt01::ButClick_TabModeChange, 2));
    // Slot 0 is the caption of Prev and slot 1 that of Next; the option tab stores its captions in
    // the same left-to-right order.
    field->m_Button_Cap = {Hold(prev.caption), Hold(next.caption)};
}

// Builds the three setting lines from a table, so a line's name, method and text fields stand
// together, and then adds the Prev and Start buttons.
void BuildOptionTab(Transform* at, GameSetup_GateBallCourt01* frame) {
    auto* option = AddTab<GameSetup_GateBallOption01>(at, "Option", frame->m_TabMode_Mesh[2]);
    Transform* content = frame->m_TabMode_Mesh[2].get()->transform();
    // One setting line. step is the method both arrows call, down is the argument of the left
    // arrow, and the right arrow passes 1. texts points at the array inside the option component,
    // so the loop writes the handles directly into their final place.
    struct Line {
        const char* name;
        void (GameSetup_GateBallOption01::*step)(int);
        int down;
        std::array<Handle<Text>, 2>* texts;
    };
    // The left arrow's argument differs by method: the unit line steps with -1 and 1, while the
    // two time lines use 0 and 1. That is why it is kept per line and not as one constant.
    const std::array<Line, 3> lines{{
        {"Unit", &GameSetup_GateBallOption01::ButClick_Uint, -1, &option->m_UnitType},
        {"TimeUser", &GameSetup_GateBallOption01::ButClick_TimeUser, 0, &option->m_TimeUser},
        {"TimeGame", &GameSetup_GateBallOption01::ButClick_TimeGame, 0, &option->m_TimeGame},
    }};
    // The lines stand at y = 170, 60 and -50. The last one ends at -90, which leaves room above
    // the buttons at -200.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const float y = 170.0f - 110.0f * static_cast<float>(i);
        RectTransform* row = AddWidget(
            content, {.name = line.name, .position = {0.0f, y}, .size = {1000.0f, 80.0f}});
        Transform* r = row->transform();
        (*line.texts)[0] = Hold(
            AddLabel(r, {.name = "Label", .position = {-300.0f, 0.0f}, .size = {360.0f, 60.0f}},
                     {.fontSize = 28}));
        (*line.texts)[1] =
            Hold(AddLabel(r, {.name = "Value", .position = {200.0f, 0.0f}, .size = {300.0f, 60.0f}},
                          {.fontSize = 28}));
        // The arrows enclose the value text: Down covers -25 to 45, the value 50 to 350 and Up 355
        // to 425. A wider value would run under the arrows.
        const ButtonParts down = Small(r, "Down", {10.0f, 0.0f}, {70.0f, 60.0f},
                                       CallsWith(option, line.step, line.down), "<");
        const ButtonParts up =
            Small(r, "Up", {390.0f, 0.0f}, {70.0f, 60.0f}, CallsWith(option, line.step, 1), ">");
        // Only the game time line keeps its arrow buttons for the component. The test is by
        // position, so reordering the table means changing this index.
        if (i == 2) {
            option->m_TimeGameBut = {Of(down.button), Of(up.button)};
        }
    }
    const ButtonParts prev =
        Small(content, "Prev", {200.0f, -200.0f}, {160.0f, 56.0f},
              CallsWith(frame, &GameSetup_GateBallCourt01::ButClick_TabModeChange, 1));
    // The last tab has no next one, so the right-hand button calls the frame's ButClick_Start in
    // place of a tab change.
    const ButtonParts start = Small(content, "Start", {460.0f, -200.0f}, {160.0f, 56.0f},
                                    Calls(frame, &GameSetup_GateBallCourt01::ButClick_Start));
    option->m_ButtonCap = {Hold(prev.caption), Hold(start.caption)};
}

}  // namespace

// The setup screen: the selected tab's caption and the exit button across the top, the three
// tab buttons under them and the selected tab's content below.
void BuildGameSetupGateBallCourt01() {
    GameObject* root = CreateCanvasRoot(GameSetup_GateBallCourt01::kSceneName, kScreenOrder);
    // The frame has to exist before the widgets, because the button callbacks and the tab builders
    // all take its pointer.
    auto* frame = root->AddComponent<GameSetup_GateBallCourt01>();
    Image* back = AddPanel(root->transform(), {.name = "BackImg", .stretch = true}, kBackColor);
    Transform* at = back->transform();
    frame->m_TabBut_SelCap = Hold(AddLabel(at,
                                           {.name = "SelCap",
                                            .anchor = {0.5f, 1.0f},
                                            .position = {0.0f, -40.0f},
                                            .size = {600.0f, 60.0f}},
                                           {.fontSize = 36}));
    const ButtonParts exit = AddButton(at,
                                       {.name = "Exit",
                                        .anchor = {0.0f, 1.0f},
                                        .position = {110.0f, -40.0f},
                                        .size = {180.0f, 56.0f}},
                                       kTabColor, {.fontSize = 24},
                                       Calls(frame, &GameSetup_GateBallCourt01::ButClick_Exit));
    frame->m_Button_Exit = Hold(exit.caption);
    // Subtracting 1 centres a set of three: x = -300, 0, 300, with gaps of 20 between buttons 280
    // wide. The index i is also the tab number sent on a click, so it must match the
    // m_TabMode_Mesh slot the tab builder fills.
    for (int i = 0; i < GameSetup_GateBallCourt01::kTabs; ++i) {
        const ButtonParts tab =
            AddButton(at,
                      {.name = "Tab" + std::to_string(i),
                       .anchor = {0.5f, 1.0f},
                       .position = {(static_cast<float>(i) - 1.0f) * 300.0f, -110.0f},
                       .size = {280.0f, 56.0f}},
                      kTabColor, {.fontSize = 26},
                      CallsWith(frame, &GameSetup_GateBallCourt01::ButClick_TabModeChange, i));
        Image* highlight = AddPanel(tab.button->transform(), {.name = "Selected", .stretch = true},
                                    kHighlightColor);
        highlight->setRaycastTarget(false);
        // The highlight was added after the caption and covers the whole button, so without this
        // move the selected tab would lose its text.
        tab.caption->transform()->SetAsLastSibling();
        // For tab i, ImgBack1 is the button itself and ImgBack2 the highlight on top of it. Hiding
        // the first hides the second and the caption with it, as they are its children.
        frame->m_TabBut_ImgBack1[i] = Of(tab.button);
        frame->m_TabBut_ImgBack2[i] = Of(highlight);
        frame->m_TabBut_ImgCap[i] = Hold(tab.caption);
    }
    // Common parent of the three tabs' contents; moving it shifts them together and leaves the
    // header in place.
    RectTransform* tabs =
        AddWidget(at, {.name = "Tabs", .position = {0.0f, -60.0f}, .size = {1280.0f, 580.0f}});
    BuildPlayersTab(tabs->transform(), frame);
    BuildCourtTab(tabs->transform(), frame);
    BuildOptionTab(tabs->transform(), frame);
}
