/*
 * Draws immediate-mode GUI from a component and checks both the calls that get recorded and the
 * clicks that buttons answer. A test gives the overlay a drawing function, which runs when the
 * engine steps a frame; afterwards the test reads the recorded calls or the values the function
 * stored. The recorded list describes the latest frame, so it has to be read before the next step
 * replaces it. Setup resets the screen and the engine before it creates the overlay, so a test
 * starts with an overlay of its own.
 */
#include "platform/widgets/GUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputFeed.h"
#include "platform/os/Screen.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs a drawing function in OnGUI.
class Overlay : public Component {
  public:
    // While empty, nothing is drawn. Tests assign functions that capture their locals by
    // reference, so no frame may run after the test body has returned.
    std::function<void()> draw;
    void OnGUI() override {
        if (draw) {
            draw();
        }
    }
};

class GUITest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::Reset();
        Engine::Reset();
        overlay_ = GameObject::Create("Overlay")->AddComponent<Overlay>();
    }
    void TearDown() override { Engine::Reset(); }

    Overlay* overlay_ = nullptr;
};

TEST_F(GUITest, CallsOfTheFrameAreRecordedAndClearedNextFrame) {
    int frames = 0;
    overlay_->draw = [&] {
        ++frames;
        GUI::Box({10, 10, 300, 200}, "Debug");
        // Colour and size apply to the calls that follow, so the box above keeps the defaults even
        // though the previous frame ended with yellow and 30.
        GUI::setColor(Color::yellow());
        GUI::setFontSize(30);
        GUI::Label({20, 40, 100, 30}, "fps 60");
        GUI::Button({20, 80, 100, 30}, "Reset");
    };
    Engine::Step(kFrame);
    Engine::Step(kFrame);
    // The function ran once per step. Finding three calls below, not six, shows that the second
    // frame replaced those of the first.
    ASSERT_EQ(frames, 2);
    const std::vector<GUICall>& calls = GUI::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, GUICallKind::Box);
    EXPECT_EQ(calls[0].rect, Rect(10, 10, 300, 200));
    EXPECT_EQ(calls[0].text, "Debug");
    EXPECT_EQ(calls[0].color, Color::white());  // colour and size start afresh each frame
    EXPECT_EQ(calls[0].fontSize, GUI::kDefaultFontSize);
    EXPECT_EQ(calls[1].kind, GUICallKind::Label);
    EXPECT_EQ(calls[1].color, Color::yellow());
    EXPECT_EQ(calls[1].fontSize, 30);
    EXPECT_EQ(calls[2].kind, GUICallKind::Button);
    EXPECT_EQ(calls[2].text, "Reset");
    EXPECT_FALSE(calls[2].clicked);

    overlay_->setEnabled(false);
    // A frame that draws nothing still clears the list.
    Engine::Step(kFrame);
    EXPECT_TRUE(GUI::calls().empty());
}

