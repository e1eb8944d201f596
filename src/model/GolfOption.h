#pragma once

namespace _GolfLib {

// The user options; the options work fills in the fields, defaults and the option file.
struct GolfOption {};

}  // namespace _GolfLib
