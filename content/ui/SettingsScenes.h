#pragma once

// Registers the gateball settings screen "OptionMain2" and the practice statistics popup
// "PopResult2" by scene name.
void RegisterSettingsScenes();
