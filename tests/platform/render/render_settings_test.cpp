/*
 * Covers fog calculation, quality limits, the screenshot queue and the return to defaults. These
 * settings are static and shared by the whole process, so the fixture resets the engine before
 * each test, and the last test proves that the reset reaches all of these classes. Inputs outside
 * the supported range are mostly adjusted to the nearest usable value, whereas an empty screenshot
 * path is refused.
 */
#include "platform/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/ScreenCapture.h"

namespace {

class RenderSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
};

TEST_F(RenderSettingsTest, FogFactorByMode) {
    struct Case {
        FogMode mode;
        float distance;
        float expected;
    };
    // The factor is 1 for no fog and 0 for full fog. Linear at 57.5 gives (100 - 57.5) / (100 -
    // 15) = 0.5, and it is clamped outside 15 to 100. With density 0.1, exponential at 10 gives
    // exp(-1), and squared at 20 gives exp(-(0.1 * 20)^2) = exp(-4).
    const Case cases[] = {
        {FogMode::Linear, 0.0f, 1.0f},
        {FogMode::Linear, 15.0f, 1.0f},
        {FogMode::Linear, 57.5f, 0.5f},
        {FogMode::Linear, 100.0f, 0.0f},
        {FogMode::Linear, 400.0f, 0.0f},
        {FogMode::Exponential, 10.0f, std::exp(-1.0f)},
        {FogMode::Exponential, 0.0f, 1.0f},
        {FogMode::ExponentialSquared, 10.0f, std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 20.0f, std::exp(-4.0f)},
    };
    RenderSettings::setFogStartDistance(15.0f);
    RenderSettings::setFogEndDistance(100.0f);
    RenderSettings::setFogDensity(0.1f);
    for (const auto& c : cases) {
        RenderSettings::setFogMode(c.mode);
        // With fog off the factor must be 1 in each mode and at each distance, even where the mode
        // itself would give 0.
        RenderSettings::setFog(false);
        EXPECT_FLOAT_EQ(RenderSettings::FogFactor(c.distance), 1.0f);
        RenderSettings::setFog(true);
        EXPECT_NEAR(RenderSettings::FogFactor(c.distance), c.expected, 1e-6f)
            << static_cast<int>(c.mode) << " at " << c.distance;
    }
}

TEST_F(RenderSettingsTest, AntiAliasingTakesTheSupportedSampleCounts) {
    // Pairs of requested and resulting sample count. A request is rounded down to 0, 2, 4 or 8, so
    // 3 becomes 2, 7 becomes 4, and 1 or a negative number turns it off.
    const int cases[][2] = {{-1, 0}, {0, 0}, {1, 0}, {2, 2}, {3, 2},
                            {4, 4},  {7, 4}, {8, 8}, {16, 8}};
    for (const auto& c : cases) {
        QualitySettings::setAntiAliasing(c[0]);
        EXPECT_EQ(QualitySettings::antiAliasing(), c[1]) << c[0];
    }
    QualitySettings::setQualityLevel(9);
    // Quality levels are clamped to the range from 0 to kLevelCount - 1.
    EXPECT_EQ(QualitySettings::qualityLevel(), QualitySettings::kLevelCount - 1);
    QualitySettings::setQualityLevel(-2);
    EXPECT_EQ(QualitySettings::qualityLevel(), 0);
}

TEST_F(RenderSettingsTest, ScreenshotsAreRecordedForTheBackend) {
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(""));
    // One step moves the frame counter to 1, the frame recorded with the request below.
    Engine::Step(1.0f / 60.0f);
    EXPECT_TRUE(ScreenCapture::CaptureScreenshot("/tmp/shot.jpg", 0));
    ASSERT_EQ(ScreenCapture::pending().size(), 1u);
    // Taking the requests also empties the queue, so each one is handed out once.
    const auto taken = ScreenCapture::TakeRequests();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].path, "/tmp/shot.jpg");
    // The requested factor of 0 is raised to 1, the smallest size that yields an image.
    EXPECT_EQ(taken[0].superSize, 1);
    EXPECT_EQ(taken[0].frame, 1);
    EXPECT_TRUE(ScreenCapture::pending().empty());
}

TEST_F(RenderSettingsTest, EngineResetRestoresTheDefaults) {
    // Each value set here differs from its default, otherwise the checks after the reset would
    // pass without it.
    RenderSettings::setFog(true);
    RenderSettings::setFogMode(FogMode::Linear);
    RenderSettings::setFogColor({0.38039216f, 0.5862745f, 0.62352943f, 1.0f});
    RenderSettings::setFogEndDistance(500.0f);
    RenderSettings::setSkybox(std::make_shared<Material>());
    QualitySettings::setAntiAliasing(4);
    QualitySettings::setShadows(ShadowQuality::Disable);
    ScreenCapture::CaptureScreenshot("a.png");
    Engine::Reset();
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
    EXPECT_EQ(RenderSettings::fogColor(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 300.0f);
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    EXPECT_EQ(QualitySettings::antiAliasing(), 0);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);
    EXPECT_TRUE(ScreenCapture::pending().empty());
}

}  // namespace
