#pragma once

class GameObject;

// The gateball practice screen's replay button and live camera panel, on a canvas of their own
// under the screen's root object: the live picture at the lower left with the replay button
// beneath it.
void AddVideoPanels(GameObject* screenRoot);
