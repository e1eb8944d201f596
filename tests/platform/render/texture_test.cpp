/*
 * Tests pixel storage, bulk writes, resizing and the lookup of textures by resource path. Pixels
 * are kept row by row as four bytes each, and access outside the image is harmless: writes are
 * dropped and reads give clear. Pixel writes do not need Apply to be readable; Apply raises the
 * revision number. Lookup by path first consults a static registry and then falls back to a
 * texture that stands for the file.
 */
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

TEST(Texture2DTest, PixelsInsideAreKeptAndOutsideIgnored) {
    Texture2D tex(4, 3);
    EXPECT_EQ(tex.pixels32().size(), 12u);
    const Color red = Color::red();
    const int inside[][2] = {{0, 0}, {3, 0}, {0, 2}, {3, 2}};
    for (const auto& p : inside) {
        tex.SetPixel(p[0], p[1], red);
        EXPECT_EQ(tex.GetPixel(p[0], p[1]), red) << p[0] << "," << p[1];
    }
    // The list includes the first column and row past the edge. Without a check on x, writing to
    // (4, 0) would land at index 4, which is pixel (0, 1), so that pixel is examined below.
    const int outside[][2] = {{-1, 0}, {4, 0}, {0, -1}, {0, 3}, {-1, -1}, {100, 100}};
    for (const auto& p : outside) {
        tex.SetPixel(p[0], p[1], Color::white());
        EXPECT_EQ(tex.GetPixel(p[0], p[1]), Color::clear()) << p[0] << "," << p[1];
    }
    // Only the four corners changed; the row above the bottom-left one is still clear.
    const auto& px = tex.pixels32();
    EXPECT_EQ(std::count(px.begin(), px.end(), Color32(255, 0, 0, 255)), 4);
    EXPECT_EQ(tex.GetPixel(0, 1), Color::clear());
    // The index is y * width + x, here 2 * 4 + 3 = 11, the last of the 12 pixels.
    EXPECT_EQ(px[static_cast<std::size_t>(2 * 4 + 3)], Color32(255, 0, 0, 255));  // (3, 2)
}

TEST(Texture2DTest, ColoursAreStoredAsBytes) {
    Texture2D tex(1, 1);
    tex.SetPixel(0, 0, {0.5f, 2.0f, -1.0f, 1.0f});
    // 0.5 * 255 = 127.5 is rounded to 128, while 2 and -1 are clamped to 255 and 0. Reading back
    // therefore gives 128 / 255, about 0.502, and not the 0.5 written.
    EXPECT_EQ(tex.GetPixel32(0, 0), Color32(128, 255, 0, 255));
    EXPECT_FLOAT_EQ(tex.GetPixel(0, 0).r, 128.0f / 255.0f);
}

TEST(Texture2DTest, BadSizesGiveAnEmptyTexture) {
    const int sizes[][2] = {{0, 5}, {5, 0}, {-2, 3}};
    for (const auto& s : sizes) {
        Texture2D tex(s[0], s[1]);
        // One bad dimension makes both zero, so width and height never describe pixels that do not
        // exist.
        EXPECT_EQ(tex.width(), 0);
        EXPECT_EQ(tex.height(), 0);
        tex.SetPixel(0, 0, Color::white());
        EXPECT_EQ(tex.GetPixel(0, 0), Color::clear());
    }
}

TEST(Texture2DTest, BulkWritesApplyAndResourcePaths) {
    auto tex = Texture2D::Create(2, 2);
    // The list must hold exactly width * height pixels, here 4; otherwise it is refused.
    EXPECT_FALSE(tex->SetPixels32(std::vector<Color32>(3)));
    EXPECT_TRUE(tex->SetPixels32(std::vector<Color32>(4, Color32(1, 2, 3, 4))));
    EXPECT_EQ(tex->GetPixel32(1, 1), Color32(1, 2, 3, 4));
    tex->Fill(Color::white());
    EXPECT_EQ(tex->GetPixel(1, 0), Color::white());
    const auto before = tex->revision();
    tex->Apply();
    EXPECT_EQ(tex->revision(), before + 1);

    EXPECT_EQ(Texture2D::LoadFromResource(""), nullptr);
    const auto flag = Texture2D::LoadFromResource("Texture/Flag/Flag01");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->resourcePath(), "Texture/Flag/Flag01");
    // The name is the last segment of the path.
    EXPECT_EQ(flag->name(), "Flag01");
}

