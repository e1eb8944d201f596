/*
 * Plays the backend through InputFeed and reads the result through Input, with BeginFrame between
 * them as the point where queued events become the state of a frame. Keys and mouse buttons show a
 * held state plus edges that last one frame, while touches step through phases. The state is
 * global, so the fixture resets it around each test. Events must be fed before the BeginFrame that
 * is meant to show them.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputFeed.h"

namespace {

class InputTest : public testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

struct KeyState {
    bool held;
    bool down;
    bool up;
    bool operator==(const KeyState&) const = default;
};

// GoogleTest finds this by argument lookup and uses it to print readable values when a comparison
// fails.
void PrintTo(const KeyState& s, std::ostream* os) {
    *os << "{held " << s.held << ", down " << s.down << ", up " << s.up << "}";
}

KeyState Of(KeyCode key) {
    return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
}

// The order in a name is the order of the events: a press and release leaves the key up, a release
// and press leaves it down.
enum class Feed { Nothing, Down, Up, DownUp, UpDown, Repeat };

void Report(Feed feed, KeyCode key) {
    switch (feed) {
        case Feed::Nothing:
            break;
        case Feed::Down:
            InputFeed::KeyDown(key);
            break;
        case Feed::Up:
            InputFeed::KeyUp(key);
            break;
        case Feed::DownUp:
            InputFeed::KeyDown(key);
            InputFeed::KeyUp(key);
            break;
        case Feed::UpDown:
            InputFeed::KeyUp(key);
            InputFeed::KeyDown(key);
            break;
        case Feed::Repeat:
            InputFeed::KeyDown(key);
            InputFeed::KeyDown(key);
            break;
    }
}

// Each row is one frame: what the backend reported before it, and what game code then sees.
TEST_F(InputTest, KeyEdgesAcrossFrames) {
    // Rows depend on those before them, since the held state carries over. For example, a release
    // gives an Up edge only after a row that left the key held.
    struct Frame {
        Feed feed;
        KeyState seen;
    };
    const std::vector<Frame> frames = {
        {Feed::Nothing, {false, false, false}},
        {Feed::Down, {true, true, false}},
        {Feed::Nothing, {true, false, false}},  // held, no second Down
        {Feed::Repeat, {true, false, false}},   // auto-repeat of a held key
        {Feed::Up, {false, false, true}},
        {Feed::Nothing, {false, false, false}},  // Up lasts one frame
        {Feed::Up, {false, false, false}},       // release of a key never pressed
        {Feed::DownUp, {false, true, true}},     // a tap between two frames
        {Feed::Nothing, {false, false, false}},
        {Feed::Down, {true, true, false}},
        {Feed::UpDown, {true, true, true}},  // released and pressed again
        {Feed::Nothing, {true, false, false}},
    };
    // A mouse button is run through the same table because it is also a KeyCode and must follow
    // the same rules.
    for (const KeyCode key : {KeyCode::Return, KeyCode::Escape, KeyCode::Mouse0}) {
        Input::Reset();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            Report(frames[i].feed, key);
            Input::BeginFrame();
            EXPECT_EQ(Of(key), frames[i].seen) << "key " << static_cast<int>(key) << " frame " << i;
            // One key is fed at a time, so the any-key queries must equal that key's own state.
            EXPECT_EQ(Input::anyKeyDown(), frames[i].seen.down);
            EXPECT_EQ(Input::anyKey(), frames[i].seen.held);
        }
    }
}

TEST_F(InputTest, EventsWaitForBeginFrameAndKeysAreIndependent) {
    InputFeed::KeyDown(KeyCode::Escape);
    InputFeed::KeyDown(KeyCode::LeftShift);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));  // not before the frame starts
    Input::BeginFrame();
    // The back key queries answer for Escape.
    EXPECT_TRUE(Input::GetBackKeyDown());
    EXPECT_TRUE(Input::GetBackKey());
    InputFeed::KeyUp(KeyCode::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetBackKeyUp());
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    // Left and right modifiers are separate keys.
    EXPECT_FALSE(Input::GetKey(KeyCode::RightShift));
}

TEST_F(InputTest, BadKeysAndButtonsAreIgnored) {
    const KeyCode bad[] = {KeyCode::None, KeyCode::Count, static_cast<KeyCode>(-1),
                           static_cast<KeyCode>(10000)};
    for (const KeyCode key : bad) {
        InputFeed::KeyDown(key);
    }
    InputFeed::MouseButton(-1, true);
    // The button count is one past the last valid index.
    InputFeed::MouseButton(Input::kMouseButtons, true);
    Input::BeginFrame();
    EXPECT_FALSE(Input::anyKeyDown());
    for (const KeyCode key : bad) {
        EXPECT_EQ(Of(key), (KeyState{false, false, false}));
    }
    for (const int button : {-1, Input::kMouseButtons}) {
        EXPECT_FALSE(Input::GetMouseButton(button));
        EXPECT_FALSE(Input::GetMouseButtonDown(button));
    }
}

TEST_F(InputTest, MouseButtonsAndPosition) {
    EXPECT_EQ(Input::mousePosition(), Vector2(0.0f, 0.0f));
    InputFeed::MouseMove({10.0f, 20.0f});
    // Of several moves before a frame, the last one counts.
    InputFeed::MouseMove({640.0f, 719.0f});
    InputFeed::MouseButton(1, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), Vector2(640.0f, 719.0f));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // A mouse button can be read by index or as a key: button 1 is Mouse1.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(2));

    InputFeed::MouseButton(1, false);
    InputFeed::MouseButton(0, true);
    InputFeed::MouseButton(0, false);
    Input::BeginFrame();
    // Button 1 was held from the frame before and shows just its release, while button 0 was
    // tapped between frames and shows both edges without being held.
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0) ||
                 Input::GetMouseButtonUp(1));
    EXPECT_EQ(Input::mousePosition(), Vector2(640.0f, 719.0f));  // stays where it was
}

TEST_F(InputTest, TextLastsOneFrame) {
    InputFeed::Text("a");
    InputFeed::Text("\xED\x95\x9C");  // a Hangul syllable, UTF-8
    InputFeed::Text("");
    Input::BeginFrame();
    // Text pieces are joined in the order they arrived, with their bytes unchanged.
    EXPECT_EQ(Input::inputString(), "a\xED\x95\x9C");
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "");
}

void ExpectTouch(int index, int fingerId, Vector2 position, Vector2 delta, TouchPhase phase) {
    const Touch t = Input::GetTouch(index);
    EXPECT_EQ(t.fingerId, fingerId);
    EXPECT_EQ(t.position, position);
    EXPECT_EQ(t.deltaPosition, delta);
    EXPECT_EQ(t.phase, phase);
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    InputFeed::TouchBegin(7, {100.0f, 100.0f});
    InputFeed::TouchMove(7, {110.0f, 100.0f});  // moves in its first frame still show Began
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 7, {110.0f, 100.0f}, {0.0f, 0.0f}, TouchPhase::Began);

    Input::BeginFrame();
    ExpectTouch(0, 7, {110.0f, 100.0f}, {0.0f, 0.0f}, TouchPhase::Stationary);

    InputFeed::TouchMove(7, {115.0f, 98.0f});
    InputFeed::TouchMove(7, {120.0f, 90.0f});
    InputFeed::TouchBegin(2, {5.0f, 5.0f});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The delta spans both moves since the previous frame: 120 - 110 = 10 and 90 - 100 = -10.
    ExpectTouch(0, 7, {120.0f, 90.0f}, {10.0f, -10.0f}, TouchPhase::Moved);
    ExpectTouch(1, 2, {5.0f, 5.0f}, {0.0f, 0.0f}, TouchPhase::Began);

    InputFeed::TouchMove(7, {120.0f, 90.0f});  // no change of place: not a move
    InputFeed::TouchEnd(7, {121.0f, 90.0f});
    InputFeed::TouchCancel(2);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The end carries its own position, so the last frame of the touch still has a delta of 1. The
    // cancel has none and keeps the last known place.
    ExpectTouch(0, 7, {121.0f, 90.0f}, {1.0f, 0.0f}, TouchPhase::Ended);
    ExpectTouch(1, 2, {5.0f, 5.0f}, {0.0f, 0.0f}, TouchPhase::Canceled);

    InputFeed::TouchMove(7, {0.0f, 0.0f});  // a finger that has left is not moved
    Input::BeginFrame();
    // Ended and canceled touches stay listed for one frame and then go.
    EXPECT_EQ(Input::touchCount(), 0);
}

// Fast fingers: every phase is shown for a frame even when the backend reports several
// changes of one finger between two frames.
TEST_F(InputTest, TapBetweenFramesShowsBeganThenEnded) {
    InputFeed::TouchBegin(0, {50.0f, 60.0f});
    InputFeed::TouchEnd(0, {52.0f, 60.0f});
    InputFeed::TouchBegin(1, {300.0f, 300.0f});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The end is held back for a frame, so this one still shows the starting x of 50, and the move
    // to 52 appears as a delta of 2 with Ended.
    ExpectTouch(0, 0, {50.0f, 60.0f}, {0.0f, 0.0f}, TouchPhase::Began);
    ExpectTouch(1, 1, {300.0f, 300.0f}, {0.0f, 0.0f}, TouchPhase::Began);

    // The same finger comes down again before the frame that shows its end.
    InputFeed::TouchBegin(0, {400.0f, 10.0f});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    ExpectTouch(0, 0, {52.0f, 60.0f}, {2.0f, 0.0f}, TouchPhase::Ended);
    ExpectTouch(1, 1, {300.0f, 300.0f}, {0.0f, 0.0f}, TouchPhase::Stationary);

    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The finger's new touch waits until its old one is gone and then joins at the end, so finger
    // 1 moves up to index 0. Indexes are not stable between frames; finger ids tell touches apart.
    ExpectTouch(0, 1, {300.0f, 300.0f}, {0.0f, 0.0f}, TouchPhase::Stationary);
    ExpectTouch(1, 0, {400.0f, 10.0f}, {0.0f, 0.0f}, TouchPhase::Began);
}

TEST_F(InputTest, BadTouchesAndIndexes) {
    InputFeed::TouchBegin(-1, {1.0f, 1.0f});
    InputFeed::TouchMove(3, {1.0f, 1.0f});
    InputFeed::TouchEnd(4, {1.0f, 1.0f});
    InputFeed::TouchBegin(5, {1.0f, 1.0f});
    InputFeed::TouchBegin(5, {9.0f, 9.0f});  // already down
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The second begin for finger 5 is ignored, so the first position stays.
    ExpectTouch(0, 5, {1.0f, 1.0f}, {0.0f, 0.0f}, TouchPhase::Began);
    for (const int index : {-1, 1, 1000}) {
        // An index out of range yields a placeholder touch with finger id -1 and phase Canceled.
        ExpectTouch(index, -1, {0.0f, 0.0f}, {0.0f, 0.0f}, TouchPhase::Canceled);
    }
}

TEST_F(InputTest, ResetForgetsStateAndQueuedEvents) {
    InputFeed::KeyDown(KeyCode::A);
    InputFeed::TouchBegin(0, {1.0f, 1.0f});
    Input::BeginFrame();
    // These events are still queued at the reset, whereas the first two have already become state,
    // so both kinds must be dropped.
    InputFeed::KeyDown(KeyCode::B);
    InputFeed::Text("x");
    Input::Reset();
    Input::BeginFrame();
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
