#pragma once

#include "AppOptions.h"

// Sets the platform up from the options, starts the first scene and runs frames until the
// frame count is reached or the game quits. Returns the process exit code.
int RunApp(const AppOptions& options);