TEST(Texture2DTest, BulkWritesCopyIntoTheStorageTheTextureHas) {
    Texture2D tex(3, 2);
    // The address is remembered to show that the bulk write fills the existing buffer instead of
    // taking over or allocating another.
    const Color32* storage = tex.pixels32().data();
    std::vector<Color32> source(6, Color32(9, 8, 7, 6));
    // Index 5 is pixel (2, 1) in a texture of width 3, as 1 * 3 + 2 = 5.
    source[5] = Color32(1, 1, 1, 1);
    ASSERT_TRUE(tex.SetPixels32(source));
    EXPECT_EQ(tex.pixels32().data(), storage);
    EXPECT_EQ(tex.GetPixel32(2, 1), Color32(1, 1, 1, 1));
    EXPECT_EQ(tex.GetPixel32(0, 0), Color32(9, 8, 7, 6));
    // The caller keeps its buffer for the next frame.
    EXPECT_EQ(source.size(), 6u);
}

TEST(Texture2DTest, ReinitializeGivesANewSizeOfClearPixels) {
    struct Case {
        int width, height, wantWidth, wantHeight;
    };
    const Case cases[] = {{4, 5, 4, 5}, {1, 1, 1, 1}, {0, 3, 0, 0}, {3, -1, 0, 0}};
    for (const Case& c : cases) {
        Texture2D tex(2, 2);
        tex.Fill(Color::white());
        // Read after the fill, so that it is the value just before resizing.
        const auto revision = tex.revision();
        tex.Reinitialize(c.width, c.height);
        EXPECT_EQ(tex.width(), c.wantWidth) << c.width << "x" << c.height;
        EXPECT_EQ(tex.height(), c.wantHeight) << c.width << "x" << c.height;
        EXPECT_EQ(tex.pixels32().size(), static_cast<std::size_t>(c.wantWidth * c.wantHeight));
        // None of the white pixels may survive, not even at 1 x 1, where the old content would
        // have fitted.
        EXPECT_EQ(std::count(tex.pixels32().begin(), tex.pixels32().end(), Color32()),
                  c.wantWidth * c.wantHeight);
        // Resizing alone does not raise the revision.
        EXPECT_EQ(tex.revision(), revision);
    }
}

}  // namespace

namespace {

// A texture registered under a path is what every lookup by that path answers, before any
// file; a second registration replaces it and unregistering falls back to the file.
TEST(Texture2DTest, RegisteredTexturesComeBeforeFiles) {
    const std::string path = "Hole/TestScene/GreenMap";
    // The registry is static and this test has no fixture to reset it, so the path is cleared
    // before use and again at the end.
    Texture2D::UnregisterResource(path);
    EXPECT_EQ(Texture2D::FindResource(path), nullptr);
    // LoadFromResource answers with a texture of size zero when nothing is registered, whereas
    // FindResource gives null.
    EXPECT_EQ(Texture2D::LoadFromResource(path)->width(), 0) << "a file stand-in at first";

    auto first = Texture2D::Create(4, 2);
    first->SetPixel(1, 1, Color::red());
    Texture2D::RegisterResource(path, first);
    EXPECT_EQ(Texture2D::FindResource(path), first);
    EXPECT_EQ(Texture2D::LoadFromResource(path), first);
    // Registering also writes the path and the name taken from it into the texture itself.
    EXPECT_EQ(first->resourcePath(), path);
    EXPECT_EQ(first->name(), "GreenMap");
    EXPECT_EQ(Texture2D::LoadFromResource(path)->GetPixel(1, 1), Color::red());

    auto second = Texture2D::Create(2, 2);
    Texture2D::RegisterResource(path, second);
    EXPECT_EQ(Texture2D::LoadFromResource(path), second);
    // Passing null does not unregister; the second texture stays until UnregisterResource is
    // called.
    Texture2D::RegisterResource(path, nullptr);
    Texture2D::RegisterResource("", first);
    EXPECT_EQ(Texture2D::FindResource(path), second) << "null and empty register nothing";
    EXPECT_EQ(Texture2D::FindResource(""), nullptr);

    Texture2D::UnregisterResource(path);
    EXPECT_EQ(Texture2D::FindResource(path), nullptr);
    // After unregistering, the lookup does not return either registered texture but one of size
    // zero that carries the path.
    const auto file = Texture2D::LoadFromResource(path);
    EXPECT_EQ(file->width(), 0);
    EXPECT_EQ(file->resourcePath(), path);
}

}  // namespace
