#pragma once

// The application shell's scenes: the first scene "SceneFirst" (the persistent root
// "MainProcessor", the sound service and the start-up screen), the update chain
// "Game_Update", "Game_Update3" and "Game_Update4", the course-data popups "PopRestore" and
// "PopFileCheck", and, while no main menu is registered, a placeholder "GameSelect01" that
// ends the run with status 0.
inline constexpr const char* kShellMainMenuScene = "GameSelect01";

void RegisterShellScenes();

// The popups' builders (ShellPopups.cpp).
void BuildPopRestore();
void BuildPopFileCheck();
