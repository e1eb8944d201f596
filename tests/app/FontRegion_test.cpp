/*
 * Checks which regional Han forms FontRegionFor picks for an interface language.
 */
#include <gtest/gtest.h>

#include <optional>

#include "App.h"

namespace {

TEST(FontRegionTest, HanFormsFollowTheInterfaceLanguage) {
    using Region = FontAtlas::Region;
    // Language 0 and numbers outside 1..4, such as 5 and -1, give no region at all.
    const struct {
        int lang;
        std::optional<Region> region;
    } cases[] = {
        {0, std::nullopt},
        {1, Region::Korean},
        {2, Region::Japanese},
        {3, Region::SimplifiedChinese},
        {4, Region::TraditionalChinese},
        {5, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FontRegionFor(c.lang), c.region) << c.lang;
    }
}

}  // namespace
