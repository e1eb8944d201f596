#pragma once

#include "kit/WidgetKit.h"
#include "platform/core/Color.h"

class Text;
class Transform;

// The object templates of the gateball banners and the setting toasts, registered by resource
// path: each a canvas with a box, its background and a caption pair (shadow and face).
void RegisterHudTemplates();

// Banners, toasts and the golf effects sit above the screens and their overlay, below the
// popups.
inline constexpr int kEffectOrder = WidgetKit::kOverlayOrder + 10;

// A caption pair filling `at`: the shadow is the face's twin, laid the same way and moved a
// little down and right, so the pair reads as one caption.
struct CaptionPair {
    Text* shadow = nullptr;
    Text* face = nullptr;
};
CaptionPair AddShadowedCaption(Transform* at, int fontSize, Color textColor, Color shadowColor);
