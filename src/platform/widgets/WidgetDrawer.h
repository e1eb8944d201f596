#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/render/GlTexture.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/TextAnchor.h"
#include "platform/widgets/TextLayout.h"
#include "platform/widgets/TextRun.h"
#include "platform/widgets/WidgetDrawerSprites.h"

struct GUICall;
struct ImDrawData;
struct ImDrawList;
struct ImGuiContext;
class Canvas;
class GlTextureCache;
class GlUiRenderer;
class Graphic;
class Image;
class RawImage;
class Text;

// Draws the retained widgets and the immediate-mode GUI through Dear ImGui draw lists. Build
// makes the frame's lists on the CPU: every root canvas, bottom first, its graphics in draw
// order (images and sprites with their fill amounts, raw images, texts with their rich-text
// colours, sizes and styles), turned with their rectangles; then the immediate GUI's boxes,
// labels and buttons on top. Render uploads what changed (the glyph atlas, sprites, raw
// images' textures) and draws the lists with OpenGL.
//
// Canvas layouts are the widgets' own (reference canvas scaled to the screen); glyphs are
// baked at the pixel size they take on the screen. A sprite without a file draws as a plain
// panel of the image's colour; text without the font draws as placeholder boxes; each of these
// says so once in the log.
class WidgetDrawer {
  public:
    struct Stats {
        int graphics = 0;      // widget graphics drawn
        int guiCalls = 0;      // immediate GUI calls drawn
        int glyphs = 0;        // glyph quads
        int placeholders = 0;  // placeholder boxes for glyphs that could not be drawn
        int panels = 0;        // plain panels for sprites without a file
    };
    // Texture id of the glyph atlas in the draw lists; sprites and textures follow it.
    static constexpr std::intptr_t kAtlasTexture = 1;

    // Creates its own ImGui context over the atlas and hands the atlas's metrics to Text.
    explicit WidgetDrawer(FontAtlas& fonts);
    ~WidgetDrawer();
    WidgetDrawer(const WidgetDrawer&) = delete;
    WidgetDrawer& operator=(const WidgetDrawer&) = delete;

    // Makes this frame's draw lists for a screen of width x height pixels (CPU only).
    void Build(int width, int height);
    // The lists of the last Build (null before the first).
    const ImDrawData* drawData() const;
    // Draws the last Build with OpenGL; textures of raw images come from `textures`.
    void Render(GlUiRenderer& ui, GlTextureCache& textures);

    const Stats& lastStats() const { return stats_; }
    FontAtlas& fonts() { return fonts_; }
    WidgetDrawerSprites& sprites() { return sprites_; }

  private:
    // A text to draw: its laid-out lines and where its rectangle lies on the screen.
    struct TextBlock {
        std::vector<TextRun> runs;
        std::vector<TextLayout::Line> lines;
        Vector2 origin{};    // screen point of the rectangle's top-left corner (top-left origin)
        Vector2 axisX{};     // screen pixels per canvas unit to the right along the text
        Vector2 axisY{};     // and downwards across it
        float width = 0.0f;  // rectangle, canvas units
        float height = 0.0f;
        float pixelScale = 1.0f;  // screen pixels per canvas unit along the text
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 1.0f;
        int fontSize = 14;  // for empty lines
    };
    // One thing to draw, in order.
    struct Op {
        enum class Kind { Quad, Fill, Text, GuiBox };
        Kind kind = Kind::Quad;
        bool foreground = false;  // the immediate GUI's layer
        // Screen corners (top-left origin): bottom left, top left, top right, bottom right.
        std::array<Vector2, 4> corners{};
        Color color = Color::white();
        std::intptr_t texture = kAtlasTexture;
        bool flat = true;                 // the atlas's white pixel instead of a texture
        Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // texture part, t from the bottom
        int fillMethod = -1;              // Image::FillMethod, -1 for no fill
        float fillAmount = 1.0f;
        int fillOrigin = 0;
        bool fillClockwise = true;
        bool panelBorder = false;  // a plain panel standing for a missing sprite
        std::size_t text = 0;      // Kind::Text: index into texts_
        bool clip = false;
        Rect clipRect{};  // top-left origin
        int guiKind = 0;  // Kind::GuiBox: GUICallKind
    };
    struct FrameTexture {
        WidgetDrawerSprites::Sprite* sprite = nullptr;
        std::shared_ptr<Texture2D> texture;
    };

    void AddGraphic(Graphic& g, const Canvas& canvas, int screenHeight);
    void AddImage(const Image& image, const std::array<Vector2, 4>& corners);
    void AddRawImage(const RawImage& image, const std::array<Vector2, 4>& corners);
    void AddText(const Text& text, const Canvas& canvas, const std::array<Vector2, 4>& corners);
    void AddGuiCall(const GUICall& call);
    std::size_t AddTextBlock(TextBlock block, float wrapWidth);
    void Emit(const Op& op, ImDrawList& list);
    void EmitQuad(const Op& op, ImDrawList& list);
    void EmitText(const TextBlock& block, ImDrawList& list, bool clip, const Rect& clipRect);
    std::intptr_t AddFrameTexture(FrameTexture t);

    FontAtlas& fonts_;
    ImGuiContext* context_ = nullptr;
    WidgetDrawerSprites sprites_;
    std::vector<Op> ops_;
    std::vector<TextBlock> texts_;
    std::vector<FrameTexture> frameTextures_;
    GlTexture atlasTexture_;
    std::uint64_t atlasRevision_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool built_ = false;
    Stats stats_;
};
