#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/GolfCompile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/GlAssets.h"
#include "platform/render/GlImageFile.h"
#include "platform/render/Texture2D.h"
#include "play/GolfProcessorFlagStick.h"
#include "play/GreenProps.h"
#include "support/Harness.h"

namespace {

// Every firm's flag cloth is a readable image of its own design in the assets.
TEST(GreenPropsArtTest, EachFirmHasItsOwnFlagFile) {
    Harness h;
    std::set<std::vector<unsigned char>> designs;
    for (int firm = 0; firm <= 5; ++firm) {
        const std::string_view path =
            GolfProcessorFlagStick::FlagTexturePath(static_cast<_GolfLib::_COMPILE_COMPANY>(firm));
        const std::optional<std::string> file = GlAssets::FindImage(path);
        ASSERT_TRUE(file.has_value()) << path;
        const std::optional<GlImage> image = GlImageFile::Read(*file);
        ASSERT_TRUE(image.has_value()) << *file;
        EXPECT_GT(image->width, image->height) << "a flag is wider than high";
        designs.insert(image->rgba);
    }
    EXPECT_EQ(designs.size(), 6u);
}

// The grid's line texture: white, opaque along the middle of its width, clear at both edges.
TEST(GreenPropsArtTest, LineTextureIsASoftWhiteStrip) {
    const auto texture = GreenProps::LineTexture();
    ASSERT_GT(texture->height(), 2);
    const int top = texture->height() - 1;
    const int middle = texture->height() / 2;
    for (int x = 0; x < texture->width(); ++x) {
        EXPECT_LT(texture->GetPixel(x, 0).a, 0.15f);
        EXPECT_LT(texture->GetPixel(x, top).a, 0.15f);
        EXPECT_EQ(texture->GetPixel(x, middle), Color(1.0f, 1.0f, 1.0f, 1.0f));
        EXPECT_GT(texture->GetPixel(x, middle / 2).a, texture->GetPixel(x, 0).a);
    }
}

// The concede ring's texture: clear outside the inscribed circle, the rim brighter than inside.
TEST(GreenPropsArtTest, RingTextureDrawsTheCircleOverTheSquare) {
    const auto texture = GreenProps::RingTexture();
    const int n = texture->width();
    ASSERT_EQ(texture->height(), n);
    EXPECT_EQ(texture->GetPixel(0, 0).a, 0.0f) << "corner";
    EXPECT_EQ(texture->GetPixel(n - 1, n - 1).a, 0.0f) << "corner";
    EXPECT_EQ(texture->GetPixel(n - 1, n / 2).a, 1.0f) << "rim";
    EXPECT_EQ(texture->GetPixel(n / 2, 0).a, 1.0f) << "rim";
    const float inside = texture->GetPixel(n / 2, n / 2).a;
    EXPECT_GT(inside, 0.0f);
    EXPECT_LT(inside, 0.5f);
}

}  // namespace

namespace {

// The flag stick and its cloth collide with the golf ball, which tells them by their tags: the
// stick a thin capsule along it, the cloth a thin box across its face.
TEST(GreenPropsFlagTest, TheStickAndTheClothCarryTaggedColliders) {
    Harness h;
    GameObject* root = GameObject::Create("MainProcessor");
    GreenProps::Build(root->transform(), nullptr);
    Transform* flag = root->transform()->Find("GolfFlagStick/FlagStick");
    ASSERT_NE(flag, nullptr);
    GameObject* stick = flag->Find("Stick")->gameObject();
    GameObject* cloth = flag->Find("Flag")->gameObject();
    EXPECT_EQ(stick->tag(), "FLAG_STICK");
    EXPECT_EQ(cloth->tag(), "FLAG_CLOTH");
    const auto* capsule = stick->GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->direction(), 1);
    EXPECT_LT(capsule->radius(), 0.02f);
    EXPECT_GT(capsule->height(), 2.0f);
    const auto* box = cloth->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_LT(box->size().z * cloth->transform()->lossyScale().z, 0.05f);
    EXPECT_FALSE(capsule->isTrigger());
    EXPECT_FALSE(box->isTrigger());
}

}  // namespace
