#pragma once

class GameObject;

// The root of a dialog scene: a canvas on the popup layer above every screen, with a dimmed
// backdrop that takes the touches meant for the scene below. The controller goes on it.
GameObject* CreatePopupRoot(const char* name);
