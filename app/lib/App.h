#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "model/GolfCompile.h"
#include "platform/widgets/FontAtlas.h"

// Sets the platform up from the options, starts the first scene and runs frames until the
// frame count is reached or the game quits. Returns the process exit code. `edition` is the
// program's build flavour: the document takes it right after it is built, before the first
// scene, and keeps it for the whole run (every other edition switch stays as the document
// makes it).
int RunApp(const AppOptions& options, _GolfLib::_COMPILE_VERSION edition);

// The whole program for a command line (argv[1..]): parse, --help, run. Each program of the
// build hands its own edition: `tovarix` FORMAL, `tovarix-dev` KEYBOARD.
int AppMain(const std::vector<std::string>& args, _GolfLib::_COMPILE_VERSION edition);

// The Han forms for an interface language (1 Korean, 2 Japanese, 3 Chinese simplified, 4 Chinese
// traditional); none for English and any other value, which keep the machine's forms.
std::optional<FontAtlas::Region> FontRegionFor(int langMode);
