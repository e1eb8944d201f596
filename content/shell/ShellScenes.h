#pragma once

class GameObject;

// The application shell's scenes: the first scene "SceneFirst" (the persistent root
// "MainProcessor", the sound service and the start-up screen), the update chain
// "Game_Update", "Game_Update3" and "Game_Update4", the course-data popups "PopRestore" and
// "PopFileCheck".
void RegisterShellScenes();

// The persistent root "MainProcessor" with its components in update order: the shell's own,
// the frame clock, then the sensor overlay (supervisor, ready indicator, in-play menu), the
// save notice and the developer tools (inert in the FORMAL edition).
GameObject* BuildMainProcessor();

// The popups' builders (ShellPopups.cpp).
void BuildPopRestore();
void BuildPopFileCheck();
