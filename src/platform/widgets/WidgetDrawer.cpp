/*
 * Turns the canvases' graphics and the frame's GUI calls into draw lists in an ImGui context of
 * its own, then sends those to OpenGL. Build first records what to draw as ops, with texts and
 * textures in side lists the ops refer to, then prepares the fonts and emits the ops in order.
 * Render uploads the font atlas when it has changed and resolves the texture handles of the latest
 * Build; before the first Build it draws nothing. Screen positions have y pointing down, while
 * points within a quad have y pointing up.
 */
#include "platform/widgets/WidgetDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "platform/core/Mathf.h"
#include "platform/input/Input.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/GlUiRenderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/Text.h"

// The draw lists go to OpenGL as they are: an ImDrawVert must be laid out as a GlUiVertex.
static_assert(sizeof(ImDrawVert) == sizeof(GlUiVertex));
static_assert(offsetof(ImDrawVert, pos) == offsetof(GlUiVertex, x));
static_assert(offsetof(ImDrawVert, uv) == offsetof(GlUiVertex, u));
static_assert(offsetof(ImDrawVert, col) == offsetof(GlUiVertex, rgba));
// Render passes the index buffer on as a span of std::uint16_t, so indices must stay 16 bits wide.
static_assert(sizeof(ImDrawIdx) == sizeof(std::uint16_t));

