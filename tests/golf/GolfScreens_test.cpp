#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "gateball/GameSelect01.h"
#include "gateball/MenuFixture.h"
#include "golf/GameSetup_Mini01.h"
#include "golf/GameSetup_Stroke.h"
#include "model/GolfGameMode.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetDrawer.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::_LANG_MODE;
using _GolfLib::GolfDocment;

// Where a widget lies on the screen, as drawn.
struct Box {
    std::string name;
    const Transform* at = nullptr;
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
};

Box BoxOf(const Graphic& g) {
    const std::array<Vector3, 4> c = g.rectTransform()->GetWorldCorners();
    Box b;
    const Transform* parent = g.transform()->parent();
    b.name = (parent != nullptr ? parent->gameObject()->name() + "/" : "") + g.gameObject()->name();
    b.at = g.transform();
    b.x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    b.x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    b.y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    b.y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return b;
}

bool InButton(const Transform* t) {
    for (; t != nullptr; t = t->parent()) {
        if (t->gameObject()->GetComponent<Button>() != nullptr) {
            return true;
        }
    }
    return false;
}

// The screen check of what is drawn under `root`: every text inside its box as the drawer lays
// it out, no placeholder glyph, and no two buttons or free labels overlapping (a widget and
// what it holds excepted). Answers the faults found.
std::vector<std::string> ScreenFaults(WidgetDrawer& drawer, const Transform* root) {
    std::vector<std::string> faults;
    drawer.Build(1280, 720);
    if (drawer.lastStats().placeholders > 0) {
        faults.push_back(std::to_string(drawer.lastStats().placeholders) + " placeholder glyphs");
    }
    std::vector<Box> boxes;
    for (const Canvas* canvas : Canvas::AllInDrawOrder()) {
        for (const Graphic* g : canvas->GraphicsInDrawOrder()) {
            if (!g->visible() || (g->transform() != root && !g->transform()->IsChildOf(root))) {
                continue;
            }
            const auto* text = dynamic_cast<const Text*>(g);
            if (text != nullptr && !text->plainText().empty()) {
                const Rect r = text->rectTransform()->rect();
                if (text->preferredWidth() > r.width + 0.5f ||
                    text->preferredHeight() > r.height + 0.5f) {
                    faults.push_back(BoxOf(*g).name + ": \"" + text->text() + "\" " +
                                     std::to_string(text->preferredWidth()) + " x " +
                                     std::to_string(text->preferredHeight()) + " in " +
                                     std::to_string(r.width) + " x " + std::to_string(r.height));
                }
            }
            const bool button = g->gameObject()->GetComponent<Button>() != nullptr;
            if (button || (text != nullptr && !InButton(g->transform()))) {
                boxes.push_back(BoxOf(*g));
            }
        }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            if (a.at->IsChildOf(b.at) || b.at->IsChildOf(a.at)) {
                continue;
            }
            const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const float h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            if (w > 0.5f && h > 0.5f) {
                faults.push_back(a.name + " overlaps " + b.name);
            }
        }
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) {
        all += f + "\n";
    }
    return all;
}

const Transform* RootOf(const char* path) {
    const GameObject* go = GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go != nullptr ? go->transform() : nullptr;
}

class GolfScreensTest : public MenuFixture {
  protected:
    void Check(const char* root, int lang, const std::string& what) {
        h_.Step();
        const Transform* at = RootOf(root);
        ASSERT_NE(at, nullptr);
        const std::vector<std::string> faults = ScreenFaults(drawer_, at);
        EXPECT_TRUE(faults.empty()) << what << " in language " << lang << ":\n" << Joined(faults);
    }
    FontAtlas fonts_;
    WidgetDrawer drawer_{fonts_};
};

// The menu with its GOLF button, the golf panel, and every tab of both setup screens in all
// five languages.
TEST_F(GolfScreensTest, PanelAndSetupTabsPassTheScreenCheckInEveryLanguage) {
    ASSERT_TRUE(fonts_.Available());
    for (int lang = 0; lang < 5; ++lang) {
        GolfDocment::gPlay.m_LangMode = static_cast<_LANG_MODE>(lang);
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        Check("GameSelect01/BackImg", lang, "the menu");
        ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Golf"));
        Check("GameSelect01/GolfPanel/Panel", lang, "the golf panel");

        for (const _GAME_MODE mode : {_GAME_MODE::GAME_STROKE, _GAME_MODE::STROKE_APPROACH}) {
            GolfDocment::gPlay.m_GameMode = mode;
            ASSERT_TRUE(h_.LoadScene(GameSetup_Stroke::kSceneName));
            h_.Step();
            auto* stroke = Find<GameSetup_Stroke>(GameSetup_Stroke::kSceneName);
            for (int tab = 0; tab < GameSetup_Stroke::kTabs; ++tab) {
                stroke->TabMode_Change(tab);
                Check(GameSetup_Stroke::kSceneName, lang, "stroke tab " + std::to_string(tab));
            }
        }
        for (const _GAME_MODE mode : {_GAME_MODE::MINI_PUTSHORT, _GAME_MODE::MINI_PUTLONG}) {
            GolfDocment::gPlay.m_GameMode = mode;
            ASSERT_TRUE(h_.LoadScene(GameSetup_Mini01::kSceneName));
            h_.Step();
            auto* mini = Find<GameSetup_Mini01>(GameSetup_Mini01::kSceneName);
            for (int tab = 0; tab < GameSetup_Mini01::kTabs; ++tab) {
                mini->TabMode_Change(tab);
                Check(GameSetup_Mini01::kSceneName, lang, "mini tab " + std::to_string(tab));
            }
        }
    }
}

}  // namespace
