#include "support/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "platform/core/Utf8.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/os/Screen.h"
#include "platform/render/GlAssets.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextLayout.h"

namespace ScreenCheck {
namespace {

constexpr float kSlack = 0.5f;            // px a measurement may pass an edge by (rounding)
constexpr float kFullScreenShare = 0.9f;  // a box covering this much of the screen is a backdrop
constexpr float kSmallestPanel = 8.0f;    // px; thinner shapes are lines, not panels
constexpr float kSeen = 0.02f;            // alpha below which a graphic shows nothing
constexpr float kCover = 0.3f;            // alpha from which an overlay's shape hides text below
constexpr float kHide = 0.6f;             // the same within one canvas (marks let text through)
constexpr float kLegible = 1.6f;          // contrast below which letters melt into their ground
constexpr float kShadowReach = 3.0f;      // px between a caption and its shadow

// Screen box, pixels, origin bottom left.
struct Box {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Box BoxOf(const Graphic& g) {
    const auto corners = g.rectTransform()->GetWorldCorners();
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        b.x0 = std::min(b.x0, c.x);
        b.y0 = std::min(b.y0, c.y);
        b.x1 = std::max(b.x1, c.x);
        b.y1 = std::max(b.y1, c.y);
    }
    return b;
}

bool SameBox(const Box& a, const Box& b) {
    constexpr float kNear = 1.0f;  // px
    return std::fabs(a.x0 - b.x0) <= kNear && std::fabs(a.y0 - b.y0) <= kNear &&
           std::fabs(a.x1 - b.x1) <= kNear && std::fabs(a.y1 - b.y1) <= kNear;
}

std::string PathOf(const GameObject* go) {
    std::string path = go->name();
    for (const Transform* t = go->transform()->parent(); t != nullptr; t = t->parent()) {
        path = t->gameObject()->name() + "/" + path;
    }
    return path;
}

bool IsBelow(const GameObject* go, const GameObject* ancestor) {
    for (const Transform* t = go->transform(); t != nullptr; t = t->parent()) {
        if (t->gameObject() == ancestor) {
            return true;
        }
    }
    return false;
}

bool HasWords(const Text& text) {
    if (text.color().a < kSeen) {
        return false;
    }
    for (char32_t cp : Utf8::Decode(text.plainText())) {
        if (cp != U' ' && cp != U'\n' && cp != U'\t') {
            return true;
        }
    }
    return false;
}

// Shows something by itself: words, a picture, or a shape.
bool Shows(const Graphic& g) {
    if (const auto* text = dynamic_cast<const Text*>(&g)) {
        return HasWords(*text);
    }
    return g.color().a >= kSeen;
}

std::string Quote(const std::string& text) {
    std::string q = "\"";
    for (char c : text) {
        if (c == '\n') {
            q += "\\n";
        } else if (c == '\0') {
            q += "\\0";
        } else {
            q += c;
        }
    }
    return q + "\"";
}

// Checks one text and answers the screen box its letters cover (the lines' boxes less the
// room above and below the letters).
Box CheckText(const Text& text, FontAtlas& fonts, float screenW, float screenH,
              std::vector<std::string>& out) {
    const std::string where = PathOf(text.gameObject()) + " " + Quote(text.plainText());
    for (char32_t cp : Utf8::Decode(text.plainText())) {
        if (cp == U' ' || cp == U'\n' || cp == U'\t') {
            continue;
        }
        if (cp > 0xFFFF || !fonts.HasGlyph(cp)) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
            out.push_back(where + ": no glyph for " + hex);
            break;
        }
    }
    const Rect r = text.rectTransform()->rect();
    const float wrap = text.horizontalOverflow() == Text::WrapMode::Wrap ? r.width : 0.0f;
    const auto lines =
        TextLayout::LayOut(text.runs(), wrap, [&fonts](char32_t cp, int size, bool bold) {
            return fonts.Advance(cp, static_cast<float>(size), bold);
        });
    const float perSize = fonts.LineHeightPerSize() * text.lineSpacing();
    float total = 0.0f;
    float firstSize = 0.0f;
    float lastSize = 0.0f;
    float left = 1e9f;
    float right = -1e9f;
    for (const auto& line : lines) {
        const auto lineSize = static_cast<float>(line.size > 0 ? line.size : text.fontSize());
        total += lineSize * perSize;
        firstSize = firstSize > 0.0f ? firstSize : lineSize;
        lastSize = lineSize;
        if (line.width <= 0.0f) {
            continue;
        }
        const float l = TextLayout::LineLeft(text.alignment(), r.width, line.width);
        left = std::min(left, l);
        right = std::max(right, l + line.width);
    }
    const float top = TextLayout::BlockTop(text.alignment(), r.height, total);
    char size[96];
    if (left < -kSlack || right > r.width + kSlack) {
        std::snprintf(size, sizeof size, ": %.0f wide in a box %.0f wide", right - left, r.width);
        out.push_back(where + size);
    }
    if (top < -kSlack || top + total > r.height + kSlack) {
        std::snprintf(size, sizeof size, ": %.0f high in a box %.0f high", total, r.height);
        out.push_back(where + size);
    }
    // The lines on the screen: the rectangle scaled to its screen box (texts are not turned).
    const Box b = BoxOf(text);
    const float sx = r.width > 0.0f ? b.width() / r.width : 1.0f;
    const float sy = r.height > 0.0f ? b.height() / r.height : 1.0f;
    const float x0 = b.x0 + std::min(left, 0.0f) * sx;
    const float x1 = b.x0 + std::max(right, r.width) * sx;
    const float y1 = b.y1 - std::min(top, 0.0f) * sy;
    const float y0 = b.y1 - std::max(top + total, r.height) * sy;
    const bool inside = (right <= left) || (x0 >= -kSlack && x1 <= screenW + kSlack &&
                                            y0 >= -kSlack && y1 <= screenH + kSlack);
    if (!inside) {
        out.push_back(where + ": off the screen");
    }
    if (right <= left) {
        return {};
    }
    constexpr float kAboveAndBelow = 0.2f;  // of a size: line room without letters
    return {b.x0 + left * sx, b.y1 - (top + total - kAboveAndBelow * lastSize) * sy,
            b.x0 + right * sx, b.y1 - (top + kAboveAndBelow * firstSize) * sy};
}

// `outer` lies round `inner` as its frame: a few pixels wider on every side.
bool Frames(const Box& outer, const Box& inner) {
    constexpr float kFrame = 12.0f;  // px
    auto side = [](float d) { return d >= -1.0f && d <= kFrame; };
    return side(inner.x0 - outer.x0) && side(inner.y0 - outer.y0) && side(outer.x1 - inner.x1) &&
           side(outer.y1 - inner.y1);
}

bool Overlap(const Box& a, const Box& b) {
    const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const float h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    return w > 1.0f && h > 1.0f;
}

// Contrast of two colours as the WCAG measures it: 1 for equal ones, 21 for black on white.
float Contrast(const Color& a, const Color& b) {
    auto luminance = [](const Color& c) {
        auto lin = [](float v) {
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    const float la = luminance(a);
    const float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

bool Contains(const Box& a, float x, float y) {
    return x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1;
}

}  // namespace

std::vector<std::string> Check(FontAtlas& fonts) {
    std::vector<std::string> out;
    const float screenW = static_cast<float>(Screen::Width());
    const float screenH = static_cast<float>(Screen::Height());
    const float fullScreen = screenW * screenH * kFullScreenShare;
    struct Shown {
        std::string path;
        Box box;
        std::string words = {};  // texts: what they say, so a caption's shadow is known
    };
    // By layer: the canvas sorting order, and the part of the canvas above its last dimmed
    // backdrop (a panel opened over its own backdrop on the screen's canvas is a layer of its own).
    using Layer = std::pair<int, int>;
    std::map<Layer, std::vector<Shown>> panels;
    std::map<Layer, std::vector<Shown>> texts;
    int dimmedParts = 0;
    // Per canvas in draw order: its texts, and its panels when it lays itself over the screen
    // below without a backdrop (a popup's dimmed backdrop covers what is below on purpose).
    struct Drawn {
        std::vector<Shown> texts;
        std::vector<Shown> panels;
        bool backdrop = false;
    };
    std::vector<Drawn> drawn;
    std::vector<std::string> coveredInCanvas;
    for (Canvas* canvas : Canvas::AllInDrawOrder()) {
        const std::vector<Graphic*> graphics = canvas->GraphicsInDrawOrder();
        Drawn& mine = drawn.emplace_back();
        // Texts seen so far on this canvas, for the shapes drawn after them.
        struct Written {
            const Text* text;
            Box ink;
            std::string path;
        };
        std::vector<Written> written;
        // Plain shapes seen so far on this canvas: what a later text is written on.
        struct Ground {
            const Graphic* shape;
            Box box;
        };
        std::vector<Ground> grounds;
        struct Faint {
            Shown text;
            std::string ground;
        };
        std::vector<Faint> faint;
        auto backdrop = [&](const Graphic& g) {
            const Box b = BoxOf(g);
            return b.width() * b.height() >= fullScreen;
        };
        // A panel stands on nothing but backdrops: no shown graphic above it in the hierarchy.
        auto onTop = [&](const Graphic& g) {
            return std::none_of(graphics.begin(), graphics.end(), [&](Graphic* o) {
                return o != &g && IsBelow(g.gameObject(), o->gameObject()) && Shows(*o) &&
                       !backdrop(*o);
            });
        };
        Layer layer{canvas->sortingOrder(), 0};
        bool seen = false;  // a shown graphic but a backdrop so far on this canvas
        for (std::size_t i = 0; i < graphics.size(); ++i) {
            const Graphic& g = *graphics[i];
            if (!Shows(g) || backdrop(g)) {
                const bool dims = Shows(g) && g.color().a >= kCover;
                mine.backdrop = mine.backdrop || dims;
                if (dims && seen) {
                    // What is drawn so far lies under the backdrop on purpose.
                    layer.second = ++dimmedParts;
                    written.clear();
                    grounds.clear();
                }
                continue;
            }
            seen = true;
            const Box b = BoxOf(g);
            if (const auto* image = dynamic_cast<const Image*>(&g);
                image != nullptr && !image->hasSprite() && g.color().a >= kHide) {
                grounds.push_back({&g, b});
            }
            // A sprite without its picture file (or a picture the game drew and registered under
            // its path) would draw as a plain panel.
            if (const auto* image = dynamic_cast<const Image*>(&g);
                image != nullptr && image->hasSprite() && !GlAssets::FindImage(image->sprite()) &&
                Texture2D::FindResource(image->sprite()) == nullptr) {
                out.push_back(PathOf(g.gameObject()) + ": no picture for " + image->sprite());
            }
            if (const auto* text = dynamic_cast<const Text*>(&g)) {
                const Box ink = CheckText(*text, fonts, screenW, screenH, out);
                if (!ink.empty()) {
                    texts[layer].push_back(
                        {PathOf(text->gameObject()) + " " + Quote(text->plainText()), ink,
                         text->plainText() + "@" + std::to_string(text->fontSize())});
                    mine.texts.push_back(texts[layer].back());
                    written.push_back({text, ink, mine.texts.back().path});
                    // The letters against the last solid plain shape drawn under their middle.
                    const float cx = (ink.x0 + ink.x1) * 0.5f;
                    const float cy = (ink.y0 + ink.y1) * 0.5f;
                    for (auto it = grounds.rbegin(); it != grounds.rend(); ++it) {
                        if (Contains(it->box, cx, cy)) {
                            if (Contrast(text->color(), it->shape->color()) < kLegible) {
                                faint.push_back(
                                    {mine.texts.back(), PathOf(it->shape->gameObject())});
                            }
                            break;
                        }
                    }
                }
            }
            if (dynamic_cast<const Text*>(&g) == nullptr && g.color().a >= kCover) {
                mine.panels.push_back({PathOf(g.gameObject()), b});
            }
            // A solid shape drawn after a text of its own canvas and over its letters hides
            // them, unless the text belongs to it (lies below it in the hierarchy).
            if (dynamic_cast<const Text*>(&g) == nullptr && g.color().a >= kHide) {
                for (const Written& w : written) {
                    if (!IsBelow(w.text->gameObject(), g.gameObject()) &&
                        !IsBelow(g.gameObject(), w.text->gameObject()) && Overlap(w.ink, b)) {
                        coveredInCanvas.push_back(PathOf(g.gameObject()) + " covers " + w.path);
                    }
                }
            }
            // A state mark laid exactly over another graphic (the chosen tab's highlight)
            // belongs to it.
            const bool mark = std::any_of(graphics.begin(), graphics.begin() + i, [&](Graphic* o) {
                return Shows(*o) && SameBox(BoxOf(*o), b);
            });
            if (!onTop(g) || mark) {
                continue;
            }
            panels[layer].push_back({PathOf(g.gameObject()), b});
            const auto* image = dynamic_cast<const Image*>(&g);
            const auto* raw = dynamic_cast<const RawImage*>(&g);
            const bool plain =
                (image != nullptr && !image->hasSprite() && image->type() != Image::Type::Filled) ||
                (raw != nullptr && raw->texture() == nullptr);
            if (!plain || b.width() < kSmallestPanel || b.height() < kSmallestPanel) {
                continue;
            }
            // Content: something shown on it, below it or drawn after it over its middle part.
            bool content = false;
            for (std::size_t j = 0; j < graphics.size() && !content; ++j) {
                const Graphic& o = *graphics[j];
                if (j == i || !Shows(o) || backdrop(o)) {
                    continue;
                }
                const Box ob = BoxOf(o);
                content = IsBelow(o.gameObject(), g.gameObject()) ||
                          (j > i && Contains(b, (ob.x0 + ob.x1) * 0.5f, (ob.y0 + ob.y1) * 0.5f));
            }
            if (!content) {
                out.push_back(PathOf(g.gameObject()) + ": a panel with nothing on it");
            }
        }
        // A faint shadow under a caption that reads is part of that caption.
        for (const Faint& f : faint) {
            const bool shadow =
                std::any_of(mine.texts.begin(), mine.texts.end(), [&](const Shown& other) {
                    return other.path != f.text.path && other.words == f.text.words &&
                           std::fabs(other.box.x0 - f.text.box.x0) <= kShadowReach &&
                           std::fabs(other.box.y0 - f.text.box.y0) <= kShadowReach &&
                           std::none_of(faint.begin(), faint.end(),
                                        [&](const Faint& g) { return g.text.path == other.path; });
                });
            if (!shadow) {
                out.push_back(f.text.path + ": hard to read on " + f.ground);
            }
        }
    }
    auto pairs = [&out](const std::map<Layer, std::vector<Shown>>& layers, const char* what) {
        for (const auto& [layer, shown] : layers) {
            for (std::size_t i = 0; i < shown.size(); ++i) {
                for (std::size_t j = i + 1; j < shown.size(); ++j) {
                    const Box& a = shown[i].box;
                    const Box& b = shown[j].box;
                    // A caption and its shadow: the same words a few pixels apart.
                    const bool shadow = !shown[i].words.empty() &&
                                        shown[i].words == shown[j].words &&
                                        std::fabs(a.x0 - b.x0) <= kShadowReach &&
                                        std::fabs(a.y0 - b.y0) <= kShadowReach;
                    const bool frame = Frames(a, b) || Frames(b, a);
                    if (!shadow && !frame && Overlap(a, b)) {
                        out.push_back(shown[i].path + " " + what + " " + shown[j].path +
                                      " (layer " + std::to_string(layer.first) + ")");
                    }
                }
            }
        }
    };
    for (std::size_t lower = 0; lower < drawn.size(); ++lower) {
        for (std::size_t upper = lower + 1; upper < drawn.size(); ++upper) {
            if (drawn[upper].backdrop) {
                continue;
            }
            for (const Shown& text : drawn[lower].texts) {
                for (const Shown& panel : drawn[upper].panels) {
                    if (Overlap(text.box, panel.box)) {
                        out.push_back(panel.path + " covers " + text.path);
                    }
                }
            }
        }
    }
    for (const std::string& covered : coveredInCanvas) {
        out.push_back(covered);
    }
    pairs(panels, "overlaps");
    pairs(texts, "runs into");
    return out;
}

}  // namespace ScreenCheck