namespace {

constexpr float kGuiPadding = 4.0f;  // px between a GUI box's edge and its text

ImU32 Pack(const Color& c) {
    auto byte = [](float v) {
        return static_cast<int>(std::lround(Mathf::Clamp01(v == v ? v : 0.0f) * 255.0f));
    };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

ImVec2 Im(const Vector2& v) {
    return {v.x, v.y};
}

// The unit square's point (x right, y up) on a quad given bottom left, top left, top right,
// bottom right.
Vector2 OnQuad(const std::array<Vector2, 4>& q, float x, float y) {
    // Blends along the bottom and top edges first, then between them, so the point follows a
    // rotated or skewed quad.
    const Vector2 bottom = Vector2::Lerp(q[0], q[3], x);
    const Vector2 top = Vector2::Lerp(q[1], q[2], x);
    return Vector2::Lerp(bottom, top, y);
}

// Where a ray from `c` (inside or on the unit square) along `d` leaves the square. Limits at
// zero distance are passed over: a ray starting on an edge and running along it (up to
// rounding) leaves at the far corner, not where it starts.
Vector2 ToSquareEdge(Vector2 c, Vector2 d) {
    // 1e9 means that no side has been hit yet. It stays so when d is zero on both axes, and the
    // result is then c itself.
    float t = 1e9f;
    auto limit = [&t](float from, float to, float along) {
        if (std::fabs(along) > 1e-7f) {
            const float k = (to - from) / along;
            // From (0.5, 0) along (1, 0), the x side gives k = 0.5 and the y axis sets no limit,
            // so the ray ends at (1, 0).
            if (k > 1e-6f) {
                t = std::min(t, k);
            }
        }
    };
    limit(c.x, d.x > 0.0f ? 1.0f : 0.0f, d.x);
    limit(c.y, d.y > 0.0f ? 1.0f : 0.0f, d.y);
    if (t > 1e8f) {
        t = 0.0f;
    }
    const Vector2 p = c + d * t;
    return {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
}

// Positive angles turn counterclockwise, as y points up in the unit square.
Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The part of the unit square a radial fill covers, as a fan: the centre first, then the
// boundary points in fill order (the square's corners included where the sweep passes them,
// so the edges stay straight).
std::vector<Vector2> RadialFillFan(Image::FillMethod method, int origin, bool clockwise,
                                   float amount) {
    constexpr float kPi = 3.14159265358979f;
    Vector2 centre{0.5f, 0.5f};
    Vector2 start{0.0f, -1.0f};
    float total = 2.0f * kPi;
    const float turn = clockwise ? -1.0f : 1.0f;  // angle sign of the fill direction
    // Wraps the origin into 0..3, negative ones too (-1 becomes 3), so the table lookups below
    // stay in range.
    const int o = ((origin % 4) + 4) % 4;
    if (method == Image::FillMethod::Radial360) {
        // Origins: bottom, right, top, left.
        constexpr std::array<Vector2, 4> toEdge{Vector2{0.0f, -1.0f}, Vector2{1.0f, 0.0f},
                                                Vector2{0.0f, 1.0f}, Vector2{-1.0f, 0.0f}};
        start = toEdge[static_cast<std::size_t>(o)];
    } else if (method == Image::FillMethod::Radial180) {
        // Origins: bottom, left, top, right edge; the fan turns about the edge's middle.
        constexpr std::array<Vector2, 4> centres{Vector2{0.5f, 0.0f}, Vector2{0.0f, 0.5f},
                                                 Vector2{0.5f, 1.0f}, Vector2{1.0f, 0.5f}};
        constexpr std::array<Vector2, 4> inward{Vector2{0.0f, 1.0f}, Vector2{1.0f, 0.0f},
                                                Vector2{0.0f, -1.0f}, Vector2{-1.0f, 0.0f}};
        centre = centres[static_cast<std::size_t>(o)];
        // Backs up a quarter turn from the inward direction, so the half turn is centred on it.
        // Origin 0 clockwise turns (0, 1) by +90 degrees to (-1, 0): the sweep starts leftwards
        // along the bottom edge, passes straight up and ends rightwards.
        start = Rotate(inward[static_cast<std::size_t>(o)], -turn * kPi * 0.5f);
        total = kPi;
    } else {
        // Radial90 origins: bottom left, top left, top right, bottom right corner.
        constexpr std::array<Vector2, 4> corners{Vector2{0.0f, 0.0f}, Vector2{0.0f, 1.0f},
                                                 Vector2{1.0f, 1.0f}, Vector2{1.0f, 0.0f}};
        centre = corners[static_cast<std::size_t>(o)];
        const Vector2 inward = (Vector2{0.5f, 0.5f} - centre).normalized();
        // Half a right angle back from the diagonal puts the start along a side of the square:
        // clockwise from the bottom left corner, it points straight up.
        start = Rotate(inward, -turn * kPi * 0.25f);
        total = kPi * 0.5f;
    }
    const float sweep = Mathf::Clamp01(amount) * total;
    std::vector<Vector2> fan;
    if (sweep <= 0.0f) {
        return fan;
    }
    const float a0 = std::atan2(start.y, start.x);
    // Progress along the sweep of each square corner the fan passes.
    std::vector<float> stops{0.0f};
    // Half a Radial360 from the bottom, clockwise, passes corners at 45 and 135 degrees. The stops
    // are then 0, 45, 135 and 180 degrees (held in radians), and the fan covers the left half of
    // the square.
    constexpr std::array<Vector2, 4> squareCorners{Vector2{0.0f, 0.0f}, Vector2{0.0f, 1.0f},
                                                   Vector2{1.0f, 1.0f}, Vector2{1.0f, 0.0f}};
    for (const Vector2& corner : squareCorners) {
        const Vector2 d = corner - centre;
        // The corner a Radial90 turns about is the centre itself, so it has no direction to
        // measure.
        if (d.sqrMagnitude() < 1e-8f) {
            continue;
        }
        // The difference of two atan2 angles can be negative or a whole turn; the loops bring it
        // into one turn, measured in the fill direction.
        float p = (std::atan2(d.y, d.x) - a0) * turn;
        while (p < 0.0f) {
            p += 2.0f * kPi;
        }
        while (p >= 2.0f * kPi) {
            p -= 2.0f * kPi;
        }
        // Corners at either end of the sweep are left out, as the first and last stops already
        // give those points.
        if (p > 1e-5f && p < sweep - 1e-5f) {
            stops.push_back(p);
        }
    }
    stops.push_back(sweep);
    // Corners were added in table order; the fan needs them in sweep order, or its triangles would
    // overlap.
    std::sort(stops.begin(), stops.end());
    fan.push_back(centre);
    for (float p : stops) {
        const float a = a0 + turn * p;
        fan.push_back(ToSquareEdge(centre, {std::cos(a), std::sin(a)}));
    }
    return fan;
}

}  // namespace

WidgetDrawer::WidgetDrawer(FontAtlas& fonts) : fonts_(fonts) {
    // ImGui calls act on the current context, so the earlier one is put back at the end. If there
    // was none, this drawer's context stays current.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext(&fonts_.atlas());
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing settings and log files for this context.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Lets ImGui start a new vertex offset when a list outgrows 16-bit indices; Render passes each
    // command's VtxOffset on.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.Fonts->TexID = reinterpret_cast<ImTextureID>(kAtlasTexture);
    ImGui::SetCurrentContext(previous != nullptr ? previous : context_);
    fonts_.InstallTextMetrics();
}

WidgetDrawer::~WidgetDrawer() {
    fonts_.ResetTextMetrics();
    // The context was created on the atlas of fonts_, so destroying it does not free that atlas.
    ImGui::DestroyContext(context_);
}

// GetDrawData reads the current context, hence the switch there and back. The data belongs to the
// context and holds until its next NewFrame, which the next Build starts.
const ImDrawData* WidgetDrawer::drawData() const {
    if (!built_) {
        return nullptr;
    }
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    const ImDrawData* data = ImGui::GetDrawData();
    ImGui::SetCurrentContext(previous);
    return data;
}

// The first texture of a frame gets kAtlasTexture + 1, the next one + 2; Render subtracts the same
// offset to find the entry. A handle loses its meaning when the next Build clears the list.
std::intptr_t WidgetDrawer::AddFrameTexture(FrameTexture t) {
    frameTextures_.push_back(std::move(t));
    return kAtlasTexture + static_cast<std::intptr_t>(frameTextures_.size());
}

void WidgetDrawer::Build(int width, int height) {
    // A zero or negative size becomes one pixel, so ImGui still gets a display area.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    ops_.clear();
    texts_.clear();
    frameTextures_.clear();
    stats_ = Stats{};

    // Recording order is paint order, so later canvases and graphics cover earlier ones.
    for (Canvas* canvas : Canvas::AllInDrawOrder()) {
        for (Graphic* g : canvas->GraphicsInDrawOrder()) {
            AddGraphic(*g, *canvas, height_);
        }
    }
    for (const GUICall& call : GUI::calls()) {
        AddGuiCall(call);
    }
    // Stands after the recording of the frame's texts and before NewFrame, which needs a built
    // atlas.
    fonts_.Prepare();

    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->TexID = reinterpret_cast<ImTextureID>(kAtlasTexture);
    io.DisplaySize = ImVec2(static_cast<float>(width_), static_cast<float>(height_));
    // ImGui requires a positive time step between frames, so a fixed one is given.
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    ImDrawList* background = ImGui::GetBackgroundDrawList();
    ImDrawList* foreground = ImGui::GetForegroundDrawList();
    // ImGui draws the foreground list over the background list, so GUI calls cover the canvas
    // graphics whatever their order.
    for (const Op& op : ops_) {
        Emit(op, op.foreground ? *foreground : *background);
    }
    ImGui::Render();
    built_ = true;
}

void WidgetDrawer::AddGraphic(Graphic& g, const Canvas& canvas, int screenHeight) {
    const RectTransform* rt = g.rectTransform();
    if (rt == nullptr) {
        return;
    }
    const std::array<Vector3, 4> world = rt->GetWorldCorners();
    std::array<Vector2, 4> corners{};
    for (std::size_t i = 0; i < 4; ++i) {
        // World y runs up from the bottom of the screen, ImGui's y down from the top: at height
        // 720, y = 700 becomes 20.
        corners[i] = {world[i].x, static_cast<float>(screenHeight) - world[i].y};
    }
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
        AddImage(*image, corners);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
        AddRawImage(*raw, corners);
    } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
        AddText(*text, canvas, corners);
    } else {
        // Other kinds of graphic add no op and are left out of the count.
        return;
    }
    ++stats_.graphics;
}

