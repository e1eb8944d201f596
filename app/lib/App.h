#pragma once

#include <optional>

#include "AppOptions.h"
#include "platform/widgets/FontAtlas.h"

// Sets the platform up from the options, starts the first scene and runs frames until the
// frame count is reached or the game quits. Returns the process exit code.
int RunApp(const AppOptions& options);

// The Han forms for an interface language (1 Korean, 2 Japanese, 3 Chinese simplified, 4 Chinese
// traditional); none for English and any other value, which keep the machine's forms.
std::optional<FontAtlas::Region> FontRegionFor(int langMode);
