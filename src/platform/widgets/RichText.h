#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/TextRun.h"

// The rich-text tags texts carry: <color=VALUE>...</color> (an HTML colour "#RRGGBB",
// "#RRGGBBAA", "#RGB", "#RGBA" or a colour name, optionally quoted), <size=N>...</size> (N whole
// pixels, 1 or more), <b>...</b> and <i>...</i>. Tag names are matched in any case. Tags nest;
// a closing tag must close the innermost open one. Anything else that looks like a tag (an
// unknown name, a bad value, a closing tag that closes nothing open) is ordinary text, as is a
// '<' without a '>'. A tag left open applies to the end of the text.
class RichText {
  public:
    // Runs in order; adjacent runs of one style are merged and empty ones dropped, so a text
    // without tags gives one run (none when it is empty). `base` gives the style outside tags
    // (its text is ignored).
    static std::vector<TextRun> Parse(std::string_view text, const TextRun& base);
    // The text with its tags removed (the concatenated run texts).
    static std::string Strip(std::string_view text);
};
