/*
 * Builds the video popup around PopVideo1 and registers its builder. BuildPopVideo1 adds the
 * picture, grid, guide lines, overlay frame, handle groups, buttons and slider in that order,
 * which also sets what lies over what. The helpers write handles straight into the controller's
 * arrays, and the lengths of those arrays decide how many lines and marks are made. Button clicks
 * and slider changes go back to the controller, and those bound here look it up through a handle
 * on each event.
 */
#include "ui/VideoScenes.h"

#include <array>
#include <string>

#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/PopVideo1.h"
#include "ui/PopupRoot.h"

using namespace WidgetKit;

namespace {

// The picture, centred on the screen; the guide area (368 x 270 px either side of the overlay
// centre) reaches a little past its sides.
constexpr Vector2 kPictureSize{720.0f, 540.0f};
constexpr Color kGridColor{1.0f, 1.0f, 1.0f, 0.45f};
constexpr Color kLineColor{1.0f, 0.85f, 0.1f, 0.9f};
constexpr Color kMarkColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Vector2 kMarkSize{40.0f, 40.0f};
constexpr Vector2 kButtonSize{130.0f, 64.0f};

// Arg is deduced from the method's parameter and from the value, so the two types must match
// exactly: a method taking int cannot be given a std::size_t. The method and the value are copied
// into the callback, and nothing happens when the handle yields no popup.
template <class Arg>
std::function<void()> CallsWith(PopVideo1* pop, void (PopVideo1::*method)(Arg), Arg arg) {
    return [h = Handle<PopVideo1>(pop), method, arg] {
        if (PopVideo1* c = h.get()) {
            (c->*method)(arg);
        }
    };
}

// An empty widget at the centre that groups others.
GameObject* Group(Transform* parent, const std::string& name) {
    // The group has the picture's size and centre, so its children are placed in coordinates
    // counted from the middle of the picture.
    return AddWidget(parent, {.name = name, .size = kPictureSize})->gameObject();
}

void BuildGrid(Transform* parent, PopVideo1* pop) {
    GameObject* grid = Group(parent, "Grid");
    // Three lines each way divide the picture into four by four cells: x = -180, 0, 180 and y =
    // -135, 0, 135. The names use i + 1 and so run from 0 to 2.
    for (int i = -1; i <= 1; ++i) {
        const float x = kPictureSize.x / 4.0f * static_cast<float>(i);
        const float y = kPictureSize.y / 4.0f * static_cast<float>(i);
        AddPanel(grid->transform(),
                 {.name = "V" + std::to_string(i + 1),
                  .position = {x, 0.0f},
                  .size = {2.0f, kPictureSize.y}},
                 kGridColor)
            ->setRaycastTarget(false);
        AddPanel(grid->transform(),
                 {.name = "H" + std::to_string(i + 1),
                  .position = {0.0f, y},
                  .size = {kPictureSize.x, 2.0f}},
                 kGridColor)
            ->setRaycastTarget(false);
    }
    // The handle is to the group, so one switch shows or hides all six lines.
    pop->m_View_Mesh[1] = Handle<GameObject>(grid);
}

// Sets only the size and leaves the line at its parent's centre; whoever holds the returned handle
// has to place it.
Handle<GameObject> Line(Transform* parent, const std::string& name, Vector2 size) {
    Image* line = AddPanel(parent, {.name = name, .size = size}, kLineColor);
    line->setRaycastTarget(false);
    return Of(line);
}

// N is deduced from both arrays, so they must have the same length. Slot i of each refers to the
// same mark: `out` holds its game object, `marks` its image.
template <std::size_t N>
void Handles(Transform* parent, const std::string& name, std::array<Handle<GameObject>, N>& out,
             std::array<Handle<Image>, N>& marks) {
    for (std::size_t i = 0; i < N; ++i) {
        Image* mark =
            AddPanel(parent, {.name = name + std::to_string(i), .size = kMarkSize}, kMarkColor);
        mark->setRaycastTarget(false);
        out[i] = Of(mark);
        marks[i] = Handle<Image>(mark);
    }
}

ButtonParts Button(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position,
                   const std::string& caption, std::function<void()> onClick) {
    return AddButton(parent,
                     {.name = name, .anchor = anchor, .position = position, .size = kButtonSize},
                     kButtonColor, {.fontSize = 24, .text = caption}, std::move(onClick));
}

void BuildRightButtons(Transform* parent, PopVideo1* pop) {
    // Names and actions are matched by index, so both lists must be changed together. "Triangle",
    // for example, is paired with ButClick_LineTypeConcave. A name serves as the end of the object
    // name and as the first caption.
    const std::array<const char*, 5> names = {"Exit", "None", "Grid", "Triangle", "Box"};
    const std::array<void (PopVideo1::*)(), 5> actions = {
        &PopVideo1::ButClick_Exit, &PopVideo1::ButClick_LineTypeNo,
        &PopVideo1::ButClick_LineTypeGrid, &PopVideo1::ButClick_LineTypeConcave,
        &PopVideo1::ButClick_LineTypeBox};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The anchor is the middle of the right edge, so x is negative to move inwards. The rows
        // go from y = 240 for Exit down to -160 for Box.
        const ButtonParts b = Button(parent, std::string("But") + names[i], {1.0f, 0.5f},
                                     {-80.0f, 240.0f - 100.0f * static_cast<float>(i)}, names[i],
                                     Calls(pop, actions[i]));
        pop->m_ButtonRight[i] = Of(b.button);
        pop->m_ButtonRightCap[i] = Handle<Text>(b.caption);
    }
}