void WidgetDrawer::AddImage(const Image& image, const std::array<Vector2, 4>& corners) {
    Op op;
    op.kind = Op::Kind::Quad;
    op.corners = corners;
    op.color = image.color();
    if (image.hasSprite()) {
        // A texture registered in memory under the sprite's path comes before any file.
        const std::shared_ptr<Texture2D> registered = Texture2D::FindResource(image.sprite());
        // The sprite cache is asked only when no texture is registered, so at most one of the two
        // pointers is set. Render tells them apart by the sprite pointer.
        WidgetDrawerSprites::Sprite* sprite =
            registered != nullptr ? nullptr : sprites_.Get(image.sprite());
        if (registered != nullptr || sprite != nullptr) {
            op.flat = false;
            op.texture = AddFrameTexture({sprite, registered});
            const int spriteWidth =
                registered != nullptr ? registered->width() : sprite->image.width;
            const int spriteHeight =
                registered != nullptr ? registered->height() : sprite->image.height;
            if (image.preserveAspect() && spriteHeight > 0) {
                // Shrinks the quad about its centre to the sprite's shape.
                const float w = Vector2::Distance(corners[1], corners[2]);
                const float h = Vector2::Distance(corners[0], corners[1]);
                const float want =
                    static_cast<float>(spriteWidth) / static_cast<float>(spriteHeight);
                if (w > 0.0f && h > 0.0f) {
                    // At most one factor is below 1. A 100 by 50 sprite (want = 2) in a 100 by 100
                    // quad gives fx = 1 and fy = 0.5, so y runs from 0.25 to 0.75.
                    const float fx = std::min(1.0f, want * h / w);
                    const float fy = std::min(1.0f, w / (want * h));
                    const float x0 = 0.5f - fx * 0.5f;
                    const float x1 = 0.5f + fx * 0.5f;
                    const float y0 = 0.5f - fy * 0.5f;
                    const float y1 = 0.5f + fy * 0.5f;
                    op.corners = {OnQuad(corners, x0, y0), OnQuad(corners, x0, y1),
                                  OnQuad(corners, x1, y1), OnQuad(corners, x1, y0)};
                }
            }
        } else {
            op.panelBorder = true;
            ++stats_.panels;
        }
    }
    // Follows the aspect step, so a fill covers part of the shrunken quad, not of the whole rect.
    if (image.type() == Image::Type::Filled) {
        op.kind = Op::Kind::Fill;
        op.fillMethod = static_cast<int>(image.fillMethod());
        op.fillAmount = image.fillAmount();
        op.fillOrigin = image.fillOrigin();
        op.fillClockwise = image.fillClockwise();
    }
    ops_.push_back(op);
}

