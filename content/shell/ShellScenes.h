#pragma once

class GameObject;

// The application shell's scenes: the first scene "SceneFirst" (the persistent root
// "MainProcessor", the sound service and the start-up screen), the update chain
// "Game_Update", "Game_Update3" and "Game_Update4", the course-data popups "PopRestore" and
// "PopFileCheck", and, while no main menu is registered, a placeholder "GameSelect01" that
// enables the sensor supervisor's loop as the main menu does and logs that it was reached.
inline constexpr const char* kShellMainMenuScene = "GameSelect01";

void RegisterShellScenes();

// The persistent root "MainProcessor" with its components in update order: the shell's own,
// the frame clock, then the sensor overlay (supervisor, ready indicator, in-play menu).
GameObject* BuildMainProcessor();

// The popups' builders (ShellPopups.cpp).
void BuildPopRestore();
void BuildPopFileCheck();
