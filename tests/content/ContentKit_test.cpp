#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kit/LangCaption.h"
#include "kit/RevealAtStart.h"
#include "kit/WidgetKit.h"
#include "model/GolfDocment.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "support/Harness.h"

namespace {

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

// A controller that fills its caption at its start, as the popups and banners do.
class FillsAtStart : public Component {
  public:
    Handle<Text> m_Caption;
    void Start() override { Text::SetText(m_Caption, "filled"); }
};

bool Drawn(const Canvas* canvas) {
    const auto all = Canvas::AllInDrawOrder();
    return std::find(all.begin(), all.end(), canvas) != all.end();
}

// A canvas with its keeper is never drawn before its controller filled it: not in the frame
// it was built, and from the next frame on with the filled caption.
TEST(RevealAtStart, TheCanvasIsDrawnOnlyOnceItsControllerStarted) {
    Harness h;
    Canvas* canvas = nullptr;
    Text* caption = nullptr;
    SceneManager::Register("RevealAtStartScene", [&] {
        GameObject* root = WidgetKit::CreateCanvasRoot("Popup", WidgetKit::kPopupOrder);
        caption = WidgetKit::AddLabel(root->transform(), {.name = "Caption"}, {});
        root->AddComponent<FillsAtStart>()->m_Caption = Handle<Text>(caption);
        RevealAtStart::Add(root);
        canvas = root->GetComponent<Canvas>();
    });
    ASSERT_TRUE(h.LoadScene("RevealAtStartScene"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(Drawn(canvas));
    EXPECT_EQ(caption->text(), "");
    h.Step();
    EXPECT_TRUE(Drawn(canvas));
    EXPECT_EQ(caption->text(), "filled");
}

// The content's own captions follow the interface language, also when it changes.
TEST(LangCaption, TheCaptionFollowsTheInterfaceLanguage) {
    Harness h;
    GolfDocment::gPlay.SetLangMode(0);
    Text* caption = nullptr;
    SceneManager::Register("LangCaptionScene", [&] {
        GameObject* root = WidgetKit::CreateCanvasRoot("Screen", WidgetKit::kScreenOrder);
        caption = WidgetKit::AddLabel(root->transform(), {.name = "Caption"}, {});
        LangCaption::Keep(caption, GolfLangString::But_Settings);
    });
    ASSERT_TRUE(h.LoadScene("LangCaptionScene"));
    EXPECT_EQ(caption->text(), "SETTINGS");
    for (int lang = 1; lang < 5; ++lang) {
        GolfDocment::gPlay.SetLangMode(lang);
        h.Step();
        EXPECT_EQ(caption->text(), GolfLangString::But_Settings(lang)) << "language " << lang;
        EXPECT_NE(caption->text(), "SETTINGS") << "language " << lang;
    }
    GolfDocment::gPlay.SetLangMode(0);
    h.Step();
    EXPECT_EQ(caption->text(), "SETTINGS");
}

}  // namespace
