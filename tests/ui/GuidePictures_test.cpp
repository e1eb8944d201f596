/*
 * Opens both guides and walks them page by page: one pair of tests draws each page in five
 * languages, the other pair reads the picture file behind each page. The walk is shared; a visitor
 * given to it does the checks, and it runs after a frame has passed on the page. The fixture keeps
 * the pictures met during one test, which is how a repeated picture is noticed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/render/GlAssets.h"
#include "platform/render/GlImageFile.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/WidgetDrawer.h"
#include "ui/GuideScenes.h"
#include "ui/PopGameGuide1.h"
#include "ui/PopGameGuide2.h"

namespace ui_test {
namespace {

// Every page of a guide in turn: tab selected, page shown, the frame run.
template <class Pop, class Visit>
void EveryPage(Harness& harness, Pop* pop, Visit visit) {
    // The view is looked up after a frame with the tab selected. A failed ASSERT here leaves only
    // this function, so the caller's code after the walk still runs.
    for (int tab = 0; tab < Pop::kTabs; ++tab) {
        pop->ButClick_TabSel(tab);
        harness.Step();
        auto* view =
            pop->m_View_Mesh[static_cast<std::size_t>(tab)]->template GetComponent<GuideView>();
        ASSERT_NE(view, nullptr);
        // m_Button_Max is the index of the last page, not a count: with 3 the walk visits pages 0
        // to 3.
        for (int page = 0; page <= view->m_Button_Max; ++page) {
            view->MainView_Change(page);
            harness.Step();
            visit(*view, tab, page);
        }
    }
}

class GuidePicturesTest : public UiTest {
  protected:
    // Every picture of the guide seen so far, by its pixels, with the page that showed it.
    std::map<std::vector<std::uint8_t>, std::string> shown_;

    template <class Pop>
    void ExpectEveryPageDrawn() {
        FontAtlas fonts;
        ASSERT_TRUE(fonts.Available());
        WidgetDrawer drawer(fonts);
        for (int lang = 0; lang < 5; ++lang) {
            GolfDocment::gPlay.m_LangMode = static_cast<_GolfLib::_LANG_MODE>(lang);
            Pop* pop = Open<Pop>(Pop::kSceneName);
            ASSERT_NE(pop, nullptr);
            EveryPage(*m_Harness, pop, [&](GuideView& view, int tab, int page) {
                drawer.Build(1280, 720);
                EXPECT_EQ(drawer.lastStats().placeholders, 0)
                    << "lang " << lang << " tab " << tab << " page " << page;
                EXPECT_EQ(drawer.lastStats().panels, 0) << view.PicturePath(page);
            });
            // The popup is closed and a frame run so that the next language opens it anew.
            pop->ButClick_Exit();
            m_Harness->Step();
        }
    }
    template <class Pop>
    void ExpectEveryPictureFile() {
        Pop* pop = Open<Pop>(Pop::kSceneName);
        ASSERT_NE(pop, nullptr);
        int pictures = 0;
        EveryPage(*m_Harness, pop, [&](GuideView& view, int, int page) {
            const std::string path = view.PicturePath(page);
            const auto file = GlAssets::FindImage(path);
            ASSERT_TRUE(file.has_value()) << path;
            EXPECT_TRUE(file->ends_with(".png")) << *file;
            const auto image = GlImageFile::Read(*file);
            ASSERT_TRUE(image.has_value()) << *file;
            EXPECT_EQ(image->width, static_cast<int>(kGuidePictureSize.x)) << path;
            EXPECT_EQ(image->height, static_cast<int>(kGuidePictureSize.y)) << path;
            bool flat = true;
            // Each byte is compared with the same channel of the first pixel: byte 9 with byte 1,
            // since 9 % 4 = 1. One difference clears flat and ends the loop.
            for (std::size_t i = 4; i < image->rgba.size() && flat; ++i) {
                flat = image->rgba[i] == image->rgba[i % 4];
            }
            EXPECT_FALSE(flat) << path;
            // Each page its own picture: no other page of the guide shows the same one.
            const auto [seen, fresh] = shown_.emplace(image->rgba, path);
            // emplace keeps the first entry when the pixels are already there, so seen names the
            // earlier page.
            EXPECT_TRUE(fresh) << path << " shows the picture of " << seen->second;
            // Reached only when the file was found and read, since a failed ASSERT leaves this
            // visit alone; the total below then falls short as well.
            ++pictures;
        });
        EXPECT_EQ(pictures, Pop::kTabs == 5 ? 29 : 95);
    }
};

TEST_F(GuidePicturesTest, EveryGameGuidePageDrawsWithItsGlyphsAndPicture) {
    ExpectEveryPageDrawn<PopGameGuide1>();
}

TEST_F(GuidePicturesTest, EveryGateballGuidePageDrawsWithItsGlyphsAndPicture) {
    ExpectEveryPageDrawn<PopGameGuide2>();
}

TEST_F(GuidePicturesTest, EveryGameGuidePictureIsAPngOfThePictureSize) {
    ExpectEveryPictureFile<PopGameGuide1>();
    EXPECT_FALSE(GlAssets::FindImage("03_GameGuide/04/Img10").has_value());
}

TEST_F(GuidePicturesTest, EveryGateballGuidePictureIsAPngOfThePictureSize) {
    ExpectEveryPictureFile<PopGameGuide2>();
}

}  // namespace
}  // namespace ui_test