TEST_F(GUITest, ButtonAnswersTrueWhenReleasedInsideAfterPressInside) {
    // GUI rect (100, 20, 200, 50) is screen x 100..300, y 650..700 on a 720-pixel screen.
    const Rect rect{100, 20, 200, 50};
    // Holds the number of the frame in which a button answered true, negated if it was the second
    // button, so a wrong frame and a wrong button both show up.
    std::vector<int> clickFrames;
    int frame = 0;
    overlay_->draw = [&] {
        ++frame;
        if (GUI::Button(rect, "Go")) {
            clickFrames.push_back(frame);
        }
        if (GUI::Button(rect, "Same place")) {  // the first button takes the click
            clickFrames.push_back(-frame);
        }
    };
    struct Case {
        const char* name = "";
        Vector2 down{}, up{};  // screen points
        bool clicks = false;
    };
    // The corner case presses the top left corner and releases on the bottom right one, so edges
    // count as inside. Both misses are by one pixel: y 649 is below the bottom edge at 650, and x
    // 99 is left of the edge at 100.
    const Case cases[] = {
        {"inside", {150, 680}, {160, 670}, true},
        {"corners", {100, 700}, {300, 650}, true},
        {"released outside", {150, 680}, {150, 649}, false},
        {"pressed outside", {99, 680}, {150, 680}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clickFrames.clear();
        InputFeed::MouseMove(c.down);
        InputFeed::MouseButton(0, true);
        // The press is held for two frames. An answer in either would add an entry that the final
        // comparison rejects.
        Engine::Step(kFrame);
        Engine::Step(kFrame);
        InputFeed::MouseMove(c.up);
        InputFeed::MouseButton(0, false);
        Engine::Step(kFrame);
        const int releaseFrame = frame;
        // One more frame shows that the click is answered in the release frame alone and not
        // repeated.
        Engine::Step(kFrame);
        EXPECT_EQ(clickFrames, c.clicks ? std::vector<int>{releaseFrame} : std::vector<int>{});
    }
    // The vertical axis is flipped: 720 - 700 = 20, while x stays the same.
    EXPECT_EQ(GUI::ScreenToGUIPoint({100, 700}), Vector2(100, 20));
}

// A style gives the call its size, weight, alignment, markup switch and text colour (tinted by
// the GUI colour, which still tints the box); without one a call keeps the GUI's size and
// colour and its kind's alignment.
TEST_F(GUITest, StyledCallsRecordTheirStyleAndPlainCallsTheirKindsLook) {
    GUIStyle style;
    style.fontSize = 18;
    style.fontStyle = FontStyle::Bold;
    style.alignment = TextAnchor::MiddleRight;
    style.textColor = {1.0f, 0.5f, 0.0f, 1.0f};
    style.richText = false;
    GUIStyle tiny;
    // A size below one is raised, so the call records 1.
    tiny.fontSize = 0;
    overlay_->draw = [&] {
        // Stays in force for all seven calls, since nothing in the function sets the colour again.
        GUI::setColor({0.5f, 1.0f, 1.0f, 1.0f});
        GUI::Box({0, 0, 10, 10}, "b", style);
        GUI::Label({0, 0, 10, 10}, "l", style);
        GUI::Button({0, 0, 10, 10}, "u", style);
        GUI::Label({0, 0, 10, 10}, "t", tiny);
        GUI::setFontSize(22);
        GUI::Box({0, 0, 10, 10}, "B");
        GUI::Label({0, 0, 10, 10}, "L");
        GUI::Button({0, 0, 10, 10}, "U");
    };
    Engine::Step(kFrame);
    const std::vector<GUICall>& calls = GUI::calls();
    ASSERT_EQ(calls.size(), 7u);
    // The kinds serve two runs of calls in the same order: the styled ones at 0..2 and the plain
    // ones at 4..6. Index 3 is the label with the tiny style.
    const GUICallKind kinds[] = {GUICallKind::Box, GUICallKind::Label, GUICallKind::Button};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].kind, kinds[i]);
        EXPECT_EQ(calls[i].fontSize, 18);
        EXPECT_TRUE(calls[i].bold);
        EXPECT_EQ(calls[i].alignment, TextAnchor::MiddleRight);
        EXPECT_FALSE(calls[i].richText);
        EXPECT_EQ(calls[i].color, Color(0.5f, 1.0f, 1.0f, 1.0f));
        // The style's text colour times the GUI colour, channel by channel: 1 * 0.5, 0.5 * 1, 0 *
        // 1 and 1 * 1.
        EXPECT_EQ(calls[i].textColor, Color(0.5f, 0.5f, 0.0f, 1.0f));
    }
    EXPECT_EQ(calls[3].fontSize, 1);
    const TextAnchor plain[] = {TextAnchor::UpperCenter, TextAnchor::UpperLeft,
                                TextAnchor::MiddleCenter};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const GUICall& c = calls[4 + i];
        EXPECT_EQ(c.kind, kinds[i]);
        EXPECT_EQ(c.fontSize, 22);
        EXPECT_FALSE(c.bold);
        EXPECT_EQ(c.alignment, plain[i]);
        EXPECT_TRUE(c.richText);
        // Without a style there is nothing to multiply, so the text has the GUI colour itself.
        EXPECT_EQ(c.textColor, c.color);
    }
}

}  // namespace
