/*
 * Builds the two guide popups from one template and registers their builders by scene name.
 * BuildGuide makes the popup root, the controller, the title, the tabs and the marker, then
 * expands its list of view types into one BuildView call each, so type order is tab order.
 * BuildView creates a view's widgets and stores their handles in the view component. Clicks reach
 * the controller or the view through handles that are looked up at click time.
 */
#include "ui/GuideScenes.h"

#include <cstddef>
#include <string>

#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/PopGameGuide1.h"
#include "ui/PopGameGuide2.h"
#include "ui/PopupRoot.h"

using namespace WidgetKit;

namespace {

constexpr Color kMarkColor{0.95f, 0.75f, 0.20f, 0.45f};
constexpr Color kPictureColor{0.08f, 0.11f, 0.18f, 1.0f};
constexpr float kPanelWidth = 1220.0f;
constexpr float kTabRowY = 215.0f;

// One view: the picture on the left, the page text on the right, the counter between the
// previous (-1) and next (+1) buttons under the picture.
template <class View>
View* BuildView(Transform* at, int tab) {
    // The view reaches down to -76 - 260 = -336, just inside the panel's lower edge at -340.
    RectTransform* root = AddWidget(at, {.name = "View" + std::to_string(tab),
                                         .position = {0.0f, -76.0f},
                                         .size = {1180.0f, 520.0f}});
    auto* view = root->gameObject()->AddComponent<View>();
    Transform* t = root->gameObject()->transform();
    // The picture covers x = -580 to -20 and the text field 0 to 580, which leaves a gap of 20.
    Image* picture = AddPanel(
        t, {.name = "MainView_Img", .position = {-300.0f, 40.0f}, .size = kGuidePictureSize},
        Color::white());
    picture->setRaycastTarget(false);
    view->m_MainView_Img = Handle<Image>(picture);
    Image* field =
        AddPanel(t, {.name = "TextField", .position = {290.0f, 40.0f}, .size = {580.0f, 420.0f}},
                 kPictureColor);
    field->setRaycastTarget(false);
    Text* text = AddLabel(field->transform(), {.name = "MainView_Cap", .size = {560.0f, 400.0f}},
                          {.fontSize = 20, .alignment = TextAnchor::UpperLeft});
    // With rich text on, markup tags in the page text style it instead of showing as characters.
    text->setSupportRichText(true);
    view->m_MainView_Cap = Handle<Text>(text);
    view->m_Button_Cap = Handle<Text>(
        AddLabel(t, {.name = "Button_Cap", .position = {-300.0f, -215.0f}, .size = {220.0f, 56.0f}},
                 {.fontSize = 28}));
    // The click keeps a handle, not the raw view pointer, and resolves it each time; when it
    // yields no view, the click does nothing.
    const Handle<View> h(view);
    const auto step = [h](int n) {
        return [h, n] {
            if (View* v = h.get()) {
                v->ButClick_PageMove(n);
            }
        };
    };
    AddButton(t, {.name = "ButPrev", .position = {-480.0f, -215.0f}, .size = {130.0f, 60.0f}},
              kButtonColor, {.fontSize = 28, .text = "◀"}, step(-1));
    AddButton(t, {.name = "ButNext", .position = {-120.0f, -215.0f}, .size = {130.0f, 60.0f}},
              kButtonColor, {.fontSize = 28, .text = "▶"}, step(1));
    return view;
}

// The tabs are counted by Pop::kTabs but the views by the type list, so both counts must agree:
// tab i and view i are stored under the same index.
template <class Pop, class... Views>
void BuildGuide() {
    GameObject* root = CreatePopupRoot(Pop::kSceneName);
    auto* pop = root->AddComponent<Pop>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {kPanelWidth, 680.0f}}, kPanelColor);
    Transform* at = panel->transform();
    pop->m_Title_Cap = Handle<Text>(
        AddLabel(at, {.name = "Title", .position = {0.0f, 300.0f}, .size = {700.0f, 56.0f}},
                 {.fontSize = 34}));
    AddButton(at, {.name = "ButExit", .position = {545.0f, 300.0f}, .size = {100.0f, 56.0f}},
              kButtonColor, {.fontSize = 30, .text = "X"}, [h = Handle<Pop>(pop)] {
                  if (Pop* p = h.get()) {
                      p->ButClick_Exit();
                  }
              });
    constexpr int kTabs = Pop::kTabs;
    const float width = (kPanelWidth - 40.0f) / static_cast<float>(kTabs);
    const Handle<Pop> h(pop);
    for (int i = 0; i < kTabs; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // With five tabs the width is 1180 / 5 = 236, so tab 0 is centred at -590 + 118 = -472 and
        // tab 4 at 472. The button itself is 8 narrower, which leaves the gap between neighbours.
        const float x = -0.5f * (kPanelWidth - 40.0f) + width * (static_cast<float>(i) + 0.5f);
        const ButtonParts tab = AddButton(at,
                                          {.name = "Tab" + std::to_string(i),
                                           .position = {x, kTabRowY},
                                           .size = {width - 8.0f, 76.0f}},
                                          kButtonColor, {.fontSize = 20}, [h, i] {
                                              if (Pop* p = h.get()) {
                                                  p->ButClick_TabSel(i);
                                              }
                                          });
        pop->m_Tab_ButMesh[n] = Handle<GameObject>(tab.button->gameObject());
        pop->m_Tab_ButCap[n] = Handle<Text>(tab.caption);
    }
    Image* marker = AddPanel(
        at, {.name = "TabSel", .position = {0.0f, kTabRowY}, .size = {width - 8.0f, 76.0f}},
        kMarkColor);
    // The marker lies over a tab button, so as a raycast target it would take that tab's clicks.
    // It is built at x = 0, not over tab 0.
    marker->setRaycastTarget(false);
    pop->m_Tab_SelMesh = Handle<GameObject>(marker->gameObject());
    // The comma fold runs strictly left to right, so the first type is built as View0 and ++tab
    // moves on before the next one. The index is thus both the object name and the slot in
    // m_View_Mesh.
    int tab = 0;
    ((pop->m_View_Mesh[static_cast<std::size_t>(tab)] =
          Handle<GameObject>(BuildView<Views>(at, tab)->gameObject()),
      ++tab),
     ...);
}

