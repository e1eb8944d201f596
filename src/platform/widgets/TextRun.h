#pragma once

#include <string>

#include "platform/core/Color.h"

// A stretch of text drawn in one style: what the rich-text tags of a string resolve to.
struct TextRun {
    std::string text;              // UTF-8, tags removed, line breaks kept
    Color color = Color::white();  // the <color> in force, else the text's own colour
    int size = 14;  // pixels on the reference canvas: the <size> in force, else the font size
    bool bold = false;
    bool italic = false;

    bool operator==(const TextRun&) const = default;
    bool SameStyle(const TextRun& o) const {
        return color == o.color && size == o.size && bold == o.bold && italic == o.italic;
    }
};
