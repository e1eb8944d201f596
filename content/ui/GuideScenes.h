#pragma once

#include "platform/core/Vector2.h"

// Registers the two guides by scene name: "PopGameGuide1" (game guide) and "PopGameGuide2"
// (gateball guide).
void RegisterGuideScenes();

// The size of a guide view's picture on the reference canvas; the pictures are drawn to it.
inline constexpr Vector2 kGuidePictureSize{560.0f, 420.0f};
