/*
 * Paints each picture pixel by pixel: the pixel's centre is turned into a world point, and the
 * layout says which surface shows there. Both drawings first fix a scale and the cup's place on
 * the picture, then use that mapping in reverse, so the positions returned beside a texture agree
 * with what is painted on it. Nothing is registered or placed in a scene here; the caller does
 * that with the path functions.
 */
#include "holes/HolePictures.h"

#include <algorithm>
#include <cmath>

#include "holes/HoleTerrain.h"
#include "platform/render/Texture2D.h"

namespace HolePictures {

std::string GreenMapPath(const std::string& scene) {
    return "Hole/" + scene + "/GreenMap";
}

std::string OverviewPath(const std::string& scene) {
    return "Hole/" + scene + "/MiniMap";
}

GreenMap DrawGreen(const HoleLayout& l) {
    GreenMap map;
    map.center = {l.green.centre.x, 0.0f, l.green.centre.z};
    // Both radii, the fringe on both sides and 5 m to spare at each edge: radii of 12 and 10 m
    // give 24 + 5 + 10 = 39 m. The practice greens take a fixed 48 m.
    map.boxMetres = l.kind == HoleLayout::Kind::Hole || l.kind == HoleLayout::Kind::Range
                        ? 2.0f * std::max(l.green.a, l.green.b) + 2.0f * HoleLayout::kApron + 10.0f
                        : 48.0f;
    const float s = kGreenUnits / map.boxMetres;  // units per metre
    const float half = kGreenUnits * 0.5f;
    // The picture's centre is the green's centre; the cup sits where the maps put it.
    map.imageHole = {half + (map.center.x - l.cup.x) * s, half - (map.center.z - l.cup.z) * s,
                     0.0f};
    map.texture = Texture2D::Create(kGreenPixels, kGreenPixels);
    const float unitsPerPixel = kGreenUnits / static_cast<float>(kGreenPixels);
    for (int py = 0; py < kGreenPixels; ++py) {
        // Texture row 0 is the bottom one while v counts from the top, so the row is flipped. The
        // half pixel samples the pixel's centre.
        const float v = (static_cast<float>(kGreenPixels - 1 - py) + 0.5f) * unitsPerPixel;
        for (int px = 0; px < kGreenPixels; ++px) {
            const float u = (static_cast<float>(px) + 0.5f) * unitsPerPixel;
            // Picture x runs against world x, hence the minus. At u = 54 this gives the green's
            // centre, whatever the cup's place.
            const float x = l.cup.x - (u - map.imageHole.x) / s;
            const float z = l.cup.z + (v - map.imageHole.y) / s;
            // Over a 48 m box a pixel covers 0.375 m, so a cup of true size could fall between
            // pixel centres.
            const bool cup = std::hypot(x - l.cup.x, z - l.cup.z) <= kCupDot;
            map.texture->SetPixel(px, py,
                                  cup ? kCupColor : HoleTerrain::SurfaceColor(l.SeenAt(x, z)));
        }
    }
    map.texture->setWrapMode(TextureWrapMode::Clamp);
    map.texture->Apply();
    return map;
}

Overview DrawOverview(const HoleLayout& l) {
    Overview map;
    // At least 1 m, so an empty core cannot divide by zero.
    const float w = std::max(1.0f, l.core.x1 - l.core.x0);
    const float h = std::max(1.0f, l.core.z1 - l.core.z0);
    constexpr float kBorder = 8.0f;  // units left clear round the hole
    // The tighter side sets one scale for both axes: a core of 100 by 400 m allows 1.04 and 0.56,
    // so 0.56 is used.
    const float r =
        std::min((kOverviewWidth - 2.0f * kBorder) / w, (kOverviewHeight - 2.0f * kBorder) / h);
    map.unitsPerMetre = r;
    const float cx = (l.core.x0 + l.core.x1) * 0.5f;
    const float cz = (l.core.z0 + l.core.z1) * 0.5f;
    const auto toPicture = [&](const Vector3& p) {
        return Vector3{kOverviewWidth * 0.5f - (p.x - cx) * r,
                       kOverviewHeight * 0.5f + (p.z - cz) * r, 0.0f};
    };
    map.imageHole = toPicture(l.cup);
    map.imageBlue = toPicture(l.tees[3]);
    map.texture = Texture2D::Create(kOverviewPixelsX, kOverviewPixelsY);
    const float ux = kOverviewWidth / static_cast<float>(kOverviewPixelsX);
    const float uy = kOverviewHeight / static_cast<float>(kOverviewPixelsY);
    for (int py = 0; py < kOverviewPixelsY; ++py) {
        const float v = (static_cast<float>(kOverviewPixelsY - 1 - py) + 0.5f) * uy;
        for (int px = 0; px < kOverviewPixelsX; ++px) {
            const float u = (static_cast<float>(px) + 0.5f) * ux;
            const float x = cx - (u - kOverviewWidth * 0.5f) / r;
            const float z = cz + (v - kOverviewHeight * 0.5f) / r;
            Color c = HoleTerrain::SurfaceColor(l.SeenAt(x, z));
            // Dividing by the scale keeps the dots 3 and 2 units in radius on every hole. The cup
            // is tested first and wins where they overlap.
            if (std::hypot(x - l.cup.x, z - l.cup.z) <= 3.0f / r) {
                c = kCupColor;
            } else if (std::hypot(x - l.tees[3].x, z - l.tees[3].z) <= 2.0f / r) {
                c = kTeeColor;
            }
            map.texture->SetPixel(px, py, c);
        }
    }
    map.texture->setWrapMode(TextureWrapMode::Clamp);
    map.texture->Apply();
    return map;
}

}  // namespace HolePictures
