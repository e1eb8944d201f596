/*
 * Feeds mouse and touch input to buttons, sliders and toggles and checks which of them answers and
 * how. A test places its widgets, queues input, runs frames and then compares widget state, or a
 * log filled by listeners, with what it expects. Queued input is followed by a step before results
 * are read; the fixture's click helper is used where a test needs no control over single frames.
 * The button log is shared by the buttons of a test and emptied on reading, so an expectation
 * covers just the clicks since the last reading.
 */
#include "platform/widgets/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WidgetFixture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"

namespace {

// Keeps the clicks of a test's buttons in one log, so that their order, or their absence, can be
// checked with a single comparison.
class EventSystemTest : public WidgetFixture {
  protected:
    // A button with an image at its rectangle; clicks are logged by name.
    Button* MakeButton(const std::string& name, Vector2 corner, Vector2 size,
                       GameObject* parent = nullptr) {
        GameObject* go = Place(name, corner, size, parent);
        go->AddComponent<Image>();
        Button* b = go->AddComponent<Button>();
        // The listener lives on after this call, so it holds its own copy of the name.
        b->onClick().AddListener([this, name] { clicks_.push_back(name); });
        return b;
    }
    // The exchange puts an empty vector in place while handing out the old one, so no separate
    // clear is needed between checks.
    std::vector<std::string> TakeClicks() { return std::exchange(clicks_, {}); }

