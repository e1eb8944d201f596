/*
 * Supplies the wording of the landing-area banners. Each class hands its English, Japanese,
 * simplified and traditional Chinese text to AreaCaption, which passes them on to
 * GateBanner::LangCaption for the choice by language. Timing and fading stay in the base classes,
 * so a change here affects only what is read.
 */
#include "hud/AreaEffect.h"

#include <string_view>

namespace {

// Korean shows the English caption.
std::string AreaCaption(std::string_view english, std::string_view japanese,
                        std::string_view simplified, std::string_view traditional) {
    // The English text goes in twice: on its own and as the first list entry, which is the Korean
    // place. The list order Korean, Japanese, simplified, traditional must be kept.
    return GateBanner::LangCaption(english, {english, japanese, simplified, traditional});
}

}  // namespace

std::string AreaEffect01::StartCaption() const {
    return AreaCaption("G R E E N", "グ リ ー ン", "果  岭", "果  嶺");
}

std::string AreaEffect02::StartCaption() const {
    return AreaCaption("F A I R W A Y", "フ ェ ア ウ ェ イ", "球   道", "球   道");
}

std::string AreaEffect03::StartCaption() const {
    return AreaCaption("R O U G H", "ラ  フ", "长 草 区", "長 草 區");
}

std::string AreaEffect04::StartCaption() const {
    return AreaCaption("B U N K E R", "バ ン カ ー", "沙  坑", "沙  坑");
}

std::string AreaEffect05::StartCaption() const {
    // Simplified Chinese alone has its own words here; the other languages show the letters.
    return AreaCaption("O   B", "O   B", "出  界", "O   B");
}

std::string AreaEffect06::StartCaption() const {
    return AreaCaption("W A T E R", "ウ ォ ー タ ー", "水  障  碍", "水 障 礙 區");
}

std::string AreaEffect07::StartCaption() const {
    return AreaCaption("H A Z A R D", "ハ ザ ー ド", "障   碍", "水 障 礙 區");
}

std::string AreaEffect08::StartCaption() const {
    return AreaCaption("R O A D", "カ ー ト 道", "人  道", "道  路");
}

std::string AreaEffect09::StartCaption() const {
    return AreaCaption("D R O P", "ド ロ ッ プ", "落  球  点", "拋  球");
}

std::string AreaEffect10::StartCaption() const {
    return AreaCaption("A P R O N", "A P R O N", "短  草  区", "A P R O N");
}
