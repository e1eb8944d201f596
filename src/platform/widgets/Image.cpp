#include "platform/widgets/Image.h"

#include "platform/core/Mathf.h"

void Image::setFillAmount(float amount) {
    fillAmount_ = amount == amount ? Mathf::Clamp01(amount) : 0.0f;
}