void WidgetDrawer::AddRawImage(const RawImage& image, const std::array<Vector2, 4>& corners) {
    Op op;
    op.corners = corners;
    op.color = image.color();
    // Without a texture the quad is drawn in its plain colour.
    if (image.texture() != nullptr) {
        op.flat = false;
        op.texture = AddFrameTexture({nullptr, image.texture()});
        op.uv = image.uvRect();
    }
    ops_.push_back(op);
}

void WidgetDrawer::AddText(const Text& text, const Canvas& canvas,
                           const std::array<Vector2, 4>& corners) {
    const Rect r = text.rectTransform()->rect();
    TextBlock block;
    block.runs = text.runs();
    if (block.runs.empty()) {
        return;
    }
    block.width = r.width;
    block.height = r.height;
    const float scale = canvas.scaleFactor();
    // The axes are the screen pixels covered per canvas unit, rightwards and downwards, so the
    // rect's rotation and scale carry over to the text. A rect 200 units wide that spans 300
    // pixels gives (1.5, 0). A rect with no width or height has no edge to measure, so the canvas
    // scale is used.
    block.axisX = r.width > 0.0f ? (corners[2] - corners[1]) / r.width : Vector2{scale, 0.0f};
    block.axisY = r.height > 0.0f ? (corners[0] - corners[1]) / r.height : Vector2{0.0f, scale};
    if (block.axisX.sqrMagnitude() < 1e-12f || block.axisY.sqrMagnitude() < 1e-12f) {
        return;  // squashed to nothing on the screen
    }
    block.origin = corners[1];
    block.pixelScale = block.axisX.magnitude();
    block.alignment = text.alignment();
    block.lineSpacing = text.lineSpacing();
    block.fontSize = text.fontSize();
    // A limit of 0 stands for no soft breaks, as in TextLayout.
    const float wrap = text.horizontalOverflow() == Text::WrapMode::Wrap ? r.width : 0.0f;
    Op op;
    op.kind = Op::Kind::Text;
    op.text = AddTextBlock(std::move(block), wrap);
    ops_.push_back(op);
}

