#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ble/BleCentral.h"
#include "platform/ble/SimulatedCentral.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "support/Harness.h"

namespace {

// A tiny screen: a button that counts clicks, shows the count and plays a click.
class Counter : public Component {
  public:
    void Start() override {
        button->onClick().AddListener([this] {
            ++clicks;
            label->setText("Clicks " + std::to_string(clicks));
            sound->PlayOneShot(AudioClip::Tone("Click", 880.0f, 0.05f));
        });
    }
    Button* button = nullptr;
    Text* label = nullptr;
    AudioSource* sound = nullptr;
    int clicks = 0;
};

void BuildCounterScene() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* ok = GameObject::Create("Ok", canvas->transform());
    RectTransform* rt = RectTransform::Of(ok);
    rt->setSizeDelta({200.0f, 80.0f});
    rt->setAnchoredPosition({100.0f, -50.0f});
    ok->AddComponent<Image>();
    GameObject* label = GameObject::Create("Label", ok->transform());
    RectTransform::Of(label)->setSizeDelta({200.0f, 80.0f});
    auto* ctrl = GameObject::Create("Controller")->AddComponent<Counter>();
    ctrl->button = ok->AddComponent<Button>();
    ctrl->label = label->AddComponent<Text>();
    ctrl->label->setRaycastTarget(false);
    ctrl->sound = ctrl->gameObject()->AddComponent<AudioSource>();
}

TEST(HarnessTest, BuildsScenesTapsWidgetsAndReadsTextsAndSounds) {
    Harness h;
    SceneManager::Register("CounterScene", BuildCounterScene);
    ASSERT_TRUE(h.LoadScene("CounterScene"));
    EXPECT_FALSE(h.LoadScene("NoSuchScene"));
    h.Step();
    const auto centre = h.WidgetCentre("Canvas/Ok");
    ASSERT_TRUE(centre.has_value());
    // Canvas centre (640, 360) moved by the anchored position.
    EXPECT_FLOAT_EQ(centre->x, 740.0f);
    EXPECT_FLOAT_EQ(centre->y, 310.0f);
    EXPECT_TRUE(h.TapWidget("Canvas/Ok"));
    EXPECT_TRUE(h.TapWidget("Canvas/Ok"));
    EXPECT_FALSE(h.TapWidget("Canvas/Missing"));
    EXPECT_EQ(h.TextOf("Canvas/Ok/Label"), "Clicks 2");
    EXPECT_EQ(h.TextOf("Canvas/Missing"), std::nullopt);
    EXPECT_EQ(h.PlayedClips(), (std::vector<std::string>{"Click", "Click"}));
    EXPECT_TRUE(h.IsShown("Canvas/Ok"));
    // A tap beside the button does nothing.
    h.Tap({100.0f, 100.0f});
    EXPECT_EQ(h.TextOf("Canvas/Ok/Label"), "Clicks 2");
    SceneManager::Unregister("CounterScene");
}

TEST(HarnessTest, KeysAndScriptedRandomDraws) {
    Harness h;
    struct KeyWatch : Component {
        void Update() override { downs += Input::GetKeyDown(KeyCode::Escape) ? 1 : 0; }
        int downs = 0;
    };
    auto* watch = GameObject::Create("Watch")->AddComponent<KeyWatch>();
    h.Step();
    h.PressKey(KeyCode::Escape);
    EXPECT_EQ(watch->downs, 1);

    h.ScriptRandom({3.0, 0.25});
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(Random::ScriptedLeft(), 0);
    EXPECT_EQ(h.StepSeconds(0.5f, 0.25f), 2);
}

// Whatever a test adds to the reset list runs after the platform's services, in the order
// added, each time a harness is made or goes; an installed central is gone either way.
TEST(HarnessTest, ResetsThePlatformAndThenWhatWasAddedWheneverAHarnessComesOrGoes) {
    static std::vector<int> order;
    static bool centralSeen = true;
    Harness::AddReset([] {
        centralSeen = BleCentral::Installed() != nullptr;
        order.push_back(1);
    });
    Harness::AddReset([] { order.push_back(2); });
    order.clear();
    {
        Harness h;
        EXPECT_EQ(order, (std::vector<int>{1, 2}));
        BleCentral::Install(std::make_shared<SimulatedCentral>());
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_FALSE(centralSeen);
    EXPECT_EQ(BleCentral::Installed(), nullptr);

    BleCentral::Install(std::make_shared<SimulatedCentral>());
    const Harness next;
    EXPECT_FALSE(centralSeen);
    EXPECT_EQ(BleCentral::Installed(), nullptr);
}

// Two GUI buttons side by side and a counter label, drawn every frame.
class GuiCounter : public Component {
  public:
    int left = 0;
    int right = 0;
    void OnGUI() override {
        if (GUI::Button(Rect(10.0f, 10.0f, 50.0f, 40.0f), "Left")) {
            ++left;
        }
        if (GUI::Button(Rect(60.0f, 10.0f, 50.0f, 40.0f), "Right")) {
            ++right;
        }
        GUI::Label(Rect(10.0f, 60.0f, 200.0f, 20.0f), "Left " + std::to_string(left));
    }
};

// A tap on a GUI rectangle clicks the button drawn there, and only that one; the frame's
// calls are found by their whole text or by a part of it.
TEST(HarnessTest, TapsGuiRectanglesAndFindsTheFramesGuiCallsByText) {
    Harness h;
    auto* counter = GameObject::Create("Gui")->AddComponent<GuiCounter>();
    h.Step();
    h.TapGUI(Rect(60.0f, 10.0f, 50.0f, 40.0f));
    EXPECT_EQ(counter->left, 0);
    EXPECT_EQ(counter->right, 1);
    h.TapGUI(Rect(10.0f, 10.0f, 50.0f, 40.0f));
    EXPECT_EQ(counter->left, 1);
    ASSERT_NE(h.FindGUICall("Left 1"), nullptr);
    EXPECT_EQ(h.FindGUICall("Left 1")->rect, Rect(10.0f, 60.0f, 200.0f, 20.0f));
    EXPECT_EQ(h.FindGUICall("Left"), h.GUICallsWithText("Left").front());
    EXPECT_EQ(h.FindGUICall("Left")->kind, GUICallKind::Button);
    EXPECT_EQ(h.FindGUICall("Left 2"), nullptr);
    EXPECT_EQ(h.GUICallsContaining("Left").size(), 2u);
    EXPECT_EQ(h.GUICallsContaining("ight").size(), 1u);
}

}  // namespace
