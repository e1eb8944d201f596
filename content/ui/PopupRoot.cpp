/*
 * Makes a popup canvas whose first child is the dim panel, so content added later lies over it.
 */
#include "ui/PopupRoot.h"

#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"

GameObject* CreatePopupRoot(const char* name) {
    using namespace WidgetKit;
    GameObject* root = CreateCanvasRoot(name, kPopupOrder);
    AddPanel(root->transform(), {.name = "Dim", .stretch = true}, kDimColor);
    return root;
}
