/*
 * Checks the area banners' captions per language, their fade and their lifetime. Banners with a
 * template are spawned from it, while the others are assembled by hand on a plain object; either
 * way a first frame without time runs before anything is read. After that the tests advance real
 * time in chosen steps and compare position, colours and existence. The language is global state,
 * so it has to be set before a banner is made.
 */
#include "hud/AreaEffect.h"

#include <gtest/gtest.h>

#include "BannerFixture.h"
#include "platform/widgets/Image.h"

namespace hud_test {
namespace {

class AreaEffectTest : public BannerTest {
  protected:
    // A member without a template on an object of its own: a box with a background and a
    // caption pair in two colours.
    template <class T>
    T* Own() {
        // Builds by hand what a template would supply: the box becomes m_Mesh, and text 0 is the
        // shadow with text 1 the face in front.
        GameObject* root = GameObject::Create("Own");
        GameObject* box = GameObject::Create("Box", root->transform());
        // A start height other than zero matters because Y() subtracts m_MeshPos: an offset from
        // the start can then be told from an absolute height.
        box->transform()->setLocalPosition({0.0f, 100.0f, 0.0f});
        auto* back = box->AddComponent<Image>();
        back->setColor(kBack);
        auto* banner = root->AddComponent<T>();
        banner->m_Mesh = Handle<GameObject>(box);
        banner->m_ImageBack = Handle<Image>(back);
        for (int i = 0; i < 2; ++i) {
            auto* text = GameObject::Create("Text", box->transform())->AddComponent<Text>();
            text->setColor(i == 0 ? kShadow : kFace);
            banner->m_Text[static_cast<std::size_t>(i)] = Handle<Text>(text);
        }
        m_Object = Handle<GameObject>(root);
        // The handles are filled in after AddComponent, so the caption can be written no earlier
        // than this frame.
        Real(0.0f);
        return banner;
    }

    // The colours differ from white and from each other, so a colour that was replaced can be told
    // from one that was kept.
    static constexpr Color kBack{0.2f, 0.4f, 0.6f, 0.8f};
    static constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.4f};
    static constexpr Color kFace{0.9f, 0.3f, 0.1f, 1.0f};
};

TEST_F(AreaEffectTest, CaptionsByLanguageWithTheirBlanks) {
    const struct {
        int lang;
        const char* path;
        const char* caption;
    } cases[] = {
        {1, AreaEffect01::kTemplate, "G R E E N"},  // Korean shows English
        {2, AreaEffect01::kTemplate, "グ リ ー ン"},
        {9, AreaEffect02::kTemplate, "F A I R W A Y"},  // any other language: English
        {-1, AreaEffect03::kTemplate, "R O U G H"},
        {3, AreaEffect03::kTemplate, "长 草 区"},
        {0, AreaEffect04::kTemplate, "B U N K E R"},
        {2, AreaEffect05::kTemplate, "O   B"},
        {3, AreaEffect05::kTemplate, "出  界"},
        {4, AreaEffect05::kTemplate, "O   B"},
        {4, AreaEffect06::kTemplate, "水 障 礙 區"},
        {3, AreaEffect06::kTemplate, "水  障  碍"},
        {4, AreaEffect07::kTemplate, "水 障 礙 區"},
        {2, AreaEffect08::kTemplate, "カ ー ト 道"},
        {4, AreaEffect08::kTemplate, "道  路"},
    };
    for (const auto& c : cases) {
        GolfDocment::gPlay.SetLangMode(c.lang);
        auto* b = Spawn<GateBanner>(c.path);
        ASSERT_NE(b, nullptr) << c.path;
        EXPECT_EQ(Caption(*b), c.caption) << c.path << " " << c.lang;
        // Caption() reads text 1, the face; the shadow must carry the same words.
        EXPECT_EQ(b->m_Text[0].get()->text(), c.caption);
    }
    const struct {
        int lang;
        bool apron;
        const char* caption;
    } own[] = {
        {3, false, "落  球  点"}, {4, false, "拋  球"},   {1, false, "D R O P"},
        {3, true, "短  草  区"},  {2, true, "A P R O N"}, {4, true, "A P R O N"},
    };
    for (const auto& c : own) {
        GolfDocment::gPlay.SetLangMode(c.lang);
        // The casts give both branches of the conditional one common type, which two unrelated
        // pointer types would lack.
        GateBanner* b = c.apron ? static_cast<GateBanner*>(Own<AreaEffect10>())
                                : static_cast<GateBanner*>(Own<AreaEffect09>());
        EXPECT_EQ(Caption(*b), c.caption) << c.lang;
    }
}

TEST_F(AreaEffectTest, GreenFairwayAndRoughFadeTheirBackgroundTheOthersOnlyTheirCaptions) {
    auto* green = Own<AreaEffect01>();
    auto* bunker = Own<AreaEffect04>();
    // Both banners live in the same scene, so this one frame advances the two together.
    Real(0.25f);
    for (const GateBanner* b :
         {static_cast<const GateBanner*>(green), static_cast<const GateBanner*>(bunker)}) {
        EXPECT_NEAR(Y(*b), -30.0f, 1e-3f);
        // Each caption keeps its own colour, at half opacity.
        const Color shadow = b->m_Text[0].get()->color();
        const Color face = b->m_Text[1].get()->color();
        EXPECT_EQ((Color{shadow.r, shadow.g, shadow.b, 1.0f}),
                  (Color{kShadow.r, kShadow.g, kShadow.b, 1.0f}));
        EXPECT_EQ((Color{face.r, face.g, face.b, 1.0f}), (Color{kFace.r, kFace.g, kFace.b, 1.0f}));
        // The fade sets the opacity and does not scale it: scaling the shadow's own 0.4 by half
        // would give 0.2.
        EXPECT_FLOAT_EQ(shadow.a, 0.5f);
        EXPECT_FLOAT_EQ(face.a, 0.5f);
    }
    // The green's background loses its own colour and fades as plain white, unlike the bunker's,
    // which stays at kBack.
    EXPECT_EQ(green->m_ImageBack.get()->color(), (Color{1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_FLOAT_EQ(green->m_Alpha, 0.5f);
    EXPECT_FLOAT_EQ(bunker->m_TextColorAloha, 0.5f);
    const Image* untouched = bunker->m_Mesh.get()->GetComponent<Image>();
    EXPECT_EQ(untouched->color(), kBack);
    Real(0.5f);  // hold: captions restored, the background still untouched
    EXPECT_FLOAT_EQ(bunker->m_Text[1].get()->color().a, 1.0f);
    EXPECT_EQ(untouched->color(), kBack);
}

TEST_F(AreaEffectTest, AFrameOfOneSecondCountsWholeAndTheBannerGoesPastTwo) {
    GolfDocment::gPlay.SetLangMode(0);
    auto* b = Spawn<AreaEffect02>(AreaEffect02::kTemplate);
    ASSERT_NE(b, nullptr);
    // Real time and play step differ on purpose: a count of 1.0 and not 0.3 shows that the banner
    // runs on real time and that a long frame is not cut short.
    Real(1.0f, 0.3f);
    EXPECT_FLOAT_EQ(b->m_TimeCount, 1.0f);
    Real(1.0f, 0.3f);  // t 2.0: still present
    ASSERT_TRUE(Alive());
    // The end is exclusive: at exactly 2.0 the banner lives, at 2.01 it is gone.
    Real(0.01f);
    EXPECT_FALSE(Alive());
}

}  // namespace
}  // namespace hud_test