// The correction tab's edit field, built empty.
void AddEditText(PopGameGuide2_View6* view) {
    // The field shares the row of the page buttons at y = -215 and starts below the text field,
    // whose lower edge is at -170.
    Text* edit =
        AddLabel(view->gameObject()->transform(),
                 {.name = "EditText", .position = {290.0f, -215.0f}, .size = {580.0f, 56.0f}},
                 {.fontSize = 22});
    view->m_EditText = Handle<GameObject>(edit->gameObject());
    view->m_EditText_Cap = Handle<Text>(edit);
}

void BuildPopGameGuide1() {
    BuildGuide<PopGameGuide1, PopGameGuide1_View0, PopGameGuide1_View1, PopGameGuide1_View2,
               PopGameGuide1_View3, PopGameGuide1_View4>();
}

void BuildPopGameGuide2() {
    BuildGuide<PopGameGuide2, PopGameGuide2_View0, PopGameGuide2_View1, PopGameGuide2_View2,
               PopGameGuide2_View3, PopGameGuide2_View4, PopGameGuide2_View5,
               PopGameGuide2_View6>();
    // BuildGuide keeps only game object handles, so the view is looked up by its path: root name,
    // "Panel", "View6". Renaming one of these or moving the type in the list above must be matched
    // here; if nothing is found, the edit field is left out without a message.
    GameObject* view = GameObject::Find("PopGameGuide2/Panel/View6");
    if (view != nullptr) {
        AddEditText(view->GetComponent<PopGameGuide2_View6>());
    }
}

}  // namespace

// The scene name registered here is also the name BuildGuide gives the root object, which the path
// lookup for View6 depends on.
void RegisterGuideScenes() {
    SceneManager::Register(PopGameGuide1::kSceneName, BuildPopGameGuide1);
    SceneManager::Register(PopGameGuide2::kSceneName, BuildPopGameGuide2);
}
