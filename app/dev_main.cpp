#include <string>
#include <vector>

#include "App.h"

// The developer edition: the same game with the debug log, the developer overlay and the
// keyboard shot simulator (KEYBOARD).
int main(int argc, char** argv) {
    return AppMain(std::vector<std::string>(argv + 1, argv + argc),
                   _GolfLib::_COMPILE_VERSION::KEYBOARD);
}
