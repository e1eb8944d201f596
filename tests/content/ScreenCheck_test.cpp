#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "ContentRegistry.h"
#include "fixtures/FixtureScenes.h"
#include "fixtures/ScreenTour.h"
#include "kit/WidgetKit.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Screen.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/Image.h"
#include "support/Harness.h"
#include "support/ScreenCheck.h"

namespace {

using Case = std::tuple<std::string, std::string>;  // screen, language

// Every screen of the tour in every language, walked to headless as a player gets there and
// read after layout with the font's own metrics.
class ScreenCheckTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        top_ = std::filesystem::temp_directory_path() /
               ("tovarix_screens_" + std::to_string(::getpid()));
        std::filesystem::remove_all(top_);
        std::filesystem::create_directories(top_);
        AppPaths::SetDataFolder(top_.string());
        _GolfLib::GolfDocment::Reset();
        RegisterAllContent();
        RegisterFixtureScenes();
        // The replay's pictures come from a camera.
        h_.UseSyntheticCamera();
        fonts_.InstallTextMetrics();
    }
    void TearDown() override {
        fonts_.ResetTextMetrics();
        std::filesystem::remove_all(top_);
    }

    // Walks the tour to the screen in the language; false (with the walk's problem) when it
    // could not get there.
    ::testing::AssertionResult WalkTo(const std::string& screen, const std::string& language) {
        if (!h_.LoadScene(ScreenTour::SceneName(screen, language))) {
            return ::testing::AssertionFailure() << "no tour scene for " << screen;
        }
        for (int frame = 0;
             frame < ScreenTour::kMaxFrames + 2 && !ScreenTour::Reached() && !ScreenTour::Failed();
             ++frame) {
            h_.Step();
        }
        if (!ScreenTour::Reached()) {
            return ::testing::AssertionFailure() << ScreenTour::Problem();
        }
        return ::testing::AssertionSuccess();
    }
    // The screen check's problems, one a line.
    std::string Problems() {
        std::string report;
        for (const std::string& problem : ScreenCheck::Check(fonts_)) {
            report += "\n  " + problem;
        }
        return report;
    }

    Harness h_;
    FontAtlas fonts_;
    std::filesystem::path top_;
};

TEST_P(ScreenCheckTest, EveryTextFitsAndNothingCoversOrStandsEmpty) {
    const auto& [screen, language] = GetParam();
    ASSERT_TRUE(fonts_.Available()) << "the font is missing";
    ASSERT_TRUE(WalkTo(screen, language));
    const std::string report = Problems();
    EXPECT_TRUE(report.empty()) << screen << " in " << language << ":" << report;
}

// A panel opened over a dimmed backdrop of its own on the screen's canvas hides what is below on
// purpose, and is still checked against the panels opened with it.
class ScreenCheckRuleTest : public ScreenCheckTest {};

TEST_F(ScreenCheckRuleTest, APanelOverItsOwnDimmedBackdropIsALayerOfItsOwn) {
    ASSERT_TRUE(fonts_.Available()) << "the font is missing";
    for (const bool dimmed : {false, true}) {
        GameObject* root = WidgetKit::CreateCanvasRoot("Screen", WidgetKit::kScreenOrder);
        Transform* at = root->transform();
        WidgetKit::AddPanel(at, {.name = "Back", .stretch = true}, WidgetKit::kBackColor);
        WidgetKit::AddLabel(at, {.name = "Under", .size = {300.0f, 60.0f}}, {.text = "UNDER"});
        if (dimmed) {
            WidgetKit::AddPanel(at, {.name = "Dim", .stretch = true}, WidgetKit::kDimColor);
        }
        Image* box = WidgetKit::AddPanel(at, {.name = "Box", .size = {600.0f, 300.0f}},
                                         WidgetKit::kPanelColor);
        WidgetKit::AddLabel(box->transform(), {.name = "Caption", .size = {200.0f, 60.0f}},
                            {.text = "OVER"});
        WidgetKit::AddPanel(at,
                            {.name = "Side", .position = {350.0f, 0.0f}, .size = {200.0f, 100.0f}},
                            WidgetKit::kPanelColor);
        WidgetKit::SettleLayout(root);
        const std::string report = Problems();
        EXPECT_EQ(report.find("UNDER") != std::string::npos, !dimmed) << report;
        EXPECT_NE(report.find("Screen/Box overlaps Screen/Side"), std::string::npos) << report;
        // An inactive canvas is not drawn, so the next case sees only its own.
        root->SetActive(false);
        Object::Destroy(root);
    }
}

// The play screens at other window shapes: the panels stay at the edges, clear of each other.
class ScreenCheckSizeTest : public ScreenCheckTest {};

TEST_P(ScreenCheckSizeTest, ThePlayScreensHoldAtOtherWindowSizes) {
    const auto& [screen, size] = GetParam();
    const auto x = size.find('x');
    ASSERT_NE(x, std::string::npos);
    Screen::SetResolution(std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1)), false);
    ASSERT_TRUE(WalkTo(screen, "en"));
    const std::string report = Problems();
    EXPECT_TRUE(report.empty()) << screen << " at " << size << ":" << report;
}

INSTANTIATE_TEST_SUITE_P(PlayScreens, ScreenCheckSizeTest,
                         ::testing::Combine(::testing::Values("CourtPlay", "CourtBanner", "Board",
                                                              "Practice"),
                                            ::testing::Values("1024x768", "1920x1080", "1600x720")),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param);
                         });

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const std::string& screen : ScreenTour::Screens()) {
        for (std::string_view language : ScreenTour::kLanguages) {
            cases.emplace_back(screen, std::string(language));
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllScreens, ScreenCheckTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param);
                         });

}  // namespace
