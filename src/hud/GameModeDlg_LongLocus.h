#pragma once

#include <array>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class RawImage;
class Texture2D;

namespace _GolfLib {
struct GolfLocus;
struct GolfLocusData;
}  // namespace _GolfLib

// The long-drive flight traces drawn pixel by pixel into three textures, each holding a top
// view and a side view: texture 0 collects every earlier flight of the scene in white, texture
// 1 shows the previous flight in blue, texture 2 the flight in the air in red. The traces are
// those of GolfDocment::gLocusMgr; the golf ball asks for the redraw at each launch with the
// named message "Image_ReDraw".
class GameModeDlg_LongLocus : public Component {
  public:
    std::array<Handle<RawImage>, 3> m_Image;  // each shows a writable texture of its own

    void Start() override;
    void Update() override;
    // "Image_ReDraw" redraws the three textures for the launch just made.
    void OnMessage(const std::string& name, const std::string& argument) override;

    void Image_ReDraw();
    void Image0_ReDraw();
    void Image1_ReDraw();
    void Image2_ReDraw();
    void Image0_UpData() {}
    void Image1_UpData() {}
    void Image2_UpData();

    // Plots the line from p1 in n = trunc(length) points (1 below 2), point i at p1 + 0.1 i d
    // truncated toward zero, skipping those outside the texture. Applies nothing.
    static void Textuer_DrawLine(Texture2D* texture, const Vector3& p1, const Vector3& p2,
                                 const Color& color);
    // One pixel when (x, y) lies inside the texture.
    static void Textuer_DrawPixel(Texture2D* texture, int x, int y, const Color& color);
    // Every pixel to (0, 0, 0, 0), then applied.
    static void Textuer_Clear(Texture2D* texture);

  private:
    Texture2D* TextureOf(int index) const;
    // Both views of the segment from `from` to `to`.
    static void DrawSegment(Texture2D* texture, const _GolfLib::GolfLocus& from,
                            const _GolfLib::GolfLocus& to, const Color& color);
    // Every segment of a trace.
    static void DrawTrace(Texture2D* texture, const _GolfLib::GolfLocusData& trace,
                          const Color& color);
};
