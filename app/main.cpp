#include <string>
#include <vector>

#include "App.h"

// The player's program: the FORMAL edition, without developer tools.
int main(int argc, char** argv) {
    return AppMain(std::vector<std::string>(argv + 1, argv + argc),
                   _GolfLib::_COMPILE_VERSION::FORMAL);
}
