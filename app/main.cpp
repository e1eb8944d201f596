#include <cstdio>
#include <string>
#include <vector>

#include "App.h"
#include "AppOptions.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const AppOptionsResult parsed = ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tovarix: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(AppUsage().c_str(), stdout);
        return 0;
    }
    return RunApp(parsed.options);
}
