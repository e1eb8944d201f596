/*
 * Guards the fill fraction and looks a sprite path up among textures, then image files.
 */
#include "platform/widgets/Image.h"

#include "platform/core/Mathf.h"
#include "platform/render/GlAssets.h"
#include "platform/render/Texture2D.h"

void Image::setFillAmount(float amount) {
    // NaN differs from itself, so it fails this test.
    fillAmount_ = amount == amount ? Mathf::Clamp01(amount) : 0.0f;
}

bool Image::SpriteExists(std::string_view resourcePath) {
    return Texture2D::FindResource(resourcePath) != nullptr ||
           GlAssets::FindImage(resourcePath).has_value();
}
