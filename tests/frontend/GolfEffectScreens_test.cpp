// The golf effect templates as the drawer lays them out, in every interface language: every
// glyph drawn (no placeholder boxes) and every caption inside its rectangle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetDrawer.h"
#include "support/Harness.h"

namespace {

using _GolfLib::GolfDocment;

// Builds each listed effect template in languages 0 to 4 and checks the laid-out text for missing
// glyphs and overflow. A case names a template and, where the caption is filled in at run time,
// the message and value that fill it; null pointers mean the template is used as it stands. One
// effect goes through the whole sequence at a time: create, send the value, step to its resting
// moment, lay out, measure, destroy. The language is set before the effect is created, so its
// captions are made in that language.
struct Case {
    std::string path;
    const char* field = nullptr;
    const char* value = nullptr;
};

TEST(GolfEffectScreens, EveryCaptionFitsAndEveryGlyphDrawsInEveryLanguage) {
    Harness harness;
    FontAtlas fonts;
    WidgetDrawer drawer{fonts};
    RegisterAllContent();
    std::vector<Case> cases;
    for (int i = 1; i <= 8; ++i) {
        cases.push_back({"Effect/Area/AreaEffect0" + std::to_string(i)});
    }
    for (const char* path :
         {"Effect/Score/ScoreEffect01", "Effect/Score/ScoreEffect02", "Effect/Score/ScoreEffect03",
          "Effect/Score/ScoreEffect04", "Effect/Score/ScoreEffect05", "Effect/Score/ScoreEffect06",
          "Effect/Score/ScoreEffect07", "Effect/Score/ScoreEffect08", "Effect/Score/ScoreEffect09",
          "Effect/Score/ScoreEffect10", "Effect/Nabi/Nabi00", "Effect/Nabi/Nabi01",
          "Effect/Nabi/Nabi02"}) {
        cases.push_back({path});
    }
    // The same template appears twice because its caption comes from outside: the Japanese and the
    // Latin wording differ in width and glyphs, and both have to fit in each language setting.
    cases.push_back({"Effect/Score/ScoreEffect11", "m_Score", "+  12  [ ギブアップ ]"});
    cases.push_back({"Effect/Score/ScoreEffect11", "m_Score", "+  12  [ GIVE UP ]"});
    cases.push_back({"Effect/Score/ScoreEffect13", "m_ScoreNum", "1234"});
    for (int lang = 0; lang <= 4; ++lang) {
        GolfDocment::gPlay.SetLangMode(lang);
        for (const Case& c : cases) {
            GameObject* effect = Resources::Instantiate(c.path);
            ASSERT_NE(effect, nullptr) << c.path;
            if (c.field != nullptr) {
                // Sent before the first step, so the text is already in place when the effect is
                // laid out and measured.
                effect->SendMessage(c.field, c.value);
            }
            // Into the hold, where the banner stands at rest.
            harness.Step(1, 0.0f);
            // Together with the next step this brings the effect 0.6 seconds into its animation.
            harness.Step(1, 0.3f);
            harness.Step(1, 0.3f);
            drawer.Build(1280, 720);
            // The count belongs to the latest Build, so it must be read before anything else is
            // laid out.
            EXPECT_EQ(drawer.lastStats().placeholders, 0) << c.path << " " << lang;
            for (const Text* text : effect->GetComponentsInChildren<Text>()) {
                const Rect r = text->rectTransform()->rect();
                // The preferred size is what the text needs for its current content and the
                // rectangle is what it is given; equality still fits. The message carries the
                // caption, as one template may hold several.
                EXPECT_LE(text->preferredWidth(), r.width)
                    << c.path << " " << lang << " " << text->text();
                EXPECT_LE(text->preferredHeight(), r.height)
                    << c.path << " " << lang << " " << text->text();
            }
            // The empty step that follows gives the destroyed effect a frame to go, so that its
            // texts are not counted in the next case's layout.
            Object::Destroy(effect);
            harness.Step(1, 0.0f);
        }
    }
}

}  // namespace