void BuildLeftButtons(Transform* parent, PopVideo1* pop) {
    const Vector2 left{0.0f, 0.5f};
    const ButtonParts speed = Button(parent, "ButSpeed", left, {80.0f, 290.0f}, "X 1",
                                     Calls(pop, &PopVideo1::ButClick_PlaySpeed));
    const ButtonParts play = Button(parent, "ButPlay", left, {80.0f, 210.0f}, "Stop",
                                    Calls(pop, &PopVideo1::ButClick_Play));
    // Slots 0 and 1 are speed and play; the step buttons below follow in slots 2 to 5.
    pop->m_ButtonLeft[0] = Of(speed.button);
    pop->m_ButtonLeft[1] = Of(play.button);
    pop->m_ButtonLeftCap[0] = Handle<Text>(speed.caption);
    pop->m_ButtonLeftCap[1] = Handle<Text>(play.caption);
    const std::array<int, 4> steps = {-10, -1, 1, 10};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // std::to_string writes a minus but no plus, so the plus is added by hand. The last step,
        // 10, gives the caption "+10", the object name "ButStep+10", y = 110 - 240 = -130 and slot
        // 5.
        const std::string caption = (steps[i] > 0 ? "+" : "") + std::to_string(steps[i]);
        const ButtonParts b = Button(parent, "ButStep" + caption, left,
                                     {80.0f, 110.0f - 80.0f * static_cast<float>(i)}, caption,
                                     CallsWith(pop, &PopVideo1::ButClick_FrameMove, steps[i]));
        pop->m_ButtonLeft[i + 2] = Of(b.button);
        pop->m_ButtonLeftCap[i + 2] = Handle<Text>(b.caption);
    }
    // The mirror buttons hang under the speed button, so they show exactly when it does.
    Transform* under = speed.button->transform();
    // Positions count from the centre of the speed button at y = 290, so the two land at -230 and
    // -310, below the last step button at -130. Moving the speed button moves them too.
    Button(under, "ButRotionX", {0.5f, 0.5f}, {0.0f, -520.0f}, "<->",
           Calls(pop, &PopVideo1::ButClick_RotionX));
    Button(under, "ButRotionY", {0.5f, 0.5f}, {0.0f, -600.0f}, "^ v",
           Calls(pop, &PopVideo1::ButClick_RotionY));
}