void WidgetDrawer::AddGuiCall(const GUICall& call) {
    ++stats_.guiCalls;
    const Rect r = call.rect;
    // GUI rects already have y pointing down, so yMax is the bottom edge; the corner order matches
    // that of the canvas quads.
    const std::array<Vector2, 4> corners{Vector2{r.xMin(), r.yMax()}, Vector2{r.xMin(), r.yMin()},
                                         Vector2{r.xMax(), r.yMin()}, Vector2{r.xMax(), r.yMax()}};
    if (call.kind == GUICallKind::Texture) {
        Op picture;
        picture.foreground = true;
        picture.corners = corners;
        picture.color = call.color;
        picture.flat = false;
        picture.texture = AddFrameTexture({nullptr, call.texture});
        ops_.push_back(picture);
        return;
    }
    if (call.kind != GUICallKind::Label) {
        Op box;
        box.kind = Op::Kind::GuiBox;
        box.foreground = true;
        box.corners = corners;
        box.guiKind = static_cast<int>(call.kind);
        Color base{0.08f, 0.08f, 0.1f, 0.75f};
        if (call.kind == GUICallKind::Button) {
            const Vector2 mouse = GUI::ScreenToGUIPoint(Input::mousePosition());
            const bool over = r.Contains(mouse);
            // The grey level is 0.22 while the mouse button is held over the rect, 0.42 when it is
            // only pointed at and 0.32 otherwise.
            const float v = over ? (Input::GetMouseButton(0) ? 0.22f : 0.42f) : 0.32f;
            base = {v, v, v + 0.03f, 0.9f};
        }
        box.color = base * call.color;
        ops_.push_back(box);
    }
    // The box is already recorded at this point, so it lies under the text and is drawn even
    // without one.
    if (call.text.empty()) {
        return;
    }
    TextRun style;
    style.color = call.textColor;
    style.size = call.fontSize;
    style.bold = call.bold;
    TextBlock block;
    if (call.richText) {
        block.runs = RichText::Parse(call.text, style);
    } else {
        // With rich text off the string becomes a single run, so tags in it show as written.
        style.text = call.text;
        block.runs.push_back(style);
    }
    if (block.runs.empty()) {
        return;
    }
    // The text box is inset 4 px at the left and right and 2 px at the top and bottom: a 100 by 24
    // rect leaves 92 by 20. Rects smaller than the padding give 0, not a negative size.
    block.origin = {r.xMin() + kGuiPadding, r.yMin() + kGuiPadding * 0.5f};
    block.width = std::max(r.width - 2.0f * kGuiPadding, 0.0f);
    block.height = std::max(r.height - kGuiPadding, 0.0f);
    block.axisX = {1.0f, 0.0f};
    block.axisY = {0.0f, 1.0f};
    block.pixelScale = 1.0f;
    block.fontSize = call.fontSize;
    block.alignment = call.alignment;
    // Labels wrap at their rect's width; boxes and buttons keep their text on its lines.
    const float wrap = call.kind == GUICallKind::Label ? block.width : 0.0f;
    Op op;
    op.kind = Op::Kind::Text;
    op.foreground = true;
    op.text = AddTextBlock(std::move(block), wrap);
    op.clip = true;
    // Text is cut at the full rect, not at the padded box, so it may run into the padding but not
    // past the edge.
    op.clipRect = Rect::MinMaxRect(r.xMin(), r.yMin(), r.xMax(), r.yMax());
    ops_.push_back(op);
}

