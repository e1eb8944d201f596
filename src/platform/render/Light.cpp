/*
 * Registers each constructed light and limits its spot angle.
 */
#include "platform/render/Light.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/render/RenderRegistry.h"

Light::Light() {
    RenderRegistry::Track(*this);
}

void Light::setSpotAngle(float degrees) {
    // NaN keeps the previous angle; 200 becomes 179.
    if (!std::isnan(degrees)) {
        spotAngle_ = Mathf::Clamp(degrees, 1.0f, 179.0f);
    }
}
