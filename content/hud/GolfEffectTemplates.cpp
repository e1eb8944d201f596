/*
 * Registers a builder function under the resource path of each golf effect. A builder receives a
 * root object and furnishes it with either a canvas of boxes and captions or a particle burst
 * measured in metres. The Register helpers bind a look to a path, and the Add helpers they call
 * create the objects. The effect's component then goes on the root, with handles to whichever
 * parts it has fields for. Builders capture their settings by value, so they do not depend on the
 * locals of the function that registered them.
 */
#include "hud/GolfEffectTemplates.h"

#include <array>
#include <string>

#include "hud/AreaEffect.h"
#include "hud/HudTemplates.h"
#include "hud/NabiEffect.h"
#include "hud/ParticleEffect.h"
#include "hud/ScoreEffect.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

using namespace WidgetKit;

namespace {

constexpr Vector2 kBannerAt{0.0f, 120.0f};  // px from the screen centre
constexpr Vector2 kBannerSize{560.0f, 84.0f};
constexpr int kBannerFont = 40;
constexpr Color kLightShadow{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kDarkShadow{0.0f, 0.0f, 0.0f, 0.85f};

// A banner box on its own canvas (`back` null for a box without background) and its caption
// pair, shadow first.
struct Banner {
    // Set whether or not there is a background: the panel's own object, or a bare widget of the
    // same place and size.
    GameObject* box = nullptr;
    Image* back = nullptr;
    // Index 0 is the shadow and index 1 the face; RegisterOverParRibbon relies on this order to
    // hide one and hand over the other.
    std::array<Text*, 2> caption = {};
};

// Puts the canvas on the root, the box under it and the caption pair under the box, so whatever
// moves or hides the box takes the caption along. `backColor` is read only during the call, so
// callers may pass the address of a local.
Banner AddBanner(GameObject& root, Vector2 position, Vector2 size, int fontSize, Color textColor,
                 Color shadowColor, const Color* backColor) {
    root.AddComponent<Canvas>()->setSortingOrder(kEffectOrder);
    Banner banner;
    const WidgetDef at{.name = "Box", .position = position, .size = size};
    if (backColor != nullptr) {
        banner.back = AddPanel(root.transform(), at, *backColor);
        // The banner is only for show, so its image must not catch touches meant for widgets
        // behind it.
        banner.back->setRaycastTarget(false);
        banner.box = banner.back->gameObject();
    } else {
        // A bare widget has no image, so `back` stays null and only the caption is visible.
        banner.box = AddWidget(root.transform(), at)->gameObject();
    }
    const CaptionPair pair =
        AddShadowedCaption(banner.box->transform(), fontSize, textColor, shadowColor);
    banner.caption = {pair.shadow, pair.face};
    return banner;
}

// Hands the parts of a banner to its component. T must have the fields m_Mesh, m_ImageBack and
// m_Text; for a banner without background the m_ImageBack handle is made from a null pointer.
template <class T>
void Wire(T* banner, const Banner& parts) {
    banner->m_Mesh = Handle<GameObject>(parts.box);
    banner->m_ImageBack = Handle<Image>(parts.back);
    banner->m_Text = {Handle<Text>(parts.caption[0]), Handle<Text>(parts.caption[1])};
}

// Green, fairway and rough: a light box that fades with its caption.
template <class T>
void RegisterBoxBanner(Color textColor) {
    Resources::RegisterTemplate(T::kTemplate, [textColor](GameObject& root) {
        const Color white = Color::white();
        // C++ leaves the order of these two arguments open, so the component may be added before
        // or after the canvas and box. Wire runs once both exist, and only then are the handles
        // set.
        Wire(root.AddComponent<T>(),
             AddBanner(root, kBannerAt, kBannerSize, kBannerFont, textColor, kLightShadow, &white));
    });
}

// The other grounds: the caption alone, on a dark shadow so it reads over the course.
template <class T>
void RegisterCaptionBanner(Color textColor) {
    Resources::RegisterTemplate(T::kTemplate, [textColor](GameObject& root) {
        // The null colour is what makes AddBanner leave the background out; place, size and font
        // are the same as for the box banners.
        Wire(root.AddComponent<T>(),
             AddBanner(root, kBannerAt, kBannerSize, kBannerFont, textColor, kDarkShadow, nullptr));
    });
}

// A score ribbon naming the score: a coloured box with its caption pair.
template <class T>
void RegisterRibbon(const char* caption, Color ribbon) {
    // Only the pointer to the caption is captured, not its characters, so the text must live as
    // long as the template does. The string literals passed below meet this.
    Resources::RegisterTemplate(T::kTemplate, [caption, ribbon](GameObject& root) {
        const Banner parts =
            AddBanner(root, kBannerAt, {620.0f, 96.0f}, 48, Color::white(), kDarkShadow, &ribbon);
        // Shadow and face need the same text, or the shadow would show different letters behind
        // the face.
        for (Text* text : parts.caption) {
            text->setText(caption);
        }
        // Unlike the ground banners, the ribbon's component gets no handles, since its text is
        // already final.
        root.AddComponent<T>();
    });
}

void RegisterOverParRibbon() {
    Resources::RegisterTemplate(ScoreEffect11::kTemplate, [](GameObject& root) {
        // The same grey as the over-par ribbons in RegisterGolfEffectTemplates; change both
        // together to keep them alike.
        const Color ribbon{0.35f, 0.35f, 0.40f, 0.95f};
        const Banner parts =
            AddBanner(root, kBannerAt, {620.0f, 96.0f}, 40, Color::white(), kDarkShadow, &ribbon);
        // One text shows the strokes over par; its twin stays blank.
        parts.caption[0]->gameObject()->SetActive(false);
        // Index 1 is the face, so the component receives the white text and not the hidden shadow.
        root.AddComponent<ScoreEffect11>()->m_Score = Handle<Text>(parts.caption[1]);
    });
}

// Two signs (plus, minus) left of three digit texts.
void RegisterDigits() {
    Resources::RegisterTemplate(ScoreEffect13::kTemplate, [](GameObject& root) {
        root.AddComponent<Canvas>()->setSortingOrder(kEffectOrder);
        const Color ribbon{0.10f, 0.30f, 0.55f, 0.95f};
        Image* box =
            AddPanel(root.transform(),
                     {.name = "Box", .position = kBannerAt, .size = {480.0f, 130.0f}}, ribbon);
        box->setRaycastTarget(false);
        // Added before the loops because they store each sign and digit in its handle arrays.
        auto* effect = root.AddComponent<ScoreEffect13>();
        // Both signs share this place. Shown together they would read as a plus, because their
        // level bars coincide.
        const Vector2 signAt{-180.0f, 0.0f};
        for (int i = 0; i < 2; ++i) {
            // The sign's own image is clear; its bars draw the figure.
            Image* sign = AddPanel(box->transform(),
                                   {.name = i == 0 ? "SignPlus" : "SignMinus",
                                    .position = signAt,
                                    .size = {48.0f, 48.0f}},
                                   kClearColor);
            sign->setRaycastTarget(false);
            AddPanel(sign->transform(), {.name = "Across", .size = {44.0f, 10.0f}}, Color::white())
                ->setRaycastTarget(false);
            // Only index 0 gets the upright bar, which makes it the plus and leaves index 1 as the
            // minus. The order in m_Sign follows from this.
            if (i == 0) {
                AddPanel(sign->transform(), {.name = "Up", .size = {10.0f, 44.0f}}, Color::white())
                    ->setRaycastTarget(false);
            }
            effect->m_Sign[static_cast<std::size_t>(i)] = Handle<Image>(sign);
        }
        // The digits run from left to right at x = -70, 40 and 150. The step of 110 equals the
        // cell width, so the cells touch without overlapping.
        for (int i = 0; i < 3; ++i) {
            Text* digit = AddLabel(box->transform(),
                                   {.name = "Digit" + std::to_string(i),
                                    .position = {-70.0f + 110.0f * static_cast<float>(i), 0.0f},
                                    .size = {110.0f, 120.0f}},
                                   {.fontSize = 64});
            effect->m_Score[static_cast<std::size_t>(i)] = Handle<Text>(digit);
        }
    });
}

// A flat butterfly: two pairs of wings turned about a body, in the upper middle of the screen.
template <class T>
void RegisterButterfly(Color wing, float size) {
    Resources::RegisterTemplate(T::kTemplate, [wing, size](GameObject& root) {
        root.AddComponent<Canvas>()->setSortingOrder(kEffectOrder);
        RectTransform* figure = AddWidget(
            root.transform(),
            {.name = "Butterfly", .position = {0.0f, 150.0f}, .size = {size * 2.0f, size * 2.0f}});
        // Places and extents are fractions of `size`, so one table serves all the butterflies.
        // With size 90 an upper wing lies 37.8 px to the side and 25.2 px up, and measures 72 by
        // 50.4 px. Right wings mirror the left ones: x and turn change sign.
        const struct {
            const char* name;
            Vector2 at;
            Vector2 extent;
            float turn;
        } wings[] = {
            {"UpperLeft", {-0.42f, 0.28f}, {0.80f, 0.56f}, 30.0f},
            {"UpperRight", {0.42f, 0.28f}, {0.80f, 0.56f}, -30.0f},
            {"LowerLeft", {-0.32f, -0.30f}, {0.56f, 0.40f}, -25.0f},
            {"LowerRight", {0.32f, -0.30f}, {0.56f, 0.40f}, 25.0f},
        };
        for (const auto& w : wings) {
            Image* part =
                AddPanel(figure->transform(),
                         {.name = w.name, .position = w.at * size, .size = w.extent * size}, wing);
            part->setRaycastTarget(false);
            part->rectTransform()->setRotation(w.turn);
        }
        AddPanel(figure->transform(), {.name = "Body", .size = Vector2{0.12f, 1.1f} * size},
                 Color{0.15f, 0.10f, 0.05f, 1.0f})
            ->setRaycastTarget(false);
        root.AddComponent<T>();
    });
}

// Defaults for a burst; a caller names only the fields that differ. The grass bounce, for example,
// sets count and colour and keeps 0.8 s, 1.0 to 2.5 m/s and 35 degrees. Designated initializers
// must follow the order of declaration, so moving a field here breaks the callers.
struct BurstDef {
    int count = 12;
    float lifetime = 0.8f;  // s
    float minSpeed = 1.0f;  // m/s
    float maxSpeed = 2.5f;  // m/s
    float cone = 35.0f;     // degrees from up
    float gravity = 9.81f;  // m/s^2
    float size = 0.03f;     // m
    Color color = Color::white();
};

ParticleSystem* AddBurst(GameObject& root, const BurstDef& def) {
    auto* burst = root.AddComponent<ParticleSystem>();
    burst->burstCount = def.count;
    burst->lifetime = def.lifetime;
    burst->minSpeed = def.minSpeed;
    burst->maxSpeed = def.maxSpeed;
    burst->coneAngle = def.cone;
    burst->gravity = def.gravity;
    burst->size = def.size;
    burst->startColor = def.color;
    // Same red, green and blue with zero alpha, so a particle fades out in its own colour instead
    // of vanishing at once.
    burst->endColor = {def.color.r, def.color.g, def.color.b, 0.0f};
    return burst;
}

template <class T>
void RegisterBurst(const std::string& path, const BurstDef& def) {
    // The definition is copied into the builder because callers pass a temporary. The path is a
    // separate argument, and not taken from T, because one component can serve several templates,
    // as ParticleBound_Base does.
    Resources::RegisterTemplate(path, [def](GameObject& root) {
        AddBurst(root, def);
        root.AddComponent<T>();
    });
}

// A fairway shot: turf thrown up and a divot lying along the line of play; the burst grows
// with the template's number (the ball's speed).
void RegisterFairwayShot(int number) {
    const std::string path = ParticleShot_Fair::kTemplatePrefix + std::to_string(number);
    Resources::RegisterTemplate(path, [number](GameObject& root) {
        // Number 0 gives 10 particles of 0.03 m at 1.5 to 3.0 m/s; number 3 gives 28 particles of
        // 0.045 m at 3.0 to 6.0 m/s.
        const float grow = static_cast<float>(number);
        AddBurst(root, {.count = 10 + 6 * number,
                        .lifetime = 0.9f,
                        .minSpeed = 1.5f + 0.5f * grow,
                        .maxSpeed = 3.0f + grow,
                        .cone = 30.0f,
                        .size = 0.03f + 0.005f * grow,
                        .color = {0.42f, 0.30f, 0.14f, 1.0f}});
        GameObject* divot = GameObject::Create("Divot", root.transform());
        // Half the divot's thickness of 0.01 m, so a cube centred on its origin rests on the
        // root's ground level instead of sinking into it.
        divot->transform()->setLocalPosition({0.0f, 0.005f, 0.0f});
        // The cube has sides of 1, so the scale is the size in metres. Length along z is twice the
        // width at every number: 0.06 by 0.12 m at 0, 0.09 by 0.18 m at 3.
        divot->transform()->setLocalScale({0.06f + 0.01f * grow, 0.01f, 0.12f + 0.02f * grow});
        divot->AddComponent<MeshFilter>()->setSharedMesh(PrimitiveMesh::Cube(1.0f));
        // Each built shot gets a material of its own, so changing one divot's colour leaves the
        // others alone.
        auto material = std::make_shared<Material>();
        material->setName("Divot");
        material->setColor({0.36f, 0.25f, 0.12f, 1.0f});
        divot->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(material));
        root.AddComponent<ParticleShot_Fair>()->m_DivotMesh = Handle<GameObject>(divot);
    });
}

}  // namespace