void WidgetDrawer::Emit(const Op& op, ImDrawList& list) {
    switch (op.kind) {
        case Op::Kind::Quad:
        case Op::Kind::Fill:
            EmitQuad(op, list);
            break;
        case Op::Kind::Text:
            EmitText(texts_[op.text], list, op.clip, op.clipRect);
            break;
        case Op::Kind::GuiBox:
            // Corners 1 and 3 are the top left and bottom right, the pair ImGui takes for a
            // rectangle.
            list.AddRectFilled(Im(op.corners[1]), Im(op.corners[3]), Pack(op.color), 3.0f);
            if (op.guiKind == static_cast<int>(GUICallKind::Button)) {
                list.AddRect(Im(op.corners[1]), Im(op.corners[3]),
                             Pack(Color(1.0f, 1.0f, 1.0f, 0.25f * op.color.a)), 3.0f);
            }
            break;
    }
}

void WidgetDrawer::EmitQuad(const Op& op, ImDrawList& list) {
    if (op.color.a <= 0.0f) {
        return;
    }
    const ImU32 col = Pack(op.color);
    // Flat shapes sample the atlas's white pixel, which leaves the vertex colour unchanged and
    // needs no texture switch.
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    // Points of the unit square (x right, y up) to draw, as a fan or as one quad.
    std::vector<Vector2> fan;
    bool isFan = false;
    if (op.kind == Op::Kind::Fill) {
        const auto method = static_cast<Image::FillMethod>(op.fillMethod);
        const float a = Mathf::Clamp01(op.fillAmount);
        if (a <= 0.0f) {
            return;
        }
        if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
            // Origin 0 fills from the left (bottom), 1 from the right (top).
            const bool fromEnd = op.fillOrigin % 2 == 1;
            // An amount of 0.25 covers 0 to 0.25 from the start, or 0.75 to 1 from the end.
            // Texture coordinates come from the same points, so the picture is cropped, not
            // squeezed.
            const float lo = fromEnd ? 1.0f - a : 0.0f;
            const float hi = fromEnd ? 1.0f : a;
            if (method == Image::FillMethod::Horizontal) {
                fan = {{lo, 0.0f}, {lo, 1.0f}, {hi, 1.0f}, {hi, 0.0f}};
            } else {
                fan = {{0.0f, lo}, {0.0f, hi}, {1.0f, hi}, {1.0f, lo}};
            }
        } else {
            fan = RadialFillFan(method, op.fillOrigin, op.fillClockwise, a);
            isFan = true;
        }
    } else {
        fan = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    }
    // An empty radial fan ends here, before anything is pushed or reserved.
    if (fan.size() < 3) {
        return;
    }
    if (!op.flat) {
        // Pushed before the vertices are reserved, so the triangles land in a draw command that
        // uses this texture.
        list.PushTextureID(reinterpret_cast<ImTextureID>(op.texture));
    }
    auto uvOf = [&](const Vector2& p) {
        if (op.flat) {
            return white;
        }
        // Texture t counts from the bottom row, as the images are uploaded.
        return ImVec2(op.uv.x + op.uv.width * p.x, op.uv.y + op.uv.height * p.y);
    };
    // Quads go in as two triangles; fans (centre first) as triangles round the centre.
    const int n = static_cast<int>(fan.size());
    const int triangles = isFan ? n - 2 : 2;
    // As many indices and vertices must be written as are reserved here. A fan of 5 points makes 3
    // triangles and 9 indices; a quad has 4 points and 6 indices.
    list.PrimReserve(triangles * 3, n);
    // Read after PrimReserve, which may start a new vertex offset and reset this index to 0, and
    // before PrimWriteVtx moves it on.
    const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    for (const Vector2& p : fan) {
        list.PrimWriteVtx(Im(OnQuad(op.corners, p.x, p.y)), uvOf(p), col);
    }
    if (isFan) {
        for (int i = 1; i + 1 < n; ++i) {
            list.PrimWriteIdx(base);
            list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
            list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
        }
    } else {
        list.PrimWriteIdx(base);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
        list.PrimWriteIdx(base);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 3));
    }
    if (!op.flat) {
        list.PopTextureID();
    }
    if (op.panelBorder) {
        // A missing sprite shows as a panel with a darker rim, so it reads as a stand-in.
        const Color rim{op.color.r * 0.55f, op.color.g * 0.55f, op.color.b * 0.55f, op.color.a};
        // The rim follows the whole quad, even where a fill covers just part of it.
        const std::array<ImVec2, 4> outline{Im(op.corners[0]), Im(op.corners[1]), Im(op.corners[2]),
                                            Im(op.corners[3])};
        list.AddPolyline(outline.data(), 4, Pack(rim), ImDrawFlags_Closed, 2.0f);
    }
}

