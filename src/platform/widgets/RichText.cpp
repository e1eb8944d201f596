/*
 * Splits tagged text into styled runs in one left-to-right scan. Parse holds the current style and
 * a stack of open tags; an accepted tag first emits the pending literal text in the style that
 * held before it, then changes the style. A closing tag brings back the style saved by its opening
 * tag. Refused tags simply remain part of the pending literal. Strip runs the same scan, so both
 * agree on what counts as a tag.
 */
#include "platform/widgets/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/Color.h"

namespace {

enum class TagKind { Color, Size, Bold, Italic };

struct OpenTag {
    TagKind kind = TagKind::Bold;
    TextRun before;  // the style to return to when the tag closes
};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from serving as both its opening and closing mark.
    // Differing marks stay in the value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

bool KindOfName(std::string_view name, TagKind& kind) {
    if (name == "color") {
        kind = TagKind::Color;
    } else if (name == "size") {
        kind = TagKind::Size;
    } else if (name == "b") {
        kind = TagKind::Bold;
    } else if (name == "i") {
        kind = TagKind::Italic;
    } else {
        return false;
    }
    return true;
}

// Applies an opening tag's body ("color=red", "b") to `style`; false when it is not a tag.
bool ApplyOpening(std::string_view body, TextRun& style, TagKind& kind) {
    // Without '=' the position is npos, so substr takes the whole body: "b" gives the name "b".
    // Blanks are not trimmed, so "color =red" gives "color ", which matches no name.
    const std::size_t eq = body.find('=');
    const std::string name = Lower(body.substr(0, eq));
    if (!KindOfName(name, kind)) {
        return false;
    }
    if (kind == TagKind::Bold || kind == TagKind::Italic) {
        if (eq != std::string_view::npos) {
            return false;
        }
        (kind == TagKind::Bold ? style.bold : style.italic) = true;
        return true;
    }
    if (eq == std::string_view::npos) {
        return false;
    }
    const std::string_view value = Unquote(body.substr(eq + 1));
    if (kind == TagKind::Color) {
        return Color::TryParseHtml(value, style.color);
    }
    int size = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // from_chars stops at the first character it can't use, so the end check is what refuses
    // "12px". A number too big for int comes back as an error in ec.
    if (ec != std::errc() || end != value.data() + value.size() || size < 1) {
        return false;
    }
    style.size = size;
    return true;
}

void Emit(std::vector<TextRun>& runs, const TextRun& style, std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (!runs.empty() && runs.back().SameStyle(style)) {
        runs.back().text.append(text);
        return;
    }
    TextRun run = style;
    run.text = std::string(text);
    runs.push_back(std::move(run));
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextRun& base) {
    std::vector<TextRun> runs;
    std::vector<OpenTag> open;
    TextRun style = base;
    style.text.clear();
    // Start of the text not yet emitted; i scans ahead of it.
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        // With no '>' left, no later '<' can be closed either, so the rest is literal and is
        // emitted after the loop.
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view body = text.substr(i + 1, close - i - 1);
        bool isTag = false;
        if (!body.empty() && body.front() == '/') {
            TagKind kind = TagKind::Bold;
            // In "<b><i>x</b>" the innermost open tag is i, so "</b>" stays text and x</b> comes
            // out bold and italic.
            if (KindOfName(Lower(body.substr(1)), kind) && !open.empty() &&
                open.back().kind == kind) {
                Emit(runs, style, text.substr(literalStart, i - literalStart));
                style = open.back().before;
                open.pop_back();
                isTag = true;
            }
        } else {
            // The tag is applied to a copy: a refused one leaves the style as it was, and an
            // accepted one still has the old style to push.
            TextRun next = style;
            TagKind kind = TagKind::Bold;
            if (ApplyOpening(body, next, kind)) {
                Emit(runs, style, text.substr(literalStart, i - literalStart));
                open.push_back({kind, style});
                style = next;
                isTag = true;
            }
        }
        if (isTag) {
            i = close + 1;
            literalStart = i;
        } else {
            ++i;  // the '<' is text; a real tag may start inside what followed it
        }
    }
    Emit(runs, style, text.substr(literalStart));
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const TextRun& run : Parse(text, TextRun{})) {
        out += run.text;
    }
    return out;
}