// Each call pairs an effect type with its look. The paths are known to Resources only after this
// has run, so it has to come before the first request for one of them.
void RegisterGolfEffectTemplates() {
    RegisterBoxBanner<AreaEffect01>({0.05f, 0.45f, 0.15f, 1.0f});
    RegisterBoxBanner<AreaEffect02>({0.10f, 0.55f, 0.20f, 1.0f});
    RegisterBoxBanner<AreaEffect03>({0.30f, 0.40f, 0.10f, 1.0f});
    RegisterCaptionBanner<AreaEffect04>({0.95f, 0.85f, 0.55f, 1.0f});
    RegisterCaptionBanner<AreaEffect05>({1.0f, 0.35f, 0.30f, 1.0f});
    RegisterCaptionBanner<AreaEffect06>({0.45f, 0.75f, 1.0f, 1.0f});
    RegisterCaptionBanner<AreaEffect07>({1.0f, 0.60f, 0.20f, 1.0f});
    RegisterCaptionBanner<AreaEffect08>({0.85f, 0.85f, 0.85f, 1.0f});

    // Ribbon colours by result: gold for the two rarest, red for eagle and birdie, green for par,
    // grey for everything worse.
    const Color gold{0.85f, 0.62f, 0.10f, 0.95f};
    const Color red{0.75f, 0.15f, 0.15f, 0.95f};
    const Color green{0.15f, 0.55f, 0.25f, 0.95f};
    const Color grey{0.35f, 0.35f, 0.40f, 0.95f};
    RegisterRibbon<ScoreEffect01>("HOLE IN ONE", gold);
    RegisterRibbon<ScoreEffect02>("ALBATROSS", gold);
    RegisterRibbon<ScoreEffect03>("EAGLE", red);
    RegisterRibbon<ScoreEffect04>("BIRDIE", red);
    RegisterRibbon<ScoreEffect05>("PAR", green);
    RegisterRibbon<ScoreEffect06>("BOGEY", grey);
    RegisterRibbon<ScoreEffect07>("DOUBLE BOGEY", grey);
    RegisterRibbon<ScoreEffect08>("TRIPLE BOGEY", grey);
    RegisterRibbon<ScoreEffect09>("QUADRUPLE BOGEY", grey);
    RegisterRibbon<ScoreEffect10>("DOUBLE PAR", grey);
    // Registered apart from the fixed ribbons because its component needs a handle to the text.
    RegisterOverParRibbon();
    RegisterDigits();

    // The second argument is half the side of the figure's square, so the three butterflies
    // measure 180, 150 and 120 px.
    RegisterButterfly<NabiEffect00>({0.95f, 0.70f, 0.10f, 0.95f}, 90.0f);
    RegisterButterfly<NabiEffect01>({0.35f, 0.65f, 0.95f, 0.95f}, 75.0f);
    RegisterButterfly<NabiEffect02>({0.85f, 0.45f, 0.85f, 0.95f}, 60.0f);

    RegisterBurst<ParticleBound_Base>(ParticleBound_Base::kGrass,
                                      {.count = 10, .color = {0.55f, 0.75f, 0.30f, 1.0f}});
    RegisterBurst<ParticleBound_Base>(ParticleBound_Base::kWater,
                                      {.count = 24,
                                       .lifetime = 1.0f,
                                       .minSpeed = 1.5f,
                                       .maxSpeed = 3.5f,
                                       .cone = 25.0f,
                                       .size = 0.05f,
                                       .color = {0.75f, 0.88f, 1.0f, 1.0f}});
    RegisterBurst<ParticleShot_Bunker>(ParticleShot_Bunker::kTemplate,
                                       {.count = 30,
                                        .lifetime = 1.0f,
                                        .minSpeed = 1.5f,
                                        .maxSpeed = 3.0f,
                                        .cone = 40.0f,
                                        .size = 0.035f,
                                        .color = {0.90f, 0.80f, 0.55f, 1.0f}});
    // Registers the numbers 0 to 3. A path built with another number has no template from here, so
    // a new speed step means raising this limit.
    for (int number = 0; number < 4; ++number) {
        RegisterFairwayShot(number);
    }
    // The sparkle over the cup: slow golden flecks spread wide.
    Resources::RegisterTemplate(ScoreEffectCup::kParticle, [](GameObject& root) {
        // Weak gravity keeps the flecks afloat: one rising straight up at 2.0 m/s turns after 2.0
        // / 1.5 = 1.33 s, shortly before its 1.5 s end, where the default 9.81 would turn it after
        // 0.2 s. No effect component is added here, only the particle system.
        AddBurst(root, {.count = 40,
                        .lifetime = 1.5f,
                        .minSpeed = 0.8f,
                        .maxSpeed = 2.0f,
                        .cone = 60.0f,
                        .gravity = 1.5f,
                        .size = 0.05f,
                        .color = {1.0f, 0.88f, 0.35f, 1.0f}});
    });
}
