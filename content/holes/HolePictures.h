#pragma once

#include <memory>
#include <string>

#include "holes/HoleLayout.h"
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

class Texture2D;

// The two map pictures of a hole, drawn from its layout in the maps' orientation (up is -z,
// left is +x): the green picture, 108 units square over a box of `boxMetres`, and the overview,
// 120 x 240 units with the cup and the BLUE tee at `imageHole` and `imageBlue`. Picture
// positions are units from the picture's top-left corner, x to the right and y downward.
namespace HolePictures {

inline constexpr float kGreenUnits = 108.0f;
inline constexpr int kGreenPixels = 128;
inline constexpr float kOverviewWidth = 120.0f;
inline constexpr float kOverviewHeight = 240.0f;
inline constexpr int kOverviewPixelsX = 128;
inline constexpr int kOverviewPixelsY = 256;
inline constexpr Color kCupColor{0.05f, 0.05f, 0.05f, 1.0f};
inline constexpr Color kTeeColor{0.95f, 0.95f, 0.95f, 1.0f};
inline constexpr float kCupDot = 0.9f;  // m, radius of the cup on the green picture

struct GreenMap {
    std::shared_ptr<Texture2D> texture;
    Vector3 center;     // world centre of the picture
    Vector3 imageHole;  // the cup on the picture
    float boxMetres = 0.0f;
};
struct Overview {
    std::shared_ptr<Texture2D> texture;
    Vector3 imageHole;
    Vector3 imageBlue;
    float unitsPerMetre = 1.0f;
};

GreenMap DrawGreen(const HoleLayout& layout);
Overview DrawOverview(const HoleLayout& layout);
// Resource paths the pictures are registered under.
std::string GreenMapPath(const std::string& scene);
std::string OverviewPath(const std::string& scene);

}  // namespace HolePictures
