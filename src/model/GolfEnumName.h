#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "model/GolfBallState.h"
#include "model/GolfBallStateMove.h"
#include "model/GolfClub.h"
#include "model/GolfCompile.h"
#include "model/GolfLevel.h"

namespace _GolfLib {

// An enumeration value as the developer pages show it: its member name, or its number when the
// enumeration names no member for it ("PUTTER", "7").
std::string EnumName(_BALL_STATE value);
std::string EnumName(_BALL_STATE_MOVE value);
std::string EnumName(_GOLF_CLUB value);
std::string EnumName(_GOLF_LEVEL value);
std::string EnumName(_COMPILE_COMPANY value);
std::string EnumName(_COMPILE_LANGUAGE value);

// The name `names` gives `value`, else its number: the one rule behind every EnumName.
template <class E>
std::string EnumNameFrom(E value, std::initializer_list<std::pair<E, const char*>> names) {
    for (const auto& [member, name] : names) {
        if (member == value) {
            return name;
        }
    }
    return std::to_string(static_cast<int>(value));
}

}  // namespace _GolfLib