    std::vector<std::string> clicks_;
};

using Names = std::vector<std::string>;

TEST_F(EventSystemTest, PointerGoesToTopmostRaycastTarget) {
    Button* a = MakeButton("A", {100, 100}, {200, 100});
    Button* b = MakeButton("B", {200, 150}, {200, 100});  // later sibling: drawn over A
    // A covers x 100..300, y 100..200 and B covers x 200..400, y 150..250, so they share x
    // 200..300, y 150..200, where the point (250, 175) lies.
    const Vector2 overlap{250, 175}, onlyA{150, 120}, onlyB{350, 230};

    Click(overlap);
    EXPECT_EQ(TakeClicks(), Names{"B"});
    Click(onlyA);
    Click(onlyB);
    EXPECT_EQ(TakeClicks(), (Names{"A", "B"}));

    // A label on B takes the pointer for B; one that is not a raycast target lets it through.
    GameObject* label = Place("Label", {0, 0}, {200, 100}, b->gameObject());
    // The label's corner is relative to B and its size equals B's, so it covers B completely.
    Text* text = label->AddComponent<Text>();
    Click(overlap);
    EXPECT_EQ(TakeClicks(), Names{"B"});
    // The image no longer takes hits but the label still does, and the click goes from the label
    // up to the button on its parent.
    b->gameObject()->GetComponent<Image>()->setRaycastTarget(false);
    Click(overlap);
    EXPECT_EQ(TakeClicks(), Names{"B"});
    text->setRaycastTarget(false);
    Click(overlap);
    EXPECT_EQ(TakeClicks(), Names{"A"});

    b->gameObject()->GetComponent<Image>()->setRaycastTarget(true);
    // The text is still not a target, so from here B's image alone decides whether B is hit. An
    // inactive object and a disabled image both let the click fall through to A.
    b->gameObject()->SetActive(false);
    Click(overlap);
    EXPECT_EQ(TakeClicks(), Names{"A"});
    b->gameObject()->SetActive(true);
    b->gameObject()->GetComponent<Image>()->setEnabled(false);
    Click(overlap);
    EXPECT_EQ(TakeClicks(), Names{"A"});
    b->gameObject()->GetComponent<Image>()->setEnabled(true);

    // A second canvas draws over the first when its sort order is higher, below when lower.
    GameObject* popup = GameObject::Create("Popup");
    Canvas* popupCanvas = popup->AddComponent<Canvas>();
    // C covers x 240..260, y 160..180, which includes the overlap point, so the canvas order
    // decides between C and B.
    MakeButton("C", {240, 160}, {20, 20}, popup);
    popupCanvas->setSortingOrder(-1);
    Click(overlap);
    EXPECT_EQ(TakeClicks(), Names{"B"});
    popupCanvas->setSortingOrder(0);  // same order: the later canvas is on top
    Click(overlap);
    EXPECT_EQ(TakeClicks(), Names{"C"});
    popupCanvas->setEnabled(false);
    Click(overlap);
    EXPECT_EQ(TakeClicks(), Names{"B"});

    // Sibling order decides within a canvas.
    a->transform()->SetAsLastSibling();
    Click(overlap);
    EXPECT_EQ(TakeClicks(), Names{"A"});
    // The direct query returns the object that is hit without sending a click, and null where
    // nothing lies under the point.
    EXPECT_EQ(EventSystem::RaycastTopmost(overlap), a->gameObject());
    EXPECT_EQ(EventSystem::RaycastTopmost({50, 50}), nullptr);
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnAnInteractableButton) {
    Button* a = MakeButton("A", {100, 100}, {200, 100});
    MakeButton("B", {400, 100}, {200, 100});
    // edgeA is the exact top right corner of A, which still counts as inside.
    const Vector2 inA{150, 150}, edgeA{300, 200}, inB{450, 150}, outside{50, 50};
    struct Case {
        const char* name = "";
        Vector2 down{}, up{};
        Names clicks{};
    };
    const Case cases[] = {
        {"down and up on A", inA, inA, {"A"}},         {"moved within A", inA, edgeA, {"A"}},
        {"released outside", inA, outside, {}},        {"pressed outside", outside, inA, {}},
        {"pressed on A, released on B", inA, inB, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(c.down, c.up);
        EXPECT_EQ(TakeClicks(), c.clicks);
    }

    // Down and up between two frames still clicks.
    InputFeed::MouseMove(inA);
    InputFeed::MouseButton(0, true);
    InputFeed::MouseButton(0, false);
    Step();
    EXPECT_EQ(TakeClicks(), Names{"A"});

    // The log is not read after these two clicks. The empty expectation further down covers both
    // of them as well as the press that is switched off halfway.
    a->setInteractable(false);
    Click(inA);
    a->setInteractable(true);
    a->setEnabled(false);
    Click(inA);
    a->setEnabled(true);
    // Switched off between down and up.
    InputFeed::MouseMove(inA);
    InputFeed::MouseButton(0, true);
    Step();
    a->setInteractable(false);
    InputFeed::MouseButton(0, false);
    Step();
    EXPECT_EQ(TakeClicks(), Names{});
    // The abandoned press must leave nothing behind: a fresh click counts exactly once.
    a->setInteractable(true);
    Click(inA);
    EXPECT_EQ(TakeClicks(), Names{"A"});
}

TEST_F(EventSystemTest, TouchesArePointersToo) {
    MakeButton("A", {100, 100}, {200, 100});
    InputFeed::TouchBegin(3, {150, 150});
    Step();
    // The finger lifts 10 pixels from where it went down, still on A, so this is a click.
    InputFeed::TouchEnd(3, {160, 150});
    Step();
    EXPECT_EQ(TakeClicks(), Names{"A"});
    InputFeed::TouchBegin(4, {150, 150});
    Step();
    InputFeed::TouchCancel(4);
    // The extra stepping gives a wrongly delayed click the chance to show up in the log.
    Step(2);
    EXPECT_EQ(TakeClicks(), Names{});
}

TEST_F(EventSystemTest, SliderClampsAndFollowsThePointer) {
    GameObject* go = Place("Slider", {100, 100}, {200, 20});
    go->AddComponent<Image>();
    Slider* s = go->AddComponent<Slider>();
    std::vector<float> changes;
    s->onValueChanged().AddListener([&](float v) { changes.push_back(v); });
    // Raising the maximum leaves the value alone, while raising the minimum to 2 lifts the value
    // to 2 and reports it as the first change.
    s->setMaxValue(12);
    s->setMinValue(2);
    EXPECT_EQ(s->value(), 2.0f);

    struct Case {
        float set = 0.0f, expected = 0.0f;
    };
    for (const Case c : {Case{20, 12}, Case{-5, 2}, Case{12, 12}, Case{2, 2}, Case{7.25f, 7.25f}}) {
        s->setValue(c.set);
        EXPECT_EQ(s->value(), c.expected) << c.set;
    }
    s->setWholeNumbers(true);
    EXPECT_EQ(s->value(), 7.0f);
    // Halves round to the even neighbour, so 5.5 and 6.5 both give 6. The second of them changes
    // nothing and is not reported.
    for (const Case c : {Case{5.5f, 6}, Case{6.5f, 6}, Case{11.7f, 12}}) {
        s->setValue(c.set);
        EXPECT_EQ(s->value(), c.expected) << c.set;
    }
    s->setMaxValue(8);  // the range shrinks under the value
    EXPECT_EQ(s->value(), 8.0f);
    // The log holds the clamped and rounded results, not the numbers passed in, and includes
    // changes forced by a new range or by whole numbers.
    EXPECT_EQ(changes, (std::vector<float>{2, 12, 2, 12, 2, 7.25f, 7, 6, 12, 8}));
    EXPECT_FLOAT_EQ(s->normalizedValue(), 1.0f);

    // Along the slider, 2 .. 8 over x 100 .. 300; past the ends it stops at them.
    s->setWholeNumbers(false);
    changes.clear();
    // The press alone sets the value, before any release: (150 - 100) / 200 is 0.25 of the way,
    // and 2 + 0.25 * 6 = 3.5.
    InputFeed::MouseMove({150, 110});
    InputFeed::MouseButton(0, true);
    Step();
    EXPECT_FLOAT_EQ(s->value(), 3.5f);
    // At y 300 the pointer is far above the slider, but while held it keeps driving it: 2 + 0.75 *
    // 6 = 6.5.
    InputFeed::MouseMove({250, 300});
    Step();
    EXPECT_FLOAT_EQ(s->value(), 6.5f);
    InputFeed::MouseMove({400, 110});
    Step();
    EXPECT_FLOAT_EQ(s->value(), 8.0f);
    // The last move and the release come in the same frame, and the move still counts.
    InputFeed::MouseMove({0, 110});
    InputFeed::MouseButton(0, false);
    Step();
    EXPECT_FLOAT_EQ(s->value(), 2.0f);
    EXPECT_EQ(changes, (std::vector<float>{3.5f, 6.5f, 8, 2}));

    s->setDirection(Slider::Direction::RightToLeft);
    // Measured from the right end, x 150 is 0.75 of the way, which gives 6.5 instead of 3.5.
    Click({150, 110});
    EXPECT_FLOAT_EQ(s->value(), 6.5f);
    s->setInteractable(false);
    // If the slider still answered, a press at x 300 would set it to 2.
    Click({300, 110});
    EXPECT_FLOAT_EQ(s->value(), 6.5f);
}

TEST_F(EventSystemTest, SliderMovesItsFillAndHandle) {
    GameObject* go = Place("Slider", {100, 100}, {200, 20});
    Slider* s = go->AddComponent<Slider>();
    RectTransform* fill = RectTransform::Of(GameObject::Create("Fill", go->transform()));
    RectTransform* handle = RectTransform::Of(GameObject::Create("Handle", go->transform()));
    s->setFillRect(fill);
    s->setHandleRect(handle);
    s->setValue(0.25f);
    // The fill stretches from the start of the slider to the value, while both handle anchors sit
    // on the value, so the handle moves without stretching.
    EXPECT_EQ(fill->anchorMin().x, 0.0f);
    EXPECT_EQ(fill->anchorMax().x, 0.25f);
    EXPECT_EQ(handle->anchorMin().x, 0.25f);
    EXPECT_EQ(handle->anchorMax().x, 0.25f);
}

TEST_F(EventSystemTest, TogglesFlipOnClickAndGroupsKeepOneOn) {
    GameObject* groupObject = Place("Group", {0, 0}, {400, 100});
    ToggleGroup* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<Image*> checks;
    for (int i = 0; i < 3; ++i) {
        GameObject* go =
            Place("Toggle" + std::to_string(i), {i * 100.0f, 0}, {100, 100}, groupObject);
        go->AddComponent<Image>();
        Toggle* t = go->AddComponent<Toggle>();
        // The check mark takes up just the lower left corner of its toggle, so the clicks below,
        // at the middle of a toggle, miss it.
        checks.push_back(Place("Check", {0, 0}, {10, 10}, go)->AddComponent<Image>());
        t->setGraphic(checks.back());
        // The state is set before the toggle joins the group, and with only the first one on, the
        // group starts out with a single choice.
        t->setIsOn(i == 0);
        t->setGroup(group);
        toggles.push_back(t);
    }
    // Besides collecting the states, this checks that a toggle's check mark is enabled exactly
    // when the toggle is on.
    const auto states = [&] {
        std::vector<bool> on;
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            on.push_back(toggles[i]->isOn());
            EXPECT_EQ(checks[i]->enabled(), toggles[i]->isOn());
        }
        return on;
    };
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    // Toggle 1 covers x 100..200, so this click turns it on and the group turns toggle 0 off.
    Click({150, 50});
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    Click({150, 50});  // the one on stays on
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    // Once switching off is allowed, the same click that had no effect before leaves the group
    // with none on.
    group->setAllowSwitchOff(true);
    Click({150, 50});
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    Click({250, 50});
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
}

}  // namespace
