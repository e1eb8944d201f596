/*
 * Builds the golf play widgets as trees of panels, labels and pictures, and fills the handles of
 * their controllers so that these can reach the parts later. Each builder makes the controller's
 * object, adds the component, then stores the parts it creates in the component's fields. The two
 * maps share BuildMap, which takes an extra step for what belongs between picture and markers. The
 * maps, the hit mode and the user info keep their controller on a bare holder, while the others
 * put it on the visible panel itself.
 */
#include "golf/GolfPlayWidgets.h"

#include <functional>
#include <string>

#include "golf/GamePlay_Distance1.h"
#include "golf/GamePlay_GreenMap.h"
#include "golf/GamePlay_HitMode.h"
#include "golf/GamePlay_InfoResult01.h"
#include "golf/GamePlay_InfoTarget01.h"
#include "golf/GamePlay_MiniMap.h"
#include "golf/GamePlay_TerrainSide.h"
#include "golf/GamePlay_UserInfo.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

using namespace WidgetKit;

namespace GolfPlayWidgets {

namespace {

constexpr Color kFrameColor{0.05f, 0.08f, 0.12f, 0.85f};
constexpr Color kCupColor{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kPlayColor{0.95f, 0.80f, 0.25f, 1.0f};
constexpr Color kOtherColor{0.85f, 0.85f, 0.95f, 1.0f};
constexpr Color kRingColor{0.95f, 0.95f, 0.95f, 0.35f};
constexpr Color kYesColor{0.25f, 0.70f, 0.35f, 1.0f};
constexpr Color kNoColor{0.70f, 0.30f, 0.25f, 1.0f};
constexpr float kMarkerSize = 8.0f;
constexpr float kGreenSize = GamePlay_GreenMap::kPictureSize;
constexpr Vector2 kOverviewSize{120.0f, 240.0f};
// Ring pictures of 50, 100, 150, 200 and 250 m drawn one unit per metre, so the map's scale
// makes them true to the picture.
constexpr float kRingStep = 50.0f;
constexpr const char* kRingSprite = "06_GolfPlay/DistRing";

// A holder that stays active, with the content its controller shows and hides.
RectTransform* Holder(Transform* at, const char* name, Vector2 position, Vector2 size) {
    return AddWidget(at, {.name = name, .position = position, .size = size});
}

Handle<GameObject> Marker(Transform* at, const std::string& name, Color color) {
    Image* marker = AddPanel(at, {.name = name, .size = {kMarkerSize, kMarkerSize}}, color);
    marker->setRaycastTarget(false);
    return Of(marker);
}

// The label starts without text. One caller passes the characters of a temporary string, so `name`
// is good only until this call returns.
Handle<Text> Line(Transform* at, const char* name, Vector2 position, Vector2 size, int fontSize) {
    return Handle<Text>(
        AddLabel(at, {.name = name, .position = position, .size = size}, {.fontSize = fontSize}));
}

// A map's content under its holder: the frame with the picture and, on the frame, what `under`
// adds below the markers, then the cup, the other balls' and the current ball's markers.
template <class Map>
void BuildMap(RectTransform& holder, Map& map, const std::function<void(Transform&)>& under) {
    // Three nested layers: the bare mesh object, the frame and the picture inside it. The
    // controller gets the first two as objects and the last as an image, so it can switch the
    // content or the frame as a whole.
    RectTransform* mesh = AddWidget(holder.transform(), {.name = "Mesh", .stretch = true});
    Image* frame = AddPanel(mesh->transform(), {.name = "Frame", .stretch = true}, kFrameColor);
    Image* picture =
        AddPanel(frame->transform(), {.name = "Image", .stretch = true}, Color::white());
    picture->setRaycastTarget(false);
    map.m_Mesh = Of(mesh);
    map.m_ImageMesh = Of(frame);
    map.m_ImageData = Handle<Image>(picture);
    // The marks lie on the picture, so they go with its frame.
    Transform* on = frame->transform();
    // Siblings added later are drawn on top, so this has to run after the picture is made and
    // before the markers. It is called once, within BuildMap, and not kept.
    under(*on);
    map.m_HoleCup = Marker(on, "HoleCup", kCupColor);
    for (int i = 0; i < Map::kMarkers; ++i) {
        map.m_BallNext[i] = Marker(on, "Ball" + std::to_string(i), kOtherColor);
    }
    // Added last, so the current ball's marker stays visible where it shares a spot with the cup
    // or another ball.
    map.m_BallPlay = Marker(on, "BallPlay", kPlayColor);
}

}  // namespace

GamePlay_GreenMap* AddGreenMap(Transform* at, Vector2 position) {
    RectTransform* holder = Holder(at, "GreenMap", position, {kGreenSize, kGreenSize});
    auto* map = holder->gameObject()->AddComponent<GamePlay_GreenMap>();
    BuildMap(*holder, *map, [](Transform&) {});
    return map;
}

GamePlay_MiniMap* AddMiniMap(Transform* at, Vector2 position) {
    RectTransform* holder = Holder(at, "MiniMap", position, kOverviewSize);
    auto* map = holder->gameObject()->AddComponent<GamePlay_MiniMap>();
    BuildMap(*holder, *map, [map](Transform& mesh) {
        for (int i = 0; i < GamePlay_MiniMap::kRings; ++i) {
            // The size is a diameter, twice the ring's distance: i = 2 stands for 150 m and gives
            // 300 units. That is wider than the map's 120 units until the map's scale is applied.
            const float across = 2.0f * kRingStep * static_cast<float>(i + 1);
            Image* ring =
                AddPanel(&mesh, {.name = "Ring" + std::to_string(i), .size = {across, across}},
                         Color::white(), kRingSprite);
            ring->setRaycastTarget(false);
            map->m_DistImgData[i] = Of(ring);
        }
    });
    return map;
}

GamePlay_TerrainSide* AddTerrainSide(Transform* at, Vector2 position) {
    constexpr Vector2 kSize{2.0f * kProfileWidth, 2.0f * kProfileHeight};
    Image* back =
        AddPanel(at, {.name = "TerrainSide", .position = position, .size = kSize}, kFrameColor);
    auto* side = back->gameObject()->AddComponent<GamePlay_TerrainSide>();
    RectTransform* picture = AddWidget(back->transform(), {.name = "Image", .stretch = true});
    auto* image = picture->gameObject()->AddComponent<RawImage>();
    image->setTexture(Texture2D::Create(kProfileWidth, kProfileHeight));
    // Keeps the doubled pixels sharp instead of blending neighbours. The texture is reached
    // through the image, so it must have been set first.
    image->texture()->setFilterMode(FilterMode::Point);
    image->setRaycastTarget(false);
    side->m_Image = Handle<RawImage>(image);
    // The marks stand at a quarter, half and three quarters of the width, which gives x = -128, 0
    // and 128 from the centre. Their y of -80 puts the labels' centres 16 units below the lower
    // edge.
    for (int i = 0; i < 3; ++i) {
        side->m_Dist[i] =
            Line(back->transform(), ("Dist" + std::to_string(i)).c_str(),
                 {kSize.x * (0.25f * static_cast<float>(i + 1) - 0.5f), -kSize.y * 0.5f - 16.0f},
                 {80.0f, 28.0f}, 18);
    }
    return side;
}

GamePlay_HitMode* AddHitMode(Transform* at, Vector2 position) {
    RectTransform* holder = Holder(at, "HitMode", position, {140.0f, 56.0f});
    auto* hit = holder->gameObject()->AddComponent<GamePlay_HitMode>();
    // The whole button is the content the controller shows and hides, so hiding it also stops
    // presses. Its own face is clear; the Yes and No panels give it colour.
    const ButtonParts button =
        AddButton(holder->transform(), {.name = "Mesh", .stretch = true}, kClearColor,
                  {.fontSize = 24}, Calls(hit, &GamePlay_HitMode::ButClick));
    Transform* face = button.button->transform();
    Image* yes = AddPanel(face, {.name = "Yes", .stretch = true}, kYesColor);
    Image* no = AddPanel(face, {.name = "No", .stretch = true}, kNoColor);
    // Neither face takes touches, which leaves them to the button underneath.
    yes->setRaycastTarget(false);
    no->setRaycastTarget(false);
    // The caption came with the button and so lies below the two faces added after it; without
    // this they would cover the text.
    button.caption->transform()->SetAsLastSibling();
    hit->m_Mesh = Of(button.button);
    hit->m_ImgYes = Of(yes);
    hit->m_ImgNo = Of(no);
    hit->m_Text = Handle<Text>(button.caption);
    return hit;
}

GamePlay_UserInfo* AddUserInfo(Transform* at, Vector2 position) {
    RectTransform* holder = Holder(at, "UserInfo", position, {360.0f, 120.0f});
    auto* info = holder->gameObject()->AddComponent<GamePlay_UserInfo>();
    Transform* h = holder->transform();
    auto part = [&](const char* name, float y, Handle<GameObject>& object, Handle<Text>& text) {
        Image* back = AddPanel(h, {.name = name, .position = {0.0f, y}, .size = {360.0f, 36.0f}},
                               kFrameColor);
        object = Of(back);
        text = Line(back->transform(), "Text", {}, {350.0f, 34.0f}, 24);
    };
    part("Name", 40.0f, info->m_NameObject, info->m_NameText);
    part("Carry", 0.0f, info->m_CarryObject, info->m_CarryText);
    part("Area", -40.0f, info->m_AreaObject, info->m_AreaText);
    return info;
}

GamePlay_InfoResult01* AddInfoResult(Transform* at, Vector2 position) {
    Image* back = AddPanel(
        at, {.name = "InfoResult", .position = position, .size = {300.0f, 110.0f}}, kFrameColor);
    auto* info = back->gameObject()->AddComponent<GamePlay_InfoResult01>();
    Transform* b = back->transform();
    // Addresses of the controller's six texts, laid out so that the first digit of a field's name
    // is the row and the second the column, both counted from one. Row 2, column 1 here is
    // m_Text32, named "Text32" and placed at (70, -34).
    Handle<Text>* texts[3][2] = {{&info->m_Text11, &info->m_Text12},
                                 {&info->m_Text21, &info->m_Text22},
                                 {&info->m_Text31, &info->m_Text32}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            const std::string name = "Text" + std::to_string(row + 1) + std::to_string(column + 1);
            *texts[row][column] =
                Line(b, name.c_str(),
                     {column == 0 ? -70.0f : 70.0f, 34.0f - 34.0f * static_cast<float>(row)},
                     {130.0f, 32.0f}, 22);
        }
    }
    return info;
}

GamePlay_InfoTarget01* AddInfoTarget(Transform* at, Vector2 position) {
    Image* picture = AddPanel(
        at, {.name = "InfoTarget", .position = position, .size = {120.0f, 120.0f}}, kFrameColor);
    auto* target = picture->gameObject()->AddComponent<GamePlay_InfoTarget01>();
    Image* reference =
        AddPanel(picture->transform(), {.name = "Reference", .size = {60.0f, 60.0f}}, kRingColor);
    reference->setRaycastTarget(false);
    target->m_RectTran1 = Handle<RectTransform>(picture->rectTransform());
    target->m_RectTran2 = Handle<RectTransform>(reference->rectTransform());
    // One pixel of a single colour looks the same at any size. Apply comes after Fill so that it
    // takes in the filled pixel.
    target->m_TetureIcon2 = Texture2D::Create(1, 1);
    target->m_TetureIcon2->Fill(kPlayColor);
    target->m_TetureIcon2->Apply();
    return target;
}

GamePlay_Distance1* AddDistance(Transform* at, Vector2 position) {
    Image* back = AddPanel(at, {.name = "Distance", .position = position, .size = {260.0f, 100.0f}},
                           kFrameColor);
    auto* distance = back->gameObject()->AddComponent<GamePlay_Distance1>();
    Transform* b = back->transform();
    distance->m_Text1 = Line(b, "Text1", {0.0f, 30.0f}, {250.0f, 30.0f}, 22);
    distance->m_Text2 = Line(b, "Text2", {0.0f, 0.0f}, {250.0f, 30.0f}, 22);
    distance->m_Text3 = Line(b, "Text3", {0.0f, -30.0f}, {250.0f, 30.0f}, 22);
    return distance;
}

}  // namespace GolfPlayWidgets