void BuildSlider(Transform* parent, PopVideo1* pop) {
    RectTransform* area = AddWidget(parent, {.name = "Slider",
                                             .anchor = {0.5f, 0.0f},
                                             .position = {0.0f, 45.0f},
                                             .size = {kPictureSize.x, 36.0f}});
    GameObject* go = area->gameObject();
    // This image is the slider's track. The fill and the handle switch their raycasts off, so a
    // touch lands on this object, which also carries the slider.
    go->AddComponent<Image>()->setColor(kPanelColor);
    RectTransform* fill =
        AddPanel(area->transform(), {.name = "Fill", .stretch = true}, kButtonColor)
            ->gameObject()
            ->GetComponent<RectTransform>();
    fill->gameObject()->GetComponent<Image>()->setRaycastTarget(false);
    // A round handle at the value, so the slider reads as one at its first frame too.
    RectTransform* track = AddWidget(area->transform(), {.name = "HandleArea", .stretch = true});
    Image* handle = AddPanel(track->transform(), {.name = "Handle", .size = {44.0f, 44.0f}},
                             Color::white(), "02_Ui/Circle");
    handle->setRaycastTarget(false);
    auto* slider = go->AddComponent<Slider>();
    // The value moves in whole steps. No range is set here.
    slider->setWholeNumbers(true);
    slider->setFillRect(fill);
    slider->setHandleRect(handle->rectTransform());
    // The listener drops the new value, so the controller has to read it from the slider itself.
    slider->onValueChanged().AddListener([h = Handle<PopVideo1>(pop)](float) {
        if (PopVideo1* p = h.get()) {
            p->ButClick_SliderChange();
        }
    });
    pop->m_Button_Slider = Handle<Slider>(slider);
}

void BuildPopVideo1() {
    GameObject* root = CreatePopupRoot(PopVideo1::kSceneName);
    auto* pop = root->AddComponent<PopVideo1>();
    Transform* t = root->transform();

    RectTransform* picture = AddWidget(t, {.name = "Picture", .size = kPictureSize});
    // Scaling and rotation act about the pivot, so with it in the centre they leave the picture in
    // its place.
    picture->setPivot({0.5f, 0.5f});
    auto* image = picture->gameObject()->AddComponent<RawImage>();
    image->setRaycastTarget(false);
    pop->m_View_Mesh[0] = Handle<GameObject>(picture->gameObject());
    pop->m_View_Image[0] = Handle<RawImage>(image);

    BuildGrid(t, pop);

    GameObject* lines = Group(t, "Lines");
    for (std::size_t i = 0; i < pop->m_LineDraw_Object1.size(); ++i) {
        pop->m_LineDraw_Object1[i] =
            Line(lines->transform(), "Triangle" + std::to_string(i), {100.0f, 5.0f});
    }
    for (std::size_t i = 0; i < pop->m_LineDraw_Object2.size(); ++i) {
        // The first two box lines are horizontal, 720 x 5, and the others vertical, 5 x 540.
        const Vector2 size = i < 2 ? Vector2{kPictureSize.x, 5.0f} : Vector2{5.0f, kPictureSize.y};
        pop->m_LineDraw_Object2[i] = Line(lines->transform(), "Box" + std::to_string(i), size);
    }

    // The overlay frame and handle group 2 sit at one point, the centre the offsets are
    // stored from and placed from, so they come back unchanged.
    GameObject* frame = Group(t, "Frame");
    auto* overlay = frame->AddComponent<RawImage>();
    overlay->setRaycastTarget(false);
    pop->m_View_Mesh[2] = Handle<GameObject>(frame);
    pop->m_View_Image[2] = Handle<RawImage>(overlay);

    const std::array<const char*, 3> groups = {"HandlesRight", "HandlesLeft", "HandlesBox"};
    // The group order fixes the slots: 0 right, 1 left, 2 box. The calls below go through these
    // handles, so the groups must be made first.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        pop->m_LineDraw_Mesh[i] = Handle<GameObject>(Group(t, groups[i]));
    }
    Handles(pop->m_LineDraw_Mesh[0]->transform(), "P", pop->m_LineDraw_Control1,
            pop->m_LineDraw_Image1);
    // The names P0, P1 and so on repeat those of the right group; only the parent tells the two
    // sets apart.
    Handles(pop->m_LineDraw_Mesh[1]->transform(), "P", pop->m_LineDraw_Control2,
            pop->m_LineDraw_Image2);
    Handles(pop->m_LineDraw_Mesh[2]->transform(), "H", pop->m_LineDraw_Control3,
            pop->m_LineDraw_Image3);

    // The controls come last, so the picture, the lines and the marks cannot cover them.
    BuildRightButtons(t, pop);
    BuildLeftButtons(t, pop);
    BuildSlider(t, pop);
}

}  // namespace

void RegisterVideoScenes() {
    SceneManager::Register(PopVideo1::kSceneName, BuildPopVideo1);
}