void WidgetDrawer::Render(GlUiRenderer& ui, GlTextureCache& textures) {
    const ImDrawData* data = drawData();
    if (data == nullptr) {
        return;
    }
    // Uploads on the first call and whenever the revision has moved on; otherwise the texture from
    // an earlier frame is reused.
    if (atlasRevision_ != fonts_.revision() || atlasTexture_.id() == 0) {
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        fonts_.atlas().GetTexDataAsRGBA32(&pixels, &w, &h);
        atlasTexture_.Upload(w, h, pixels, FilterMode::Bilinear, TextureWrapMode::Clamp);
        atlasRevision_ = fonts_.revision();
    }
    auto glTexture = [&](ImTextureID id) -> unsigned {
        const auto handle = reinterpret_cast<std::intptr_t>(id);
        // Undoes the offset of AddFrameTexture: kAtlasTexture itself gives -1, and a handle
        // outside the list falls back to the atlas.
        const std::intptr_t index = handle - kAtlasTexture - 1;
        if (index < 0 || index >= static_cast<std::intptr_t>(frameTextures_.size())) {
            return atlasTexture_.id();
        }
        FrameTexture& t = frameTextures_[static_cast<std::size_t>(index)];
        if (t.sprite != nullptr) {
            return WidgetDrawerSprites::TextureOf(*t.sprite);
        }
        return textures.Get(t.texture);
    };
    ui.Begin(width_, height_);
    std::vector<GlUiCommand> commands;
    for (int l = 0; l < data->CmdListsCount; ++l) {
        const ImDrawList* list = data->CmdLists[l];
        commands.clear();
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // Callback entries carry no triangles to draw, and empty commands would be wasted draw
            // calls.
            if (cmd.UserCallback != nullptr || cmd.ElemCount == 0) {
                continue;
            }
            commands.push_back({cmd.ClipRect.x, cmd.ClipRect.y, cmd.ClipRect.z, cmd.ClipRect.w,
                                glTexture(cmd.GetTexID()), cmd.IdxOffset, cmd.ElemCount,
                                cmd.VtxOffset});
        }
        // The buffers go over whole, once per list; each command picks its part through its index
        // offset, count and vertex offset.
        ui.Draw(list->VtxBuffer.Data,
                static_cast<std::size_t>(list->VtxBuffer.Size) * sizeof(ImDrawVert),
                std::span<const std::uint16_t>(list->IdxBuffer.Data,
                                               static_cast<std::size_t>(list->IdxBuffer.Size)),
                commands);
    }
    ui.End();
}
